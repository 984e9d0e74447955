/*
 * Drives the hub's matchmaking over its HTTP API with one real member, while simulated members
 * fill the queue and the lobby. The usual path is to post to the queue, wait on the event poll for
 * the full lobby, store its id in lobby_, and then follow the lobby poll while hraj answers each
 * phase. lobby_ has to be set before sleduj or akce is used, because both build their paths from
 * it. The kinds of events seen and the last lobby state stay in the fixture, where the tests check
 * them afterwards.
 */
#include "fronta.h"
#include "pomocnik.h"

#include <QElapsedTimer>
#include <QJsonArray>

namespace {

// A real member walks a whole match with simulated members at a fast pace.
class BotiTest : public HubTest
{
protected:
    // pozde_ is read here, so a derived fixture has to set it before the options are taken, which
    // means in its constructor.
    void uprav(hub::Volby &v) override
    {
        v.boti = true;
        v.tempo = 20;
        v.drzetS = 2;
        v.botiPozde = pozde_;
    }
    void SetUp() override
    {
        HubTest::SetUp();
        t_ = prihlas(QStringLiteral("ja@example.org"), QStringLiteral("Ja"));
        cislo_ = cisloTokenu(t_);
    }
    // Waits on the event long-poll for an event of this kind; returns its data.
    QJsonObject pockejNaUdalost(const QString &druh, int ms = 15000)
    {
        // The deadline is tested only between polls. One poll may wait up to 5000 ms, so the whole
        // wait can run past `ms` by about that much.
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            auto r = k_->zacniGet(s(QStringLiteral("/hub/udalosti?cekat=1&od=%1").arg(od_), t_));
            const Odp o = r->pockej(5000);
            // An answer without dalsi_od reads as 0. qMax then keeps the old cursor, so a failed
            // poll can't replay events already seen.
            od_ = qMax(od_, o.json.value(QStringLiteral("dalsi_od")).toInteger());
            for (const QJsonValue &u : o.json.value(QStringLiteral("udalosti")).toArray()) {
                // Kinds are noted before the match is tested, so druhy_ also holds what was passed
                // over on the way to the wanted event.
                druhy_.append(u.toObject().value(QStringLiteral("druh")).toString());
                if (druhy_.last() == druh)
                    return u.toObject().value(QStringLiteral("data")).toObject();
            }
        }
        // On time-out the caller gets an empty object. A lobby id read from it is 0, which the
        // late-bot test catches with ASSERT_GT.
        return {};
    }
    // The body is taken by value, so adding the token doesn't touch the caller's object.
    Odp akce(const QString &druh, QJsonObject telo = {})
    {
        telo.insert(QStringLiteral("t"), t_);
        return k_->post(s(QStringLiteral("/hub/lobby/%1/%2").arg(lobby_).arg(druh)), telo);
    }
    // Finds the member's own entry by cislo_. If there is none, the empty object makes its flags
    // read as false and its strings as empty, so hraj treats the step as not yet done.
    QJsonObject ja(const QJsonObject &l)
    {
        for (const QJsonValue &h : l.value(QStringLiteral("hraci")).toArray())
            if (h.toObject().value(QStringLiteral("cislo")).toString() == cislo_)
                return h.toObject();
        return {};
    }
    // Plays whatever the phase asks of the member.
    void hraj(const QJsonObject &l)
    {
        const QString stav = l.value(QStringLiteral("stav")).toString();
        const QJsonObject j = ja(l);
        // sleduj calls this for each answer, and a phase can come several times while others act.
        // The member's own flag in the condition keeps a step from being sent twice.
        if (stav == QLatin1String("pripraven") && !j.value(QStringLiteral("pripraven")).toBool()) {
            akce(QStringLiteral("pripraven"));
        } else if (stav == QLatin1String("hlasovani") && !j.value(QStringLiteral("hlasoval")).toBool()) {
            akce(QStringLiteral("hlas"), {{QStringLiteral("volba"), QStringLiteral("kapitani")}});
        } else if (stav == QLatin1String("draft")) {
            // The member picks only when his own captain mark equals the side on the move, and
            // then takes the first free player.
            const QJsonObject d = l.value(QStringLiteral("draft")).toObject();
            const QJsonArray volni = d.value(QStringLiteral("na_vyber")).toArray();
            if (j.value(QStringLiteral("kapitan")).toString() == d.value(QStringLiteral("na_tahu")).toString() &&
                !volni.isEmpty())
                akce(QStringLiteral("vyber"),
                     {{QStringLiteral("hrac"), volni[0].toObject().value(QStringLiteral("cislo"))}});
        } else if (stav == QLatin1String("sami") && j.value(QStringLiteral("tym")).toString().isEmpty()) {
            // Side a is tried first. Only the code for a full team leads to side b; another
            // refusal is left alone, and a later answer can try again.
            if (akce(QStringLiteral("strana"), {{QStringLiteral("tym"), QStringLiteral("a")}}).kod() ==
                QLatin1String("lobby_tym_plny"))
                akce(QStringLiteral("strana"), {{QStringLiteral("tym"), QStringLiteral("b")}});
        } else if (stav == QLatin1String("mapa") && l.value(QStringLiteral("mapa")).toString().isEmpty()) {
            // The member's vote is marked on the map entries, not on his player entry, so all of
            // them are scanned before voting.
            bool hlasoval = false;
            for (const QJsonValue &m : l.value(QStringLiteral("mapy")).toArray())
                hlasoval |= m.toObject().value(QStringLiteral("moje")).toBool();
            if (!hlasoval)
                akce(QStringLiteral("mapa"), {{QStringLiteral("mapa"), QStringLiteral("storm_pool")}});
        } else if (stav == QLatin1String("pin") && !j.value(QStringLiteral("potvrdil")).toBool()) {
            akce(QStringLiteral("potvrdit"));
        } else if (stav == QLatin1String("vysledek_navrh") &&
                   l.value(QStringLiteral("vysledek")).toObject().value(QStringLiteral("navrh_kdo")).toString() !=
                       cislo_) {
            akce(QStringLiteral("vysledek_potvrdit"));
        }
    }
    // Follows the lobby by its long-poll until `konec` or the time runs out; returns the phases seen.
    QStringList sleduj(const QString &konec, int ms = 40000)
    {
        QStringList videne;
        QString otisk;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            // The fingerprint of the last answer goes back as znam, telling the poll which state
            // this client already has. The first request sends it empty.
            const Odp o = k_->get(s(QStringLiteral("/hub/lobby/%1?cekat=1&znam=%2").arg(lobby_).arg(otisk), t_));
            if (!o.ok())
                break;
            // Stored before the stop test, so posledni_ holds the final phase when the loop ends.
            posledni_ = o.json;
            otisk = o.json.value(QStringLiteral("otisk")).toString();
            const QString stav = o.json.value(QStringLiteral("stav")).toString();
            // Repeats in a row collapse: pin, pin, zapas is kept as pin, zapas. A phase that comes
            // back later is added again.
            if (videne.isEmpty() || videne.last() != stav)
                videne.append(stav);
            // Stops before hraj, so the member does nothing in the phase the test wanted to reach.
            if (stav == konec)
                break;
            hraj(o.json);
        }
        return videne;
    }
    double pozde_ = 0;
    QString t_, cislo_;
    // od_ lives across calls, so a second wait goes on where the first one ended.
    qint64 od_ = 0, lobby_ = 0;
    QStringList druhy_;
    QJsonObject posledni_;
};

