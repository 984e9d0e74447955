// The captains' draft on the play tab's match card: which groups the member may tap, and end to end on the real
// play tab against the local hub: the pick's clock shows, the member picks on his turn, the simulated captain
// picks by himself, the draft ends and the card shows both teams.
#include "core/ja.h"
#include "core/relace.h"
#include "clen_na_hubu.h"
#include "okno_qml.h"
#include "play/tab_hrat_draft.h"
#include "pomocnici.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(KorvalePlugin)

namespace {
QJsonObject skupina(const QString &id, int nas, QStringList jmena = {})
{
    return {{"hrac_id", id}, {"nas", nas}, {"jmena", QJsonArray::fromStringList(jmena)}};
}

// The ids of the tappable chips, in order.
QStringList lze(const QVariantMap &blok)
{
    QStringList v;
    for (const QVariant &c : blok.value("cipy").toList())
        if (c.toMap().value("lze").toBool())
            v << c.toMap().value("id").toString();
    return v;
}
} // namespace

TEST(KartaDraft, KteraSkupinaJdeVybrat)
{
    const QJsonArray zbyva{skupina("KV-3", 3, {"Ema", "Ida", "Olga"}), skupina("KV-7", 1, {"Koi"}), skupina("KV-8", 2)};
    const QJsonObject draft{{"naTahu", "a"}, {"mod", 5}, {"vahaA", 3}, {"vahaB", 1}, {"zbyva", zbyva}};
    auto s = [](QJsonObject o, const char *k, const QJsonValue &v) {
        o.insert(k, v);
        return o;
    };
    const struct
    {
        const char *pripad;
        QJsonObject draft;
        QString strana;
        bool vybira;
        int modFronty;
        QStringList lze;
        int volno;
    } pripady[] = {
        {"side a has 2 free: a party of 3 does not fit", draft, "a", false, 5, {"KV-7", "KV-8"}, 2},
        {"not on turn", draft, "b", false, 5, {}, 2},
        {"not a captain", draft, "", false, 5, {}, 2},
        {"a pick is running", draft, "a", true, 5, {}, 2},
        {"side b on turn has 4 free", s(draft, "naTahu", "b"), "b", false, 5, {"KV-3", "KV-7", "KV-8"}, 4},
        {"no mod in the reply: the queue's", s(s(draft, "mod", QJsonValue()), "vahaA", 2), "a", false, 3, {"KV-7"}, 1},
        {"no turn, no weight: side a, nobody yet", QJsonObject{{"mod", 2}, {"zbyva", zbyva}}, "a", false, 5, {"KV-7", "KV-8"}, 2},
    };
    for (const auto &p : pripady) {
        QJsonObject d = p.draft;
        if (d.value("mod").isNull())
            d.remove("mod");
        const QVariantMap b = draftBloku(d, p.strana, p.vybira, p.modFronty);
        EXPECT_EQ(lze(b), p.lze) << p.pripad;
        EXPECT_EQ(b.value("volno").toInt(), p.volno) << p.pripad;
        EXPECT_EQ(b.value("muzu").toBool(), p.strana == d.value("naTahu").toString("a")) << p.pripad;
    }
    // Chips show the names, or the id without any, and the size of a party.
    const QVariantList cipy = draftBloku(draft, "a", false, 5).value("cipy").toList();
    EXPECT_EQ(cipy[0].toMap().value("text").toString(), "Ema, Ida, Olga ×3");
    EXPECT_EQ(cipy[1].toMap().value("text").toString(), "Koi");
    EXPECT_EQ(cipy[2].toMap().value("text").toString(), "KV-8 ×2");
    EXPECT_TRUE(draftBloku(s(draft, "zbyva", QJsonArray()), "a", false, 5).value("prazdno").toBool());
}

