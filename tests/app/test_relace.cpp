// The session: restoring, filling and dropping the profile; sign-in by token and by link; the welcome
// decision; the profile refresh after start.
#include "core/aplikace.h"
#include "shell/kvapp_stav.h"
#include "core/navigace.h"
#include "core/predvolby.h"
#include "core/relace.h"
#include "core/ja.h"
#include "pomocnici.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
// The settings that belong to one sign-in. Tests fill them or look for them after a sign-out or a
// refused token, so a new session setting has to be added here, or one left behind would go
// unnoticed.
const char *const kSessionKeys[] = {"token",       "profil_jmeno", "profil_cislo", "profil_sakura", "profil_sakura_zna",
                                    "profil_rank", "profil_od"};

QJsonObject profil(std::initializer_list<std::pair<const char *, QJsonValue>> navic = {})
{
    // The extra pairs go in after these defaults and replace a value under the same key: {"cislo",
    // "KV-9"} gives Anna with KV-9. A default can be replaced this way but not left out, so a test
    // that needs a missing key removes it from the result.
    QJsonObject o{{"ok", true},   {"jmeno", "Anna"}, {"cislo", "KV-1234"},
                  {"sakura", 40}, {"rank", "Zlato"}, {"od", "2024-05-01"}};
    for (const auto &[k, v] : navic)
        o.insert(k, v);
    return o;
}

// The site answers the profile with `me` and accepts welcome reports.
void site(CisteProstredi &p, QJsonObject me)
{
    // The reply is captured by value because the handler runs on later requests, after this
    // function has returned.
    p.server.nastavObsluhu([me](const ZaznamPozadavku &z) {
        if (z.cesta == "/api/me_app.php")
            return Odezva::json(me);
        return Odezva::json({{"ok", true}});
    });
}

// A root view attached, with the language chosen (as on every start after the first).
struct SNavigaci : CisteProstredi
{
    // This is what makes a sign-in navigate: with a plain CisteProstredi it succeeds but emits no
    // nahraditVse.
    ZachytZprav zpravy;
    // Without this a sign-in would lead to VolbaJazyka first instead of Domov or Uvitani.
    SNavigaci() { S::nastavJazykZvolen(true); }
};
} // namespace

// Restores three times from the same settings: a balance without the flag counts as known, a
// stored flag of false wins over the balance, and with neither the balance is 0 and unknown.
TEST(Ja, ZPametiASakura)
{
    CisteProstredi p;
    QSettings &st = Predvolby::store();
    st.setValue("profil_jmeno", "Bob");
    st.setValue("profil_sakura", 12);
    Ja::zPameti(st, "tok");
    EXPECT_EQ(Relace::ja()->token(), "tok");
    EXPECT_EQ(Ja::jmeno, "Bob");
    EXPECT_EQ(Ja::sakura, 12);
    EXPECT_TRUE(Ja::sakuraZnama); // no stored flag: known because the balance is stored
    EXPECT_TRUE(Ja::obcan());
    EXPECT_TRUE(Ja::prihlasen());

    st.setValue("profil_sakura_zna", false);
    Ja::zPameti(st, "tok");
    EXPECT_FALSE(Ja::sakuraZnama);

    // Both keys go. With the flag left at false, the result would not show that a missing balance
    // alone means unknown.
    st.remove("profil_sakura");
    st.remove("profil_sakura_zna");
    Ja::zPameti(st, "tok");
    EXPECT_EQ(Ja::sakura, 0);
    EXPECT_FALSE(Ja::sakuraZnama);
    EXPECT_EQ(Ja::cislo, "");
}

