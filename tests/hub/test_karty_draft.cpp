// The captains' draft of a match card split by "draft": the member and a simulated captain take turns, a pick
// must fit the side's free places, refusals name their reason, a turn left unused is picked automatically, and
// when everyone is picked the card's teams stand.
#include "hub.h"
#include "karty_draft.h"
#include "sklad.h"
#include "pomocnik.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {
class DraftTest : public DvaClenoveTest
{
protected:
    qint64 zalozDraft()
    {
        const Odp o = post("/hub/karta", ta_, {{"nazev", "Scrim"}, {"tym_a", "x"}, {"deleni", "draft"}});
        EXPECT_TRUE(o.ok()) << o.telo.constData();
        return qint64(o.json.value("karta").toDouble());
    }
    QJsonObject draft(qint64 id) { return k_->get(s(QStringLiteral("/hub/draft?karta=%1").arg(id))).json; }
    Odp vyber(qint64 id, const QString &hrac, const QString &token) { return post("/hub/draft", token, {{"karta", id}, {"hrac", hrac}}); }
    QJsonObject karta(qint64 id) { return k_->get(s(QStringLiteral("/hub/karta?id=%1").arg(id))).json.value("karta").toObject(); }
    // The first waiting group of this size, "" when there is none.
    static QString skupina(const QJsonObject &d, int nas)
    {
        for (const QJsonValue &v : d.value("zbyva").toArray())
            if (v.toObject().value("nas").toInt() == nas)
                return v.toObject().value("hrac_id").toString();
        return {};
    }
};

int pocet(const QString &seznam) { return int(seznam.split(',', Qt::SkipEmptyParts).size()); }
} // namespace

TEST_F(DraftTest, KapitaniSeStridajiABotVybiraSam)
{
    const qint64 id = zalozDraft();
    ASSERT_GT(id, 0);
    QJsonObject d = draft(id);
    ASSERT_TRUE(d.value("ok").toBool()) << QJsonDocument(d).toJson().constData();
    EXPECT_EQ(d.value("stav").toString(), "bezi");
    EXPECT_EQ(d.value("naTahu").toString(), "a");
    EXPECT_EQ(d.value("kapitanA").toString(), a_);
    EXPECT_EQ(d.value("mod").toInt(), 5);
    EXPECT_EQ(d.value("vahaA").toInt(), 1);
    EXPECT_EQ(d.value("vahaB").toInt(), 1);
    EXPECT_EQ(d.value("zbyva").toArray().size(), 7) << "a party of two and six alone";
    EXPECT_GT(d.value("tahDoS").toInt(), 0);
    EXPECT_LE(d.value("tahDoS").toInt(), hub::KartyDraft::TAH_S);
    const QJsonObject duo = d.value("zbyva").toArray().first().toObject();
    EXPECT_EQ(duo.value("nas").toInt(), 2);
    EXPECT_EQ(duo.value("jmena").toArray().size(), 2);
    EXPECT_FALSE(duo.value("jmena").toArray().first().toString().isEmpty());

    // Refusals change nothing.
    const QString sam = skupina(d, 1);
    const struct
    {
        QString token, hrac;
        const char *kod;
    } chyby[] = {{tb_, sam, "lobby_nejsi_kapitan"}, {ta_, "nikdo", "lobby_hrac_neni"}, {{}, sam, "pro_obcany_titulek"}};
    for (const auto &c : chyby)
        EXPECT_EQ(vyber(id, c.hrac, c.token).kod(), c.kod) << c.kod;
    EXPECT_EQ(draft(id).value("zbyva").toArray().size(), 7);

    // The member picks one: the simulated captain is on the clock; a second pick in a row is not the member's.
    const Odp o = vyber(id, sam, ta_);
    ASSERT_TRUE(o.ok()) << o.telo.constData();
    EXPECT_EQ(o.json.value("naTahu").toString(), "b");
    EXPECT_EQ(o.json.value("vahaA").toInt(), 2);
    EXPECT_FALSE(o.json.value("hlaska").toString().isEmpty());
    EXPECT_EQ(o.json.value("hotovo"), QJsonValue(false));
    EXPECT_EQ(vyber(id, skupina(o.json, 1), ta_).kod(), "lobby_neni_tvuj_tah");
    // He takes the largest group that fits, by himself.
    ASSERT_TRUE(pockejNa([&] { return draft(id).value("naTahu").toString() == "a"; }));
    d = draft(id);
    EXPECT_EQ(d.value("vahaB").toInt(), 3);
    EXPECT_EQ(skupina(d, 2), "") << "the party went to side b";
    EXPECT_EQ(pocet(karta(id).value("tym_b").toString()), 3);
}

TEST_F(DraftTest, SkupinaMusiVejitNaVolnaMista)
{
    const qint64 id = zalozDraft();
    const QJsonObject d = draft(id);
    // Side a has one free place left: the party of two does not fit, one alone does.
    hub_->sklad().dotaz("UPDATE karty SET tym_a = ? WHERE id = ?", {QStringList{a_, "X1", "X2", "X3"}.join(','), id});
    EXPECT_EQ(vyber(id, skupina(d, 2), ta_).kod(), "lobby_tym_plny");
    EXPECT_TRUE(vyber(id, skupina(d, 1), ta_).ok());
}

TEST_F(DraftTest, PropadlyTahSeVybereSamADraftDobehne)
{
    const qint64 id = zalozDraft();
    // The member lets his time run out: the largest group that fits is picked for him.
    hub_->hodiny().posun((hub::KartyDraft::TAH_S + 1) * 1000LL);
    QJsonObject d = draft(id);
    EXPECT_EQ(d.value("naTahu").toString(), "b");
    EXPECT_EQ(d.value("vahaA").toInt(), 3);
    // Then picks in turn to the end.
    for (int tah = 0; tah < 12 && d.value("stav").toString() == "bezi"; ++tah) {
        if (d.value("naTahu").toString() == "a") {
            const Odp o = vyber(id, skupina(d, 1), ta_);
            ASSERT_TRUE(o.ok()) << o.telo.constData();
            d = o.json;
            EXPECT_EQ(d.value("hotovo"), QJsonValue(d.value("stav").toString() != "bezi"));
        } else {
            ASSERT_TRUE(pockejNa([&] { return draft(id).value("naTahu").toString() == "a" ||
                                              draft(id).value("stav").toString() != "bezi"; }));
            d = draft(id);
        }
    }
    EXPECT_EQ(d.value("stav").toString(), "hotovo");
    EXPECT_TRUE(d.value("zbyva").toArray().isEmpty());
    EXPECT_EQ(d.value("tahDoS").toInt(), 0);
    const QJsonObject k = karta(id);
    EXPECT_EQ(pocet(k.value("tym_a").toString()), 5);
    EXPECT_EQ(pocet(k.value("tym_b").toString()), 5);
    EXPECT_EQ(vyber(id, "nikdo", ta_).kod(), "lobby_krok") << "no picks after the draft";
}

TEST_F(DraftTest, KartaBezDraftuHoNema)
{
    const Odp o = post("/hub/karta", ta_, {{"nazev", "Scrim"}});
    const qint64 id = qint64(o.json.value("karta").toDouble());
    EXPECT_EQ(draft(id).value("kod").toString(), "lobby_krok");
    EXPECT_EQ(draft(99999).value("kod").toString(), "karta_neni");
}
