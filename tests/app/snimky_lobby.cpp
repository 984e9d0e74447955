// Renders the lobby screen in every phase, narrow and wide, into PNG files, for looking at them:
//   build/tests/app/korvale-snimky-lobby OUTPUT_DIR [PHASE]
// The lobby comes from a scripted local server answering with one stored lobby whose phase changes.
#include "core/ja.h"
#include "core/predvolby.h"
#include "okno_aplikace.h"
#include "pomocnici.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QtQml/qqmlextensionplugin.h>

// Draws LobbyPanel once for each phase and window size from a single stored lobby. The server
// handler answers from the local variable lobby, which the loop rewrites before it opens the
// windows of a phase, so the panel gets that phase through its ordinary requests. Where the
// closing button is found, a second picture shows what it opens.
Q_IMPORT_QML_PLUGIN(KorvalePlugin)

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString cil = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("snimky");
    QDir().mkpath(cil);
    CisteProstredi p;
    SlovaPrekladac prekladac;
    QCoreApplication::installTranslator(&prekladac);
    Relace::ja()->nastavToken(QStringLiteral("snimek"));
    Ja::jmeno = QStringLiteral("Anna Novak");
    Ja::cislo = QStringLiteral("KV-1024");
    Ja::oznamZmenu();

    QFile f(QStringLiteral(KORVALE_DATA "/lobby/vse.json"));
    if (!f.open(QIODevice::ReadOnly))
        return 1;
    const QJsonObject zaklad = QJsonDocument::fromJson(f.readAll()).object();
    QJsonObject lobby = zaklad;
    // Captures by reference: the handler reads lobby at each request, so a change made in the loop
    // shows in the next answer without setting the handler again.
    p.server.nastavObsluhu([&](const ZaznamPozadavku &r) {
        // Checked before the path, so a waiting request for the lobby is held as well and not
        // answered at once.
        if (r.dotaz.queryItemValue("cekat") == "1")
            return Odezva::drz();
        if (r.cesta.startsWith("/hub/lobby"))
            return Odezva::json(lobby);
        return Odezva::json(
            {{"ok", true}, {"zpravy", QJsonArray{}}, {"mistnost", QJsonObject{{"id", 2}, {"nazev", "Team"}}}});
    });

    const struct
    {
        // stav selects the phase on the command line and names the picture; krok only goes into
        // the lobby, and several phases share one, as spor and zrusena share "vysledek".
        const char *stav, *krok;
    } faze[] = {
        {"pripraven", "fronta"}, {"hlasovani", "hlasovani"},
        {"draft", "draft"},      {"sami", "draft"},
        {"mapa", "mapa"},        {"pin", "pin"},
        {"zapas", "zapas"},      {"vysledek_navrh", "vysledek"},
        {"spor", "vysledek"},    {"zrusena", "vysledek"},
    };
    const struct
    {
        const char *nazev;
        int sirka, vyska;
    } velikosti[] = {{"uzke", 420, 1500}, {"siroke", 1280, 1100}, {"1366", 1366, 768}, {"1920", 1920, 1080}};
    // Empty draws all ten phases in four sizes, 40 pictures besides the closing sheets; "draft"
    // draws four, and a name not in the table draws none.
    const QString jenFaze = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    for (const auto &fz : faze) {
        if (!jenFaze.isEmpty() && jenFaze != QLatin1String(fz.stav))
            continue;
        // Starts again from the stored lobby, because the "sami" phase adds a zpusob that would
        // otherwise stay in "mapa" and the phases after it.
        lobby = zaklad;
        lobby.insert("stav", fz.stav);
        lobby.insert("krok", fz.krok);
        if (QLatin1String(fz.stav) == QLatin1String("sami"))
            lobby.insert("zpusob", "sami");
        for (const auto &v : velikosti) {
            QQmlEngine engine;
            const auto okno = oknoZQml(engine, v.sirka, v.vyska, "LobbyPanel { anchors.fill: parent; lobbyId: 57 }");
            if (!okno)
                return 1;
            pockejNa([&] { return OknoAplikace::najdiV(okno->contentItem(), "lobbyTitul") != nullptr; }, 5000);
            QTest::qWait(900);
            // Saved before the click below, so the sheet does not cover the phase's own picture.
            okno->grabWindow().save(QDir(cil).filePath(QStringLiteral("lobby_%1_%2.png").arg(fz.stav, v.nazev)));
            // While the match runs: the closing sheet too.
            if (QQuickItem *uzavrit = OknoAplikace::najdiV(okno->contentItem(), "uzavritZapas")) {
                QTest::mouseClick(okno.get(), Qt::LeftButton, {},
                                  uzavrit->mapToScene(QPointF(uzavrit->width() / 2, uzavrit->height() / 2)).toPoint());
                QTest::qWait(700);
                okno->grabWindow().save(QDir(cil).filePath(QStringLiteral("lobby_list_%1.png").arg(v.nazev)));
            }
        }
    }
    return 0;
}
