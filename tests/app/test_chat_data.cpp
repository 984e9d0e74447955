// The chat state against a scripted hub: loading rules, pins, badges, presence, background pacing and the
// short time formatter.
#include "chat/chat_data.h"
#include "pomocnici.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
// A hub with one room for each rule under test: a clan room with unread messages, a muted public
// room with mentions, a match, a private room and one entry that is no object. The list is read at
// each request, so a test can change it between loads.
struct HubChatu : CisteProstredi
{
    QJsonObject mistnosti{
        {"ok", true},
        {"mistnosti",
         QJsonArray{
             QJsonObject{{"id", 1}, {"typ", "klan"}, {"neprectenych", 2}, {"posledni", QJsonObject{{"cas", 100}}}},
             QJsonObject{{"id", 2}, {"typ", "verejna"}, {"ztlumena", true}, {"neprectenych", 5}, {"zminky", 3}},
             "not an object", QJsonObject{{"id", 3}, {"typ", "zapas"}, {"posledni", QJsonObject{{"cas", 300}}}},
             QJsonObject{{"id", 4}, {"typ", "soukroma"}, {"posledni", QJsonObject{{"cas", 200}}}}}}};
    HubChatu()
    {
        Ja::zPameti(Predvolby::store(), "tok");
        server.nastavObsluhu([this](const ZaznamPozadavku &z) {
            if (z.cesta == "/hub/mistnosti")
                return Odezva::json(mistnosti);
            // Friend numbers come as text, as a number and as an empty string. The number 3 has to
            // end up as "3", and the empty one is left out.
            if (z.cesta == "/hub/pratele")
                return Odezva::json({{"ok", true}, {"pratele", QJsonArray{"KV-2", 3, ""}}});
            return Odezva::json({{"ok", true}});
        });
    }
    ~HubChatu() { Ja::odhlas(); }
    int pocet(const char *cesta) const { return int(server.pozadavkyNa(cesta).size()); }
};

// Gives up after 300 rounds of 10 ms, about 3 seconds. It returns at once when nothing is loading,
// so it only makes sense after a load has been started.
bool pockejNaNacteni()
{
    for (int i = 0; i < 300 && ChatData::ja()->nacitam(); ++i)
        QTest::qWait(10);
    return !ChatData::ja()->nacitam();
}
} // namespace

// Without a token the state is settled on the spot as loaded and empty, with no request. The
// change signal waits for the event loop, so a caller is not re-entered from within its own
// nacti().
TEST(ChatData, BezTokenuPrazdnyAOznamenoPozdeji)
{
    HubChatu h;
    Relace::ja()->nastavToken({});
    QSignalSpy zmena(ChatData::ja(), &ChatData::zmena);
    ChatData::ja()->nacti();
    EXPECT_TRUE(ChatData::ja()->nacteno());
    EXPECT_TRUE(ChatData::ja()->mistnosti().isEmpty());
    EXPECT_EQ(zmena.count(), 0); // not from inside the call
    QTest::qWait(20);
    EXPECT_EQ(zmena.count(), 1);
    EXPECT_EQ(h.pocet("/hub/mistnosti"), 0);
}

