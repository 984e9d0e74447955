// The voice bar and what feeds it: the occupancy poller's round-robin over the pinned voice rooms, the bar's
// three states with their texts and its error line, and the subtitle block drawn from the controller.
#include "chat/chat_data.h"
#include "voice/hlas.h"
#include "voice/hlas_pruh.h"
#include "voice/hlas_stavy.h"
#include "okno_prvku.h"
#include "pomocnici.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Only the id and the type are filled in: the poller picks rooms by type, and the id goes into its
// request.
Mistnost mistnost(qint64 id, const QString &typ)
{
    Mistnost m;
    m.id = id;
    m.typ = typ;
    return m;
}

// Signs a session in and lets the test server play the hub. A test puts a reply into stavy, runs a
// round with dalsiKolo and then reads HlasStavy or the bar; dotazovane tells which rooms were
// really asked about.
struct Prostredi
{
    CisteProstredi p;
    QHash<QString, QJsonObject> stavy; // room id -> reply of /hlas/stav

    Prostredi()
    {
        // The poller sends nothing without a session, so a test that expects requests needs a
        // token first.
        Relace::ja()->nastavToken("tajny");
        // The handler looks into stavy when a request arrives, so a test can change a room's reply
        // between two rounds. It holds this, so the object must stay where it was built.
        p.server.nastavObsluhu([this](const ZaznamPozadavku &r) {
            // A room without an entry in stavy is answered with ok false, which counts as a failed
            // round.
            if (r.cesta == "/hub/hlas/stav")
                return Odezva::json(stavy.value(r.dotaz.queryItemValue("mistnost_id"), {{"ok", false}}));
            // Every other path is refused with hlas_plno; the test of the join error relies on
            // this code.
            return Odezva::json({{"ok", false}, {"kod", "hlas_plno"}});
        });
    }
    ~Prostredi() { }
    // Room ids in the order the server received the requests, repeats included, so both the order
    // and the number of rounds can be checked.
    QStringList dotazovane() const
    {
        QStringList v;
        for (const auto &r : p.server.pozadavkyNa("/hub/hlas/stav"))
            v << r.dotaz.queryItemValue("mistnost_id");
        return v;
    }
};

QJsonObject clovek(const QString &jmeno, bool mluvi) { return {{"jmeno", jmeno}, {"mluvi_ted", mluvi}}; }

} // namespace

TEST(HlasStavy, KoloDokola)
{
    Prostredi s;
    const QList<Mistnost> pripnute = {mistnost(3, "klan"), mistnost(4, "verejna"), mistnost(8, "zapas"),
                                      mistnost(9, "soukroma")};
    // One round asks about one room. The server refuses all four, so this also shows that a
    // failure does not hold the turn on the same room: 3, 8, 9, then back to 3.
    for (int i = 0; i < 4; ++i)
        pockej(HlasStavy::ja()->dalsiKolo(pripnute));
    EXPECT_EQ(s.dotazovane(), (QStringList{"3", "8", "9", "3"})); // the public room has no voice
    EXPECT_EQ(s.p.server.pozadavkyNa("/hub/hlas/stav").value(0).dotaz.queryItemValue("t"), "tajny");
    EXPECT_FALSE(HlasStavy::ja()->bezi()); // failed rounds leave nothing running

    pockej(HlasStavy::ja()->dalsiKolo({mistnost(4, "verejna")}));
    Relace::ja()->nastavToken({});
    pockej(HlasStavy::ja()->dalsiKolo(pripnute));
    EXPECT_EQ(s.dotazovane().size(), 4); // no voice room, or no session: nothing asked
}