TEST(Ja, NaplnZProfiluAOdhlas)
{
    CisteProstredi p;
    QSettings &st = Predvolby::store();
    st.setValue("jazyk", "cs");
    // The language and the welcome flag are not part of the session, so both must outlive the
    // sign-out below.
    st.setValue("uvitani_ukazano", true);

    QJsonObject bezSakury = profil();
    bezSakury.remove("sakura");
    Ja::naplnZProfilu(bezSakury, "tok1");
    EXPECT_EQ(Ja::sakura, 0);
    EXPECT_FALSE(Ja::sakuraZnama);

    // A balance of 0 that the server sent is known, unlike the missing one above. The number 77 in
    // "cislo" must come out as the text "77".
    Ja::naplnZProfilu(profil({{"sakura", 0}, {"cislo", 77}}), "tok2");
    EXPECT_EQ(Ja::sakura, 0);
    EXPECT_TRUE(Ja::sakuraZnama);
    EXPECT_EQ(Ja::cislo, "77");
    EXPECT_EQ(Relace::ja()->token(), "tok2");
    // Filling from a profile also writes the settings, which is where the next start restores the
    // session from.
    EXPECT_EQ(st.value("profil_jmeno").toString(), "Anna");
    EXPECT_EQ(st.value("profil_rank").toString(), "Zlato");
    EXPECT_EQ(st.value("profil_od").toString(), "2024-05-01");
    EXPECT_TRUE(st.value("profil_sakura_zna").toBool());

    Ja::odhlas();
    EXPECT_FALSE(Ja::obcan());
    EXPECT_EQ(Ja::jmeno, "");
    EXPECT_FALSE(Ja::sakuraZnama);
    // Checks that the key itself is gone; one kept with an empty value would fail here too.
    for (const char *k : kSessionKeys)
        EXPECT_FALSE(st.contains(k)) << k;
    EXPECT_EQ(st.value("jazyk").toString(), "cs");
    EXPECT_TRUE(st.value("uvitani_ukazano").toBool());
}

TEST(Relace, PrihlaseniTokenemSelhani)
{
    CisteProstredi p;
    Konfigurace k;
    k.site = CisteProstredi::mrtvaAdresa();
    Adresy::nastav(k);
    // The result is a message key, empty on success. An unreachable site and a refused token give
    // different keys, and neither signs in.
    EXPECT_EQ(pockej(prihlasTokenem("tok")), "nedovolano_co");
    EXPECT_FALSE(Ja::obcan());

    CisteProstredi q;
    site(q, {{"ok", false}, {"kod", "token_neplatny"}});
    // The server's own code, "token_neplatny", is not passed on; the caller gets the general
    // sign-in failure.
    EXPECT_EQ(pockej(prihlasTokenem("tok")), "prihlaseni_nepovedlo");
    EXPECT_FALSE(Ja::obcan());
    EXPECT_FALSE(Predvolby::store().contains("profil_jmeno"));
}

TEST(Relace, UvitaniUzVidelNaServeru)
{
    SNavigaci p;
    site(p, profil({{"uvitani_videl", true}}));
    // The spies have to exist before the sign-in, since they record only signals emitted after
    // they connect.
    QSignalSpy nav(Navigace::ja(), &Navigace::nahraditVse);
    QSignalSpy zpravy(Navigace::ja(), &Navigace::ukazatZpravu);

    EXPECT_EQ(pockej(prihlasTokenem("tok")), "");
    EXPECT_EQ(Ja::jmeno, "Anna");
    ASSERT_EQ(nav.count(), 1);
    EXPECT_EQ(nav.at(0).at(0).toString(), "Domov");
    ASSERT_EQ(zpravy.count(), 1);
    EXPECT_EQ(zpravy.at(0).at(0).toString(), "Welcome, Anna!");
    // Gives an unwanted welcome report time to arrive; checked at once, the empty list would prove
    // nothing.
    QTest::qWait(100);
    EXPECT_TRUE(p.server.pozadavkyNa("/api/uvitani_videl.php").isEmpty());
    EXPECT_FALSE(Predvolby::store().value("uvitani_ukazano").toBool());
}

TEST(Relace, UvitaniVidelJenTady)
{
    SNavigaci p;
    site(p, profil({{"uvitani_videl", false}}));
    Predvolby::store().setValue("uvitani_ukazano", true);
    QSignalSpy nav(Navigace::ja(), &Navigace::nahraditVse);
    // The slash shows that the token is escaped in the report's query: "t/k" has to arrive as
    // t=t%2Fk.
    EXPECT_EQ(pockej(prihlasTokenem("t/k")), "");
    ASSERT_EQ(nav.count(), 1);
    EXPECT_EQ(nav.at(0).at(0).toString(), "Domov");
    // The profile request and the welcome report make two. The report may still be on its way when
    // the sign-in returns, so it is waited for.
    ASSERT_TRUE(p.server.pockejNa(2));
    const auto hlaseni = p.server.pozadavkyNa("/api/uvitani_videl.php");
    ASSERT_EQ(hlaseni.size(), 1);
    EXPECT_EQ(hlaseni.at(0).metoda, "POST");
    EXPECT_EQ(hlaseni.at(0).surovyDotaz, "t=t%2Fk");
}

