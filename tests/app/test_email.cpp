// E-mail sign-in against a scripted site: the checks, the countdown, the code field, and the whole way to the
// home shell on the real screen.
#include "core/email_prihlaseni.h"
#include "core/karta_obcana.h"
#include "shell/kvapp_stav.h"
#include "core/navigace.h"
#include "okno_aplikace.h"
#include "pomocnici.h"

#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

// Drives EmailPrihlaseni directly in the first tests and through the real window in a later one,
// then judges it by its message, code step and countdown and by the requests the test server
// recorded. site() scripts the answers, and after a send pockejNaKlid() has to run before the
// state is read, because replies arrive through the event loop. The screen test follows the token
// from the verify answer through the profile request to the home screen. The last test checks how
// the citizen card formats its number, date and links.
Q_IMPORT_QML_PLUGIN(KorvalePlugin)

namespace {
void site(CisteProstredi &p, QJsonObject start, QJsonObject over = {{"ok", true}, {"token", "novy"}})
{
    // The lambda copies both answers, because it stays with the server after this function and its
    // parameters are gone. A second call of site() swaps the script in the middle of a test.
    p.server.nastavObsluhu([=](const ZaznamPozadavku &z) {
        if (z.cesta == "/member/email_start.php")
            return Odezva::json(start);
        if (z.cesta == "/member/email_verify.php")
            return Odezva::json(over);
        if (z.cesta == "/api/me_app.php")
            return Odezva::json({{"ok", true}, {"jmeno", "Eva"}, {"cislo", "KV-5"}, {"uvitani_videl", true}});
        // Other paths get a bare ok, so requests the home screen makes beside the sign-in do not
        // fail.
        return Odezva::json({{"ok", true}});
    });
}

bool pockejNaKlid(EmailPrihlaseni &e)
{
    // At most 200 turns of 10 ms, about two seconds. With nothing in flight it returns true at
    // once, as after an address refused before sending.
    for (int i = 0; i < 200 && e.pracuje(); ++i)
        QTest::qWait(10);
    return !e.pracuje();
}
} // namespace

TEST(Email, AdresaMusiMitZavinac)
{
    CisteProstredi p;
    struct Pripad
    {
        const char *email;
        bool projde;
    };
    // Blanks are cut first and then only the @ counts: "   " fails, "@" alone passes, and " a@b "
    // goes out as "a@b".
    const Pripad pripady[] = {{"", false}, {"   ", false}, {"bez-zavinace.cz", false}, {" a@b ", true}, {"@", true}};
    for (const auto &c : pripady) {
        // All cases share one server; without this the "@" case would count two requests, its own
        // and the one from " a@b ".
        p.server.vymaz();
        EmailPrihlaseni e;
        e.setProperty("email", QString::fromLatin1(c.email));
        e.posliKod();
        ASSERT_TRUE(pockejNaKlid(e));
        if (c.projde) {
            ASSERT_EQ(p.server.pozadavky().size(), 1) << c.email;
            EXPECT_EQ(p.server.pozadavky().at(0).json().value("email").toString(),
                      QString::fromLatin1(c.email).trimmed());
        } else {
            EXPECT_TRUE(p.server.pozadavky().isEmpty()) << c.email;
            EXPECT_EQ(e.zprava(), S::t("email_spatny"));
            EXPECT_TRUE(e.zpravaJeChyba());
        }
    }
}

TEST(Email, OdeslaniSpustiOdpocetNeuspechNe)
{
    CisteProstredi p;
    site(p, {{"ok", false}, {"chyba", "Too many codes"}});
    EmailPrihlaseni e;
    e.setProperty("email", "a@b.cz");
    e.setProperty("nick", "  Eva  ");
    e.posliKod();
    ASSERT_TRUE(pockejNaKlid(e));
    EXPECT_EQ(e.zprava(), "Too many codes");
    EXPECT_TRUE(e.zpravaJeChyba());
    EXPECT_FALSE(e.krokKodu());
    EXPECT_EQ(e.odpocet(), 0);
    EXPECT_EQ(p.server.pozadavky().at(0).json().value("nick").toString(), "Eva");

    // The same object sends again, so a refused send must leave neither a countdown nor a code
    // step behind.
    site(p, {{"ok", true}});
    e.posliKod();
    ASSERT_TRUE(pockejNaKlid(e));
    EXPECT_TRUE(e.krokKodu());
    EXPECT_EQ(e.odpocet(), 60);
    EXPECT_EQ(e.zprava(), S::t("email_poslano"));
    EXPECT_FALSE(e.zpravaJeChyba());
    // 1100 ms leaves room for one one-second tick but not for two, hence 59.
    QTest::qWait(1100);
    EXPECT_EQ(e.odpocet(), 59);
}

