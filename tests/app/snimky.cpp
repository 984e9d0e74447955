// Renders the screens at phone and desktop sizes into PNG files, for looking at them:
//   build/tests/app/korvale-snimky OUTPUT_DIR
#include "core/ja.h"
#include "core/relace.h"
#include "shell/kvapp_stav.h"
#include "core/navigace.h"
#include "core/predvolby.h"
#include "play/pripraven.h"
#include "okno_aplikace.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

// Renders each row of a fixed table of screen states to one PNG. For every row it first puts the
// shared language, session, member and start state in place, then opens a new OknoAplikace,
// follows the row's navigation or click if it has one, and saves the window. All rows run in one
// process, so a row sets its language and sign-in again instead of relying on the row before.
Q_IMPORT_QML_PLUGIN(KorvalePlugin)

int main(int argc, char **argv)
{
    // Has to come before QGuiApplication, whose constructor picks the platform plugin; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString cil = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("snimky");
    const QString jazyk = argc > 2 ? QString::fromLatin1(argv[2]) : QStringLiteral("en"); // e.g. de, cs, uk
    QDir().mkpath(cil);
    QTemporaryDir profil;
    // The directory is deleted together with profil at the end of main, so it must outlive every
    // window of the loop.
    Predvolby::nastavProfil(profil.path());

    // name, language chosen, token, screen to go to (or a control to click), width, height
    struct Snimek
    {
        const char *nazev;
        bool jazyk;
        bool obcan;
        // Null keeps the start screen; "ReadyCheck" opens the ready check, another name with a
        // capital first letter is a screen ("Uvitani"), and the rest are controls to click
        // ("cil2").
        const char *kam;
        int sirka, vyska;
    };
    const Snimek snimky[] = {
        {"volba_telefon", false, false, nullptr, 420, 820},
        {"volba_desktop", false, false, nullptr, 1280, 800},
        {"prihlaseni_telefon", true, false, nullptr, 420, 820},
        {"prihlaseni_desktop", true, false, nullptr, 1280, 800},
        {"prihlaseni_stredni", true, false, nullptr, 960, 760},
        {"email", true, false, "PrihlaseniEmail", 420, 820},
        {"domov_navstevnik_telefon", true, false, "Domov", 420, 820},
        {"domov_obcan_telefon", true, true, nullptr, 420, 820},
        {"domov_obcan_desktop", true, true, nullptr, 1280, 800},
        {"karta_desktop", true, true, "miniKarta", 1280, 800},
        {"uvitani", true, true, "Uvitani", 420, 900},
        {"hrat_telefon", true, true, "cil2", 420, 900},
        {"hrat_ramecek", true, true, "cil2", 820, 760},
        {"pripraven", true, true, "ReadyCheck", 1100, 800},
        {"hrat_desktop", true, true, "kolejnice2", 1280, 800},
        {"svet_telefon", true, true, "cil6", 420, 900},
        {"svet_desktop", true, true, "kolejnice6", 1280, 800},
        {"liga_telefon", true, true, "TabLeague", 420, 900},
        {"zebricky_telefon", true, false, "ZebrickyObrazovka", 420, 900},
        {"pratele_telefon", true, true, "cil4", 420, 900},
        {"pratele_desktop", true, true, "kolejnice4", 1280, 800},
    };
    for (const Snimek &s : snimky) {
        S::nastavJazykZvolen(s.jazyk);
        S::nastavJazyk(jazyk);
        if (s.obcan) {
            Relace::ja()->nastavToken(QStringLiteral("snimek"));
            Ja::jmeno = QStringLiteral("Anna Novak");
            Ja::cislo = QStringLiteral("KV-1024");
            Ja::rank = QStringLiteral("Gold");
            Ja::od = QStringLiteral("2024-05-01T10:00:00");
        } else {
            Relace::ja()->nastavToken({});
            Ja::jmeno.clear();
            Ja::cislo.clear();
        }
        Ja::oznamZmenu();
        KvAppStav::ja()->nastavStart(s.jazyk, s.obcan);
        OknoAplikace o(s.sirka, s.vyska);
        QTest::qWait(300);
        if (s.kam) {
            const QString kam = QString::fromLatin1(s.kam);
            // Tested before the capital letter, because this name also starts with one and would
            // otherwise go to Navigace.
            if (kam == QLatin1String("ReadyCheck"))
                ReadyCheck::ja()->otevri(1, 45, true);
            else if (kam.front().isUpper())
                Navigace::ja()->nahradVse(kam, {});
            else
                o.klikni(kam);
            QTest::qWait(1800);
        }
        o.okno()->grabWindow().save(cil + QLatin1Char('/') + QLatin1String(s.nazev) + QStringLiteral(".png"));
        // The ready check does not belong to the window o, so it is closed before the next row,
        // here hrat_desktop.
        ReadyCheck::ja()->zavri();
    }
    return 0;
}
