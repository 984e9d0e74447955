/*
 * Plays ten signed-in members through a lobby over HTTP: the queue, the ready check, the votes on
 * method and map, the draw, the pin and the recorded result, with refusals and missed deadlines on
 * the way. SetUp signs the members in, sestav queues them and stores the lobby's id in lobby_, and
 * akce and stav then act on that lobby as the member with the given index. Steps that end by time
 * are reached by moving the hub's clock and polling until the state follows.
 */
#include "pomocnik.h"
#include "zapasy.h"

#include <QJsonArray>

namespace {

// Ten real members in one lobby: every step is driven by the test.
class ZapasTest : public HubTest
{
protected:
    void uprav(hub::Volby &v) override
    {
        // Held requests end after 3 seconds. The long-poll test builds its bounds on this: a
        // change must be answered in under 2000 ms, and silence must last at least 2800 ms.
        v.drzetS = 3;
        v.tempo = 1; // the clock only moves when the test moves it
    }
    // The base set-up has to come first, since prihlas needs the running hub. Tokens and member
    // numbers are appended together, so one index means the same member in t_ and c_.
    void SetUp() override
    {
        HubTest::SetUp();
        for (int i = 0; i < 10; ++i) {
            t_.append(prihlas(QStringLiteral("hrac%1@example.org").arg(i), QStringLiteral("Hrac%1").arg(i)));
            c_.append(cisloTokenu(t_.last()));
        }
    }
    // The body is taken by value because the member's token is added to it; vsichni can therefore
    // pass one object for all ten. Call sestav first, or the path holds lobby 0.
    Odp akce(int kdo, const QString &druh, QJsonObject telo = {})
    {
        telo.insert(QStringLiteral("t"), t_[kdo]);
        return k_->post(s(QStringLiteral("/hub/lobby/%1/%2").arg(lobby_).arg(druh)), telo);
    }
    Odp stav(int kdo) { return k_->get(s(QStringLiteral("/hub/lobby/%1").arg(lobby_), t_[kdo])); }
    // The tenth member in the queue completes the lobby. The function must stay void, because
    // ASSERT macros return without a value.
    void sestav()
    {
        for (int i = 0; i < 10; ++i)
            ASSERT_TRUE(
                k_->post(s(QStringLiteral("/hub/fronta")), {{QStringLiteral("t"), t_[i]}, {QStringLiteral("mod"), 5}})
                    .ok());
        // Any of the ten would do, as they share the lobby. The id is read from the first event,
        // so sestav has to run before the test causes other events for member 0.
        const QJsonArray u =
            k_->get(s(QStringLiteral("/hub/udalosti?od=0"), t_[0])).json.value(QStringLiteral("udalosti")).toArray();
        ASSERT_FALSE(u.isEmpty());
        lobby_ = u[0].toObject().value(QStringLiteral("data")).toObject().value(QStringLiteral("lobby")).toInteger();
        ASSERT_GT(lobby_, 0);
    }
    // Goes in index order and stops at the first refusal. When a step needs all ten, the tenth
    // call is the one that moves the lobby on.
    void vsichni(const QString &druh, const QJsonObject &telo = {})
    {
        for (int i = 0; i < 10; ++i)
            ASSERT_TRUE(akce(i, druh, telo).ok()) << druh.toStdString() << " " << i;
    }
    // Returns the kinds of all events from the beginning, in the order the hub lists them and with
    // repeats kept.
    QStringList druhyUdalosti(int kdo)
    {
        QStringList v;
        for (const QJsonValue &u :
             k_->get(s(QStringLiteral("/hub/udalosti?od=0"), t_[kdo])).json.value(QStringLiteral("udalosti")).toArray())
            v.append(u.toObject().value(QStringLiteral("druh")).toString());
        return v;
    }
    int sakura(int kdo)
    {
        return k_->get(QStringLiteral("/api/me_app.php?t=") + t_[kdo]).json.value(QStringLiteral("sakura")).toInt();
    }
    QStringList t_, c_;
    // Stays 0 until sestav has found a lobby.
    qint64 lobby_ = 0;
};

TEST_F(ZapasTest, TenInTheQueueMakeALobby)
{
    sestav();
    for (int i = 0; i < 10; ++i) {
        const QJsonArray u =
            k_->get(s(QStringLiteral("/hub/udalosti?od=0"), t_[i])).json.value(QStringLiteral("udalosti")).toArray();
        // Queueing by itself must not produce events: the full lobby is the one thing each member
        // hears about.
        ASSERT_EQ(u.size(), 1);
        const QJsonObject d = u[0].toObject().value(QStringLiteral("data")).toObject();
        EXPECT_EQ(u[0].toObject().value(QStringLiteral("druh")).toString(), QStringLiteral("lobby_plna"));
        EXPECT_EQ(d.value(QStringLiteral("pripraven")), QJsonValue(true));
        EXPECT_EQ(d.value(QStringLiteral("sekund")).toInt(), hub::Automat::KOLO_S);
    }
    EXPECT_EQ(k_->get(s(QStringLiteral("/hub/muj?kdo=") + c_[3])).json.value(QStringLiteral("veFronte")),
              QJsonValue(false));
    const Odp p = k_->get(s(QStringLiteral("/hub/hrat/prehled"), t_[3]));
    EXPECT_EQ(p.json.value(QStringLiteral("moje_lobby")).toObject().value(QStringLiteral("lobby")).toInteger(), lobby_);
    EXPECT_EQ(p.json.value(QStringLiteral("moje_lobby")).toObject().value(QStringLiteral("stav")).toString(),
              QStringLiteral("pripraven"));
    const Odp l = stav(0);
    ASSERT_TRUE(l.ok());
    EXPECT_EQ(l.json.value(QStringLiteral("hraci")).toArray().size(), 10);
    EXPECT_EQ(l.json.value(QStringLiteral("pripraven")).toObject().value(QStringLiteral("cekame_na")).toArray().size(),
              10);
    // The end of the step is a point on the hub's clock, while zbyva_s is what is left of it: at
    // second 1000 with 20 left it is 1020. One second of difference is allowed for rounding.
    EXPECT_NEAR(l.json.value(QStringLiteral("konec_kroku")).toInteger(),
                l.json.value(QStringLiteral("pripraven")).toObject().value(QStringLiteral("zbyva_s")).toInteger() +
                    hub_->hodiny().s(),
                1);
    // members in a lobby cannot queue again
    EXPECT_EQ(
        k_->post(s(QStringLiteral("/hub/fronta")), {{QStringLiteral("t"), t_[0]}, {QStringLiteral("mod"), 5}}).kod(),
        QStringLiteral("lobby_krok"));
}

TEST_F(ZapasTest, LobbyLongPollAnswersOnChangeAndTimeOut)
{
    sestav();
    // The fingerprint tells the hub which state the client already has. Sent back as znam together
    // with cekat=1, it asks for an answer once the state differs.
    const QString otisk = stav(0).json.value(QStringLiteral("otisk")).toString();
    ASSERT_FALSE(otisk.isEmpty());
    const QString cesta = s(QStringLiteral("/hub/lobby/%1?cekat=1&znam=%2").arg(lobby_).arg(otisk), t_[0]);
    // zacniGet returns without waiting for the answer, so the test can cause the change while the
    // request is open.
    auto drzeny = k_->zacniGet(cesta);
    tocSmycku(300);
    EXPECT_FALSE(drzeny->hotovo());
    // Another member makes the change, so the request of member 0 must end through what happens in
    // the lobby, not through an action of their own.
    ASSERT_TRUE(akce(4, QStringLiteral("pripraven")).ok());
    const Odp zmena = drzeny->pockej(2000);
    ASSERT_TRUE(zmena.ok());
    // Less than the hold time of 3 seconds, so the answer was caused by the change and not by the
    // time-out.
    EXPECT_LT(drzeny->trvaloMs(), 2000);
    EXPECT_NE(zmena.json.value(QStringLiteral("otisk")).toString(), otisk);
    EXPECT_TRUE(zmena.json.value(QStringLiteral("pripraven"))
                    .toObject()
                    .value(QStringLiteral("potvrdili"))
                    .toArray()
                    .contains(QJsonValue(c_[4])));

    auto stare = k_->zacniGet(cesta); // a stale fingerprint is answered at once
    ASSERT_TRUE(stare->pockej(1000).ok());
    EXPECT_LT(stare->trvaloMs(), 1000);

    const QString novy = zmena.json.value(QStringLiteral("otisk")).toString();
    auto ticho = k_->zacniGet(s(QStringLiteral("/hub/lobby/%1?cekat=1&znam=%2").arg(lobby_).arg(novy), t_[0]));
    // Nothing changes now, so the hub holds the request to the end. The time-out is a normal
    // answer with the same fingerprint, not an error; 2800 ms leaves some slack below the 3
    // seconds.
    const Odp konec = ticho->pockej(6000);
    ASSERT_TRUE(konec.ok());
    EXPECT_GE(ticho->trvaloMs(), 2800);
    EXPECT_EQ(konec.json.value(QStringLiteral("otisk")).toString(), novy);
}

TEST_F(ZapasTest, StrangersAndMissingLobbies)
{
    sestav();
    const QString cizi = prihlas(QStringLiteral("cizi@example.org"));
    EXPECT_EQ(k_->get(s(QStringLiteral("/hub/lobby/%1").arg(lobby_), cizi)).kod(), QStringLiteral("lobby_nejsi"));
    EXPECT_EQ(k_->post(s(QStringLiteral("/hub/lobby/%1/pripraven").arg(lobby_)), {{QStringLiteral("t"), cizi}}).kod(),
              QStringLiteral("lobby_nejsi"));
    EXPECT_EQ(k_->get(s(QStringLiteral("/hub/lobby/999"), t_[0])).kod(), QStringLiteral("lobby_neni"));
    EXPECT_EQ(k_->post(s(QStringLiteral("/hub/lobby/999/hlas")), {{QStringLiteral("t"), t_[0]}}).kod(),
              QStringLiteral("lobby_neni"));
    // An action the hub does not know is a 404, even for a member of an existing lobby.
    EXPECT_EQ(k_->post(s(QStringLiteral("/hub/lobby/%1/tanec").arg(lobby_)), {{QStringLiteral("t"), t_[0]}}).status,
              404);
    // No token at all gives a different code from a signed-in member who is not in the lobby.
    EXPECT_EQ(k_->get(s(QStringLiteral("/hub/lobby/%1").arg(lobby_))).kod(), QStringLiteral("pro_obcany_titulek"));
    // Member and vote are both acceptable, but the lobby is still at the ready check, so the step
    // is what refuses it.
    const Odp refusal = akce(0, QStringLiteral("hlas"), {{QStringLiteral("volba"), QStringLiteral("sami")}});
    EXPECT_EQ(refusal.kod(), QStringLiteral("lobby_krok"));
    EXPECT_FALSE(refusal.json.value(QStringLiteral("chyba")).toString().isEmpty());
}

TEST_F(ZapasTest, WholeMatchFromQueueToRecordedResult)
{
    sestav();
    // Taken before the match, so that the reward can be checked as a difference.
    const int sakuraPred = sakura(0);
    vsichni(QStringLiteral("pripraven"));
    EXPECT_EQ(stav(0).json.value(QStringLiteral("stav")).toString(), QStringLiteral("hlasovani"));
    // Member 0 votes separately so that the answer to this one action can be examined; the loop
    // below goes on from 1.
    const Odp hlas = akce(0, QStringLiteral("hlas"), {{QStringLiteral("volba"), QStringLiteral("rating")}});
    ASSERT_TRUE(hlas.ok());
    EXPECT_EQ(hlas.json.value(QStringLiteral("lobby")).toInteger(), lobby_); // actions answer the whole state
    EXPECT_EQ(hlas.json.value(QStringLiteral("hlasovani")).toObject().value(QStringLiteral("moje")).toString(),
              QStringLiteral("rating"));
    for (int i = 1; i < 10; ++i)
        ASSERT_TRUE(akce(i, QStringLiteral("hlas"), {{QStringLiteral("volba"), QStringLiteral("rating")}}).ok());
    Odp l = stav(0);
    EXPECT_EQ(l.json.value(QStringLiteral("stav")).toString(), QStringLiteral("mapa"));
    EXPECT_EQ(l.json.value(QStringLiteral("zpusob")).toString(), QStringLiteral("rating"));
    EXPECT_EQ(l.json.value(QStringLiteral("mapy")).toArray().size(), 3);
    // All ten choose the same map, so the outcome does not depend on how a tie is settled.
    vsichni(QStringLiteral("mapa"), {{QStringLiteral("mapa"), QStringLiteral("skyfall")}});
    l = stav(0);
    EXPECT_EQ(l.json.value(QStringLiteral("mapa")).toString(), QStringLiteral("skyfall"));
    EXPECT_FALSE(l.json.value(QStringLiteral("strana_a")).toString().isEmpty());
    hub_->hodiny().posun(hub::Automat::LOS_S * 1000);
    // The state is polled because the hub need not have acted on the new time by the moment the
    // clock is moved.
    ASSERT_TRUE(
        pockejNa([&] { return stav(0).json.value(QStringLiteral("stav")).toString() == QLatin1String("pin"); }));
    l = stav(0);
    EXPECT_EQ(l.json.value(QStringLiteral("pin")).toString().size(), 5);
    EXPECT_EQ(l.json.value(QStringLiteral("kodOstrova")).toString(), QStringLiteral("4071-2259-8163"));
    const QJsonObject mistnosti = l.json.value(QStringLiteral("mistnosti")).toObject();
    EXPECT_GT(mistnosti.value(QStringLiteral("zapas")).toInteger(), 0);
    const QString muj = l.json.value(QStringLiteral("muj_tym")).toString();
    // The key depends on the member's own team: for team "a" it is tym_a.
    EXPECT_GT(mistnosti.value(QStringLiteral("tym_") + muj).toInteger(), 0);
    vsichni(QStringLiteral("potvrdit"));
    l = stav(0);
    EXPECT_EQ(l.json.value(QStringLiteral("stav")).toString(), QStringLiteral("zapas"));
    EXPECT_EQ(l.json.value(QStringLiteral("potvrzeno")).toInt(), 10);

    // Member 0 reports their own team as the winner, so muj stands for the winning side in all
    // checks below. The team is sent in upper case, but compared as received elsewhere.
    ASSERT_TRUE(akce(0, QStringLiteral("vysledek"),
                     {{QStringLiteral("kod_vysledku"), QStringLiteral("75-WCGE-D1UA")},
                      {QStringLiteral("vitez"), muj.toUpper()}})
                    .ok());
    l = stav(1);
    EXPECT_EQ(l.json.value(QStringLiteral("stav")).toString(), QStringLiteral("vysledek_navrh"));
    const QJsonObject v = l.json.value(QStringLiteral("vysledek")).toObject();
    EXPECT_EQ(v.value(QStringLiteral("navrh_kdo")).toString(), c_[0]);
    EXPECT_EQ(v.value(QStringLiteral("vlajka")).toString(), QStringLiteral("kod_neoveren"));
    // Once the match is over the lobby is no longer the member's own lobby in the play overview.
    EXPECT_FALSE(k_->get(s(QStringLiteral("/hub/hrat/prehled"), t_[1])).json.contains(QStringLiteral("moje_lobby")));
    // The one who proposed the result cannot confirm it. A single confirmation from another member
    // then closes it.
    EXPECT_EQ(akce(0, QStringLiteral("vysledek_potvrdit")).kod(), QStringLiteral("lobby_krok"));
    ASSERT_TRUE(akce(1, QStringLiteral("vysledek_potvrdit")).ok());
    EXPECT_EQ(stav(0).json.value(QStringLiteral("stav")).toString(), QStringLiteral("vysledek"));
    EXPECT_EQ(sakura(0), sakuraPred + 100); // taking part and winning
    // Each player's record carries the new rating the closed result gave: the winners up, the others down.
    for (const QJsonValue &x : stav(0).json.value(QStringLiteral("hraci")).toArray()) {
        const QJsonObject h = x.toObject();
        // A missing rating_po would read as 0 and give a difference other than 25 or -25 for any
        // rating but those two, so the check also notices a record that was not updated.
        const int zmena = h.value(QStringLiteral("rating_po")).toInt() - h.value(QStringLiteral("rating")).toInt();
        EXPECT_EQ(zmena, h.value(QStringLiteral("tym")).toString() == muj ? 25 : -25)
            << h.value(QStringLiteral("cislo")).toString().toStdString();
    }
    EXPECT_FALSE(k_->get(s(QStringLiteral("/hub/hrat/prehled"), t_[0])).json.contains(QStringLiteral("moje_lobby")));

    const QStringList prvni = druhyUdalosti(0), druhy = druhyUdalosti(1);
    for (const char *druh : {"lobby_plna", "hlasovani_start", "pin_hotov", "vysledek_hotov"})
        EXPECT_TRUE(prvni.contains(QLatin1String(druh))) << druh;
    // The proposal is announced to the others but not to the one who made it.
    EXPECT_FALSE(prvni.contains(QStringLiteral("vysledek_navrh")));
    EXPECT_TRUE(druhy.contains(QStringLiteral("vysledek_navrh")));
    // the queue is open again
    EXPECT_TRUE(
        k_->post(s(QStringLiteral("/hub/fronta")), {{QStringLiteral("t"), t_[0]}, {QStringLiteral("mod"), 5}}).ok());
}

TEST_F(ZapasTest, MissedReadyCheckKicksAndLocksTheQueue)
{
    sestav();
    // Starts at 1: member 0 deliberately leaves the check unanswered until the round runs out.
    for (int i = 1; i < 10; ++i)
        ASSERT_TRUE(akce(i, QStringLiteral("pripraven")).ok());
    hub_->hodiny().posun(hub::Automat::KOLO_S * 1000);
    ASSERT_TRUE(pockejNa([&] { return druhyUdalosti(0).contains(QStringLiteral("lobby_vyhozen")); }));
    const QJsonArray u =
        k_->get(s(QStringLiteral("/hub/udalosti?od=0"), t_[0])).json.value(QStringLiteral("udalosti")).toArray();
    // The kick has to be the last event of member 0, and it carries the length of the queue
    // penalty in seconds.
    EXPECT_EQ(u.last().toObject().value(QStringLiteral("data")).toObject().value(QStringLiteral("trest_s")).toInt(),
              300);
    const Odp l = stav(0);
    ASSERT_TRUE(l.ok()); // a kicked member still sees the lobby with the own entry left
    for (const QJsonValue &h : l.json.value(QStringLiteral("hraci")).toArray())
        if (h.toObject().value(QStringLiteral("cislo")).toString() == c_[0]) {
            EXPECT_EQ(h.toObject().value(QStringLiteral("odesel")), QJsonValue(true));
        }
    // The ready check starts over as round 2 after the member is removed; the lobby is not
    // dissolved.
    EXPECT_EQ(l.json.value(QStringLiteral("pripraven")).toObject().value(QStringLiteral("kolo")).toInt(), 2);
    // The code is fronta_trest and not lobby_krok: the member counts as out of the lobby, but the
    // 300 seconds have not passed, as the clock was not moved again.
    EXPECT_EQ(
        k_->post(s(QStringLiteral("/hub/fronta")), {{QStringLiteral("t"), t_[0]}, {QStringLiteral("mod"), 5}}).kod(),
        QStringLiteral("fronta_trest"));
}

TEST_F(ZapasTest, RatingTeammatesAfterTheMatch)
{
    sestav();
    const QString cesta = QStringLiteral("/hub/hrac/%1/hodnoceni");
    // Sends one vote of member kdo on member koho and returns the answer unchecked, for refusals
    // and accepted votes alike.
    auto hodnot = [&](int kdo, const QString &koho, int hodnota, const QString &kontext, qint64 zapas) {
        return k_->post(s(cesta.arg(koho)),
                        {{QStringLiteral("t"), t_[kdo]},
                         {QStringLiteral("hodnota"), hodnota},
                         {QStringLiteral("kontext"), kontext},
                         {QStringLiteral("zapas_id"), zapas}});
    };
    // Signed in but never queued, so this is a known member who shares no lobby with the voter.
    const QString cizi = cisloTokenu(prihlas(QStringLiteral("cizi@example.org")));
    struct Pripad
    {
        QString koho;
        int hodnota;
        QString kontext;
        qint64 zapas;
        QString kod;
    };
    // Each case breaks one rule: voting on oneself, a value of 2, an unknown context, someone from
    // outside the lobby, match 0 and a number nobody has. The last one uses the context profil,
    // where match 0 is accepted further down.
    const Pripad pripady[] = {
        {c_[0], 1, QStringLiteral("zapas"), lobby_, QStringLiteral("hodnoceni_sam_sebe")},
        {c_[1], 2, QStringLiteral("zapas"), lobby_, QStringLiteral("hodnoceni_hodnota")},
        {c_[1], 1, QStringLiteral("lobby"), lobby_, QStringLiteral("hodnoceni_kontext")},
        {cizi, 1, QStringLiteral("zapas"), lobby_, QStringLiteral("hodnoceni_nehrali")},
        {c_[1], 1, QStringLiteral("zapas"), 0, QStringLiteral("hodnoceni_nehrali")},
        {QStringLiteral("KV-99999"), 1, QStringLiteral("profil"), 0, QStringLiteral("pratele_neni_obcan")},
    };
    for (const Pripad &p : pripady)
        EXPECT_EQ(hodnot(0, p.koho, p.hodnota, p.kontext, p.zapas).kod(), p.kod) << p.kod.toStdString();

    // Belonging to the same lobby is enough for a match vote here; the lobby has only just been
    // made up.
    ASSERT_TRUE(hodnot(0, c_[1], 1, QStringLiteral("zapas"), lobby_).ok());
    const Odp zmena = hodnot(0, c_[1], -1, QStringLiteral("zapas"), lobby_); // a match vote may change
    ASSERT_TRUE(zmena.ok());
    // The new vote replaces the old one: 1 and then -1 leaves no like and one dislike, not one of
    // each.
    EXPECT_EQ(zmena.json.value(QStringLiteral("like")).toInt(), 0);
    EXPECT_EQ(zmena.json.value(QStringLiteral("dislike")).toInt(), 1);
    EXPECT_EQ(zmena.json.value(QStringLiteral("muj_hlas")).toInt(), -1);
    EXPECT_FALSE(zmena.json.contains(QStringLiteral("reputace")));
    // Members 2 to 5 add four likes to the one dislike, which makes five votes.
    for (int i = 2; i < 6; ++i)
        ASSERT_TRUE(hodnot(i, c_[1], 1, QStringLiteral("profil"), 0).ok());
    // Unlike the match vote above, a profile vote cannot be repeated at once. The refused one must
    // not count: with it the share below would be 6 of 7, about 86, instead of 83.
    EXPECT_EQ(hodnot(2, c_[1], 1, QStringLiteral("profil"), 0).kod(), QStringLiteral("hodnoceni_pockej"));
    EXPECT_EQ(hodnot(6, c_[1], 1, QStringLiteral("profil"), 0).json.value(QStringLiteral("reputace")).toInt(),
              83); // 5 of 6
}

} // namespace
