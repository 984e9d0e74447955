// An open room against a scripted hub: the merge by id, the first load, the long-poll with its quiet-period
// refresh, a send whose message also arrives by long-poll, and a room that goes away.
#include "chat/chat_mistnost.h"
#include "pomocnici.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
QJsonObject zprava(qint64 id, const QString &text, QJsonObject navic = {})
{
    QJsonObject o{{"id", id}, {"text", text}, {"autor", QJsonObject{{"cislo", "KV-1"}, {"jmeno", "Anna"}}}};
    for (auto i = navic.begin(); i != navic.end(); ++i)
        o.insert(i.key(), i.value());
    return o;
}

Zprava z(qint64 id, const QString &text) { return *Zprava::z(zprava(id, text)); }

QList<qint64> ids(const QList<Zprava> &l)
{
    QList<qint64> v;
    for (const Zprava &x : l)
        v << x.id;
    return v;
}

} // namespace

TEST(ChatMistnost, SpojeniPodleId)
{
    const QList<Zprava> stavajici = {z(1, "a"), z(3, "c").sPrekladem("cs", "cé")};
    const QList<Zprava> prijate = {z(4, "d"), z(3, "c2"), z(2, "b"), z(4, "d")};
    const QList<Zprava> spojene = spojZpravy(stavajici, prijate);
    EXPECT_EQ(ids(spojene), (QList<qint64>{1, 2, 3, 4})); // nothing lost, nothing twice, in id order
    EXPECT_EQ(spojene.at(2).text, "c2");
    EXPECT_EQ(spojene.at(2).preklady.value("cs"), QString::fromUtf8("cé")); // an earlier translation stays
    EXPECT_EQ(ids(spojZpravy({}, {})), QList<qint64>{});
}

TEST(ChatMistnost, NacteniDlouhyDotazATichoSObnovou)
{
    CisteProstredi p;
    Ja::zPameti(Predvolby::store(), "tok");
    int dlouhych = 0;
    p.server.nastavObsluhu([&](const ZaznamPozadavku &r) {
        if (r.cesta == "/hub/mistnosti/5/precteno")
            return Odezva::json({{"ok", true}});
        const bool ceka = r.dotaz.queryItemValue("cekat") == "1";
        const QString od = r.dotaz.queryItemValue("od");
        if (!ceka && od == "0")
            return Odezva::json(
                {{"ok", true}, {"zpravy", QJsonArray{zprava(1, "a"), zprava(2, "b")}}, {"dalsi_od", 2}});
        if (ceka && ++dlouhych == 1)
            return Odezva::json({{"ok", true}, {"zpravy", QJsonArray{zprava(3, "c"), "junk"}}, {"dalsi_od", 3}});
        if (ceka && dlouhych == 2) // the wait ran out
            return Odezva::json({{"ok", true}, {"zpravy", QJsonArray{}}, {"dalsi_od", 3}});
        Odezva drz;
        drz.bezOdpovedi = true;
        return drz;
    });
    MistnostStav m;
    m.setMistnost(5);
    ASSERT_TRUE(pockejNa([&] { return m.pocet() == 3; }));
    EXPECT_TRUE(m.nacteno());
    EXPECT_EQ(m.dalsiOd(), 3);
    // Read marks follow each take-over, the last one at the newest message.
    EXPECT_TRUE(pockejNa([&] {
        const auto prectene = p.server.pozadavkyNa("/hub/mistnosti/5/precteno");
        return !prectene.isEmpty() && prectene.constLast().json().value("do_id").toInt() == 3;
    }));

    // After the empty answer, one full refresh without waiting, on the loop's client; the cursor stays.
    ASSERT_TRUE(pockejNa(
        [&] {
            int plnych = 0;
            for (const auto &r : p.server.pozadavkyNa("/hub/mistnosti/5/zpravy"))
                plnych += r.dotaz.queryItemValue("od") == "0" && !r.dotaz.hasQueryItem("cekat");
            return plnych == 2;
        },
        4000));
    EXPECT_EQ(m.dalsiOd(), 3); // the refresh's own dalsi_od (2) never moves the cursor back
    EXPECT_EQ(ids(m.zpravy()), (QList<qint64>{1, 2, 3}));
    m.zastav();
}

