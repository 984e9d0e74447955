// Today's challenge of a member on the local hub, and the overview's clip count.
#include "chat.h"
#include "hodiny.h"
#include "pomocnik.h"
#include "sklad.h"

#include <QJsonArray>

namespace {

class VyzvaDneTest : public DvaClenoveTest
{
protected:
    QJsonObject vyzva(const QString &t)
    {
        const Odp o = k_->get(s(QStringLiteral("/hub/vyzva"), t));
        EXPECT_EQ(o.status, 200) << o.telo.constData();
        EXPECT_TRUE(o.ok()) << o.telo.constData();
        return o.json;
    }
    QMap<QString, bool> hotove(const QString &t)
    {
        QMap<QString, bool> m;
        for (const QJsonValue &u : vyzva(t).value(QStringLiteral("ukoly")).toArray())
            m.insert(u.toObject().value(QStringLiteral("id")).toString(), u.toObject().value(QStringLiteral("hotovo")).toBool());
        return m;
    }
};

TEST_F(VyzvaDneTest, UkolyDneSPostupem)
{
    const QJsonObject v = vyzva(ta_);
    const QJsonArray ukoly = v.value(QStringLiteral("ukoly")).toArray();
    ASSERT_EQ(ukoly.size(), 3);
    EXPECT_EQ(v.value(QStringLiteral("celkem")).toInt(), 3);
    EXPECT_EQ(v.value(QStringLiteral("hotovo")).toInt(), 0);
    for (const QJsonValue &u : ukoly) {
        // Every task reads in Czech and in English (the app falls back to English for the other languages).
        const QJsonObject text = u.toObject().value(QStringLiteral("text")).toObject();
        EXPECT_FALSE(text.value(QStringLiteral("cs")).toString().isEmpty());
        EXPECT_FALSE(text.value(QStringLiteral("en")).toString().isEmpty());
        EXPECT_FALSE(u.toObject().value(QStringLiteral("hotovo")).toBool());
    }

    // Alena writes in a room: her task is done, Bedrich's is not.
    hub_->chat().napis(1, a_, QStringLiteral("ahoj"));
    EXPECT_TRUE(hotove(ta_).value(QStringLiteral("zprava")));
    EXPECT_FALSE(hotove(ta_).value(QStringLiteral("zapas")));
    EXPECT_FALSE(hotove(tb_).value(QStringLiteral("zprava")));
    EXPECT_EQ(vyzva(ta_).value(QStringLiteral("hotovo")).toInt(), 1);

    // A message from yesterday does not count, and a new day starts over.
    hub_->hodiny().posun(24LL * 3600 * 1000);
    EXPECT_FALSE(hotove(ta_).value(QStringLiteral("zprava")));
    EXPECT_EQ(vyzva(ta_).value(QStringLiteral("hotovo")).toInt(), 0);
}

TEST_F(VyzvaDneTest, NavstevnikBezUkoluCiziTokenOdmitnut)
{
    const QJsonObject host = vyzva(QString());
    EXPECT_TRUE(host.value(QStringLiteral("ukoly")).toArray().isEmpty());
    EXPECT_EQ(host.value(QStringLiteral("celkem")).toInt(), 0);
    const Odp cizi = k_->get(s(QStringLiteral("/hub/vyzva"), QStringLiteral("bogus")));
    EXPECT_FALSE(cizi.ok());
    EXPECT_NE(cizi.status, 404); // a refused session, not "no challenge here"
}

TEST_F(VyzvaDneTest, VyzvaKamaradaZustava)
{
    // Sending a friend a challenge is still the POST of the same path.
    ASSERT_TRUE(post(QStringLiteral("/hub/pratele"), ta_, {{"koho", b_}, {"akce", "zadost"}}).ok());
    ASSERT_TRUE(post(QStringLiteral("/hub/pratele"), tb_, {{"koho", a_}, {"akce", "prijmout"}}).ok());
    const Odp o = post(QStringLiteral("/hub/vyzva"), ta_, {{"komu", b_}, {"mod", 1}});
    EXPECT_TRUE(o.ok()) << o.telo.constData();
    EXPECT_GT(o.json.value(QStringLiteral("id")).toInteger(), 0) << o.telo.constData();
}

TEST_F(VyzvaDneTest, PrehledPocitaKlipy)
{
    EXPECT_EQ(k_->get(s(QStringLiteral("/hub/prehled"))).json.value(QStringLiteral("klipu")).toInt(), 0);
    for (int i = 0; i < 2; ++i)
        hub_->sklad().dotaz(QStringLiteral("INSERT INTO klipy(autor, nazev, odkaz, vytvoreno) VALUES(?, ?, ?, ?)"),
                            {a_, QStringLiteral("clip"), QStringLiteral("https://clips.example/x"), 1});
    const QJsonObject p = k_->get(s(QStringLiteral("/hub/prehled"))).json;
    EXPECT_EQ(p.value(QStringLiteral("klipu")).toInt(), 2);
    EXPECT_TRUE(p.value(QStringLiteral("streamu")).isDouble());
    EXPECT_TRUE(p.value(QStringLiteral("vHovoru")).isDouble());
}

} // namespace

namespace {

TEST_F(VyzvaDneTest, KancelarDostaneOdpovedNaVse)
{
    // Streams, the tournament and the skins: empty, but answered.
    const Odp live = k_->get(s(QStringLiteral("/hub/live")));
    EXPECT_TRUE(live.ok());
    EXPECT_TRUE(live.json.value(QStringLiteral("streamy")).isArray());
    EXPECT_TRUE(k_->get(s(QStringLiteral("/hub/turnaj"))).ok());
    const Odp skiny = k_->get(QStringLiteral("/api/skin.php?t=") + ta_);
    EXPECT_TRUE(skiny.ok());
    EXPECT_TRUE(skiny.json.value(QStringLiteral("skiny")).isArray());
}

} // namespace
