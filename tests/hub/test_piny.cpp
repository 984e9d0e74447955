// Pinned rooms on the local hub: storing a member's pins and reading them back with his room list.
#include "chat.h"
#include "mistnosti.h"
#include "pomocnik.h"

#include <QJsonArray>

namespace {

// A missing or non-array value gives an empty list, because toArray() falls back to one. An entry
// that is not a whole number becomes 0, so it still shows up in a comparison.
QList<qint64> cisla(const QJsonValue &v)
{
    QList<qint64> l;
    for (const QJsonValue &x : v.toArray())
        l.append(x.toInteger());
    return l;
}

// Alena is in the public rooms and in five rooms of her own; Bedrich has a room without her.
class PinyTest : public DvaClenoveTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first: zaloz() needs its hub_ and the member numbers a_ and b_.
        DvaClenoveTest::SetUp();
        for (int i = 0; i < 5; ++i)
            vlastni_.append(zaloz(QStringLiteral("Alenina %1").arg(i), a_));
        cizi_ = zaloz(QStringLiteral("Bedrichova"), b_);
        // The public rooms are not made here. Their ids are taken from Alena's own list, in the
        // order it gives them.
        for (const QJsonValue &m : seznam(ta_).value(QStringLiteral("mistnosti")).toArray())
            if (m.toObject().value(QStringLiteral("typ")).toString() == QLatin1String("verejna"))
                verejne_.append(m.toObject().value(QStringLiteral("id")).toInteger());
        // The tests index verejne_[0] and verejne_[1]. A fatal failure in SetUp keeps the test
        // body from running at all.
        ASSERT_GE(verejne_.size(), 2);
    }
    // Makes a private room directly in the hub's room store, without HTTP, and enters its owner as
    // a member in a second step.
    qint64 zaloz(const QString &nazev, const QString &majitel)
    {
        const qint64 id = hub_->mistnosti().zaloz(
            {0, nazev, QStringLiteral("soukroma"), QStringLiteral("cs"), QStringLiteral("💬"), majitel, {}, 0});
        hub_->mistnosti().pridejClena(id, majitel, QStringLiteral("majitel"));
        return id;
    }
    // Takes raw JSON, so a test can send mixed arrays or something that is no array at all.
    Odp pripni(const QString &t, const QJsonValue &seznam)
    {
        return post(QStringLiteral("/hub/mistnosti/pripnute"), t, {{QStringLiteral("pripnute"), seznam}});
    }
    // Callers write QList<qint64>{...} in full to choose this overload; an empty list goes out as
    // an empty array, not as a missing value.
    Odp pripni(const QString &t, const QList<qint64> &ids)
    {
        QJsonArray a;
        for (qint64 id : ids)
            a.append(id);
        return pripni(t, a);
    }
    // The check is not fatal, so after a failed request the body is still returned and the
    // caller's own checks run on it.
    QJsonObject seznam(const QString &t)
    {
        const Odp o = k_->get(s(QStringLiteral("/hub/mistnosti"), t));
        EXPECT_TRUE(o.ok()) << o.telo.constData();
        return o.json;
    }
    // room -> its `pripnuto`, for every room of the list
    static QMap<qint64, int> polohy(const QJsonObject &seznam)
    {
        // 0 means not pinned and positions count from 1. A room whose `pripnuto` is missing or no
        // number gets -1, which matches neither.
        QMap<qint64, int> m;
        for (const QJsonValue &v : seznam.value(QStringLiteral("mistnosti")).toArray())
            m.insert(v.toObject().value(QStringLiteral("id")).toInteger(),
                     v.toObject().value(QStringLiteral("pripnuto")).toInt(-1));
        return m;
    }
    // What the list says is pinned, checked against the rooms' own positions.
    QList<qint64> pripnute(const QString &t)
    {
        // The pins and the positions come from one answer, so they describe the same moment.
        const QJsonObject o = seznam(t);
        const QList<qint64> piny = cisla(o.value(QStringLiteral("pripnute")));
        const QMap<qint64, int> p = polohy(o);
        // With pins {7, 4}, room 7 has index 0 and must say 1, and room 4 must say 2. For any
        // other room indexOf() gives -1, so it must say 0.
        for (auto it = p.cbegin(); it != p.cend(); ++it)
            EXPECT_EQ(it.value(), int(piny.indexOf(it.key())) + 1) << "room " << it.key();
        return piny;
    }

    QList<qint64> vlastni_, verejne_;
    qint64 cizi_ = 0;
};

