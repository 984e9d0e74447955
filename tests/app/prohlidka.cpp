// A walk through the real app against a running hub, saving what the window shows, for looking at it:
//   build/tests/app/korvale-prohlidka HUB_ADDRESS 'kv://prihlaseno?t=…' OUTPUT_DIR WIDTHxHEIGHT STEP...
// Steps: "klik:NAME" clicks the visible item of that object name (scrolled into view), "cekej:MS" waits,
// "snimek:FILE" saves the window to OUTPUT_DIR/FILE.png, "jazyk:CODE" switches the language (en, cs, de, …).
// korvale-prohlidka-web is the same walk with the web engine started, on a real (virtual) display:
//   xvfb-run -a build/tests/app/korvale-prohlidka-web ...
#include "shell/kvapp_stav.h"
#include "core/predvolby.h"
#include "okno_aplikace.h"
#include "pomocnici.h"

#include <QDir>
#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>
#ifdef KORVALE_WEBENGINE
#include "office/web_okno.h"
#include "web_jadro.h"
#endif

Q_IMPORT_QML_PLUGIN(KorvalePlugin)

int main(int argc, char **argv)
{
#ifdef KORVALE_WEBENGINE
    qputenv("QT_QPA_PLATFORM", "xcb");
    const bool web = pripravWebJadro();
#else
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    QGuiApplication app(argc, argv);
#ifdef KORVALE_WEBENGINE
    ohlasWebJadro(web);
#endif
    if (argc < 5) {
        fprintf(stderr, "usage: korvale-prohlidka HUB LINK OUTPUT_DIR WxH STEP...\n");
        return 2;
    }
    const QString hub = QString::fromLocal8Bit(argv[1]);
    const QString cil = QString::fromLocal8Bit(argv[3]);
    const QStringList velikost = QString::fromLocal8Bit(argv[4]).split('x');
    QDir().mkpath(cil);
    QTemporaryDir profil;
    Predvolby::nastavProfil(profil.path());
    Konfigurace k;
    k.hub = hub + "/hub";
    k.apiRoot = hub;
    k.site = hub;
    Adresy::nastav(k);
    S::nastavJazyk(QStringLiteral("en"));
    S::nastavJazykZvolen(true);
    KvAppStav::ja()->nastavStart(true, false);
    OknoAplikace o(velikost.value(0).toInt(), velikost.value(1).toInt());
    KvAppStav::ja()->zpracujOdkaz(QUrl(QString::fromLocal8Bit(argv[2])));
    pockejNa([&] { return o.najdi("domov") || o.najdi("uvitani"); });
    QTest::qWait(1000);
    for (int i = 5; i < argc; ++i) {
        const QString krok = QString::fromLocal8Bit(argv[i]);
        const QString co = krok.section(':', 0, 0), hodnota = krok.section(':', 1);
        if (co == "klik") {
            if (!pockejNa([&] { return o.najdi(hodnota) != nullptr; }, 15000) || !o.klikniVidet(hodnota))
                fprintf(stderr, "no %s to click\n", qPrintable(hodnota));
        } else if (co == "jazyk") {
            S::nastavJazyk(hodnota);
        } else if (co == "cekej") {
            QTest::qWait(hodnota.toInt());
        } else if (co == "snimek") {
            o.okno()->grabWindow().save(QDir(cil).filePath(hodnota + ".png"));
        }
    }
    return 0;
}
