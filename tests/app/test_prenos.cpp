// The shared transport: addresses, headers, decoding, time-outs, clients, and the error text.
#include "chat/chat_api.h"
#include "play/hrat_api.h"
#include "pomocnici.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <gtest/gtest.h>

// Hub::_sJazykem only appends: "/prehled" has no query yet and gets "?jazyk=cs", while
// "/zebricky?limit=25" already has one and gets "&jazyk=cs". The third case fixes that a jazyk
// already present is neither replaced nor detected.
TEST(Prenos, JazykovyParametr)
{
    CisteProstredi p;
    S::nastavJazyk(QStringLiteral("cs"));
    struct Pripad
    {
        QString cesta, ocekavano;
    };
    const Pripad pripady[] = {
        {"/prehled", "/prehled?jazyk=cs"},
        {"/zebricky?limit=25", "/zebricky?limit=25&jazyk=cs"},
        {"/ceremonie?id=3&jazyk=de", "/ceremonie?id=3&jazyk=de&jazyk=cs"},
    };
    for (const auto &c : pripady)
        EXPECT_EQ(Hub::_sJazykem(c.cesta), c.ocekavano);
}

TEST(Prenos, GetNeseJazykABezTelaAPostJson)
{
    // No handler is installed, so both requests get the test server's default answer, which has to
    // decode as ok.
    CisteProstredi p;
    S::nastavJazyk(QStringLiteral("uk"));
    const Odpoved g = pockej(Hub::_get(QStringLiteral("/prehled")));
    ASSERT_FALSE(g.selhalo()) << g.selhani.toStdString();
    EXPECT_TRUE(g.ok());
    // Set between the two requests, so that the POST is the first one sent with a session; its
    // JSON body must then carry the token as "t" next to the caller's own fields.
    Relace::ja()->nastavToken("tok");
    const Odpoved po = pockej(Hub::_post(QStringLiteral("/bug"), QJsonObject{{"text", "Žluťoučký кінь"}}));
    ASSERT_TRUE(po.ok());

    // ASSERT, because at(0) and at(1) below would read past the end of a shorter list.
    ASSERT_EQ(p.server.pozadavky().size(), 2);
    const auto &get = p.server.pozadavky().at(0);
    EXPECT_EQ(get.metoda, "GET");
    EXPECT_EQ(get.cesta, "/hub/prehled");
    // Comparing the whole raw query also proves that nothing else was added to the address.
    EXPECT_EQ(get.surovyDotaz, "jazyk=uk");
    EXPECT_FALSE(get.hlavicky.contains("content-type"));

    const auto &post = p.server.pozadavky().at(1);
    EXPECT_EQ(post.metoda, "POST");
    EXPECT_EQ(post.cesta, "/hub/bug");
    EXPECT_EQ(post.surovyDotaz, "jazyk=uk");
    EXPECT_EQ(post.hlavicky.value("content-type"), "application/json");
    // Czech and Cyrillic letters together survive only if the body is written and read as UTF-8.
    EXPECT_EQ(post.json().value("text").toString(), QStringLiteral("Žluťoučký кінь"));
    EXPECT_EQ(post.json().value("t").toString(), "tok");
}

// A server that answers with JSON has not failed as a transport, even with status 500: selhalo()
// stays false and only ok() is false. The status and the map are kept, so the caller can still
// turn "kod" into a message.
TEST(Prenos, ChybovyStatusSJsonemJeBeznaOdpoved)
{
    CisteProstredi p;
    p.server.nastavObsluhu([](const ZaznamPozadavku &) {
        return Odezva::json({{"ok", false}, {"kod", "lobby_neni"}}, 500);
    });
    const Odpoved o = pockej(Hub::_get(QStringLiteral("/prehled")));
    EXPECT_FALSE(o.selhalo());
    EXPECT_FALSE(o.ok());
    EXPECT_EQ(o.status, 500);
    EXPECT_EQ(o.mapa.value("kod").toString(), "lobby_neni");
}