TEST_F(PinyTest, BezVolbyNicNeniPripnuto)
{
    const QJsonObject o = seznam(ta_);
    // Checked apart from the emptiness, since toArray() on a missing key would be empty as well.
    EXPECT_TRUE(o.value(QStringLiteral("pripnute")).isArray());
    EXPECT_TRUE(o.value(QStringLiteral("pripnute")).toArray().isEmpty());
    // Compared as a JSON value, so a missing key fails instead of passing for false.
    EXPECT_EQ(o.value(QStringLiteral("pripnute_nastaveno")), QJsonValue(false));
    EXPECT_EQ(o.value(QStringLiteral("pin_max")), QJsonValue(hub::Chat::PIN_MAX));
    const QMap<qint64, int> p = polohy(o);
    // Guards the loop below from passing over an empty list, and shows that Bedrich's room is not
    // in hers.
    ASSERT_EQ(p.size(), verejne_.size() + vlastni_.size());
    for (int poloha : p)
        EXPECT_EQ(poloha, 0);
}

TEST_F(PinyTest, UlozenePoradiSeVratiSeSeznamemMistnosti)
{
    // Own and public rooms are mixed and the later own room comes first, so grouping the pins or
    // sorting them by creation would show.
    const QList<qint64> volba = {vlastni_[2], verejne_[1], vlastni_[0]};
    const Odp o = pripni(ta_, volba);
    ASSERT_TRUE(o.ok()) << o.telo.constData();
    // The answer to the POST already carries the stored pins; the next line reads them again with
    // a fresh request.
    EXPECT_EQ(cisla(o.json.value(QStringLiteral("pripnute"))), volba);
    EXPECT_EQ(pripnute(ta_), volba);
    EXPECT_EQ(seznam(ta_).value(QStringLiteral("pripnute_nastaveno")), QJsonValue(true));
    const QMap<qint64, int> p = polohy(seznam(ta_));
    EXPECT_EQ(p.value(vlastni_[2]), 1);
    EXPECT_EQ(p.value(verejne_[1]), 2);
    EXPECT_EQ(p.value(vlastni_[0]), 3);
    EXPECT_EQ(p.value(vlastni_[1]), 0);
    EXPECT_EQ(p.value(verejne_[0]), 0);
    // Bedrich's own choice is untouched
    EXPECT_EQ(seznam(tb_).value(QStringLiteral("pripnute_nastaveno")), QJsonValue(false));
    EXPECT_TRUE(pripnute(tb_).isEmpty());

    // a new choice replaces the old one, order and all
    ASSERT_TRUE(pripni(ta_, QList<qint64>{vlastni_[0], vlastni_[2]}).ok());
    EXPECT_EQ(pripnute(ta_), (QList<qint64>{vlastni_[0], vlastni_[2]}));

    // none at all is a choice too
    const Odp nic = pripni(ta_, QList<qint64>{});
    ASSERT_TRUE(nic.ok()) << nic.telo.constData();
    EXPECT_TRUE(nic.json.value(QStringLiteral("pripnute")).toArray().isEmpty());
    EXPECT_TRUE(pripnute(ta_).isEmpty());
    // This flag is what tells an emptied choice from a member who has never chosen; both have an
    // empty list.
    EXPECT_EQ(seznam(ta_).value(QStringLiteral("pripnute_nastaveno")), QJsonValue(true));
}

TEST_F(PinyTest, DuplicityCiziMistnostiANeplatnaCislaOdpadnou)
{
    // Twelve entries leave two. A repeat keeps its first place, and a room she is not in, 0, a
    // negative, a fraction, an unknown id, null and true are dropped. So is the string, although
    // it spells the id of a room of hers: only JSON numbers count.
    const QJsonArray volba = {
        vlastni_[1], vlastni_[1], cizi_,        0,           -4,          QString::number(vlastni_[3]),
        2.5,         999999,      QJsonValue(), verejne_[0], vlastni_[1], true};
    const Odp o = pripni(ta_, volba);
    ASSERT_TRUE(o.ok()) << o.telo.constData();
    const QList<qint64> zbyle = {vlastni_[1], verejne_[0]};
    EXPECT_EQ(cisla(o.json.value(QStringLiteral("pripnute"))), zbyle);
    EXPECT_EQ(pripnute(ta_), zbyle);
    EXPECT_EQ(polohy(seznam(tb_)).value(cizi_), 0) << "her pins are not his";
}

