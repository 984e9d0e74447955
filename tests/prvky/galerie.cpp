// Renders the element gallery and the office scene in the phone frame to PNG files, for looking at them:
//   build/tests/prvky/korvale-galerie-prvku OUTPUT_DIR
// A small server on 127.0.0.1 stands in for the site and serves a made-up office picture, skin and strip.
#include "core/adresy.h"
#include "okno_prvku.h"
#include "pohyb.h"
#include "zkusebni_server.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(KorvalePlugin)

namespace {
// A stand-in for the office photograph: a warm room with a window and a desk.
QByteArray obrazekKancelare()
{
    QImage obr(1600, 1000, QImage::Format_RGB32);
    QPainter p(&obr);
    QLinearGradient g(0, 0, 0, 1000);
    g.setColorAt(0, QColor(0x3A, 0x2A, 0x22));
    g.setColorAt(1, QColor(0x14, 0x0E, 0x0C));
    p.fillRect(obr.rect(), g);
    p.fillRect(QRect(600, 120, 400, 360), QColor(0xC9, 0xB0, 0x8A));
    p.fillRect(QRect(200, 640, 1200, 80), QColor(0x5A, 0x3A, 0x26));
    p.setPen(QPen(QColor(0xE8, 0xCF, 0xA0), 6));
    p.drawRect(QRect(600, 120, 400, 360));
    p.end();
    QByteArray data;
    QBuffer b(&data);
    b.open(QIODevice::WriteOnly);
    obr.save(&b, "WEBP");
    return data;
}

QImage prechod(const QSize &velikost, const QColor &a, const QColor &b)
{
    QImage obr(velikost, QImage::Format_RGB32);
    QPainter p(&obr);
    QLinearGradient g(0, 0, velikost.width(), velikost.height());
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    p.fillRect(obr.rect(), g);
    p.end();
    return obr;
}

bool snimek(const QString &telo, int sirka, int vyska, const QString &soubor)
{
    OknoPrvku o(telo, sirka, vyska);
    if (!o.okno()) {
        qWarning().noquote() << o.chyba();
        return false;
    }
    QTest::qWait(2000);
    return o.okno()->grabWindow().save(soubor);
}
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString cil = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("galerie");
    QDir().mkpath(cil);
    Pohyb::ja()->nastavOmezeny(true); // petals at t = 0: the same picture every time

    // The site's pictures from a local server: the office scene, a skin and a strip.
    ObrazkyNaSiti obrazky;
    obrazky.pridej(QStringLiteral("assets/img/office/satnik_hero.webp"), obrazekKancelare(), "image/webp");
    const QString skin = obrazky.pridej(QStringLiteral("skin.png"),
                                        prechod(QSize(200, 300), QColor(0x6A, 0x4C, 0xC8), QColor(0xF0, 0x90, 0x50)));
    const QString pas = obrazky.pridej(QStringLiteral("pas.png"),
                                       prechod(QSize(900, 300), QColor(0x20, 0x50, 0x70), QColor(0x90, 0x60, 0x30)));
    Konfigurace k;
    k.site = obrazky.koren();
    Adresy::nastav(k);

    QFile f(QStringLiteral(GALERIE_QML));
    if (!f.open(QIODevice::ReadOnly))
        return 1;
    QString galerie = QString::fromUtf8(f.readAll());
    galerie = galerie.mid(galerie.indexOf(QLatin1String("Rectangle {")));
    galerie.replace(QLatin1String("property string skin"), QStringLiteral("property string skin: \"%1\"").arg(skin));
    galerie.replace(QLatin1String("property string pas"), QStringLiteral("property string pas: \"%1\"").arg(pas));

    bool ok = snimek(galerie, 1000, 1300, cil + QStringLiteral("/prvky.png"));
    const QString scena = QStringLiteral(
        "TelefonUprostred { anchors.fill: parent\n"
        "  ScenaKancelare { pocetLupinku: %1; ztmaveni: %2\n"
        "    ColumnLayout { anchors.centerIn: parent; width: parent.width - 48; spacing: 16\n"
        "      ZlatyText { Layout.alignment: Qt.AlignHCenter; text: \"Korvale\"; velikost: 40; rozestup: 3 }\n"
        "      ZlateTlacitko { Layout.fillWidth: true; text: \"Discord\"; akce: function() {} }\n"
        "      ZlateTlacitko { Layout.fillWidth: true; text: \"E-mail\"; obrysove: true; akce: function() {} }\n"
        "    } } }");
    ok = snimek(scena.arg(34).arg(0), 1100, 760, cil + QStringLiteral("/scena_ramecek.png")) && ok;
    ok = snimek(scena.arg(34).arg(0.5), 420, 760, cil + QStringLiteral("/scena_telefon.png")) && ok;
    ok = snimek(scena.arg(0).arg(0.68), 1280, 760, cil + QStringLiteral("/scena_desktop.png")) && ok;
    return ok ? 0 : 1;
}