TEST(HlasStavy, JedenDotazNaraz)
{
    Prostredi s;
    // Kept without waiting, so that the next call comes while this round is still open. bezi()
    // must already be true when dalsiKolo returns, otherwise the second call could not be turned
    // away.
    auto prvni = HlasStavy::ja()->dalsiKolo({mistnost(3, "klan")});
    EXPECT_TRUE(HlasStavy::ja()->bezi());
    pockej(HlasStavy::ja()->dalsiKolo({mistnost(3, "klan")})); // dropped while one runs
    pockej(std::move(prvni));
    EXPECT_EQ(s.dotazovane().size(), 1);
    // The dropped call does not count as a round either: two calls, one request, kolo() of 1.
    EXPECT_EQ(HlasStavy::ja()->kolo(), 1);
}

TEST(HlasStavy, PocetAMluvci)
{
    struct Pripad
    {
        const char *nazev;
        QJsonObject odpoved;
        int pocet;
        QString mluvi;
    };
    // Without pocet the length of v_hlasu is the count; with it pocet wins, so 5 beats a list of
    // one. The speaker is the first entry with mluvi_ted, even a nameless one: the empty name is
    // kept and Dan is not taken instead. A count of zero also clears the speaker, although Bea is
    // marked as speaking.
    const QList<Pripad> pripady = {
        {"dva bez poctu",
         {{"ok", true}, {"v_hlasu", QJsonArray{clovek("Bea", false), clovek("Cyril", true)}}},
         2,
         "Cyril"},
        {"pocet prebiji seznam", {{"ok", true}, {"pocet", 5}, {"v_hlasu", QJsonArray{clovek("Bea", false)}}}, 5, ""},
        {"prvni mluvici", {{"ok", true}, {"v_hlasu", QJsonArray{clovek("", true), clovek("Dan", true)}}}, 2, ""},
        {"pocet nula maze", {{"ok", true}, {"pocet", 0}, {"v_hlasu", QJsonArray{clovek("Bea", true)}}}, 0, ""},
        {"prazdno maze", {{"ok", true}, {"v_hlasu", QJsonArray{}}}, 0, ""},
        {"odmitnuti nemeni", {{"ok", false}}, 7, "Eva"},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        Prostredi s;
        // Each case starts from 7 people with Eva speaking, values that no accepted reply in the
        // table gives. A refused reply that leaves the state alone can thus be told from one that
        // clears it.
        s.stavy.insert("3", {{"ok", true}, {"pocet", 7}, {"v_hlasu", QJsonArray{clovek("Eva", true)}}});
        pockej(HlasStavy::ja()->dalsiKolo({mistnost(3, "klan")}));
        ASSERT_EQ(HlasStavy::ja()->pocet(3), 7);
        s.stavy.insert("3", c.odpoved);
        pockej(HlasStavy::ja()->dalsiKolo({mistnost(3, "klan")}));
        EXPECT_EQ(HlasStavy::ja()->pocet(3), c.pocet);
        EXPECT_EQ(HlasStavy::ja()->mluvi(3), c.mluvi);
        // An empty call is removed from the map, not stored with a zero, so the presence of a key
        // means that somebody is in the call.
        EXPECT_EQ(HlasStavy::ja()->stavy().contains(3), c.pocet > 0);
    }
}

TEST(HlasPruh, StavyATexty)
{
    Prostredi s;
    HlasPruhStav pruh;
    pruh.setMistnost(3);
    // No round has run yet for this room: an unknown occupancy looks like an empty call, and the
    // bar offers to join.
    EXPECT_EQ(pruh.stav(), "ticho");
    EXPECT_EQ(pruh.titulek(), S::t("hlas_pripojit"));
    EXPECT_EQ(pruh.radek(), S::t("hlas_kazdy_svym"));
    EXPECT_EQ(pruh.tlacitko(), S::t("hlas_pripojit_kr"));

    s.stavy.insert("3", {{"ok", true}, {"v_hlasu", QJsonArray{clovek("Bea", false), clovek("Cyril", true)}}});
    QSignalSpy zmeny(&pruh, &HlasPruhStav::zmena);
    pockej(HlasStavy::ja()->dalsiKolo({mistnost(3, "klan")}));
    EXPECT_GE(zmeny.size(), 1);
    EXPECT_EQ(pruh.stav(), "bezi");
    EXPECT_EQ(pruh.titulek(), S::t("hlas_bezi"));
    // The reply has no pocet, so the 2 comes from the list's length. The expected text is written
    // out here, so it holds only with the English texts.
    EXPECT_EQ(pruh.radek(), "2 in call · Cyril is speaking");

    s.stavy.insert("3", {{"ok", true}, {"pocet", 4}, {"v_hlasu", QJsonArray{}}});
    pockej(HlasStavy::ja()->dalsiKolo({mistnost(3, "klan")}));
    // Nobody is marked as speaking, so the separator and the speaker's part disappear too, and
    // Cyril from the previous round does not linger.
    EXPECT_EQ(pruh.radek(), "4 in call");
}