TEST_F(PinyTest, NejvyseSestMistnosti)
{
    // A choice made beforehand makes it visible that the refused one below changes nothing.
    ASSERT_TRUE(pripni(ta_, QList<qint64>{vlastni_[4]}).ok());
    const QList<qint64> sedm = {vlastni_[0], vlastni_[1], vlastni_[2], vlastni_[3],
                                vlastni_[4], verejne_[0], verejne_[1]};
    const Odp moc = pripni(ta_, sedm);
    EXPECT_FALSE(moc.ok());
    EXPECT_EQ(moc.kod(), QStringLiteral("mistnost_pin_limit"));
    EXPECT_FALSE(moc.json.value(QStringLiteral("chyba")).toString().isEmpty());
    EXPECT_EQ(pripnute(ta_), QList<qint64>{vlastni_[4]}) << "the earlier choice stays";

    // The second and third lists below have one entry more than the limit but reduce to the same
    // rooms. The foreign room stands first, so cutting the raw list at the limit would lose the
    // last valid room.
    const QList<qint64> sest = sedm.mid(0, hub::Chat::PIN_MAX);
    // the limit counts what is left after dropping repeats and foreign rooms
    for (const QList<qint64> &volba : {sest, sest + QList<qint64>{sest[0]}, QList<qint64>{cizi_} + sest}) {
        const Odp o = pripni(ta_, volba);
        ASSERT_TRUE(o.ok()) << o.telo.constData();
        EXPECT_EQ(cisla(o.json.value(QStringLiteral("pripnute"))), sest);
        EXPECT_EQ(pripnute(ta_), sest);
    }
}

TEST_F(PinyTest, ChybnyPozadavekNicNemeni)
{
    ASSERT_TRUE(pripni(ta_, QList<qint64>{vlastni_[0]}).ok());
    // None of these is an array, though three carry the id of a room of hers. A bad entry inside
    // an array is dropped quietly, but a value of the wrong shape refuses the whole request.
    for (const QJsonValue &v : {QJsonValue(), QJsonValue(QString::number(vlastni_[1])), QJsonValue(vlastni_[1]),
                                QJsonValue(QJsonObject{{QStringLiteral("0"), vlastni_[1]}})}) {
        const Odp o = pripni(ta_, v);
        EXPECT_FALSE(o.ok()) << o.telo.constData();
        EXPECT_EQ(o.kod(), QStringLiteral("akce_neznama")) << o.telo.constData();
    }
    // The first request has no token at all, the second one a made-up token, and each gets its own
    // code. Both send an empty array, which would clear pins if it were accepted, so the last
    // check also covers them.
    EXPECT_EQ(
        k_->post(s(QStringLiteral("/hub/mistnosti/pripnute")), {{QStringLiteral("pripnute"), QJsonArray{}}}).kod(),
        QStringLiteral("pro_obcany_titulek"));
    EXPECT_EQ(pripni(QString(64, QLatin1Char('c')), QList<qint64>{}).kod(), QStringLiteral("prihlaseni_nepovedlo"));
    EXPECT_EQ(pripnute(ta_), QList<qint64>{vlastni_[0]});
}

TEST_F(PinyTest, MistnostKteruClenOpustilVPinechNeni)
{
    const qint64 bedrichova = cizi_;
    hub_->mistnosti().pridejClena(bedrichova, a_);
    // The room stands in the middle, so losing its place while she is away would show when she
    // returns.
    ASSERT_TRUE(pripni(ta_, QList<qint64>{vlastni_[0], bedrichova, vlastni_[1]}).ok());
    ASSERT_EQ(pripnute(ta_), (QList<qint64>{vlastni_[0], bedrichova, vlastni_[1]}));
    const Odp odchod = post(QStringLiteral("/hub/mistnosti/%1/clenove").arg(bedrichova), ta_,
                            {{QStringLiteral("akce"), QStringLiteral("opustit")}});
    ASSERT_TRUE(odchod.ok()) << odchod.telo.constData();
    // The list leaves out a room she is no longer in, and the rooms after it move up: vlastni_[1]
    // goes from position 3 to 2.
    EXPECT_EQ(pripnute(ta_), (QList<qint64>{vlastni_[0], vlastni_[1]}));
    EXPECT_EQ(seznam(ta_).value(QStringLiteral("pripnute_nastaveno")), QJsonValue(true));
    // her choice is kept: back in the room, it is pinned where she put it
    hub_->mistnosti().pridejClena(bedrichova, a_);
    EXPECT_EQ(pripnute(ta_), (QList<qint64>{vlastni_[0], bedrichova, vlastni_[1]}));
}

} // namespace
