// The room screen end to end against the real local hub process: two demo members of the clan room, one on
// the real screen (writing, replying, reacting, pinning, deleting, reporting, a quick phrase), the other through
// the hub's API; and a room that stays whole across a restart of the hub.
#include "chat/chat_api.h"
#include "chat/chat_data.h"
#include "chat/chat_mistnost.h"
#include "core/relace.h"
#include "mistni_hub.h"
#include "okno_aplikace.h"
#include "pomocnici.h"

#include <QDir>
#include <QJsonArray>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>
#include <functional>
#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(KorvalePlugin)

namespace {
// The hub as a process of its own with the demo community, its data in `db`; `port` 0 lets it pick one.
struct HubProces : MistniHub
{
    HubProces(const QString &db, int port) : MistniHub({"--seed", "demo", "--no-bots"}, db, port)
    {
        if (!adresa.isEmpty())
            nastavAdresy();
    }
};

qint64 klanovaMistnost(const QString &token)
{
    const Odpoved o = jako(token, [] { return Chat::mistnosti(); });
    for (const QJsonValue &v : o.mapa.value("mistnosti").toArray())
        if (v.toObject().value("typ").toString() == "klan")
            return v.toObject().value("id").toInteger();
    return 0;
}

QJsonObject zpravaHubu(qint64 mistnost, const QString &token, const QString &text)
{
    const Odpoved o = jako(token, [&] { return Chat::zpravy(mistnost); });
    for (const QJsonValue &v : o.mapa.value("zpravy").toArray())
        if (v.toObject().value("text").toString() == text)
            return v.toObject();
    return {};
}

qint64 posliJako(qint64 mistnost, const QString &token, const QString &text)
{
    ZpravaVen z;
    z.text = text;
    return jako(token, [&] { return Chat::posli(mistnost, z); }).mapa.value("id").toInteger();
}

// The real panel in a window of its own.
struct Obrazovka
{
    QQmlEngine engine;
    SlovaPrekladac prekladac;
    std::unique_ptr<QQuickWindow> okno;
    MistnostStav *stav = nullptr;
    explicit Obrazovka(qint64 mistnost)
    {
        QCoreApplication::installTranslator(&prekladac);
        okno = oknoZQml(engine, 560, 900,
                        QStringLiteral("MistnostPanel { anchors.fill: parent; mistnost: %1 }").arg(mistnost));
        if (!okno)
            return;
        stav = najdi("mistnostPanel")->property("stav").value<MistnostStav *>();
    }
    ~Obrazovka()
    {
        okno.reset();
        QCoreApplication::removeTranslator(&prekladac);
    }
    QQuickItem *najdi(const QString &jmeno) const { return OknoAplikace::najdiV(okno->contentItem(), jmeno); }
    bool klikni(const QString &jmeno, Qt::MouseButton tlacitko = Qt::LeftButton)
    {
        QQuickItem *i = najdi(jmeno);
        if (!i)
            return false;
        QTest::mouseClick(okno.get(), tlacitko, {}, i->mapToScene(QPointF(i->width() / 2, i->height() / 2)).toPoint());
        QTest::qWait(50);
        return true;
    }
    // Opens the menu of a message and picks an item in it.
    bool zMenu(qint64 zprava, const QString &polozka)
    {
        if (!pockejNa([&] { return najdi(QStringLiteral("bublina_%1").arg(zprava)) != nullptr; }))
            return false;
        klikni(QStringLiteral("bublina_%1").arg(zprava), Qt::RightButton);
        if (!pockejNa([&] { return najdi(polozka) != nullptr; }, 3000))
            return false;
        QTest::qWait(300); // the sheet settles
        return klikni(polozka);
    }
    bool napis(const QString &text)
    {
        QQuickItem *pole = najdi("napis");
        if (!pole)
            return false;
        pole->forceActiveFocus();
        pis(okno.get(), text);
        return true;
    }
};
} // namespace