TEST(KartaDraftHub, KapitaniVybirajiAzJsouTymyHotove)
{
    ClenNaHubu c;
    ASSERT_TRUE(c.prihlasen()) << "the hub did not start or the sign-in failed";
    MistniHub &hub = c.hub;
    const QString &token = c.token;
    const QJsonObject zalozena = hub.posli("/hub/karta", {{"t", token}, {"nazev", "Scrim"}, {"deleni", "draft"}});
    ASSERT_TRUE(zalozena.value("ok").toBool()) << QJsonDocument(zalozena).toJson().constData();

    // The tab finds the member's card in his status and its draft with it.
    OknoQml o(1280, "TabHrat { anchors.fill: parent }", 900);
    ASSERT_TRUE(o.okno);
    ASSERT_TRUE(pockejNa([&] { return o.najdi("draftBlok") != nullptr; }, 20000))
        << "no draft on the card";
    static const QRegularExpression hodiny(QStringLiteral("^On the clock: .+ · auto in (\\d+)s$"));
    const auto m = hodiny.match(o.text("draftNaTahu"));
    ASSERT_TRUE(m.hasMatch()) << o.text("draftNaTahu").toStdString();
    EXPECT_GT(m.captured(1).toInt(), 0);
    EXPECT_EQ(o.text("draftKapitanA"), Ja::jmeno);

    // The member picks whenever a chip can be tapped; between his picks the simulated captain picks his own.
    auto tapnutelny = [&]() -> QString {
        QString id;
        std::function<void(QQuickItem *)> hledej = [&](QQuickItem *i) {
            if (id.isEmpty() && i->objectName().startsWith("draft_") && i->isEnabled())
                id = i->objectName();
            for (QQuickItem *d : i->childItems())
                hledej(d);
        };
        if (QQuickItem *d = o.najdi("draftBlok"))
            hledej(d);
        return id;
    };
    int mychVyberu = 0, cekaniNaDruheho = 0;
    for (int kolo = 0; kolo < 8; ++kolo) {
        QString cip;
        ASSERT_TRUE(pockejNa([&] {
            if (!o.najdi("draftBlok"))
                return true; // over
            cekaniNaDruheho += o.najdi("draftCeka") ? 1 : 0;
            return !(cip = tapnutelny()).isEmpty();
        }, 30000)) << "neither the member's turn nor the end";
        if (!o.najdi("draftBlok"))
            break;
        ASSERT_TRUE(o.klikni(cip));
        ++mychVyberu;
        ASSERT_TRUE(pockejNa([&] { return o.najdi(cip) == nullptr; }, 20000))
            << "the pick did not go through";
    }
    EXPECT_GE(mychVyberu, 2);
    EXPECT_GT(cekaniNaDruheho, 0) << "the member never waited for the other captain";

    // The draft is over: the card shows both teams of five.
    ASSERT_TRUE(pockejNa([&] { return o.najdi("draftBlok") == nullptr; }, 20000));
    ASSERT_TRUE(pockejNa([&] { return o.text("tymA").count(',') == 4 && o.text("tymB").count(',') == 4; }, 20000))
        << o.text("tymA").toStdString() << " / " << o.text("tymB").toStdString();
    EXPECT_TRUE(o.text("tymA").contains(Ja::jmeno));
}

TEST(KartaDraftHub, VyzvuPrijmeSouperAKartaPrijdeZFronty)
{
    // A challenge posted in the queue is taken up by a simulated team: the queue's status hands the composed
    // card over to the tab, which stops watching the queue and shows the card with its PIN.
    ClenNaHubu c({"--bot-pace", "8"});
    ASSERT_TRUE(c.prihlasen()) << "the hub did not start or the sign-in failed";
    MistniHub &hub = c.hub;
    const QString &token = c.token;
    const QJsonObject vyzva =
        hub.posli("/hub/fronta", {{"t", token}, {"mod", 5}, {"nas", 5}, {"rezim", "scrim"}, {"typ", "vyzva"}});
    ASSERT_TRUE(vyzva.value("ok").toBool()) << QJsonDocument(vyzva).toJson().constData();

    OknoQml o(1280, "TabHrat { anchors.fill: parent }", 900);
    ASSERT_TRUE(o.okno);
    // The queue's watcher asks every 20 s while the member waits.
    ASSERT_TRUE(pockejNa([&] { return o.najdi("pinKarty") != nullptr && o.najdi("pinKarty")->isVisible(); }, 40000))
        << "no card from the queue";
    EXPECT_FALSE(o.text("pinKarty").trimmed().isEmpty());
    EXPECT_TRUE(pockejNa([&] { return o.najdi("kopirovatHru") != nullptr; }));
    Ja::odhlas();
}