TEST(Relace, PrvniUvitani)
{
    SNavigaci p;
    // This profile has no "uvitani_videl" at all, which counts as not seen, and the settings have
    // no welcome flag either.
    site(p, profil());
    QSignalSpy nav(Navigace::ja(), &Navigace::nahraditVse);
    QSignalSpy zpravy(Navigace::ja(), &Navigace::ukazatZpravu);
    EXPECT_EQ(pockej(prihlasTokenem("tok")), "");
    ASSERT_EQ(nav.count(), 1);
    EXPECT_EQ(nav.at(0).at(0).toString(), "Uvitani");
    EXPECT_EQ(zpravy.count(), 0);
    // The flag is stored by the sign-in itself, before anything is done on the welcome screen.
    EXPECT_TRUE(Predvolby::store().value("uvitani_ukazano").toBool());
    ASSERT_TRUE(p.server.pockejNa(2));
    EXPECT_EQ(p.server.pozadavkyNa("/api/uvitani_videl.php").size(), 1);
}

TEST(Relace, PrihlaseniPredVolbouJazykaVedeNejdrivKJazyku)
{
    // A first start with a sign-in link: the sign-in comes before any language was chosen. The picker comes
    // first, then the screen the sign-in leads to, and the choice is kept as on a first start without a link.
    for (const bool uvitani : {true, false}) {
        SCOPED_TRACE(uvitani ? "welcome" : "home");
        SNavigaci p;
        // Takes back the choice made by the SNavigaci constructor, to stand for a first start.
        S::nastavJazykZvolen(false);
        site(p, profil({{"uvitani_videl", !uvitani}}));
        QSignalSpy nav(Navigace::ja(), &Navigace::nahraditVse);
        EXPECT_EQ(pockej(prihlasTokenem("tok")), "");
        ASSERT_EQ(nav.count(), 1);
        EXPECT_EQ(nav.at(0).at(0).toString(), "VolbaJazyka");
        const QVariantMap vlastnosti = nav.at(0).at(1).toMap();
        EXPECT_EQ(vlastnosti.value("rezim").toString(), "start");
        const QString potom = vlastnosti.value("potom").toString();
        EXPECT_EQ(potom, uvitani ? "Uvitani" : "Domov");
        // The picker hands back the screen it was given in "potom", and confirming the language
        // replaces the view with it.
        KvAppStav::ja()->potvrdJazyk("de", "start", potom);
        ASSERT_EQ(nav.count(), 2);
        EXPECT_EQ(nav.at(1).at(0).toString(), potom);
        EXPECT_TRUE(S::jazykZvolen());
        EXPECT_EQ(Predvolby::store().value("jazyk").toString(), "de");
        EXPECT_TRUE(Ja::obcan());
        Ja::odhlas();
        // The language outlives the round, and other tests compare English texts such as "Welcome,
        // Anna!".
        S::nastavJazyk("en");
    }
}

TEST(Relace, BezNavigatoruSePrihlasiBezNavigace)
{
    CisteProstredi p;
    site(p, profil({{"uvitani_videl", true}}));
    QSignalSpy nav(Navigace::ja(), &Navigace::nahraditVse);
    EXPECT_EQ(pockej(prihlasTokenem("tok")), "");
    EXPECT_TRUE(Ja::obcan());
    EXPECT_EQ(nav.count(), 0);
}

TEST(Relace, UvitaniVidelPokusy)
{
    struct Pripad
    {
        const char *nazev;
        QList<int> statusy;
        bool vysledek;
        int pokusu;
    };
    // A 401 is final, while a 500 is tried once more: {500, 200} ends true after two requests,
    // {500, 500} ends false after two.
    const Pripad pripady[] = {
        {"ok at once", {200}, true, 1},
        {"401 stops", {401}, false, 1},
        {"500 then ok", {500, 200}, true, 2},
        {"500 twice", {500, 500}, false, 2},
    };
    for (const auto &c : pripady) {
        CisteProstredi p;
        int i = 0;
        p.server.nastavObsluhu([&](const ZaznamPozadavku &) {
            // Past the end of the list the answer is 200, so a retry too many would turn an
            // expected false into true and raise the request count.
            const int status = c.statusy.value(i++, 200);
            return Odezva::json({{"ok", status == 200}}, status);
        });
        EXPECT_EQ(pockej(Hub::uvitaniVidel("tok")), c.vysledek) << c.nazev;
        EXPECT_EQ(p.server.pozadavky().size(), c.pokusu) << c.nazev;
    }
    CisteProstredi p;
    // An empty token fails without a request being sent.
    EXPECT_FALSE(pockej(Hub::uvitaniVidel("")));
    EXPECT_TRUE(p.server.pozadavky().isEmpty());
}

