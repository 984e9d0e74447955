/*
 * Tests the hub's chat mostly through its HTTP routes, as two logged-in members who share a public
 * room and a private one. Messages are sent by post and read back by a cursor, dalsi_od, which the
 * next read passes as od; the same read can be held open until something changes. Because the
 * answer depends on who asks, the helpers take the reader's token. Some tests reach past the
 * routes into the hub's own objects to write quickly, to plant stored data or to move the hub's
 * clock. A second fixture starts the hub with demo data, and the language guess is tested with no
 * hub at all.
 */
#include "chat.h"
#include "mistnosti.h"
#include "pomocnik.h"
#include "sklad.h"

#include <QJsonArray>

namespace {

class ChatTest : public HubTest
{
protected:
    // Sets how long a quiet poll is held. The time bounds in the long-poll tests rest on these two
    // seconds, so change them together.
    void uprav(hub::Volby &v) override { v.drzetS = 2; }
    void SetUp() override
    {
        HubTest::SetUp();
        a_ = prihlas(QStringLiteral("anna@example.org"), QStringLiteral("Anna"));
        b_ = prihlas(QStringLiteral("bob@example.org"), QStringLiteral("Bob"));
        ca_ = cisloTokenu(a_);
        cb_ = cisloTokenu(b_);
        // The public room exists already and is found by its category; only the private one is
        // made here.
        namesti_ = mistnost(a_, QStringLiteral("namesti")).value(QStringLiteral("id")).toInteger();
        // Made directly in the hub, not over HTTP. Naming ca_ as the owner here is followed by an
        // explicit membership with the owner's role, and Bob is added with the default role, which
        // the member list reports as "clen".
        soukroma_ = hub_->mistnosti().zaloz({0,
                                             QStringLiteral("Parta"),
                                             QStringLiteral("soukroma"),
                                             QStringLiteral("cs"),
                                             QStringLiteral("🎯"),
                                             ca_,
                                             {},
                                             0});
        hub_->mistnosti().pridejClena(soukroma_, ca_, QStringLiteral("majitel"));
        hub_->mistnosti().pridejClena(soukroma_, cb_);
    }
    // Looks a room up in the list as this member sees it, by category or by id written as text.
    // toLongLong turns a word such as "namesti" into 0, so the id test doesn't match a room with a
    // real id then. An empty object means the room is not in his list.
    QJsonObject mistnost(const QString &t, const QString &kategorie)
    {
        for (const QJsonValue &v :
             k_->get(s(QStringLiteral("/hub/mistnosti"), t)).json.value(QStringLiteral("mistnosti")).toArray())
            if (v.toObject().value(QStringLiteral("kategorie")).toString() == kategorie ||
                v.toObject().value(QStringLiteral("id")).toInteger() == kategorie.toLongLong())
                return v.toObject();
        return {};
    }
    // Sends any kind of message; the token is added to a copy of the body. text() is the short
    // form for plain messages.
    Odp posli(const QString &t, qint64 m, QJsonObject telo)
    {
        telo.insert(QStringLiteral("t"), t);
        return k_->post(s(QStringLiteral("/hub/mistnosti/%1/zpravy").arg(m)), telo);
    }
    Odp text(const QString &t, qint64 m, const QString &text) { return posli(t, m, {{QStringLiteral("text"), text}}); }
    // Acts on one existing message; the "akce" field in the body chooses what is done, such as a
    // reaction, a pin or a vote.
    Odp akce(const QString &t, qint64 m, qint64 zprava, QJsonObject telo)
    {
        telo.insert(QStringLiteral("t"), t);
        return k_->post(s(QStringLiteral("/hub/mistnosti/%1/zpravy/%2").arg(m).arg(zprava)), telo);
    }
    // With od left at 0 this is a full load, which gives at most the newest hundred messages.
    Odp zpravy(const QString &t, qint64 m, qint64 od = 0)
    {
        return k_->get(s(QStringLiteral("/hub/mistnosti/%1/zpravy?od=%2").arg(m).arg(od), t));
    }
    // Reloads the room and picks one message as this reader gets it. Only the newest hundred are
    // searched, so an older message comes back as an empty object, just like a missing one.
    QJsonObject zprava(const QString &t, qint64 m, qint64 id)
    {
        for (const QJsonValue &v : zpravy(t, m).json.value(QStringLiteral("zpravy")).toArray())
            if (v.toObject().value(QStringLiteral("id")).toInteger() == id)
                return v.toObject();
        return {};
    }
    QString a_, b_, ca_, cb_;
    qint64 namesti_ = 0, soukroma_ = 0;
};

TEST_F(ChatTest, RoomListHasThePublicRoomsAndOwnRooms)
{
    const Odp o = k_->get(s(QStringLiteral("/hub/mistnosti"), a_));
    ASSERT_TRUE(o.ok());
    const QJsonArray m = o.json.value(QStringLiteral("mistnosti")).toArray();
    // The private room from SetUp and three others.
    ASSERT_EQ(m.size(), 4);
    EXPECT_EQ(o.json.value(QStringLiteral("pin_max")).toInt(), hub::Chat::PIN_MAX);
    EXPECT_TRUE(o.json.value(QStringLiteral("pripnute")).isArray());
    const QJsonObject n = mistnost(a_, QStringLiteral("namesti"));
    EXPECT_EQ(n.value(QStringLiteral("typ")).toString(), QStringLiteral("verejna"));
    EXPECT_FALSE(n.value(QStringLiteral("nazev")).toString().isEmpty());
    const QJsonObject p = mistnost(a_, QString::number(soukroma_));
    EXPECT_EQ(p.value(QStringLiteral("jsem_majitel")), QJsonValue(true));
    EXPECT_EQ(p.value(QStringLiteral("clenu")).toInt(), 2);
    EXPECT_EQ(mistnost(b_, QString::number(soukroma_)).value(QStringLiteral("jsem_majitel")), QJsonValue(false));
    const QString cizi = prihlas(QStringLiteral("c@example.org"));
    // The room exists, yet a member outside it doesn't find it in his list.
    EXPECT_TRUE(mistnost(cizi, QString::number(soukroma_)).isEmpty());
}

TEST_F(ChatTest, MessageReachesTheOtherMemberThroughTheLongPoll)
{
    // Taken before the poll opens, so that only what is written from now on can answer it.
    const qint64 kurzor = zpravy(b_, namesti_).json.value(QStringLiteral("dalsi_od")).toInteger();
    auto drzeny =
        k_->zacniGet(s(QStringLiteral("/hub/mistnosti/%1/zpravy?cekat=1&od=%2").arg(namesti_).arg(kurzor), b_));
    // Gives a wrong early answer time to arrive before the next line checks that the request is
    // still held.
    tocSmycku(300);
    EXPECT_FALSE(drzeny->hotovo());
    const Odp odeslano = text(a_, namesti_, QStringLiteral("  Ahoj, kdo hraje dnes večer?  "));
    ASSERT_TRUE(odeslano.ok()) << odeslano.telo.constData();
    const Odp o = drzeny->pockej(2000);
    ASSERT_TRUE(o.ok());
    // The limit lies under the two-second hold, so the answer was brought by the message and not
    // by the hold running out.
    EXPECT_LT(drzeny->trvaloMs(), 1500);
    const QJsonArray z = o.json.value(QStringLiteral("zpravy")).toArray();
    ASSERT_EQ(z.size(), 1);
    const QJsonObject m = z[0].toObject();
    EXPECT_EQ(m.value(QStringLiteral("id")).toInteger(), odeslano.json.value(QStringLiteral("id")).toInteger());
    // The spaces around the text were cut off on sending, while those inside it stay.
    EXPECT_EQ(m.value(QStringLiteral("text")).toString(), QStringLiteral("Ahoj, kdo hraje dnes večer?"));
    EXPECT_EQ(m.value(QStringLiteral("autor")).toObject().value(QStringLiteral("cislo")).toString(), ca_);
    EXPECT_EQ(m.value(QStringLiteral("autor")).toObject().value(QStringLiteral("jmeno")).toString(),
              QStringLiteral("Anna"));
    EXPECT_EQ(m.value(QStringLiteral("jazyk")).toString(), QStringLiteral("cs"));
    EXPECT_EQ(m.value(QStringLiteral("typ")).toString(), QStringLiteral("text"));
    EXPECT_GT(o.json.value(QStringLiteral("dalsi_od")).toInteger(), kurzor);
}

TEST_F(ChatTest, BlockedAuthorsMessagesReachTheBlockerHiddenOnly)
{
    // Cyril has blocked nobody. He shows that the hiding applies to Anna's view alone.
    const QString c = prihlas(QStringLiteral("cyril@example.org"), QStringLiteral("Cyril"));
    hub_->mistnosti().pridejClena(soukroma_, cisloTokenu(c));
    const qint64 stara = text(b_, soukroma_, QStringLiteral("stará zpráva od Boba")).json.value("id").toInteger();
    const qint64 anketa = posli(b_, soukroma_,
                                {{QStringLiteral("typ"), QStringLiteral("anketa")},
                                 {QStringLiteral("otazka"), QStringLiteral("Kdy?")},
                                 {QStringLiteral("moznosti"), QJsonArray{QStringLiteral("19"), QStringLiteral("20")}}})
                              .json.value("id")
                              .toInteger();
    const qint64 annina = text(a_, soukroma_, QStringLiteral("Annina zpráva")).json.value("id").toInteger();
    // A refused send has no id and reads as 0, so these checks stop the test before it looks for
    // messages that were never stored.
    ASSERT_GT(stara, 0);
    ASSERT_GT(anketa, 0);
    ASSERT_GT(annina, 0);

    // Anna's open room hears of the block: Bob's messages come again, hidden.
    const qint64 kurzor = zpravy(a_, soukroma_).json.value(QStringLiteral("dalsi_od")).toInteger();
    // Anna's poll starts behind all three messages, so what it brings can only come from the block
    // itself.
    auto drzeny =
        k_->zacniGet(s(QStringLiteral("/hub/mistnosti/%1/zpravy?cekat=1&od=%2").arg(soukroma_).arg(kurzor), a_));
    const auto blok = [&](const QString &akce) {
        return k_->post(s(QStringLiteral("/hub/pratele")),
                        {{QStringLiteral("t"), a_}, {QStringLiteral("koho"), cb_}, {QStringLiteral("akce"), akce}});
    };
    ASSERT_TRUE(blok(QStringLiteral("blok")).ok());
    const Odp zive = drzeny->pockej(3000);
    ASSERT_TRUE(zive.ok());
    QList<qint64> znovu;
    for (const QJsonValue &v : zive.json.value(QStringLiteral("zpravy")).toArray()) {
        znovu.append(v.toObject().value(QStringLiteral("id")).toInteger());
        EXPECT_EQ(v.toObject().value(QStringLiteral("skryta")), QJsonValue(true));
    }
    // Bob's two messages come again in their old order. Anna's own message, written after them, is
    // not sent again.
    EXPECT_EQ(znovu, (QList<qint64>{stara, anketa}));

    // Written while the block is in force, to cover messages that come after it as well as those
    // before it.
    const qint64 nova = text(b_, soukroma_, QStringLiteral("nová zpráva od Boba")).json.value("id").toInteger();
    ASSERT_GT(nova, 0);
    struct Pripad
    {
        QString ctenar;
        qint64 zprava;
        bool skryta;
    };
    // Each row is a reader, a message and whether he should get it hidden. Bob's rows show that a
    // block works one way: he still reads Anna's message in full.
    const QList<Pripad> pripady{
        {a_, stara, true}, {a_, anketa, true}, {a_, nova, true}, {a_, annina, false}, // the blocker
        {c, stara, false}, {c, nova, false},                                           // someone else
        {b_, nova, false}, {b_, annina, false},                                        // the blocked one himself
    };
    for (const Pripad &p : pripady) {
        const QJsonObject z = zprava(p.ctenar, soukroma_, p.zprava);
        const std::string kde = QStringLiteral("%1 %2").arg(p.ctenar.left(6)).arg(p.zprava).toStdString();
        // A hidden message still has its entry in the list, and the author's number stays in it;
        // only the content is missing.
        ASSERT_FALSE(z.isEmpty()) << kde;
        EXPECT_EQ(z.value(QStringLiteral("skryta")), QJsonValue(p.skryta)) << kde;
        EXPECT_FALSE(z.value(QStringLiteral("autor")).toObject().value(QStringLiteral("cislo")).toString().isEmpty())
            << kde;
        if (!p.skryta && p.zprava != anketa) {
            EXPECT_FALSE(z.value(QStringLiteral("text")).toString().isEmpty()) << kde;
        }
        if (p.skryta) { // none of the content goes out
            EXPECT_TRUE(z.value(QStringLiteral("text")).toString().isEmpty()) << kde;
            EXPECT_FALSE(z.contains(QStringLiteral("anketa"))) << kde;
        }
    }
    // The poll is there for Cyril, so its absence for Anna comes from the block and not from the
    // way polls are sent.
    EXPECT_TRUE(zprava(c, soukroma_, anketa).contains(QStringLiteral("anketa")));
    // The room list does not show Anna his last message either.
    EXPECT_EQ(mistnost(a_, QString::number(soukroma_)).value("posledni").toObject().value("text").toString(),
              QStringLiteral("Annina zpráva"));
    // For Cyril the last message is Bob's newest, where Anna's preview falls back to her own older
    // one.
    EXPECT_EQ(mistnost(c, QString::number(soukroma_)).value("posledni").toObject().value("text").toString(),
              QStringLiteral("nová zpráva od Boba"));

    // Unblocked, she reads him in full again.
    ASSERT_TRUE(blok(QStringLiteral("odblok")).ok());
    // This message was written during the block and now reads in full, so the stored text was
    // never changed: hiding is decided when the room is read.
    const QJsonObject po = zprava(a_, soukroma_, nova);
    EXPECT_EQ(po.value(QStringLiteral("skryta")), QJsonValue(false));
    EXPECT_EQ(po.value(QStringLiteral("text")).toString(), QStringLiteral("nová zpráva od Boba"));
}

TEST_F(ChatTest, QuietRoomAnswersEmptyAtTimeOut)
{
    // Puts a message in the room first, so the poll waits behind existing content.
    text(a_, namesti_, QStringLiteral("hi"));
    const qint64 kurzor = zpravy(b_, namesti_).json.value(QStringLiteral("dalsi_od")).toInteger();
    auto r = k_->zacniGet(s(QStringLiteral("/hub/mistnosti/%1/zpravy?cekat=1&od=%2").arg(namesti_).arg(kurzor), b_));
    // The client waits longer than the hub holds the request, so the empty answer comes from the
    // hub and not from the client giving up.
    const Odp o = r->pockej(5000);
    ASSERT_TRUE(o.ok());
    // A little under the two seconds of the hold, to leave room for timer inaccuracy.
    EXPECT_GE(r->trvaloMs(), 1800);
    EXPECT_TRUE(o.json.value(QStringLiteral("zpravy")).toArray().isEmpty());
    // The cursor stays where it was, so the next poll can go on from it without missing anything.
    EXPECT_EQ(o.json.value(QStringLiteral("dalsi_od")).toInteger(), kurzor);
}

TEST_F(ChatTest, UnreadCountsMentionsAndReading)
{
    text(a_, namesti_, QStringLiteral("first"));
    text(a_, namesti_, QStringLiteral("@Bob are you in?"));
    text(b_, namesti_, QStringLiteral("my own message does not count"));
    QJsonObject n = mistnost(b_, QStringLiteral("namesti"));
    // Three messages were written, but Bob's own one doesn't count, which leaves two; one of them
    // names him.
    EXPECT_EQ(n.value(QStringLiteral("neprectenych")).toInt(), 2);
    EXPECT_EQ(n.value(QStringLiteral("zminky")).toInt(), 1);
    // In the room list the author is a plain name. In the messages themselves it is an object with
    // a number and a name.
    EXPECT_EQ(n.value(QStringLiteral("posledni")).toObject().value(QStringLiteral("autor")).toString(),
              QStringLiteral("Bob"));
    EXPECT_GT(n.value(QStringLiteral("posledni")).toObject().value(QStringLiteral("cas")).toInteger(), 0);
    const QJsonArray vse = zpravy(b_, namesti_).json.value(QStringLiteral("zpravy")).toArray();
    // The list is oldest first, so this is the message "first".
    const qint64 prvni = vse[0].toObject().value(QStringLiteral("id")).toInteger();
    // Reading up to the first message leaves one of the two unread.
    ASSERT_TRUE(k_->post(s(QStringLiteral("/hub/mistnosti/%1/precteno").arg(namesti_)),
                         {{QStringLiteral("t"), b_}, {QStringLiteral("do_id"), prvni}})
                    .ok());
    n = mistnost(b_, QStringLiteral("namesti"));
    EXPECT_EQ(n.value(QStringLiteral("neprectenych")).toInt(), 1);
    // Without do_id the whole room counts as read, mentions included.
    ASSERT_TRUE(
        k_->post(s(QStringLiteral("/hub/mistnosti/%1/precteno").arg(namesti_)), {{QStringLiteral("t"), b_}}).ok());
    n = mistnost(b_, QStringLiteral("namesti"));
    EXPECT_EQ(n.value(QStringLiteral("neprectenych")).toInt(), 0);
    EXPECT_EQ(n.value(QStringLiteral("zminky")).toInt(), 0);
}

TEST_F(ChatTest, ReactionsToggleAndMoveTheCursor)
{
    const qint64 id = text(a_, namesti_, QStringLiteral("gg")).json.value(QStringLiteral("id")).toInteger();
    // Taken after the message was written, so that the two reactions are the only thing behind it.
    const qint64 kurzor = zpravy(b_, namesti_).json.value(QStringLiteral("dalsi_od")).toInteger();
    ASSERT_TRUE(
        akce(b_, namesti_, id,
             {{QStringLiteral("akce"), QStringLiteral("reakce")}, {QStringLiteral("emoji"), QStringLiteral("🔥")}})
            .ok());
    ASSERT_TRUE(
        akce(a_, namesti_, id,
             {{QStringLiteral("akce"), QStringLiteral("reakce")}, {QStringLiteral("emoji"), QStringLiteral("🔥")}})
            .ok());
    const Odp zmena = zpravy(b_, namesti_, kurzor); // the changed message comes after the cursor
    // Two changes to one message still bring it once, in its latest state.
    ASSERT_EQ(zmena.json.value(QStringLiteral("zpravy")).toArray().size(), 1);
    QJsonObject m = zmena.json.value(QStringLiteral("zpravy")).toArray()[0].toObject();
    EXPECT_EQ(m.value(QStringLiteral("reakce")).toObject().value(QStringLiteral("🔥")).toInt(), 2);
    EXPECT_EQ(m.value(QStringLiteral("moje_reakce")).toArray(), QJsonArray{QStringLiteral("🔥")});
    // The same emoji from the same member takes his reaction back: the count goes from 2 to 1, and
    // Bob's own list is empty.
    ASSERT_TRUE(
        akce(b_, namesti_, id,
             {{QStringLiteral("akce"), QStringLiteral("reakce")}, {QStringLiteral("emoji"), QStringLiteral("🔥")}})
            .ok());
    m = zprava(b_, namesti_, id);
    EXPECT_EQ(m.value(QStringLiteral("reakce")).toObject().value(QStringLiteral("🔥")).toInt(), 1);
    EXPECT_TRUE(m.value(QStringLiteral("moje_reakce")).toArray().isEmpty());
}

TEST_F(ChatTest, DeletePinAndReportFollowRoomRules)
{
    const qint64 verejna = text(b_, namesti_, QStringLiteral("hello")).json.value(QStringLiteral("id")).toInteger();
    // In a public room even the author can't delete his message, though anyone may report it, as
    // Anna does next.
    EXPECT_EQ(akce(b_, namesti_, verejna, {{QStringLiteral("akce"), QStringLiteral("smazat")}}).kod(),
              QStringLiteral("mistnost_verejna"));
    EXPECT_TRUE(
        akce(a_, namesti_, verejna,
             {{QStringLiteral("akce"), QStringLiteral("nahlasit")}, {QStringLiteral("duvod"), QStringLiteral("spam")}})
            .ok());

    const qint64 odBoba =
        text(b_, soukroma_, QStringLiteral("Bobova zpráva")).json.value(QStringLiteral("id")).toInteger();
    const qint64 odAnny =
        text(a_, soukroma_, QStringLiteral("Annina zpráva")).json.value(QStringLiteral("id")).toInteger();
    // Bob is a member but not the owner, so he can't pin, whoever wrote the message.
    EXPECT_EQ(akce(b_, soukroma_, odAnny, {{QStringLiteral("akce"), QStringLiteral("pripnout")}}).kod(),
              QStringLiteral("mistnost_jen_majitel"));
    ASSERT_TRUE(
        akce(a_, soukroma_, odBoba, {{QStringLiteral("akce"), QStringLiteral("pripnout")}}).ok()); // the owner may
    EXPECT_EQ(zprava(b_, soukroma_, odBoba).value(QStringLiteral("pripnuta")), QJsonValue(true));
    ASSERT_TRUE(
        akce(b_, soukroma_, odBoba, {{QStringLiteral("akce"), QStringLiteral("smazat")}}).ok()); // the author may
    // A deleted message stays in the list as a marked entry without text, and it loses the pin it
    // was given above. An open client can so replace what it shows.
    const QJsonObject smazana = zprava(a_, soukroma_, odBoba);
    EXPECT_EQ(smazana.value(QStringLiteral("smazana")), QJsonValue(true));
    EXPECT_TRUE(smazana.value(QStringLiteral("text")).toString().isEmpty());
    EXPECT_EQ(smazana.value(QStringLiteral("pripnuta")), QJsonValue(false));
    EXPECT_EQ(akce(a_, soukroma_, 99999, {{QStringLiteral("akce"), QStringLiteral("smazat")}}).kod(),
              QStringLiteral("zprava_neni"));
    // The message exists and Anna owns the room, so the refusal can only come from the unknown
    // action.
    EXPECT_EQ(akce(a_, soukroma_, odAnny, {{QStringLiteral("akce"), QStringLiteral("tancovat")}}).kod(),
              QStringLiteral("akce_neznama"));
}

TEST_F(ChatTest, PollsAndChallengesInPrivateRooms)
{
    const QJsonObject anketa{{QStringLiteral("typ"), QStringLiteral("anketa")},
                             {QStringLiteral("otazka"), QStringLiteral("Kdy?")},
                             {QStringLiteral("moznosti"), QJsonArray{QStringLiteral("v 8"), QStringLiteral("v 9")}}};
    // The same poll goes through in the private room below, so it is the room that is refused and
    // not the body.
    EXPECT_EQ(posli(a_, namesti_, anketa).kod(), QStringLiteral("mistnost_verejna"));
    const qint64 id = posli(a_, soukroma_, anketa).json.value(QStringLiteral("id")).toInteger();
    ASSERT_GT(id, 0);
    // Options count from zero. With two of them 1 is the last valid choice, and 2 is refused just
    // below.
    ASSERT_TRUE(
        akce(b_, soukroma_, id, {{QStringLiteral("akce"), QStringLiteral("hlas")}, {QStringLiteral("moznost"), 1}})
            .ok());
    EXPECT_FALSE(
        akce(b_, soukroma_, id, {{QStringLiteral("akce"), QStringLiteral("hlas")}, {QStringLiteral("moznost"), 2}})
            .ok());
    // The room list's preview names the poll by its kind and question.
    const QJsonObject posledni = mistnost(b_, QString::number(soukroma_)).value(QStringLiteral("posledni")).toObject();
    EXPECT_EQ(posledni.value(QStringLiteral("typ")).toString(), QStringLiteral("anketa"));
    EXPECT_EQ(posledni.value(QStringLiteral("text")).toString(), QStringLiteral("Kdy?"));
    const QJsonObject a = zprava(b_, soukroma_, id).value(QStringLiteral("anketa")).toObject();
    EXPECT_EQ(a.value(QStringLiteral("moznosti")).toArray().size(), 2);
    // Votes are keyed by the option's index written as text, here "1", and the refused vote left
    // no trace in them.
    EXPECT_EQ(a.value(QStringLiteral("hlasy")).toObject().value(QStringLiteral("1")).toInt(), 1);
    EXPECT_EQ(a.value(QStringLiteral("muj_hlas")).toInt(), 1);
    // Anna hasn't voted, so the field is missing altogether. A client has to test for it, since
    // reading it as a number would give 0, a valid option.
    EXPECT_FALSE(
        zprava(a_, soukroma_, id).value(QStringLiteral("anketa")).toObject().contains(QStringLiteral("muj_hlas")));

    const qint64 v = posli(a_, soukroma_,
                           {{QStringLiteral("typ"), QStringLiteral("vyzva")},
                            {QStringLiteral("rezim"), QStringLiteral("scrim")},
                            {QStringLiteral("kdy"), 1900000000},
                            {QStringLiteral("kapacita"), 2}})
                         .json.value(QStringLiteral("id"))
                         .toInteger();
    ASSERT_GT(v, 0);
    // The sender signs up like anyone else and takes one of the two places, so Bob's sign-up fills
    // the challenge.
    ASSERT_TRUE(akce(a_, soukroma_, v, {{QStringLiteral("akce"), QStringLiteral("prihlasit")}}).ok());
    ASSERT_TRUE(akce(b_, soukroma_, v, {{QStringLiteral("akce"), QStringLiteral("prihlasit")}}).ok());
    EXPECT_EQ(
        zprava(a_, soukroma_, v).value(QStringLiteral("vyzva")).toObject().value(QStringLiteral("stav")).toString(),
        QStringLiteral("plna"));
    // Signing off removes only Bob; Anna's number stays in the list.
    ASSERT_TRUE(akce(b_, soukroma_, v, {{QStringLiteral("akce"), QStringLiteral("odhlasit")}}).ok());
    EXPECT_EQ(zprava(a_, soukroma_, v)
                  .value(QStringLiteral("vyzva"))
                  .toObject()
                  .value(QStringLiteral("prihlaseni"))
                  .toArray(),
              QJsonArray{ca_});
}

TEST_F(ChatTest, OlderHistoryComesInPagesBeforeAMessage)
{
    QList<qint64> ids;
    // Written through the chat object, because over the route the limit on fast sending would stop
    // the sixth message. Even numbers are Bob's and odd ones Anna's.
    for (int i = 0; i < 130; ++i)
        ids << hub_->chat().napis(soukroma_, i % 2 ? ca_ : cb_, QStringLiteral("m%1").arg(i));
    const auto idsZ = [](const Odp &o) {
        QList<qint64> v;
        for (const QJsonValue &z : o.json.value(QStringLiteral("zpravy")).toArray())
            v << z.toObject().value(QStringLiteral("id")).toInteger();
        return v;
    };
    // 130 messages less the newest hundred leave the first thirty out, so the load begins at index
    // 30.
    const QList<qint64> nejnovejsi = idsZ(zpravy(a_, soukroma_));
    ASSERT_EQ(nejnovejsi, ids.mid(30)); // a full load: the newest hundred
    // Asks for messages older than the given id; that message itself is not in the page.
    const auto starsi = [&](qint64 pred) {
        return k_->get(s(QStringLiteral("/hub/mistnosti/%1/zpravy?pred=%2").arg(soukroma_).arg(pred), a_));
    };
    // Index 30 is the oldest message of the full load, so this is the step a client makes when it
    // scrolls up. The thirty before it fit in one page, and "starsi" says that nothing older is
    // left.
    const Odp stranka = starsi(ids.at(30));
    ASSERT_TRUE(stranka.ok());
    EXPECT_EQ(idsZ(stranka), ids.mid(0, 30)); // oldest first, all that is left
    EXPECT_EQ(stranka.json.value(QStringLiteral("starsi")), QJsonValue(false));
    // Before index 120 there are 120 messages. The page takes the hundred nearest to it, 20 to
    // 119, so twenty more remain and "starsi" is true.
    const Odp uprostred = starsi(ids.at(120));
    EXPECT_EQ(idsZ(uprostred), ids.mid(20, 100));
    EXPECT_EQ(uprostred.json.value(QStringLiteral("starsi")), QJsonValue(true));
    // Nothing comes before the first message, and the page is simply empty.
    EXPECT_TRUE(idsZ(starsi(ids.at(0))).isEmpty());
    // Someone outside the room gets nothing of it.
    const QString cizi = prihlas(QStringLiteral("c@example.org"));
    EXPECT_FALSE(k_->get(s(QStringLiteral("/hub/mistnosti/%1/zpravy?pred=%2").arg(soukroma_).arg(ids.at(50)), cizi)).ok());
}

TEST_F(ChatTest, SendingRules)
{
    EXPECT_EQ(text(a_, namesti_, QStringLiteral("   ")).kod(), QStringLiteral("mistnost_prazdna"));
    // A gif needs its media_url; the next send, which has one, goes through.
    EXPECT_EQ(posli(a_, namesti_, {{QStringLiteral("typ"), QStringLiteral("gif")}}).kod(),
              QStringLiteral("akce_neznama"));
    EXPECT_TRUE(posli(a_, namesti_,
                      {{QStringLiteral("typ"), QStringLiteral("gif")},
                       {QStringLiteral("media_url"), QStringLiteral("http://x/y.gif")},
                       {QStringLiteral("sirka"), 220}})
                    .ok());
    // A text that is too long is cut to the limit, not refused, so the send still returns an id.
    const qint64 dlouha =
        text(a_, soukroma_, QString(900, QLatin1Char('x'))).json.value(QStringLiteral("id")).toInteger();
    EXPECT_EQ(zprava(a_, soukroma_, dlouha).value(QStringLiteral("text")).toString().size(), hub::Chat::DELKA);
    const qint64 odpoved =
        posli(a_, soukroma_, {{QStringLiteral("text"), QStringLiteral("re")}, {QStringLiteral("odpoved_na"), dlouha}})
            .json.value(QStringLiteral("id"))
            .toInteger();
    EXPECT_EQ(zprava(a_, soukroma_, odpoved).value(QStringLiteral("odpoved_na")).toInteger(), dlouha);
    for (int i = 0; i < 2; ++i) // with the three above: five within ten seconds are enough
        ASSERT_TRUE(text(a_, soukroma_, QStringLiteral("spam %1").arg(i)).ok());
    // The gif in the public room, the long text, the reply and two more make five, so this sixth
    // one is refused. The limit therefore counts a member's messages over all rooms, and the two
    // refused sends at the start didn't use it up.
    EXPECT_EQ(text(a_, soukroma_, QStringLiteral("too much")).kod(), QStringLiteral("mistnost_pomalu"));
    // Moves the hub's clock past the ten-second window without really waiting.
    hub_->hodiny().posun(11000);
    EXPECT_TRUE(text(a_, soukroma_, QStringLiteral("calm again")).ok());
}

TEST_F(ChatTest, MediaJenHttpACelaCisla)
{
    const QJsonObject gif{{"typ", "gif"}, {"media_url", "https://gif.example/a.gif"}};
    // Lays extra fields over a valid gif; a key that is already there is replaced. The name hides
    // the fixture's path helper s() inside this test, so requests here go through posli.
    auto s = [&](QJsonObject navic) {
        QJsonObject o = gif;
        for (auto i = navic.begin(); i != navic.end(); ++i)
            o.insert(i.key(), i.value());
        return o;
    };
    struct Pripad
    {
        const char *nazev;
        QJsonObject telo;
        bool ok;
    };
    // Each bad row differs from the valid gif in one field, so a refusal points at that field. The
    // addresses cover other schemes, a missing host and a relative path; the sizes cover text, a
    // fraction, a negative, a huge number and an object.
    const QList<Pripad> pripady = {
        {"vse v poradku", s({{"nahled_url", "http://gif.example/a.png"}, {"sirka", 220}, {"vyska", 124}}), true},
        {"javascript", s({{"media_url", "javascript:alert(1)"}}), false},
        {"soubor", s({{"media_url", "file:///etc/passwd"}}), false},
        {"bez hostitele", s({{"media_url", "https:///a.gif"}}), false},
        {"relativni", s({{"media_url", "/a.gif"}}), false},
        {"nahled data", s({{"nahled_url", "data:image/png;base64,AAAA"}}), false},
        {"nahled cislem", s({{"nahled_url", 5}}), false},
        {"sirka textem", s({{"sirka", "220"}}), false},
        {"vyska zlomkem", s({{"vyska", 12.5}}), false},
        {"zaporna sirka", s({{"sirka", -1}}), false},
        {"obri vyska", s({{"vyska", 1e12}}), false},
        {"sirka objektem", s({{"sirka", QJsonObject{}}}), false},
    };
    // The trace prints the row's name with a failure, since all rows share the same checks.
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        hub_->hodiny().posun(11000); // no flood limit between the cases
        const Odp o = posli(a_, soukroma_, c.telo);
        EXPECT_EQ(o.ok(), c.ok) << o.telo.constData();
        if (!c.ok) {
            EXPECT_EQ(o.kod(), QStringLiteral("akce_neznama"));
        }
    }
    // A message stored with such values earlier goes out without them.
    const qint64 id = posli(a_, soukroma_, gif).json.value(QStringLiteral("id")).toInteger();
    // Writes straight to the stored row, because the send route would refuse these values.
    hub_->sklad().dotaz(
        QStringLiteral("UPDATE zpravy SET extra = ? WHERE id = ?"),
        {R"({"media_url":"https://gif.example/a.gif","nahled_url":"javascript:x","sirka":"wide","vyska":90})", id});
    const QJsonObject z = zprava(b_, soukroma_, id);
    EXPECT_EQ(z.value(QStringLiteral("media_url")).toString(), QStringLiteral("https://gif.example/a.gif"));
    // Bad fields are dropped one by one: the preview address and the width are gone, while the
    // valid address and the height of 90 still go out.
    EXPECT_FALSE(z.contains(QStringLiteral("nahled_url")));
    EXPECT_FALSE(z.contains(QStringLiteral("sirka")));
    EXPECT_EQ(z.value(QStringLiteral("vyska")).toInt(), 90);
}

TEST_F(ChatTest, StrangersUnknownRoomsAndTranslation)
{
    const QString cizi = prihlas(QStringLiteral("c@example.org"));
    // A room he is not in and a room that doesn't exist give different codes, for reading as for
    // writing.
    EXPECT_EQ(zpravy(cizi, soukroma_).kod(), QStringLiteral("mistnost_nejsi_clen"));
    EXPECT_EQ(text(cizi, soukroma_, QStringLiteral("hi")).kod(), QStringLiteral("mistnost_nejsi_clen"));
    EXPECT_EQ(zpravy(a_, 4242).kod(), QStringLiteral("mistnost_neni"));
    // A public room takes messages from someone who was never added to it.
    EXPECT_TRUE(text(cizi, namesti_, QStringLiteral("public rooms are open")).ok());
    const qint64 id = text(a_, namesti_, QStringLiteral("Dobrý večer")).json.value(QStringLiteral("id")).toInteger();
    // The hub under test has no translation to offer, so a valid request ends with its own error
    // code and not with an empty text.
    const Odp p = k_->post(
        s(QStringLiteral("/hub/mistnosti/%1/preklad").arg(namesti_)),
        {{QStringLiteral("t"), b_}, {QStringLiteral("zprava_id"), id}, {QStringLiteral("do"), QStringLiteral("en")}});
    EXPECT_FALSE(p.ok());
    EXPECT_EQ(p.kod(), QStringLiteral("preklad_nedostupny"));
    // An unknown message gets zprava_neni even though translation is unavailable, so the message
    // is looked up first.
    EXPECT_EQ(k_->post(s(QStringLiteral("/hub/mistnosti/%1/preklad").arg(namesti_)),
                       {{QStringLiteral("t"), b_},
                        {QStringLiteral("zprava_id"), 9999},
                        {QStringLiteral("do"), QStringLiteral("en")}})
                  .kod(),
              QStringLiteral("zprava_neni"));
}

TEST_F(ChatTest, MembersWithRolesAndPresence)
{
    // Only Anna reports her presence. Bob stays offline below although he is the one asking, so
    // reading the list doesn't count as a sign of life.
    ASSERT_TRUE(k_->post(s(QStringLiteral("/hub/pritomnost")),
                         {{QStringLiteral("t"), a_}, {QStringLiteral("stav"), QStringLiteral("hraje")}})
                    .ok());
    const Odp o = k_->get(s(QStringLiteral("/hub/mistnosti/%1/clenove").arg(soukroma_), b_));
    ASSERT_TRUE(o.ok());
    const QJsonArray c = o.json.value(QStringLiteral("clenove")).toArray();
    ASSERT_EQ(c.size(), 2);
    for (const QJsonValue &v : c) {
        const bool anna = v.toObject().value(QStringLiteral("cislo")).toString() == ca_;
        EXPECT_EQ(v.toObject().value(QStringLiteral("role")).toString(),
                  anna ? QStringLiteral("majitel") : QStringLiteral("clen"));
        EXPECT_EQ(v.toObject().value(QStringLiteral("stav")).toString(),
                  anna ? QStringLiteral("hraje") : QStringLiteral("offline"));
    }
    // The presence expires by the hub's clock, so moving it 200 seconds is enough and Anna needn't
    // sign off.
    hub_->hodiny().posun(200 * 1000); // the heartbeat went stale
    for (const QJsonValue &v : k_->get(s(QStringLiteral("/hub/mistnosti/%1/clenove").arg(soukroma_), b_))
                                   .json.value(QStringLiteral("clenove"))
                                   .toArray())
        EXPECT_EQ(v.toObject().value(QStringLiteral("stav")).toString(), QStringLiteral("offline"));
    // This list is read without a token, and it drops stale members just as the room does.
    const QJsonArray online = k_->get(QStringLiteral("/api/online.php")).json.value(QStringLiteral("lidi")).toArray();
    EXPECT_TRUE(online.isEmpty());
}

TEST_F(ChatTest, OnlineListShowsHeartbeats)
{
    ASSERT_TRUE(k_->post(s(QStringLiteral("/hub/pritomnost")),
                         {{QStringLiteral("t"), a_}, {QStringLiteral("stav"), QStringLiteral("hraje")}})
                    .ok());
    // An unknown state is accepted and not refused; the member still shows as online, under the
    // default place "kancelar".
    ASSERT_TRUE(k_->post(s(QStringLiteral("/hub/pritomnost")),
                         {{QStringLiteral("t"), b_}, {QStringLiteral("stav"), QStringLiteral("nesmysl")}})
                    .ok());
    const Odp o = k_->get(QStringLiteral("/api/online.php"));
    EXPECT_EQ(o.json.value(QStringLiteral("pocet")).toInt(), 2);
    QStringList kde;
    // Joins name and place into one string for each person, so a mix-up between the two members
    // would show.
    for (const QJsonValue &v : o.json.value(QStringLiteral("lidi")).toArray())
        kde.append(v.toObject().value(QStringLiteral("jmeno")).toString() + QLatin1Char(':') +
                   v.toObject().value(QStringLiteral("kde")).toString());
    // Sorted because the test doesn't depend on the order in which the hub lists people.
    kde.sort();
    EXPECT_EQ(kde, (QStringList{QStringLiteral("Anna:scrim"), QStringLiteral("Bob:kancelar")}));
}

// Runs the hub with its demo data. It has no SetUp of its own, so the rooms and messages in the
// test come from the seed alone.
class DemoChatTest : public HubTest
{
    void uprav(hub::Volby &v) override { v.seed = QStringLiteral("demo"); }
};

TEST_F(DemoChatTest, DemoCommunityHasRoomsWithHistory)
{
    // The account comes from the demo data, so its token is issued directly, without a login.
    const QString t = hub_->ucty().vydejToken(QStringLiteral("KV-1001"));
    QJsonObject klan, namesti;
    // Picks both rooms from one list. If either were missing, its object would stay empty and the
    // checks below would fail.
    for (const QJsonValue &v :
         k_->get(s(QStringLiteral("/hub/mistnosti"), t)).json.value(QStringLiteral("mistnosti")).toArray()) {
        if (v.toObject().value(QStringLiteral("typ")).toString() == QLatin1String("klan"))
            klan = v.toObject();
        if (v.toObject().value(QStringLiteral("kategorie")).toString() == QLatin1String("namesti"))
            namesti = v.toObject();
    }
    EXPECT_EQ(klan.value(QStringLiteral("jsem_majitel")), QJsonValue(true));
    EXPECT_EQ(klan.value(QStringLiteral("clenu")).toInt(), 4);
    const QJsonArray z =
        k_->get(s(QStringLiteral("/hub/mistnosti/%1/zpravy?od=0").arg(namesti.value(QStringLiteral("id")).toInteger()),
                  t))
            .json.value(QStringLiteral("zpravy"))
            .toArray();
    // Also guards the fixed indexes below, up to z[3].
    ASSERT_GE(z.size(), 5);
    // The seeded history lies in the past: its first message is more than an hour older than the
    // hub's present time.
    EXPECT_LT(z[0].toObject().value(QStringLiteral("cas")).toInteger(), hub_->hodiny().s() - 3600);
    // The ids rise with the order of the list, which paging and cursors depend on.
    EXPECT_LT(z[0].toObject().value(QStringLiteral("id")).toInteger(),
              z[1].toObject().value(QStringLiteral("id")).toInteger());
    EXPECT_EQ(z[3].toObject().value(QStringLiteral("emoji_kv")).toArray(), QJsonArray{QStringLiteral(":kv_gold:")});
}

// Calls the static function directly, so it needs neither a hub nor a fixture.
TEST(JazykTextu, GuessesFromLetters)
{
    // Letters typical of one language decide. Plain Latin text without them counts as English, and
    // text with no letters at all gives an empty code, not a guess.
    const QPair<const char *, const char *> pripady[] = {
        {"Dobrý večer", "cs"}, {"Cześć wszystkim", "pl"}, {"Привіт", "uk"},    {"Schöne Grüße", "de"},
        {"¿Qué tal?", "es"},   {"Ça va très bien", "fr"}, {"good game", "en"}, {"123 !!", ""}};
    for (const auto &[text, jazyk] : pripady)
        EXPECT_EQ(hub::Chat::jazykTextu(QString::fromUtf8(text)), QLatin1String(jazyk)) << text;
}

} // namespace