TEST(Prenos, NecitelneOdpovediSelzou)
{
    struct Pripad
    {
        const char *nazev;
        QByteArray telo;
    };
    // The four UTF-8 cases are well-formed JSON apart from the bytes inside the string, so they
    // would pass if bad bytes were replaced instead of refused. The array is valid JSON but not an
    // object, so it cannot fill the map either.
    const Pripad pripady[] = {
        {"html", "<html><body>Bad gateway</body></html>"},
        {"bad utf-8", "{\"ok\":true,\"jmeno\":\"\xff\xfe\"}"},
        {"overlong utf-8", "{\"ok\":true,\"jmeno\":\"\xc0\xaf\"}"},
        {"surrogate in utf-8", "{\"ok\":true,\"jmeno\":\"\xed\xa0\x80\"}"},
        {"cut utf-8", "{\"ok\":true,\"jmeno\":\"\xe2\x82\"}"},
        {"array", "[1,2,3]"},
        {"empty", ""},
        {"truncated", "{\"ok\":tr"},
    };
    for (const auto &c : pripady) {
        CisteProstredi p;
        p.server.nastavObsluhu([&](const ZaznamPozadavku &) {
            Odezva od;
            od.telo = c.telo;
            od.typ = "text/html";
            return od;
        });
        const Odpoved o = pockej(Hub::_get(QStringLiteral("/prehled")));
        EXPECT_TRUE(o.selhalo()) << c.nazev;
        EXPECT_FALSE(o.ok()) << c.nazev;
        // The map has to be empty as well, so that a caller that reads fields without asking
        // selhalo() finds no half-decoded values.
        EXPECT_TRUE(o.mapa.isEmpty()) << c.nazev;
    }
}

TEST(Prenos, NedostupnyServerSelze)
{
    CisteProstredi p;
    Konfigurace k;
    k.hub = CisteProstredi::mrtvaAdresa() + "/hub";
    Adresy::nastav(k);
    const Odpoved o = pockej(Hub::_get(QStringLiteral("/prehled")));
    EXPECT_TRUE(o.selhalo());
    // Zero stands for no HTTP answer at all, which tells this failure from an error status such as
    // 500.
    EXPECT_EQ(o.status, 0);
}

TEST(Prenos, CasovyLimitUkonciPozadavek)
{
    CisteProstredi p;
    p.server.nastavObsluhu([](const ZaznamPozadavku &) {
        Odezva od;
        // The server takes the request and stays silent, so only the client's own limit, the 300
        // passed below, can end the wait.
        od.bezOdpovedi = true;
        return od;
    });
    const Odpoved o = pockej(Chat::_get(QStringLiteral("/mistnosti"), Chat::Token::Bez, {}, 300));
    EXPECT_TRUE(o.selhalo());
    EXPECT_EQ(o.selhani, "time-out");
}

TEST(Prenos, KlientVolajicihoZustaneOtevrenyPoUspechuIChybe)
{
    CisteProstredi p;
    int n = 0;
    p.server.nastavObsluhu([&](const ZaznamPozadavku &) {
        Odezva od;
        // Requests 1 and 3 get the default body and request 2 gets text that is not JSON, which
        // puts one failure between two successes on the same client.
        if (++n == 2)
            od.telo = "not json";
        return od;
    });
    auto klient = Prenos::novyKlient();
    // A QPointer turns null when its object is destroyed, so it reveals a call that deleted the
    // caller's client; the plain pointer from klient.get() would not change.
    QPointer<QNetworkAccessManager> hlidany(klient.get());

    const Odpoved prvni =
        pockej(Zapasy::_get(QStringLiteral("/deni?limit=5"), Zapasy::Token::Bez, false, klient.get()));
    EXPECT_TRUE(prvni.ok());
    const Odpoved druha =
        pockej(Zapasy::_get(QStringLiteral("/deni?limit=5"), Zapasy::Token::Bez, false, klient.get()));
    EXPECT_TRUE(druha.selhalo());
    // ASSERT, because the next call would otherwise use a deleted client.
    ASSERT_FALSE(hlidany.isNull());
    // Still usable for the next round.
    const Odpoved treti =
        pockej(Zapasy::_get(QStringLiteral("/deni?limit=5"), Zapasy::Token::Bez, false, klient.get()));
    EXPECT_TRUE(treti.ok());
    // Exactly three also shows that the failed request was not silently repeated.
    EXPECT_EQ(p.server.pozadavky().size(), 3);
}