TEST(ChatData, NacteniPinyAOdznaky)
{
    HubChatu h;
    EXPECT_FALSE(ChatData::ja()->neprectenych().has_value()); // nothing loaded yet
    ChatData::ja()->nacti();
    ASSERT_TRUE(pockejNaNacteni());
    ChatData::ja()->nacti(); // fresh: no second request
    QTest::qWait(50);
    EXPECT_EQ(h.pocet("/hub/mistnosti"), 1);
    EXPECT_EQ(ChatData::ja()->mistnosti().size(), 4); // the entry that is not an object is skipped
    // The answer had no "pripnute" field, so there is no value. The second load below sends an
    // empty list, which must stay distinct: the hub keeps pins and the member has none.
    EXPECT_FALSE(ChatData::ja()->pripnuteServer().has_value());
    EXPECT_EQ(ChatData::ja()->neprectenych(), 2); // the muted room does not count
    EXPECT_EQ(ChatData::ja()->zminek(), 3); // its mentions do
    ASSERT_TRUE(ChatData::ja()->podleId(4).has_value());

    h.mistnosti.insert("pripnute", QJsonArray{});
    h.mistnosti.insert("pripnute_nastaveno", true);
    h.mistnosti.insert("pin_max", 6);
    // Forced, because the list loaded a moment ago would still count as fresh and the changed
    // answer would not be fetched.
    ChatData::ja()->nacti(true);
    ASSERT_TRUE(pockejNaNacteni());
    EXPECT_EQ(h.pocet("/hub/mistnosti"), 2);
    ASSERT_TRUE(ChatData::ja()->pripnuteServer().has_value());
    EXPECT_TRUE(ChatData::ja()->pripnuteServer()->isEmpty());
    EXPECT_TRUE(ChatData::ja()->pripnuteNastaveno());
    EXPECT_EQ(ChatData::ja()->pinMax(), 6);

    QSignalSpy zmena(ChatData::ja(), &ChatData::zmena);
    ChatData::ja()->oznacPrectenou(3); // nothing unread there
    EXPECT_EQ(zmena.count(), 0);
    ChatData::ja()->oznacPrectenou(1);
    EXPECT_EQ(zmena.count(), 1);
    // Room 1 held the 2 counted messages and the 5 in room 2 are muted. With nothing left to count
    // the badge has no value at all, rather than a zero.
    EXPECT_FALSE(ChatData::ja()->neprectenych().has_value());

    // Clan and private rooms form the member's own section, sorted by the last message: room 4 at
    // 200 comes before room 1 at 100.
    const SekceMistnosti s = sekceMistnosti(ChatData::ja()->mistnosti());
    ASSERT_EQ(s.vlastni.size(), 2);
    EXPECT_EQ(s.vlastni.at(0).id, 4); // fresher first
    EXPECT_EQ(s.verejne.size(), 1);
    EXPECT_EQ(s.zapasy.size(), 1);
}

// A refused load brings no rooms. Taking it over would empty the list on a passing failure, so the
// four known rooms stay.
TEST(ChatData, NeuspechNechaSeznam)
{
    HubChatu h;
    ChatData::ja()->nacti();
    ASSERT_TRUE(pockejNaNacteni());
    h.mistnosti = {{"ok", false}};
    ChatData::ja()->nacti(true);
    ASSERT_TRUE(pockejNaNacteni());
    EXPECT_EQ(ChatData::ja()->mistnosti().size(), 4);
}

TEST(ChatData, NahledOtevreneMistnostiSledujeNovouZpravu)
{
    HubChatu h;
    ChatData::ja()->nacti();
    ASSERT_TRUE(pockejNaNacteni());
    // Builds the message directly, without the hub, as the open room would hand it over.
    const auto zprava = [](qint64 cas, const char *text, bool smazana = false) {
        Zprava z;
        z.cas = cas;
        z.jmeno = QStringLiteral("Ondra");
        z.text = QString::fromUtf8(text);
        z.smazana = smazana;
        return z;
    };
    struct Pripad
    {
        const char *nazev;
        Zprava z;
        QString cekamText;
        qint64 cekamCas;
    };
    // Room 4 starts with an empty preview at 200; cases run in order on the same room.
    const QList<Pripad> pripady = {
        {"newer message shows", zprava(250, "gg"), "gg", 250},
        {"older one does not replace it", zprava(240, "old"), "gg", 250},
        {"a deleted one does not show", zprava(260, "gone", true), "gg", 250},
        {"same time, new text shows", zprava(250, "gg wp"), "gg wp", 250},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        // A message replaces the preview when it is not deleted and not older than the one shown.
        // So 240 loses to 250, 260 is passed over as deleted, and an equal 250 still wins, which
        // lets an edited text through.
        ChatData::ja()->posledniVOtevrene(4, c.z);
        const auto m = ChatData::ja()->podleId(4);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->posledniText, c.cekamText);
        EXPECT_EQ(m->cas, c.cekamCas);
    }
    EXPECT_EQ(ChatData::ja()->podleId(4)->posledniAutor, "Ondra");
    EXPECT_EQ(ChatData::ja()->podleId(1)->cas, 100) << "other rooms keep theirs";
}