TEST(ChatMistnost, NizsiKurzorZnamenaHubOdZnova)
{
    // The hub restarted with a fresh store: its long-poll answers with a cursor below ours. The room reloads at
    // once and shows the hub's messages instead of ours (old ids would otherwise mix with new ones).
    CisteProstredi p;
    Ja::zPameti(Predvolby::store(), "tok");
    bool znovu = false;
    p.server.nastavObsluhu([&](const ZaznamPozadavku &r) {
        if (r.cesta != "/hub/mistnosti/5/zpravy")
            return Odezva::json({{"ok", true}});
        const bool ceka = r.dotaz.queryItemValue("cekat") == "1";
        if (!znovu && !ceka)
            return Odezva::json(
                {{"ok", true}, {"zpravy", QJsonArray{zprava(7, "old a"), zprava(8, "old b")}}, {"dalsi_od", 8}});
        if (!znovu) {
            znovu = true;
            return Odezva::json({{"ok", true}, {"zpravy", QJsonArray{zprava(1, "new")}}, {"dalsi_od", 1}});
        }
        if (!ceka)
            return Odezva::json(
                {{"ok", true}, {"zpravy", QJsonArray{zprava(1, "new"), zprava(2, "newer")}}, {"dalsi_od", 2}});
        Odezva drz;
        drz.bezOdpovedi = true;
        return drz;
    });
    MistnostStav m;
    m.setMistnost(5);
    ASSERT_TRUE(pockejNa([&] { return ids(m.zpravy()) == QList<qint64>{1, 2}; })) << ids(m.zpravy()).size();
    EXPECT_EQ(m.dalsiOd(), 2);
    EXPECT_EQ(m.zpravy().at(1).text, "newer");
    // The next long-poll asks from the hub's cursor.
    ASSERT_TRUE(pockejNa([&] {
        const auto l = p.server.pozadavkyNa("/hub/mistnosti/5/zpravy");
        return l.constLast().dotaz.queryItemValue("cekat") == "1" && l.constLast().dotaz.queryItemValue("od") == "2";
    }));
    m.zastav();
}

TEST(ChatMistnost, PrazdnaDavkaBezPosunuNevytociSmycku)
{
    // A hub that answers every wait at once with the same batch: the loop keeps a shortest round.
    CisteProstredi p;
    Ja::zPameti(Predvolby::store(), "tok");
    p.server.nastavObsluhu([&](const ZaznamPozadavku &) {
        return Odezva::json({{"ok", true}, {"zpravy", QJsonArray{zprava(1, "a")}}, {"dalsi_od", 1}});
    });
    MistnostStav m;
    m.setMistnost(5);
    ASSERT_TRUE(pockejNa([&] { return m.pocet() == 1 && m.smyckaBezi(); }));
    p.server.vymaz();
    QTest::qWait(1000);
    m.zastav();
    // Without a shortest round this would be hundreds of requests in a second; a slower machine only asks less.
    int cteni = 0;
    for (const auto &r : p.server.pozadavkyNa("/hub/mistnosti/5/zpravy"))
        cteni += r.metoda == "GET";
    EXPECT_LE(cteni, 4);
}

TEST(ChatMistnost, OdeslanaZpravaNeniDvakrat)
{
    CisteProstredi p;
    Ja::zPameti(Predvolby::store(), "tok");
    bool odeslano = false;
    p.server.nastavObsluhu([&](const ZaznamPozadavku &r) {
        if (r.metoda == "POST" && r.cesta == "/hub/mistnosti/5/zpravy") {
            odeslano = true;
            return Odezva::json({{"ok", true}});
        }
        if (r.cesta == "/hub/mistnosti/5/zpravy") {
            QJsonArray l{zprava(1, "a")};
            if (odeslano)
                l.append(zprava(2, "ahoj")); // the sent message, in the long-poll and in the fetch after sending
            Odezva od = Odezva::json({{"ok", true}, {"zpravy", l}, {"dalsi_od", odeslano ? 2 : 1}});
            if (r.dotaz.queryItemValue("cekat") == "1" && !odeslano)
                od.zpozdeniMs = 300;
            return od;
        }
        return Odezva::json({{"ok", true}});
    });
    MistnostStav m;
    QSignalSpy hotovo(&m, &MistnostStav::odeslano);
    m.setMistnost(5);
    ASSERT_TRUE(pockejNa([&] { return m.pocet() == 1; }));
    m.posli("  ahoj  ");
    ASSERT_TRUE(pockejNa([&] { return m.pocet() == 2; }));
    QTest::qWait(300);
    EXPECT_EQ(ids(m.zpravy()), (QList<qint64>{1, 2}));
    EXPECT_EQ(hotovo.count(), 1);
    QJsonObject telo;
    for (const auto &r : p.server.pozadavkyNa("/hub/mistnosti/5/zpravy"))
        if (r.metoda == "POST")
            telo = r.json();
    EXPECT_EQ(telo, (QJsonObject{{"t", "tok"}, {"text", "ahoj"}}));
    m.posli("   "); // blank: nothing is sent
    m.zastav();
}