TEST(Relace, OdkazyKterePrihlasi)
{
    SNavigaci p;
    site(p, profil({{"uvitani_videl", true}}));
    struct Pripad
    {
        const char *odkaz;
        bool prihlasi;
    };
    // Only the kv scheme with the host prihlaseno and a non-empty t signs in. That link stands
    // last, so the others are tried while signed out.
    const Pripad pripady[] = {
        {"kv://prihlaseno?t=", false},       {"kv://prihlaseno", false},          {"kv://jinam?t=abc", false},
        {"https://prihlaseno?t=abc", false}, {"kv://prihlaseno?t=abc%2B1", true},
    };
    for (const auto &c : pripady) {
        // Drops the requests of earlier cases, so that the counts below belong to this link alone.
        p.server.vymaz();
        KvAppStav::ja()->zpracujOdkaz(QUrl(c.odkaz));
        if (c.prihlasi) {
            ASSERT_TRUE(p.server.pockejNa(1)) << c.odkaz;
            EXPECT_EQ(p.server.pozadavky().at(0).dotaz.queryItemValue("t", QUrl::FullyDecoded), "abc+1");
            // The sign-in ends within this case (its message must not land in the next test).
            EXPECT_TRUE(pockejNa([] { return Ja::obcan(); }));
        } else {
            QTest::qWait(50);
            EXPECT_TRUE(p.server.pozadavky().isEmpty()) << c.odkaz;
        }
    }
}

TEST(Relace, ObnovaProfiluOffline)
{
    SNavigaci p;
    Ja::zPameti(Predvolby::store(), "tok");
    // Set after zPameti, which would overwrite the name with the stored one.
    Ja::jmeno = "Stored";
    Konfigurace k;
    k.site = CisteProstredi::mrtvaAdresa();
    Adresy::nastav(k);
    QSignalSpy zpravy(Navigace::ja(), &Navigace::ukazatZpravu);
    pockej(obnovProfil());
    // An unreachable site is not a refusal: the session stays as it was and no message is shown.
    EXPECT_EQ(Relace::ja()->token(), "tok");
    EXPECT_EQ(Ja::jmeno, "Stored");
    EXPECT_EQ(zpravy.count(), 0);
}

TEST(Relace, ObnovaProfiluOdmitnutyToken)
{
    SNavigaci p;
    // Every key gets a value first, so the check below proves removal and not just that nothing
    // was ever stored.
    for (const char *k : kSessionKeys)
        Predvolby::store().setValue(k, "x");
    Ja::zPameti(Predvolby::store(), "tok");
    site(p, {{"ok", false}});
    QSignalSpy nav(Navigace::ja(), &Navigace::nahraditVse);
    QSignalSpy zpravy(Navigace::ja(), &Navigace::ukazatZpravu);
    pockej(obnovProfil());
    EXPECT_FALSE(Ja::obcan());
    for (const char *k : kSessionKeys)
        EXPECT_FALSE(Predvolby::store().contains(k)) << k;
    ASSERT_EQ(nav.count(), 1);
    EXPECT_EQ(nav.at(0).at(0).toString(), "Prihlaseni");
    ASSERT_EQ(zpravy.count(), 1);
    EXPECT_EQ(zpravy.at(0).at(0).toString(), S::t("prihlaseni_nepovedlo"));
}

TEST(Relace, PozdniProfilPrestaviAplikaci)
{
    SNavigaci p;
    Ja::zPameti(Predvolby::store(), "tok"); // token stored, name not yet
    site(p, profil());
    // The language version serves here as the sign of a rebuild: it rises by one when a refresh
    // brings the first name.
    const int pred = Aplikace::ja()->jazykVerze();
    pockej(obnovProfil());
    EXPECT_EQ(Ja::jmeno, "Anna");
    EXPECT_EQ(Aplikace::ja()->jazykVerze(), pred + 1);
    // With a name already there, the refresh does not rebuild.
    pockej(obnovProfil());
    EXPECT_EQ(Aplikace::ja()->jazykVerze(), pred + 1);
}