class BotiPozdeTest : public BotiTest
{
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so uprav already sees 1.
    BotiPozdeTest() { pozde_ = 1; }
};

// Checks that the expected phases occur in this order, with others allowed between them. For seen
// a, x, b and expected a, b the index goes 1, 1, 2 and the result is true; for seen b, a it stops
// at 1 and the result is false.
bool poradi(const QStringList &videne, const QStringList &ocekavane)
{
    int i = 0;
    for (const QString &s : videne)
        if (i < ocekavane.size() && s == ocekavane[i])
            ++i;
    return i == ocekavane.size();
}

TEST_F(BotiTest, BotsFillTheQueueAndPlayAWholeMatch)
{
    ASSERT_TRUE(k_->post(s(QStringLiteral("/hub/fronta")),
                         {{QStringLiteral("t"), t_},
                          {QStringLiteral("mod"), 5},
                          {QStringLiteral("rezim"), QStringLiteral("ranked_solo")}})
                    .ok());
    const QJsonObject plna = pockejNaUdalost(QStringLiteral("lobby_plna"));
    ASSERT_EQ(plna.value(QStringLiteral("pripraven")), QJsonValue(true)) << druhy_.join(',').toStdString();
    lobby_ = plna.value(QStringLiteral("lobby")).toInteger();
    const QStringList videne = sleduj(QStringLiteral("vysledek"));
    EXPECT_TRUE(
        poradi(videne,
               {QStringLiteral("pripraven"), QStringLiteral("hlasovani"), QStringLiteral("mapa"), QStringLiteral("pin"),
                QStringLiteral("zapas"), QStringLiteral("vysledek_navrh"), QStringLiteral("vysledek")}))
        << videne.join(',').toStdString();
    const QJsonObject v = posledni_.value(QStringLiteral("vysledek")).toObject();
    EXPECT_NE(v.value(QStringLiteral("navrh_kdo")).toString(), cislo_); // a simulated member recorded it
    EXPECT_EQ(v.value(QStringLiteral("skore_a")).toInt() == 13 || v.value(QStringLiteral("skore_b")).toInt() == 13,
              true);
    // Ten players less the member himself leave nine to rate.
    EXPECT_EQ(posledni_.value(QStringLiteral("k_ohodnoceni")).toArray().size(), 9);
    const qint64 mistnost =
        posledni_.value(QStringLiteral("mistnosti")).toObject().value(QStringLiteral("zapas")).toInteger();
    ASSERT_GT(mistnost, 0);
    const QJsonArray chat = k_->get(s(QStringLiteral("/hub/mistnosti/%1/zpravy?od=0").arg(mistnost), t_))
                                .json.value(QStringLiteral("zpravy"))
                                .toArray();
    EXPECT_FALSE(chat.isEmpty()); // the simulated members talked in the match room
    // hraj never writes to the chat, so no message here may carry the member's own number.
    for (const QJsonValue &z : chat)
        EXPECT_NE(z.toObject().value(QStringLiteral("autor")).toObject().value(QStringLiteral("cislo")).toString(),
                  cislo_);
    // Called for its side effect: it reads on from the lobby_plna event and collects the kinds of
    // the whole match in druhy_ for the loop below.
    pockejNaUdalost(QStringLiteral("vysledek_hotov"), 3000);
    for (const char *druh : {"lobby_plna", "hlasovani_start", "pin_hotov", "vysledek_navrh", "vysledek_hotov"})
        EXPECT_TRUE(druhy_.contains(QLatin1String(druh))) << druh << " in " << druhy_.join(',').toStdString();
}

