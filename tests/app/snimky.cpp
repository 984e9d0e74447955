// Renders the screens at phone and desktop sizes into PNG files, for looking at them:
//   build/tests/app/korvale-snimky OUTPUT_DIR
#include "core/ja.h"
#include "core/kvapp_stav.h"
#include "core/navigace.h"
#include "core/predvolby.h"
#include "okno_aplikace.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(KorvalePlugin)

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString cil = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("snimky");
    QDir().mkpath(cil);
    QTemporaryDir profil;
    Predvolby::nastavProfil(profil.path());

    struct Snimek { const char *nazev; bool jazyk; bool obcan; const char *obrazovka; int sirka, vyska; };
    const Snimek snimky[] = {
        {"volba_telefon", false, false, nullptr, 420, 820},
        {"volba_desktop", false, false, nullptr, 1280, 800},
        {"prihlaseni", true, false, nullptr, 420, 820},
        {"domov_navstevnik", true, true, nullptr, 420, 820},
        {"zamek", true, true, "zamek", 420, 820},
    };
    for (const Snimek &s : snimky) {
        S::nastavJazykZvolen(s.jazyk);
        S::nastavJazyk(QStringLiteral("en"));
        KvAppStav::ja()->nastavStart(s.jazyk, s.obcan);
        OknoAplikace o(s.sirka, s.vyska);
        QTest::qWait(300);
        if (s.obrazovka && QString::fromLatin1(s.obrazovka) == QLatin1String("zamek")) {
            o.klikni(QStringLiteral("zamcenoPlocha"));
            QTest::qWait(400);
        }
        o.okno()->grabWindow().save(cil + QLatin1Char('/') + QLatin1String(s.nazev) + QStringLiteral(".png"));
    }
    return 0;
}