TEST(ChatHub, MistnostNaObrazovceProtiHubu)
{
    CisteProstredi p;
    QTemporaryDir slozka;
    HubProces hub(slozka.filePath("hub.db"), 0);
    ASSERT_FALSE(hub.adresa.isEmpty()) << "the hub did not start";
    const QString tokenA = hub.token(0), tokenB = hub.token(1); // the clan room's owner and a member
    ASSERT_FALSE(tokenA.isEmpty());
    ASSERT_FALSE(tokenB.isEmpty());
    ASSERT_EQ(pockej(prihlasTokenem(tokenA)), "");
    const qint64 klan = klanovaMistnost(tokenA);
    ASSERT_GT(klan, 0);
    ChatData::ja()->nacti(true);
    ASSERT_TRUE(pockejNa([] { return ChatData::ja()->nacteno() && !ChatData::ja()->nacitam(); }));

    Obrazovka o(klan);
    ASSERT_TRUE(o.stav);
    QSignalSpy hlasky(o.stav, &MistnostStav::zprava);
    ASSERT_TRUE(pockejNa([&] { return o.stav->nacteno() && o.stav->pocet() == 3; })); // the seeded history
    EXPECT_EQ(o.najdi("nazevMistnosti")->property("text").toString(), "Klan Sakura");
    EXPECT_TRUE(pockejNa([&] { return o.najdi("clenuMistnosti")->property("text").toString().endsWith("· 4"); }));
    // Czech room, English interface: sending with a translation is offered.
    EXPECT_NE(o.najdi("poslatSPrekladem"), nullptr);

    // A writes on the screen; B's message comes by the long-poll, once.
    ASSERT_TRUE(o.napis("Hello crew"));
    QTest::keyClick(o.okno.get(), Qt::Key_Return);
    ASSERT_TRUE(pockejNa([&] { return o.stav->pocet() == 4; }));
    // the message may come by the long-poll before the send's own reply clears the field
    EXPECT_TRUE(pockejNa([&] { return o.najdi("napis")->property("text").toString().isEmpty(); }));
    // Tab leaves the field for the next control instead of typing a tab; Shift+Tab comes back.
    QQuickItem *pole = o.najdi("napis");
    pole->forceActiveFocus();
    QTest::keyClick(o.okno.get(), Qt::Key_Tab);
    EXPECT_FALSE(pole->hasActiveFocus());
    EXPECT_TRUE(pole->property("text").toString().isEmpty());
    QTest::keyClick(o.okno.get(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(pole->hasActiveFocus());
    const qint64 mojeId = o.stav->zpravy().constLast().id;
    const qint64 odB = posliJako(klan, tokenB, "Pin this please");
    ASSERT_GT(odB, 0);
    ASSERT_TRUE(pockejNa([&] { return o.stav->pocet() == 5; }));

    // Reply from the message menu: the strip, then the answer carries the id and shows the quote.
    ASSERT_TRUE(o.zMenu(odB, "menuOdpovedet"));
    ASSERT_TRUE(pockejNa([&] { return o.najdi("odpovedPruh") != nullptr; }));
    ASSERT_TRUE(o.napis("On it"));
    ASSERT_TRUE(o.klikni("poslat"));
    ASSERT_TRUE(pockejNa([&] { return o.stav->pocet() == 6; }));
    EXPECT_EQ(o.najdi("odpovedPruh"), nullptr);
    EXPECT_EQ(zpravaHubu(klan, tokenB, "On it").value("odpoved_na").toInteger(), odB);
    const qint64 odpovedId = o.stav->zpravy().constLast().id;
    ASSERT_TRUE(pockejNa([&] { return o.najdi(QStringLiteral("citace_%1").arg(odpovedId)) != nullptr; }));
    EXPECT_TRUE(
        o.najdi(QStringLiteral("citace_%1").arg(odpovedId))->property("text").toString().endsWith("Pin this please"));

    // React, pin (A owns the room) and see both on the screen and at the hub.
    ASSERT_TRUE(o.zMenu(odB, "rychlaReakce0"));
    ASSERT_TRUE(pockejNa([&] { return o.najdi(QStringLiteral("reakce_%1_0").arg(odB)) != nullptr; }));
    ASSERT_TRUE(o.zMenu(odB, "menuPripnout"));
    ASSERT_TRUE(pockejNa([&] { return o.najdi("pripnutePruh") != nullptr; }));
    EXPECT_TRUE(o.najdi("pripnutePruh")->isVisible());
    const QJsonObject uB = zpravaHubu(klan, tokenB, "Pin this please");
    EXPECT_EQ(uB.value("reakce").toObject().value(QString::fromUtf8("🔥")).toInt(), 1);
    EXPECT_TRUE(uB.value("moje_reakce").toArray().isEmpty()); // it was A's reaction, not B's
    EXPECT_TRUE(uB.value("pripnuta").toBool());

    // The club's quick reaction shows as its picture or glyph, never as its code; "React" opens the whole emoji
    // panel and what is picked there goes to the message as a reaction.
    ASSERT_TRUE(pockejNa([&] { return o.najdi(QStringLiteral("bublina_%1").arg(odB)) != nullptr; }));
    o.klikni(QStringLiteral("bublina_%1").arg(odB), Qt::RightButton);
    ASSERT_TRUE(pockejNa([&] { return o.najdi("rychlaReakce5") != nullptr; }));
    std::function<bool(QQuickItem *)> kodVidet = [&](QQuickItem *i) {
        if (i->isVisible() && i->property("text").toString() == ":kv_gold:")
            return true;
        for (QQuickItem *d : i->childItems())
            if (kodVidet(d))
                return true;
        return false;
    };
    EXPECT_FALSE(kodVidet(o.najdi("rychlaReakce5"))) << "the quick reaction shows its raw code";
    // A press outside the sheet closes it.
    QTest::mouseClick(o.okno.get(), Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_TRUE(pockejNa([&] {
        QQuickItem *m = o.najdi("rychlaReakce5");
        return !m || !m->isVisible();
    }));
    QTest::qWait(300);
    ASSERT_TRUE(o.zMenu(odB, "menuReagovat"));
    const QString emoji = QString::fromUtf8("😎");
    ASSERT_TRUE(pockejNa([&] {
        QQuickItem *i = o.najdi("emoji_" + emoji);
        return i && i->isVisible();
    }));
    QTest::qWait(300); // the sheet settles
    ASSERT_TRUE(o.klikni("emoji_" + emoji));
    EXPECT_TRUE(pockejNa([&] {
        return zpravaHubu(klan, tokenB, "Pin this please").value("reakce").toObject().value(emoji).toInt() == 1;
    })) << "the reaction from the panel did not reach the hub";

    // Delete the own message: a placeholder stays in its place.
    ASSERT_TRUE(o.zMenu(mojeId, "menuSmazat"));
    ASSERT_TRUE(pockejNa([&] { return o.stav->zpravy().at(o.stav->model()->radekId(mojeId)).smazana; }));
    EXPECT_EQ(o.stav->pocet(), 6);

    // Report B's message with a reason: the thanks come back.
    ASSERT_TRUE(o.zMenu(odB, "menuNahlasit"));
    ASSERT_TRUE(pockejNa([&] { return o.najdi("duvodNahlaseni") != nullptr; }));
    QTest::qWait(300);
    o.najdi("duvodNahlaseni")->forceActiveFocus();
    pis(o.okno.get(), "spam");
    ASSERT_TRUE(o.klikni("potvrditNahlaseni"));
    ASSERT_TRUE(pockejNa([&] { return !hlasky.isEmpty(); }));
    EXPECT_EQ(hlasky.constLast().at(0).toString(), S::t("chat_nahlaseno"));

    // A quick phrase goes out in English and, asked for the room's language, arrives translated into Czech.
    ASSERT_TRUE(o.klikni("fraze_fr_rotate"));
    ASSERT_TRUE(pockejNa([&] { return o.stav->pocet() == 7; }));
    EXPECT_EQ(o.stav->zpravy().constLast().text, "ROTATE");
    EXPECT_EQ(zpravaHubu(klan, tokenB, "ROTATE").value("preklady").toObject().value("cs").toString(), "ROTACE");

    // Nothing was lost or doubled on the way.
    QTest::qWait(1500);
    QSet<qint64> ids;
    for (const Zprava &z : o.stav->zpravy())
        ids.insert(z.id);
    EXPECT_EQ(ids.size(), 7);
    Ja::odhlas();
}

TEST(ChatHub, RestartHubuNicNeztratiAniNezdvoji)
{
    CisteProstredi p;
    QTemporaryDir slozka;
    const QString db = slozka.filePath("hub.db");
    auto hub = std::make_unique<HubProces>(db, 0);
    ASSERT_FALSE(hub->adresa.isEmpty());
    const int port = hub->port();
    const QString tokenA = hub->token(0), tokenB = hub->token(1);
    ASSERT_EQ(pockej(prihlasTokenem(tokenA)), "");
    const qint64 klan = klanovaMistnost(tokenA);
    ASSERT_GT(klan, 0);

    MistnostStav m;
    m.setMistnost(klan);
    ASSERT_TRUE(pockejNa([&] { return m.pocet() == 3 && m.smyckaBezi(); }));
    ASSERT_GT(posliJako(klan, tokenB, "before the restart"), 0);
    ASSERT_TRUE(pockejNa([&] { return m.pocet() == 4; }));

    // The hub goes away in the middle of a long-poll and comes back on the same port with the same data.
    hub.reset();
    QTest::qWait(500);
    hub = std::make_unique<HubProces>(db, port);
    ASSERT_FALSE(hub->adresa.isEmpty()) << "the hub did not come back";
    ASSERT_GT(posliJako(klan, tokenB, "after the restart"), 0);
    ASSERT_TRUE(pockejNa([&] { return m.pocet() == 5; }, 20000));
    QTest::qWait(1500); // and a quiet-period refresh on top of it
    QList<qint64> ids;
    for (const Zprava &z : m.zpravy())
        ids << z.id;
    EXPECT_EQ(ids.size(), 5);
    EXPECT_TRUE(std::is_sorted(ids.cbegin(), ids.cend()));
    EXPECT_EQ(QSet<qint64>(ids.cbegin(), ids.cend()).size(), 5);
    EXPECT_EQ(m.zpravy().constLast().text, "after the restart");
    m.zastav();
    Ja::odhlas();
}