TEST(Relace, ZamitnutiStarehoTokenuNeodhlasiNovouRelaci)
{
    SNavigaci p;
    Ja::zPameti(Predvolby::store(), "stary");
    p.server.nastavObsluhu([](const ZaznamPozadavku &z) {
        Odezva od = Odezva::json({{"ok", false}});
        // The refusal of the old token is held back 200 ms, so the new sign-in can finish before
        // it arrives.
        od.zpozdeniMs = 200;
        if (z.dotaz.queryItemValue("t") == "novy")
            od = Odezva::json(profil({{"uvitani_videl", true}}));
        return od;
    });
    // Started but not awaited. The next line waits until its request reaches the server, so it
    // surely carries "stary" and not the new token.
    auto obnova = obnovProfil();
    ASSERT_TRUE(p.server.pockejNa(1));
    EXPECT_EQ(pockej(prihlasTokenem("novy")), "");
    // The late refusal must have been handled before the checks, or they would pass without
    // testing it.
    QCoro::waitFor(std::move(obnova));
    EXPECT_EQ(Relace::ja()->token(), "novy");
    EXPECT_EQ(Predvolby::store().value("profil_jmeno").toString(), "Anna");
}

TEST(Relace, OdkazJinehoUctuSeNejdrivZepta)
{
    // Signed in as Anna (KV-1234); links arrive from a web page or a chat message.
    struct Pripad
    {
        const char *nazev;
        const char *token;
        QJsonObject profil;
        bool zepta;
        // The answer given when the question is asked; it also decides which account number is
        // expected at the end.
        bool prepnout;
        const char *token_po;
    };
    const Pripad pripady[] = {
        {"the same token refreshes", "stary", profil(), false, false, "stary"},
        {"the same account, a new token", "novy", profil(), false, false, "novy"},
        {"another account, switched", "bobuv", profil({{"jmeno", "Bob"}, {"cislo", "KV-9"}}), true, true, "bobuv"},
        {"another account, stayed", "bobuv", profil({{"jmeno", "Bob"}, {"cislo", "KV-9"}}), true, false, "stary"},
        {"a refused link", "spatny", QJsonObject{{"ok", false}}, false, false, "stary"},
    };
    for (const Pripad &c : pripady) {
        SNavigaci p;
        Ja::zPameti(Predvolby::store(), "stary");
        Ja::jmeno = "Anna";
        Ja::cislo = "KV-1234";
        site(p, c.profil);
        QSignalSpy otazka(KvAppStav::ja(), &KvAppStav::zmenaUctu);
        KvAppStav::ja()->zpracujOdkaz(QUrl(QStringLiteral("kv://prihlaseno?t=") + c.token));
        ASSERT_TRUE(p.server.pockejNa(1)) << c.nazev;
        // Lets the reply be handled, so that a count of 0 means no question was asked and not that
        // it is yet to come.
        QTest::qWait(100);
        ASSERT_EQ(otazka.size(), c.zepta ? 1 : 0) << c.nazev;
        if (c.zepta) {
            EXPECT_EQ(otazka.at(0).at(0).toString(), "Anna (KV-1234)") << c.nazev;
            EXPECT_EQ(otazka.at(0).at(1).toString(), "Bob (KV-9)") << c.nazev;
            EXPECT_EQ(Relace::ja()->token(), "stary") << c.nazev << ": nothing changes before the answer";
            KvAppStav::ja()->zmenitUcet(c.prepnout);
        }
        EXPECT_EQ(Relace::ja()->token(), c.token_po) << c.nazev;
        EXPECT_EQ(Ja::cislo, c.prepnout ? "KV-9" : "KV-1234") << c.nazev;
        // An answer given twice changes nothing more.
        KvAppStav::ja()->zmenitUcet(true);
        // For "stayed" this shows that the first answer dropped the waiting account: a later yes
        // no longer switches to Bob.
        EXPECT_EQ(Relace::ja()->token(), c.token_po) << c.nazev;
    }
}

TEST(Navigace, PrazdnaZpravaNeukazeNic)
{
    // A reply whose "hlaska" is empty (an accepted challenge, say) shows no empty message bar.
    SNavigaci p;
    QSignalSpy zpravy(Navigace::ja(), &Navigace::ukazatZpravu);
    // A null, an empty and a blank text are all turned down, with false returned and no signal
    // emitted.
    for (const QString &prazdna : {QString(), QStringLiteral(""), QStringLiteral("  ")})
        EXPECT_FALSE(Navigace::ja()->zprava(prazdna));
    EXPECT_TRUE(zpravy.isEmpty());
    EXPECT_TRUE(Navigace::ja()->zprava(QStringLiteral("✓")));
    ASSERT_EQ(zpravy.size(), 1);
    EXPECT_EQ(zpravy.at(0).at(0).toString(), "✓");
}