TEST(Prenos, ZavrenyKlientBehemPozadavkuJeSelhani)
{
    CisteProstredi p;
    p.server.nastavObsluhu([](const ZaznamPozadavku &) {
        Odezva od;
        od.bezOdpovedi = true;
        return od;
    });
    // A raw pointer, because the test itself destroys the client in the middle of the request.
    auto *klient = new QNetworkAccessManager;
    auto ukol = Zapasy::lobby(7, true, klient);
    // The coroutine has already started, but the client may go only after the server has seen the
    // request; otherwise the test would cover a request that was never sent.
    ASSERT_TRUE(p.server.pockejNa(1));
    // The manager owns its replies, so the pending one goes with it. The coroutine must still
    // finish and report a failure, or waitFor below would never return.
    delete klient;
    const Odpoved o = QCoro::waitFor(std::move(ukol));
    EXPECT_TRUE(o.selhalo());
}

TEST(Prenos, PrelozChybu)
{
    CisteProstredi p;
    struct Pripad
    {
        QJsonObject odpoved;
        QString ocekavano;
    };
    // The order of choice is the translation of "kod", then a non-empty "chyba", then the general
    // text. With "neni_v_tabulce" there is no translation, so "Lobby is full" is shown; with an
    // empty "chyba" the general text takes over.
    const Pripad pripady[] = {
        {{{"ok", false}, {"kod", "nedovolano_co"}, {"chyba", "raw"}}, S::t("nedovolano_co")},
        {{{"ok", false}, {"kod", "neni_v_tabulce"}, {"chyba", "Lobby is full"}}, "Lobby is full"},
        {{{"ok", false}, {"kod", "neni_v_tabulce"}, {"chyba", ""}}, S::t("server_neodpovida")},
        {{{"ok", false}, {"chyba", "Only text"}}, "Only text"},
        {{{"ok", false}}, S::t("server_neodpovida")},
    };
    for (const auto &c : pripady)
        EXPECT_EQ(prelozChybu(c.odpoved), c.ocekavano);
    // Without this check the cases that expect the general text would also pass on an untranslated
    // key, as both sides would be the same bare key.
    EXPECT_NE(S::t("server_neodpovida"), "server_neodpovida");
}

TEST(Prenos, JmenaPrazdnySeznamNicNeposila)
{
    CisteProstredi p;
    const auto jmena = pockej(Hub::jmena({}));
    EXPECT_TRUE(jmena.isEmpty());
    // A request sent by mistake would need a moment to reach the server; checking at once could
    // miss it.
    QTest::qWait(50);
    EXPECT_TRUE(p.server.pozadavky().isEmpty());
}

TEST(Prenos, JmenaPrevadiNaTextANikdySelze)
{
    CisteProstredi p;
    p.server.nastavObsluhu([](const ZaznamPozadavku &) {
        // The second name is a JSON number on purpose: it must come out as the text "7", not be
        // dropped.
        return Odezva::json({{"ok", true}, {"jmena", QJsonObject{{"KV-1", "Anna"}, {"KV-22", 7}}}});
    });
    const auto jmena = pockej(Hub::jmena({"KV-1", "KV-22"}));
    EXPECT_EQ(jmena.value("KV-1"), "Anna");
    EXPECT_EQ(jmena.value("KV-22"), "7");
    ASSERT_EQ(p.server.pozadavky().size(), 1);
    EXPECT_EQ(p.server.pozadavky().at(0).surovyDotaz, "cisla=KV-1%2CKV-22&jazyk=en");

    // jmena() returns just the map, so a refusal and an unreachable hub both look like an empty
    // result to its callers.
    p.server.nastavObsluhu([](const ZaznamPozadavku &) { return Odezva::json({{"ok", false}}); });
    EXPECT_TRUE(pockej(Hub::jmena({"KV-1"})).isEmpty());

    Konfigurace k;
    k.hub = CisteProstredi::mrtvaAdresa();
    Adresy::nastav(k);
    EXPECT_TRUE(pockej(Hub::jmena({"KV-1"})).isEmpty());
}