TEST(HlasPruh, JenMistnostiSHlasem)
{
    Prostredi s;
    // Replaces the handler set by Prostredi, because here the room list itself must be served.
    s.p.server.nastavObsluhu([](const ZaznamPozadavku &r) {
        if (r.cesta == "/hub/mistnosti")
            return Odezva::json({{"ok", true},
                                 {"mistnosti",
                                  QJsonArray{QJsonObject{{"id", 3}, {"nazev", "Klan"}, {"typ", "klan"}},
                                             QJsonObject{{"id", 4}, {"nazev", "Namesti"}, {"typ", "verejna"}}}}});
        return Odezva::json({{"ok", false}});
    });
    ChatData::ja()->nacti();
    ASSERT_TRUE(pockejNa([] { return ChatData::ja()->nacteno(); }));
    HlasPruhStav pruh;
    // Room 3 has a voice type, room 4 is public, and room 9 is not in the list at all: an unknown
    // room counts as one without voice.
    for (const auto &[id, maHlas] : {std::pair{3, true}, {4, false}, {9, false}}) {
        pruh.setMistnost(id);
        EXPECT_EQ(pruh.maHlas(), maHlas) << id;
    }
}

// A lobby's match room is made after the room list was loaded: the bar asks for the list at once and shows
// the room's voice without waiting for the list's next refresh.
TEST(HlasPruh, NovaMistnostLobbyHnedSHlasem)
{
    Prostredi s;
    bool sMistnostiZapasu = false;
    s.p.server.nastavObsluhu([&](const ZaznamPozadavku &r) {
        if (r.cesta == "/hub/mistnosti") {
            QJsonArray m{QJsonObject{{"id", 3}, {"nazev", "Klan"}, {"typ", "klan"}}};
            if (sMistnostiZapasu)
                m.append(QJsonObject{{"id", 11}, {"nazev", "Match 57"}, {"typ", "zapas"}});
            return Odezva::json({{"ok", true}, {"mistnosti", m}});
        }
        return Odezva::json({{"ok", false}});
    });
    ChatData::ja()->nacti();
    // Waiting for nacitam() to end as well matters: a load still under way would blur the request
    // count taken next.
    ASSERT_TRUE(pockejNa([] { return ChatData::ja()->nacteno() && !ChatData::ja()->nacitam(); }));
    const qsizetype dotazu = s.p.server.pozadavkyNa("/hub/mistnosti").size();
    sMistnostiZapasu = true; // the lobby made its rooms
    HlasPruhStav pruh;
    pruh.setMistnost(11);
    EXPECT_TRUE(pockejNa([&] { return pruh.maHlas(); }));
    // Exactly one more request: the unknown room 11 triggers a single reload, not one for each
    // change the bar hears of.
    EXPECT_EQ(s.p.server.pozadavkyNa("/hub/mistnosti").size(), dotazu + 1);
    pruh.setMistnost(3); // a known room asks for nothing
    // A request would reach the server only through the event loop, so it gets time to appear
    // before its absence is checked.
    QTest::qWait(100);
    EXPECT_EQ(s.p.server.pozadavkyNa("/hub/mistnosti").size(), dotazu + 1);
}