TEST(ChatMistnost, ZaniklaMistnostUkonciSmycku)
{
    CisteProstredi p;
    Ja::zPameti(Predvolby::store(), "tok");
    p.server.nastavObsluhu([](const ZaznamPozadavku &r) {
        if (r.dotaz.queryItemValue("cekat") == "1")
            return Odezva::json({{"ok", false}, {"kod", "mistnost_neni"}});
        return Odezva::json({{"ok", true}, {"zpravy", QJsonArray{}}});
    });
    MistnostStav m;
    m.setMistnost(5);
    ASSERT_TRUE(pockejNa([&] { return !m.chyba().isEmpty(); }));
    EXPECT_EQ(m.chyba(), S::t("mistnost_neni"));
    QTest::qWait(200);
    const auto pocet = p.server.pozadavky().size();
    QTest::qWait(300);
    EXPECT_EQ(p.server.pozadavky().size(), pocet); // no more polling
}

TEST(ChatMistnost, PrvniNacteniOdmitnuto)
{
    CisteProstredi p;
    Ja::zPameti(Predvolby::store(), "tok");
    p.server.nastavObsluhu([](const ZaznamPozadavku &) {
        return Odezva::json({{"ok", false}, {"kod", "mistnost_nejsi_clen"}});
    });
    MistnostStav m;
    m.setMistnost(9);
    ASSERT_TRUE(pockejNa([&] { return m.nacteno(); }));
    EXPECT_EQ(m.chyba(), S::t("mistnost_nejsi_clen"));
    QTest::qWait(100);
    EXPECT_EQ(p.server.pozadavkyNa("/hub/mistnosti/9/zpravy").size(), 1); // no loop after a refusal
}

TEST(ChatMistnost, PrilisVelkaMistnostJeChybaMistnosti)
{
    // A room whose reply passes the size limit (a message with tens of thousands of reactions) says so as the
    // room's error, not as a lost connection, whether on opening or in the loop, and the loop stops asking.
    const QByteArray obri = QJsonDocument(QJsonObject{{"ok", true},
                                                      {"zpravy", QJsonArray{zprava(1, QString(5 * 1024 * 1024, 'x'))}},
                                                      {"dalsi_od", 1}})
                                .toJson(QJsonDocument::Compact);
    for (const bool voSmycce : {false, true}) {
        SCOPED_TRACE(voSmycce ? "in the loop" : "on opening");
        CisteProstredi p;
        Ja::zPameti(Predvolby::store(), "tok");
        p.server.nastavObsluhu([&](const ZaznamPozadavku &r) {
            if (r.cesta == "/hub/mistnosti/5/precteno")
                return Odezva::json({{"ok", true}});
            if (voSmycce && r.dotaz.queryItemValue("cekat") != "1")
                return Odezva::json({{"ok", true}, {"zpravy", QJsonArray{zprava(1, "a")}}, {"dalsi_od", 1}});
            return Odezva::data(obri, "application/json");
        });
        MistnostStav m;
        m.setMistnost(5);
        ASSERT_TRUE(pockejNa([&] { return !m.chyba().isEmpty(); }, 10000));
        EXPECT_EQ(m.chyba(), S::t("mistnost_prilis_velka"));
        EXPECT_NE(m.chyba(), S::t("nedovolano_co"));
        const auto pocet = p.server.pozadavkyNa("/hub/mistnosti/5/zpravy").size();
        QTest::qWait(1500);
        EXPECT_EQ(p.server.pozadavkyNa("/hub/mistnosti/5/zpravy").size(), pocet); // not asked again
    }
}
