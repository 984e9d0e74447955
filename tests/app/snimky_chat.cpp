// Renders the chat screens narrow and wide into PNG files, for looking at them, against the real local hub with
// the demo community: the room list, a room with a poll, a challenge, a sticker and club emoji, and each panel
// and dialog of the room.
//   build/tests/app/korvale-snimky-chat OUTPUT_DIR
#include "chat/chat_api.h"
#include "chat/chat_data.h"
#include "core/relace.h"
#include "mistni_hub.h"
#include "okno_aplikace.h"
#include "pomocnici.h"

#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QtQml/qqmlextensionplugin.h>

// Fills a local hub with one message of each kind and then photographs the chat from it. Two
// accounts take part: one is signed in and posts, the other votes and joins through jako. The
// posts must be in the hub and ChatData loaded before the windows are made. Each window size then
// gives a room list, the new room dialog and one picture for each entry of panely, with a new
// engine and window for each panel so that nothing opened earlier stays in view.
Q_IMPORT_QML_PLUGIN(KorvalePlugin)

namespace {
// Waits for the room list and returns the id of the first room of type "klan". A reply without a
// list reads as an empty array, so it gives 0, as does a list with no such room.
qint64 klanovaMistnost()
{
    const Odpoved o = QCoro::waitFor(Chat::mistnosti());
    for (const QJsonValue &v : o.mapa.value("mistnosti").toArray())
        if (v.toObject().value("typ").toString() == "klan")
            return v.toObject().value("id").toInteger();
    return 0;
}

// Clicks the middle of the named item, searching the content item first and its parent second. A
// name found in neither is passed over quietly, and the caller goes on to its picture.
void otevri(QQuickWindow *okno, const QString &jmeno)
{
    QQuickItem *i = OknoAplikace::najdiV(okno->contentItem(), jmeno);
    if (!i)
        i = OknoAplikace::najdiV(okno->contentItem()->parentItem(), jmeno);
    if (!i)
        return;
    // The click needs window coordinates, hence mapToScene: an item of 40 by 40 placed at (10,
    // 100) is clicked at (30, 120).
    QTest::mouseClick(okno, Qt::LeftButton, {}, i->mapToScene(QPointF(i->width() / 2, i->height() / 2)).toPoint());
    QTest::qWait(600);
}
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString cil = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("snimky");
    QDir().mkpath(cil);
    CisteProstredi p;
    S::nastavJazykZvolen(true);
    SlovaPrekladac prekladac;
    QCoreApplication::installTranslator(&prekladac);
    MistniHub hub({"--seed", "demo", "--no-bots"});
    if (hub.adresa.isEmpty())
        return 1;
    hub.nastavAdresy();
    const QString druhy = hub.token(0);
    // An empty text means the sign-in succeeded; exit code 2 tells its failure from a hub that
    // gave no address, which is 1.
    if (!pockej(prihlasTokenem(hub.token(1))).isEmpty())
        return 2;
    const qint64 klan = klanovaMistnost();
    ZpravaVen z;
    z.text = QStringLiteral("gg :kv_gold: @Hana <b>not bold</b> :kv_ohen:");
    QCoro::waitFor(Chat::posli(klan, z));
    // Resets every field, so the poll does not carry the text of the message before; the same is
    // done before each later post.
    z = {};
    z.typ = QStringLiteral("anketa");
    z.otazka = QStringLiteral("When are we playing?");
    z.moznosti = QJsonArray{"Tonight", "Tomorrow", "Sunday"};
    // The id from the reply ties both votes below to this poll.
    const qint64 anketa = QCoro::waitFor(Chat::posli(klan, z)).mapa.value("id").toInteger();
    QCoro::waitFor(Chat::zpravaAkce(klan, anketa, "hlas", {}, {}, 0));
    jako(druhy, [&] { return Chat::zpravaAkce(klan, anketa, "hlas", {}, {}, 1); });
    z = {};
    z.typ = QStringLiteral("vyzva");
    z.rezim = QStringLiteral("scrim 5v5");
    // Ninety minutes from now, so the challenge lies in the future whenever the program runs.
    z.kdy = QDateTime::currentSecsSinceEpoch() + 5400;
    z.kapacita = 10;
    const qint64 vyzva = QCoro::waitFor(Chat::posli(klan, z)).mapa.value("id").toInteger();
    jako(druhy, [&] { return Chat::zpravaAkce(klan, vyzva, "prihlasit"); });
    z = {};
    z.typ = QStringLiteral("nalepka");
    z.nalepkaId = QStringLiteral("gg");
    QCoro::waitFor(Chat::posli(klan, z));
    ChatData::ja()->nacti(true);
    pockejNa([] { return ChatData::ja()->nacteno() && !ChatData::ja()->nacitam(); });

    const struct
    {
        const char *nazev;
        int sirka, vyska;
    } velikosti[] = {{"uzke", 420, 860}, {"siroke", 1280, 820}};
    // What to open before the picture (nothing for the room itself).
    const char *const panely[] = {nullptr,          "menuMistnostiTlacitko", "menuClenove",   "otevritEmoji",
                                  "otevritNalepky", "otevritGify",           "otevritAnketu", "otevritVyzvu"};
    for (const auto &v : velikosti) {
        {
            // Declared before okno and so destroyed after it: the window must not outlive the
            // engine that made it.
            QQmlEngine engine;
            auto okno = oknoZQml(engine, v.sirka, v.vyska, "TabChat { anchors.fill: parent }");
            QTest::qWait(1200);
            okno->grabWindow().save(cil + QStringLiteral("/seznam_%1.png").arg(QLatin1String(v.nazev)));
            otevri(okno.get(), "novaMistnost");
            okno->grabWindow().save(cil + QStringLiteral("/nova_mistnost_%1.png").arg(QLatin1String(v.nazev)));
        }
        for (const char *panel : panely) {
            QQmlEngine engine;
            auto okno = oknoZQml(engine, v.sirka, v.vyska,
                                 QStringLiteral("MistnostPanel { anchors.fill: parent; mistnost: %1 }").arg(klan));
            QTest::qWait(1500);
            if (panel) {
                // The members entry takes two clicks, the room menu first and then the entry in
                // it.
                if (QLatin1String(panel) == QLatin1String("menuClenove"))
                    otevri(okno.get(), "menuMistnostiTlacitko");
                otevri(okno.get(), QLatin1String(panel));
                QTest::qWait(800);
            } else {
                QQuickItem *zpravy = OknoAplikace::najdiV(okno->contentItem(), "zpravy");
                // Called by name because only a QQuickItem is at hand; it scrolls the list to its
                // end before the picture.
                if (zpravy)
                    QMetaObject::invokeMethod(zpravy, "positionViewAtEnd");
                QTest::qWait(300);
            }
            // A null panel is named "zpravy", which gives mistnost_zpravy_uzke.png, while
            // "otevritEmoji" gives mistnost_otevritEmoji_uzke.png.
            okno->grabWindow().save(cil +
                                    QStringLiteral("/mistnost_%1_%2.png")
                                        .arg(QLatin1String(panel ? panel : "zpravy"), QLatin1String(v.nazev)));
        }
    }
    return 0;
}