TEST(Prenos, StahniVraciBajtyJenPri200)
{
    CisteProstredi p;
    p.server.nastavObsluhu([](const ZaznamPozadavku &z) {
        Odezva od;
        od.typ = "audio/mpeg";
        // The length is given because the data begins with a zero byte; without it QByteArray
        // would stop there and stay empty.
        od.telo = QByteArray("\x00\x01binary", 8);
        // The 404 answer carries the same body, so it is the status alone that makes stahni()
        // refuse it.
        if (z.cesta == "/chybi")
            od.status = 404;
        return od;
    });
    const Surova ok = pockej(Hub::stahni(p.server.adresa() + "/zvuk.mp3"));
    EXPECT_FALSE(ok.selhalo());
    EXPECT_EQ(ok.data, QByteArray("\x00\x01binary", 8));
    const Surova chybi = pockej(Hub::stahni(p.server.adresa() + "/chybi"));
    EXPECT_TRUE(chybi.selhalo());
    EXPECT_EQ(chybi.selhani, "stahovani selhalo (404)");
}

TEST(Prenos, NyraOcistiUvodniStitky)
{
    struct Pripad
    {
        QString vstup, ocekavano;
    };
    // At most three leading tags go, each with up to 160 characters inside, and the ends are
    // trimmed. In " [a] [b]  [c] [d] text" the first three are removed and "[d] text" stays; a tag
    // of 161 characters, or one after other text, is left alone.
    const Pripad pripady[] = {
        {"  Hello there ", "Hello there"},
        {"[mood:happy] Hi", "Hi"},
        {" [a] [b]  [c] [d] text", "[d] text"},
        {"[" + QString(161, 'x') + "] long", "[" + QString(161, 'x') + "] long"},
        {"[" + QString(160, 'x') + "] fits", "fits"},
        {"text [inside] stays", "text [inside] stays"},
        {"", ""},
    };
    for (const auto &c : pripady)
        EXPECT_EQ(Hub::ocistiNyru(c.vstup), c.ocekavano) << c.vstup.left(20).toStdString();
}

TEST(Prenos, NyraJdeNaKorenApiBezJazyka)
{
    CisteProstredi p;
    S::nastavJazyk(QStringLiteral("fr"));
    // The answer has no "ok" field and must still count as a success; its tag and spaces show that
    // nyra() returns cleaned text.
    p.server.nastavObsluhu([](const ZaznamPozadavku &) { return Odezva::json({{"a", " [tag] Bonjour "}}); });
    const auto o = pockej(Hub::nyra(QStringLiteral("kdo & co?"), QStringLiteral("fr")));
    EXPECT_FALSE(o.selhalo());
    EXPECT_EQ(o.text, "Bonjour");
    ASSERT_EQ(p.server.pozadavky().size(), 1);
    const auto &z = p.server.pozadavky().at(0);
    EXPECT_EQ(z.cesta, "/nyra");
    // The question holds "&" and "?", so an unescaped "&" would cut q short at "kdo " and start
    // another item.
    EXPECT_EQ(z.dotaz.queryItemValue("q", QUrl::FullyDecoded), "kdo & co?");
    EXPECT_EQ(z.dotaz.queryItemValue("lang"), "fr");
    EXPECT_FALSE(z.dotaz.hasQueryItem("jazyk"));
}

TEST(Prenos, SsoZiveSiPamatujeOdpovedAleNeSelhani)
{
    CisteProstredi p;
    // A dead site first: "not available", and nothing is kept.
    Konfigurace k;
    k.site = CisteProstredi::mrtvaAdresa();
    Adresy::nastav(k);
    EXPECT_FALSE(pockej(Hub::ssoZive()));
    k.site = p.server.adresa();
    Adresy::nastav(k);
    p.server.nastavObsluhu([](const ZaznamPozadavku &) {
        Odezva od;
        od.status = 404;
        return od;
    });
    EXPECT_FALSE(pockej(Hub::ssoZive()));
    // One request proves that the earlier false was not remembered; had it been, this call would
    // have asked nobody.
    EXPECT_EQ(p.server.pozadavky().size(), 1);
    EXPECT_FALSE(pockej(Hub::ssoZive()));
    // A 404 is a real answer, so it is remembered: the result is again false and the count stays
    // at one.
    EXPECT_EQ(p.server.pozadavky().size(), 1);
}
