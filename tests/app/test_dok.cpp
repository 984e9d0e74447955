// The dock: pins kept on the device and mirrored to a scripted hub (limits, the hub's view merged, first-start
// seeding, refusals put back, failures kept), and the dock layer's state (room buttons, collapse, requests from
// other screens, the wide window's place, the strip's height).
#include "dock/dok.h"
#include "chat/dok_api.h"
#include "core/aplikace.h"
#include "pomocnici.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
Mistnost mistnost(qint64 id, const QString &typ = QStringLiteral("klan"), const QString &kategorie = {},
                  qint64 pripnuto = 0)
{
    Mistnost m;
    m.id = id;
    m.typ = typ;
    m.nazev = QStringLiteral("Room %1").arg(id);
    m.kategorie = kategorie;
    m.pripnuto = pripnuto;
    return m;
}

QList<Mistnost> mistnosti(std::initializer_list<qint64> ids)
{
    QList<Mistnost> v;
    for (qint64 id : ids)
        v << mistnost(id);
    return v;
}

void ulozPiny(const QStringList &texty)
{
    Predvolby::store().setValue(DokPiny::kKlic, texty);
    Predvolby::uloz();
}

struct HubPinu : CisteProstredi
{
    std::function<Odezva(const ZaznamPozadavku &)> naPiny = [](const ZaznamPozadavku &z) {
        return Odezva::json({{"ok", true}, {"pripnute", z.json().value("pripnute")}});
    };
    HubPinu()
    {
        server.nastavObsluhu([this](const ZaznamPozadavku &z) {
            if (z.cesta == "/hub/mistnosti/pripnute")
                return naPiny(z);
            return Odezva::json({{"ok", true}});
        });
        Relace::ja()->nastavToken("tok");
    }
    QList<qint64> poslano() const
    {
        QList<qint64> v;
        for (const QJsonValue &x : server.pozadavkyNa("/hub/mistnosti/pripnute").last().json().value("pripnute").toArray())
            v << qint64(x.toDouble());
        return v;
    }
};
} // namespace

TEST(DokPiny, UlozeneCteniPreskociNeplatne)
{
    const struct
    {
        QStringList ulozeno;
        QList<qint64> piny;
    } pripady[] = {{{"abc", "-3"}, {}}, {{"5", " 7 ", "5", "0"}, {5, 7}}, {{}, {}}};
    for (const auto &c : pripady) {
        CisteProstredi p;
        ulozPiny(c.ulozeno);
        DokPiny::ja()->zajisti();
        EXPECT_TRUE(DokPiny::ja()->nacteno());
        EXPECT_EQ(DokPiny::ja()->piny(), c.piny) << c.ulozeno.join(',').toStdString();
    }
}

TEST(DokPiny, StropSestNeboZHubu)
{
    const struct
    {
        std::optional<int> pinMax;
        int strop;
    } pripady[] = {{std::nullopt, 6}, {0, 6}, {8, 8}};
    for (const auto &c : pripady) {
        CisteProstredi p;
        DokPiny *d = DokPiny::ja();
        const QList<Mistnost> seznam = mistnosti({1, 2, 3, 4, 5, 6, 7, 8, 9});
        d->zHubu(seznam, c.pinMax, std::nullopt, false);
        EXPECT_EQ(d->strop(), c.strop);
        for (qint64 id = 1; id <= 9; ++id)
            pockej(d->pripni(id)); // the first-start seed already holds some of them
        EXPECT_EQ(d->piny().size(), c.strop);
        const QList<qint64> predtim = d->piny();
        EXPECT_EQ(pockej(d->pripni(100)), "dok_strop") << "one more than the limit";
        EXPECT_EQ(d->piny(), predtim);
        EXPECT_EQ(S::t("dok_strop").replace("{n}", QString::number(d->strop())),
                  QString("The dock holds %1 rooms. Unpin one first.").arg(c.strop));
    }
}

TEST(DokPiny, PohledHubuSlouceni)
{
    CisteProstredi p;
    DokPiny *d = DokPiny::ja();
    const QList<Mistnost> seznam = mistnosti({1, 2, 3, 4});
    // A room the member has left is dropped; a duplicate appears once.
    d->zHubu(seznam, 6, QList<qint64>{3, 99, 3, 1}, true);
    EXPECT_EQ(d->piny(), (QList<qint64>{3, 1}));
    EXPECT_TRUE(d->sdilene());
    EXPECT_TRUE(d->synchronizovano());
    Relace::zacniZnovu();
    DokPiny::ja()->zajisti();
    EXPECT_EQ(DokPiny::ja()->piny(), (QList<qint64>{3, 1})) << "kept on the device";

    // A confirmed empty list on the hub means no pins, not a seed.
    DokPiny::ja()->zHubu(seznam, 6, QList<qint64>{}, true);
    EXPECT_TRUE(DokPiny::ja()->piny().isEmpty());
}