TEST_F(BotiPozdeTest, LateBotMakesARefillRound)
{
    ASSERT_TRUE(
        k_->post(s(QStringLiteral("/hub/fronta")), {{QStringLiteral("t"), t_}, {QStringLiteral("mod"), 5}}).ok());
    lobby_ = pockejNaUdalost(QStringLiteral("lobby_plna")).value(QStringLiteral("lobby")).toInteger();
    ASSERT_GT(lobby_, 0);
    const QStringList videne = sleduj(QStringLiteral("hlasovani"));
    ASSERT_EQ(videne.last(), QStringLiteral("hlasovani")) << videne.join(',').toStdString();
    // One player has left and ten are ready and still present, so the list keeps the one who left
    // beside his substitute.
    int odesli = 0, nahradnici = 0;
    for (const QJsonValue &h : posledni_.value(QStringLiteral("hraci")).toArray()) {
        odesli += h.toObject().value(QStringLiteral("odesel")).toBool() ? 1 : 0;
        nahradnici += h.toObject().value(QStringLiteral("pripraven")).toBool() &&
                !h.toObject().value(QStringLiteral("odesel")).toBool()
            ? 1
            : 0;
    }
    EXPECT_EQ(odesli, 1);
    EXPECT_EQ(nahradnici, 10);
    EXPECT_FALSE(druhy_.contains(QStringLiteral("lobby_vyhozen")));
}

TEST_F(BotiTest, BotsLeaveWhenTheMemberLeaves)
{
    ASSERT_TRUE(k_->post(s(QStringLiteral("/hub/fronta")),
                         {{QStringLiteral("t"), t_},
                          {QStringLiteral("mod"), 3},
                          {QStringLiteral("rezim"), QStringLiteral("arena")}})
                    .ok());
    // Two waiting means at least one simulated member has joined beside the real one, so the
    // emptying below also covers the bots.
    ASSERT_TRUE(pockejNa([&] { return hub_->fronta().cekajici(3).size() >= 2; }));
    ASSERT_TRUE(k_->post(s(QStringLiteral("/hub/fronta-pryc")), {{QStringLiteral("t"), t_}}).ok());
    EXPECT_TRUE(pockejNa([&] { return hub_->fronta().cekajici(3).isEmpty(); }, 5000));
}

} // namespace
