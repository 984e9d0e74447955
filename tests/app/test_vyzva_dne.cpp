// The daily challenge: asked at most once per run, remembered as missing for six hours after a 404.
#include "pomocnici.h"

#include <QDateTime>
#include <QJsonArray>
#include <gtest/gtest.h>

namespace {
// With only a status given, the body still says ok true, so in the 404 test the reply carries no
// refusal of its own.
Odezva s(int status, const QJsonObject &o = {{"ok", true}}) { return Odezva::json(o, status); }
} // namespace

TEST(VyzvaDne, ChybiNaHubuPamatujeSiSestHodin)
{
    CisteProstredi p;
    Relace::ja()->nastavToken("tok");
    p.server.nastavObsluhu([](const ZaznamPozadavku &) { return s(404); });
    // The clock is read before the call and again after it, so the stored end must fall between
    // the two readings plus 21600 seconds, even if a second ticks over in between.
    const qint64 pred = QDateTime::currentSecsSinceEpoch();
    EXPECT_FALSE(pockej(Hub::vyzvaDne()).has_value());
    EXPECT_FALSE(pockej(Hub::vyzvaDne()).has_value());
    EXPECT_EQ(p.server.pozadavky().size(), 1);
    const qint64 do_ = Predvolby::store().value("vyzva_hub_neni_do").toLongLong();
    EXPECT_GE(do_, pred + 21600);
    EXPECT_LE(do_, QDateTime::currentSecsSinceEpoch() + 21600);

    // The next run believes the stored mark and asks nothing.
    Relace::zacniZnovu();
    // The request log is emptied here; the one request of the first run would otherwise fail the
    // check below.
    p.server.vymaz();
    EXPECT_FALSE(pockej(Hub::vyzvaDne()).has_value());
    EXPECT_TRUE(p.server.pozadavky().isEmpty());

    // An expired mark is asked again.
    Relace::zacniZnovu();
    // One second in the past is enough to expire the mark. The handler still answers 404, so the
    // result is ignored and only the new request counts.
    Predvolby::store().setValue("vyzva_hub_neni_do", QDateTime::currentSecsSinceEpoch() - 1);
    pockej(Hub::vyzvaDne());
    EXPECT_EQ(p.server.pozadavky().size(), 1);
}

TEST(VyzvaDne, OdpovedSUkolyAJenJednou)
{
    struct Pripad
    {
        const char *nazev;
        QJsonObject odpoved;
        bool vyzva;
    };
    // A bare 1 in the array is enough, as the entries need not be objects. The refused case does
    // carry a task, so there it is the false ok that decides.
    const Pripad pripady[] = {
        {"tasks on top", {{"ok", true}, {"ukoly", QJsonArray{QJsonObject{{"id", 1}}}}}, true},
        {"tasks inside", {{"ok", true}, {"vyzva", QJsonObject{{"ukoly", QJsonArray{1}}}}}, true},
        {"no tasks", {{"ok", true}, {"ukoly", QJsonArray{}}}, false},
        {"refused", {{"ok", false}, {"ukoly", QJsonArray{1}}}, false},
    };
    for (const auto &c : pripady) {
        // Each case needs its own environment: the answer is given once per run, so a second case
        // sharing the run would get none.
        CisteProstredi p;
        Relace::ja()->nastavToken("tok");
        p.server.nastavObsluhu([&](const ZaznamPozadavku &) { return s(200, c.odpoved); });
        const auto v = pockej(Hub::vyzvaDne());
        EXPECT_EQ(v.has_value(), c.vyzva) << c.nazev;
        // Answered once this run: later calls say "none" without asking.
        EXPECT_FALSE(pockej(Hub::vyzvaDne()).has_value()) << c.nazev;
        ASSERT_EQ(p.server.pozadavky().size(), 1) << c.nazev;
        EXPECT_EQ(p.server.pozadavky().at(0).cesta, "/hub/vyzva");
        EXPECT_EQ(p.server.pozadavky().at(0).surovyDotaz, "t=tok&jazyk=en");
    }
}

TEST(VyzvaDne, SelhaniDovoliDalsiPokus)
{
    CisteProstredi p;
    int n = 0;
    p.server.nastavObsluhu([&](const ZaznamPozadavku &) {
        if (++n == 1) {
            Odezva od;
            od.telo = "<html>oops</html>";
            return od;
        }
        return s(200, {{"ok", true}, {"ukoly", QJsonArray{1}}});
    });
    EXPECT_FALSE(pockej(Hub::vyzvaDne()).has_value());
    EXPECT_TRUE(pockej(Hub::vyzvaDne()).has_value());
    EXPECT_EQ(p.server.pozadavky().size(), 2);
    // No token was set in this test, so the query has no t at all rather than an empty one.
    EXPECT_EQ(p.server.pozadavky().at(1).surovyDotaz, "jazyk=en");
    // An unreadable reply must not leave the six-hour mark, which would silence the challenge in
    // later runs too.
    EXPECT_FALSE(Predvolby::store().contains("vyzva_hub_neni_do"));
}
