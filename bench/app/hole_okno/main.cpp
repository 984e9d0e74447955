// The yardstick of the start-up benchmark: the barest Qt Quick window (a label and a button), started the same
// way as the app. After its first frame it asks the given address once, so the benchmark sees that frame the
// same way it sees the app's (the app asks for the profile right after its first frame).
//   bench_hole_okno URL
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQuickView>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QUrl adresa(app.arguments().value(1));
    QNetworkAccessManager sit;
    QQuickView okno;
    okno.setResizeMode(QQuickView::SizeRootObjectToView);
    okno.setSource(QUrl(QStringLiteral("qrc:/HoleOkno/hole_okno/Okno.qml")));
    QObject::connect(
        &okno, &QQuickWindow::frameSwapped, &okno,
        [&] {
            if (adresa.isValid())
                sit.get(QNetworkRequest(adresa));
        },
        Qt::SingleShotConnection);
    okno.resize(420, 800);
    okno.show();
    return app.exec();
}