TEST(DokPiny, PoradiZPripnutychMistnosti)
{
    CisteProstredi p;
    QList<Mistnost> seznam = {mistnost(1, "klan", {}, 0), mistnost(2, "klan", {}, 3), mistnost(3, "klan", {}, 1)};
    DokPiny::ja()->zHubu(seznam, std::nullopt, std::nullopt, false);
    EXPECT_EQ(DokPiny::ja()->piny(), (QList<qint64>{3, 2}));
    EXPECT_TRUE(DokPiny::ja()->sdilene());
}

TEST(DokPiny, PrvniStartNasadiTriNeverejneANamesti)
{
    CisteProstredi p;
    const QList<Mistnost> seznam = {mistnost(10, "verejna"), mistnost(11, "verejna", "namesti"), mistnost(12),
                                    mistnost(13, "soukroma"), mistnost(14, "zapas"), mistnost(15)};
    DokPiny::ja()->zHubu(seznam, std::nullopt, std::nullopt, false);
    EXPECT_EQ(DokPiny::ja()->piny(), (QList<qint64>{12, 13, 14, 11}));
    EXPECT_FALSE(DokPiny::ja()->sdilene());

    // Pins of rooms still there are kept; an empty room list changes nothing.
    Relace::zacniZnovu();
    ulozPiny({"15", "77"});
    DokPiny::ja()->zHubu({}, std::nullopt, std::nullopt, false);
    DokPiny::ja()->zajisti();
    EXPECT_EQ(DokPiny::ja()->piny(), (QList<qint64>{15, 77}));
    DokPiny::ja()->zHubu(seznam, std::nullopt, std::nullopt, false);
    EXPECT_EQ(DokPiny::ja()->piny(), (QList<qint64>{15}));
}

TEST(DokPiny, ZrcadleniNaHub)
{
    HubPinu h;
    DokPiny *d = DokPiny::ja();
    const QList<Mistnost> seznam = mistnosti({1, 2, 3});
    d->zHubu(seznam, 6, QList<qint64>{1}, true);
    ASSERT_EQ(d->piny(), (QList<qint64>{1}));

    // Accepted: the whole new list is sent.
    EXPECT_EQ(pockej(d->pripni(2)), "");
    EXPECT_EQ(h.poslano(), (QList<qint64>{1, 2}));
    EXPECT_EQ(d->piny(), (QList<qint64>{1, 2}));

    // The hub's limit: the previous pins come back, with the limit's message.
    h.naPiny = [](const ZaznamPozadavku &) { return Odezva::json({{"ok", false}, {"kod", "mistnost_pin_limit"}}); };
    EXPECT_EQ(pockej(d->pripni(3)), "dok_strop");
    EXPECT_EQ(d->piny(), (QList<qint64>{1, 2}));
    // Another refusal the app has words for gives those; unknown ones the limit's.
    h.naPiny = [](const ZaznamPozadavku &) { return Odezva::json({{"ok", false}, {"kod", "mistnost_neni"}}); };
    EXPECT_EQ(pockej(d->pripni(3)), "mistnost_neni");
    h.naPiny = [](const ZaznamPozadavku &) { return Odezva::json({{"ok", false}, {"kod", "xyz_neznamy"}}); };
    EXPECT_EQ(pockej(d->pripni(3)), "dok_strop");
    pockej(d->odepni(1));
    EXPECT_EQ(d->piny(), (QList<qint64>{1, 2})) << "an unpin the hub refused is undone";

    // The hub answers with its own list: it wins.
    h.naPiny = [](const ZaznamPozadavku &) { return Odezva::json({{"ok", true}, {"pripnute", QJsonArray{3, 1}}}); };
    EXPECT_EQ(pockej(d->pripni(3)), "");
    EXPECT_EQ(d->piny(), (QList<qint64>{3, 1}));

    // A failed request keeps the local change.
    h.naPiny = [](const ZaznamPozadavku &) { return Odezva::data("<html>", "text/html"); };
    pockej(d->odepni(3));
    EXPECT_EQ(d->piny(), (QList<qint64>{1}));
}

TEST(DokPiny, BezSdileniJenNaZarizeni)
{
    HubPinu h;
    EXPECT_EQ(pockej(DokPiny::ja()->pripni(4)), "");
    EXPECT_EQ(DokPiny::ja()->piny(), (QList<qint64>{4}));
    EXPECT_TRUE(h.server.pozadavkyNa("/hub/mistnosti/pripnute").isEmpty());
}