// The state runs out by itself after 30 minutes. mujStavV() takes the moment as an argument, so
// both sides of the limit are checked without waiting: 1799 seconds on it is still "hraje", at
// 1800 it is "online".
TEST(ChatData, StavHrajeTricetMinut)
{
    HubChatu h;
    ChatData::ja()->hraje();
    const qint64 ted = QDateTime::currentSecsSinceEpoch();
    EXPECT_EQ(ChatData::ja()->mujStavV(ted + 29 * 60 + 59), "hraje");
    EXPECT_EQ(ChatData::ja()->mujStavV(ted + 30 * 60), "online");
    ASSERT_TRUE(h.server.pockejNa(1));
    EXPECT_EQ(h.server.pozadavkyNa("/hub/pritomnost").at(0).json().value("stav").toString(), "hraje");
}

// Periods are in milliseconds: a beat each 60 s and a load each 45 s in front, both 180 s in the
// background. Going to the background sends no beat; coming back sends one at once and loads the
// list again.
TEST(ChatData, PozadiZpomaliANavratObnovi)
{
    HubChatu h;
    ChatData::ja()->start();
    EXPECT_EQ(ChatData::ja()->periodaTepu(), 60000);
    EXPECT_EQ(ChatData::ja()->periodaNacteni(), 45000);
    ASSERT_TRUE(pockejNaNacteni());
    QSignalSpy tepy(ChatData::ja(), &ChatData::tepOdeslan);
    ChatData::ja()->zmenaStavuAplikace(Qt::ApplicationHidden);
    EXPECT_EQ(ChatData::ja()->periodaTepu(), 180000);
    EXPECT_EQ(ChatData::ja()->periodaNacteni(), 180000);
    EXPECT_EQ(tepy.count(), 0);
    ChatData::ja()->zmenaStavuAplikace(Qt::ApplicationSuspended); // still the background: nothing changes
    EXPECT_EQ(tepy.count(), 0);
    // Taken while still in the background, so the difference after the return is that one load.
    const int nacteni = h.pocet("/hub/mistnosti");
    ChatData::ja()->zmenaStavuAplikace(Qt::ApplicationActive);
    EXPECT_EQ(ChatData::ja()->periodaTepu(), 60000);
    EXPECT_EQ(tepy.count(), 1);
    ASSERT_TRUE(pockejNaNacteni());
    EXPECT_EQ(h.pocet("/hub/mistnosti"), nacteni + 1);
    ASSERT_TRUE(h.server.pockejNa(h.server.pozadavky().size()));
    EXPECT_TRUE(ChatData::ja()->kamaradi().contains("KV-2"));
    EXPECT_TRUE(ChatData::ja()->kamaradi().contains("3"));
    EXPECT_FALSE(ChatData::ja()->kamaradi().contains(""));
}

// Units are cut down, not rounded: 3599 s is 59 minutes and 86399 s is 23 hours, while 86400 s is
// the first full day. Below a minute it is "just now", and time 0 stands for no message and gives
// no text.
TEST(ChatData, KdyKratceAStavy)
{
    CisteProstredi p;
    const qint64 ted = 1'800'000'000;
    struct Pripad
    {
        qint64 cas;
        QString ocekavano;
    };
    const Pripad pripady[] = {
        {0, ""},
        {ted - 30, "just now"},
        {ted - 60, "1 min ago"},
        {ted - 3599, "59 min ago"},
        {ted - 86399, "23 h ago"},
        {ted - 86400, "1 d ago"},
        {ted - 3 * 86400, "3 d ago"},
    };
    for (const auto &c : pripady)
        EXPECT_EQ(kdyKratce(c.cas, ted), c.ocekavano) << c.cas;
    EXPECT_EQ(popisStavu("hraje"), S::t("chat_stav_hraje"));
    // A state the app does not know is shown as offline, so a new one from the hub still gets a
    // text.
    EXPECT_EQ(popisStavu("cokoli"), S::t("chat_stav_offline"));
    EXPECT_EQ(barvaStavu("online"), "#4ADE80");
    EXPECT_EQ(barvaStavu(""), "#3A3A44");
}