TEST(Email, NedostupnyWeb)
{
    CisteProstredi p;
    Konfigurace k;
    k.site = CisteProstredi::mrtvaAdresa();
    Adresy::nastav(k);
    EmailPrihlaseni e;
    e.setProperty("email", "a@b.cz");
    e.posliKod();
    ASSERT_TRUE(pockejNaKlid(e));
    EXPECT_EQ(e.zprava(), S::t("nedovolano_co"));
    EXPECT_TRUE(e.zpravaJeChyba());
}

TEST(Email, KodSeOveriHnedPriSestiCislicich)
{
    CisteProstredi p;
    site(p, {{"ok", true}}, {{"ok", false}, {"kod", "kod_spatny"}});
    EmailPrihlaseni e;
    e.setProperty("email", "a@b.cz");
    e.setKod("123");
    EXPECT_TRUE(p.server.pozadavky().isEmpty());
    // The blank is dropped before the digits are counted, so these seven characters make a full
    // code and start the check without over().
    e.setKod("123 456"); // pasted with a blank
    ASSERT_TRUE(pockejNaKlid(e));
    ASSERT_EQ(p.server.pozadavkyNa("/member/email_verify.php").size(), 1);
    EXPECT_EQ(p.server.pozadavky().at(0).json().value("kod").toString(), "123456");
    EXPECT_EQ(e.zprava(), S::t("kod_spatny"));

    // A letter among five characters makes no full code, so even an explicit over() answers
    // locally and the verify count stays at 1.
    e.setKod("12a45");
    e.over();
    EXPECT_EQ(e.zprava(), S::t("kod_spatny"));
    EXPECT_EQ(p.server.pozadavkyNa("/member/email_verify.php").size(), 1);
}

TEST(Email, CelaCestaNaObrazovceKonciDoma)
{
    CisteProstredi p;
    site(p, {{"ok", true}});
    S::nastavJazykZvolen(true);
    KvAppStav::ja()->nastavStart(true, false);
    OknoAplikace o(420, 820);
    ASSERT_TRUE(o.klikni("email"));
    QTest::qWait(400);
    QQuickItem *mail = o.najdi("poleEmail");
    ASSERT_TRUE(mail);
    mail->forceActiveFocus();
    pis(o.okno(), "eva@example.com");
    QQuickItem *nick = o.najdi("poleNick");
    ASSERT_TRUE(nick);
    nick->forceActiveFocus();
    pis(o.okno(), QString(25, 'x'));
    EXPECT_EQ(nick->property("text").toString().size(), 20); // at most 20 characters
    ASSERT_TRUE(o.klikni("posliKod"));
    for (int i = 0; i < 100 && !o.najdi("poleKod"); ++i)
        QTest::qWait(20);
    QQuickItem *kod = o.najdi("poleKod");
    ASSERT_TRUE(kod);
    EXPECT_FALSE(o.najdi("posliZnovu")->isEnabled());
    kod->forceActiveFocus();
    // No button is pressed after this: the sixth digit alone sends the code.
    pis(o.okno(), "654321");
    for (int i = 0; i < 200 && !o.najdi("domov"); ++i)
        QTest::qWait(20);
    EXPECT_TRUE(o.najdi("domov"));
    EXPECT_EQ(Relace::ja()->token(), "novy");
    EXPECT_EQ(Ja::jmeno, "Eva");
    const auto over = p.server.pozadavkyNa("/member/email_verify.php");
    ASSERT_EQ(over.size(), 1);
    EXPECT_EQ(over.at(0).json(), (QJsonObject{{"email", "eva@example.com"}, {"kod", "654321"}}));
    // The session is shared by the whole process, so it must not reach the next test.
    Ja::odhlas();
}

TEST(KartaObcana, CisloADatum)
{
    EXPECT_EQ(KartaObcana::cisloNaKarte(""), "KV-????");
    EXPECT_EQ(KartaObcana::cisloNaKarte("KV-12"), "KV-12");
    EXPECT_EQ(KartaObcana::datumOd("2024-05-01T10:00:00Z"), "2024-05-01");
    EXPECT_EQ(KartaObcana::datumOd("May 2024"), "May 2024");
    CisteProstredi p;
    Ja::cislo = "KV 7";
    KartaObcana k;
    EXPECT_EQ(k.odkazProfilu(), p.server.adresa() + "/hrac/KV 7?zve=KV 7");
    // The finished link is encoded once as a whole: "KV 7?zve=KV 7" becomes
    // "KV%207%3Fzve%3DKV%207", so its own ? and = stay inside the d parameter.
    EXPECT_EQ(k.adresaQr(), p.server.adresa() + "/hub/qr?d=" + QUrl::toPercentEncoding(k.odkazProfilu()));
    Ja::cislo.clear();
}