TEST(DokVrstva, KoleckoOteviraZaviraASbaleni)
{
    CisteProstredi p;
    ulozPiny({"1", "2"});
    DokVrstvaStav dok;
    dok.nastavSeznam(mistnosti({1, 2}));
    ASSERT_TRUE(pockejNa([&] { return dok.kolecka().size() == 2; }));

    dok.klepni(1);
    EXPECT_EQ(dok.otevrena(), 1);
    EXPECT_TRUE(dok.oknoViditelne());
    dok.klepni(1);
    EXPECT_EQ(dok.otevrena(), 0) << "a second press closes the window";
    dok.klepni(1);
    dok.sbal();
    EXPECT_FALSE(dok.oknoViditelne());
    EXPECT_EQ(dok.otevrena(), 1) << "collapsed, the room stays chosen";
    dok.klepni(1);
    EXPECT_TRUE(dok.oknoViditelne()) << "pressing it while collapsed opens it again";
    dok.klepni(2);
    EXPECT_EQ(dok.otevrena(), 2);

    // Unpinning the open room closes its window.
    dok.odepni(2);
    EXPECT_EQ(dok.otevrena(), 0);
    ASSERT_TRUE(pockejNa([&] { return dok.kolecka().size() == 1; }));

    // "+" toggles the picker and closes the settings; the settings row swaps the panels.
    dok.otevriNastaveni();
    dok.plus();
    EXPECT_TRUE(dok.vybirac());
    EXPECT_FALSE(dok.nastaveni());
    dok.otevriNastaveni();
    EXPECT_FALSE(dok.vybirac());
    EXPECT_TRUE(dok.nastaveni());
    dok.zavriPanely();
    EXPECT_FALSE(dok.vybirac() || dok.nastaveni());
}

TEST(DokVrstva, ZadostiOdjinud)
{
    CisteProstredi p;
    DokVrstvaStav dok;
    dok.nastavSeznam(mistnosti({1, 2, 3}));
    ASSERT_TRUE(pockejNa([&] { return !dok.kolecka().isEmpty(); }));
    pockej(DokPiny::ja()->odepni(3));
    ASSERT_FALSE(DokPiny::ja()->je(3));

    Aplikace::ja()->setChciDok(3);
    EXPECT_EQ(Aplikace::ja()->chciDok(), 0) << "the dock takes the request";
    EXPECT_EQ(dok.otevrena(), 3);
    EXPECT_TRUE(pockejNa([] { return DokPiny::ja()->je(3); })) << "a room opened in the dock is pinned";

    Aplikace::ja()->setChciDokVybirac(Aplikace::ja()->chciDokVybirac() + 1);
    EXPECT_TRUE(dok.vybirac());
}

TEST(DokVrstva, RozmeryAMisto)
{
    CisteProstredi p;
    DokVrstvaStav dok;
    EXPECT_FALSE(DokVrstvaStav::siroke(899));
    EXPECT_TRUE(DokVrstvaStav::siroke(900));

    // Default place: 16 px from the right, 76 px above the bottom; 62 % of the height within 360–620.
    const QRectF r = dok.oknoObdelnik(1366, 768);
    EXPECT_DOUBLE_EQ(r.width(), 390);
    EXPECT_DOUBLE_EQ(r.height(), 0.62 * 768);
    EXPECT_DOUBLE_EQ(r.right(), 1366 - 16);
    EXPECT_DOUBLE_EQ(r.bottom(), 768 - 76);
    EXPECT_DOUBLE_EQ(dok.oknoObdelnik(1920, 2000).height(), 620);
    EXPECT_DOUBLE_EQ(dok.oknoObdelnik(1920, 400).height(), 360);

    // Dragged, it stays inside.
    dok.posun(-5000, -5000, 1366, 768);
    EXPECT_EQ(dok.oknoObdelnik(1366, 768).topLeft(), QPointF(0, 0));
    dok.posun(5000, 5000, 1366, 768);
    EXPECT_EQ(dok.oknoObdelnik(1366, 768).topLeft(), QPointF(1366 - 390, 768 - 120));

    // The strip: 14 px wide; narrow above the bottom bar, or above the open room panel.
    EXPECT_DOUBLE_EQ(DokVrstvaStav::spodek(1366, 768, 0, true), 14);
    EXPECT_DOUBLE_EQ(DokVrstvaStav::spodek(420, 800, 0, false), 70);
    EXPECT_DOUBLE_EQ(DokVrstvaStav::spodek(420, 800, 0, true), 0.56 * 800 + 10);
}