TEST(HlasPruh, ChybaPripojeniAzDoDalsihoPokusu)
{
    Prostredi s;
    HlasPruhStav pruh;
    pruh.setMistnost(3);
    pockej(pruh.pripojTask());
    EXPECT_EQ(pruh.chyba(), S::t("hlas_plno"));

    // The next attempt clears the line at once and shows its own outcome.
    Relace::ja()->nastavToken({});
    QStringList chyby;
    // Notes the error line at every change. The first entry must be empty, which proves that the
    // old message went away before the new attempt ended.
    QObject::connect(&pruh, &HlasPruhStav::zmena, [&] { chyby << pruh.chyba(); });
    pockej(pruh.pripojTask());
    EXPECT_EQ(chyby.value(0), "");
    EXPECT_EQ(pruh.chyba(), S::t("hlas_jen_obcan"));
    pruh.setMistnost(4);
    EXPECT_EQ(pruh.chyba(), ""); // another room starts without the old message
}

TEST(HlasPruh, BlokTitulku)
{
    Prostredi s;
    // Two blocks over the same subtitles, differing in their row limit n and in plovouci, plus the
    // whole bar for room 3, which was never loaded into the room list.
    OknoPrvku okno(QStringLiteral("Column {\n"
                                  "  TitulkyBlok { objectName: \"plovouci\"; n: 2; plovouci: true; width: 300 }\n"
                                  "  TitulkyBlok { objectName: \"vPruhu\"; n: 3; width: 300 }\n"
                                  "  HlasPruh { objectName: \"pruh\"; mistnost: 3; width: 300 }\n"
                                  "}"));
    ASSERT_TRUE(okno.okno()) << okno.chyba().toStdString();
    QQuickItem *plovouci = okno.najdi("plovouci");
    QQuickItem *vPruhu = okno.najdi("vPruhu");
    ASSERT_TRUE(plovouci && vPruhu);
    ASSERT_TRUE(okno.najdi("pruh"));
    EXPECT_FALSE(okno.najdi("pruh")->isVisible()); // a room the member does not have shows no voice bar
    EXPECT_FALSE(plovouci->isVisible()); // nothing to show: the floating block is gone
    // Unlike the floating one, the block inside the bar stays visible with no rows.
    EXPECT_TRUE(vPruhu->isVisible());
    EXPECT_EQ(vPruhu->property("radky").toList().size(), 0);

    // Bea and Dan are still speaking, only Cyril's sentence is finished. Finished rows go before
    // running ones, so the order is Cyril, Bea, Dan, and a block keeps the last n: with n of 3
    // Cyril is first, with n of 2 the rows start at Bea.
    Hlas::ja()->prijmiTitulek({{"od", "KV-2"}, {"jmeno", "Bea"}, {"jazyk_puvodni", "de"}, {"text_puvodni", "Hallo"}});
    Hlas::ja()->prijmiTitulek(
        {{"od", "KV-3"}, {"jmeno", "Cyril"}, {"jazyk_puvodni", "en"}, {"text_puvodni", "done"}, {"konec", true}});
    Hlas::ja()->prijmiTitulek({{"od", "KV-4"}, {"jmeno", "Dan"}, {"jazyk_puvodni", "en"}, {"text_puvodni", "hi"}});
    EXPECT_TRUE(plovouci->isVisible());
    const QVariantList radky = plovouci->property("radky").toList();
    ASSERT_EQ(radky.size(), 2);
    // No translation came with the subtitle, so the original text is shown behind its language
    // code.
    EXPECT_EQ(radky[0].toMap().value("text").toString(), "<b>Bea: </b>[DE] Hallo");
    EXPECT_FALSE(radky[0].toMap().value("konec").toBool());
    EXPECT_EQ(vPruhu->property("radky").toList().size(), 3);
    EXPECT_TRUE(vPruhu->property("radky").toList()[0].toMap().value("konec").toBool());
}
