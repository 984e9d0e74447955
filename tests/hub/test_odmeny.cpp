// The member's own corner on the local hub: streak weeks, the book, bug reports, pairing codes, account deletion.
#include "odmeny.h"
#include "pomocnik.h"

#include <QJsonArray>

namespace {

using hub::Odmeny;

// Monday 2 June 2025 00:00 UTC and a day.
constexpr qint64 kPondeli = 1748822400;
// Whole days are added to or taken from kPondeli, so the week of each case can be worked out by
// hand: kPondeli - 1 is the last second of Sunday, kPondeli - 8 * kDen is Sunday 25 May.
constexpr qint64 kDen = 86400;

// Calls the calculation directly with a fixed "now", so the results do not depend on the hub's
// clock or database.
TEST(SerieTydnu, CountsWeeksInARowEndingThisOrLastWeek)
{
    // tydnu is the expected length of the streak; tento tells whether the current week already has
    // a match. They are separate because a streak that ended last week still counts.
    struct Pripad
    {
        const char *nazev;
        QList<qint64> kdy;
        qint64 ted;
        int tydnu;
        bool tento;
    };
    const qint64 st = kPondeli + 2 * kDen; // Wednesday
    // In the three-week case, st - 1 is late Tuesday 3 June, then come Friday 30 May and Friday 23
    // May: three neighbouring weeks. The gap case drops 30 May, so counting stops after the
    // current week and gives 1.
    const QList<Pripad> pripady = {
        {"nothing played", {}, st, 0, false},
        {"only this week", {kPondeli + 3600}, st, 1, true},
        {"last week only: the streak still stands", {kPondeli - kDen}, st, 1, false},
        {"three weeks with this one", {st - 1, kPondeli - 3 * kDen, kPondeli - 10 * kDen}, st, 3, true},
        {"a gap breaks it", {st - 1, kPondeli - 10 * kDen}, st, 1, true},
        {"two weeks ago is over", {kPondeli - 8 * kDen}, st, 0, false},
        {"Sunday 23:59 belongs to the week before Monday", {kPondeli - 1}, kPondeli, 1, false},
        {"Monday 00:00 starts the new week", {kPondeli}, kPondeli, 1, true},
        {"matches in the future do not count", {st + 7 * kDen}, st, 0, false},
        {"two matches in one week count once", {st - 1, st - 2}, st, 1, true},
    };
    for (const Pripad &p : pripady) {
        const Odmeny::Serie s = Odmeny::serie(p.kdy, p.ted);
        EXPECT_EQ(s.tydnu, p.tydnu) << p.nazev;
        EXPECT_EQ(s.tentoTyden, p.tento) << p.nazev;
    }
}

class OdmenyTest : public DvaClenoveTest
{
protected:
    // A recorded match of `cislo` that ended at `kdy`.
    void odehral(const QString &cislo, qint64 kdy)
    {
        // The lobby row goes in first because its new id links the player to it. The end time is
        // stored in zmeneno, and the state is vysledek.
        const qint64 id = hub_->sklad().vloz(
            QStringLiteral("INSERT INTO lobby(stav, data, zmeneno) VALUES('vysledek', '{}', ?)"), {kdy});
        hub_->sklad().dotaz(QStringLiteral("INSERT INTO lobby_hraci(lobby, cislo) VALUES(?, ?)"), {id, cislo});
    }
};

TEST_F(OdmenyTest, StreakByNumberOrNameAndUnknownMember)
{
    const qint64 ted = hub_->hodiny().s();
    odehral(a_, ted - 60);
    // Exactly seven days back lies in the previous calendar week whatever today is, which makes
    // the expected streak 2.
    odehral(a_, ted - 7 * kDen);
    Odp o = k_->get(s(QStringLiteral("/hub/streak?kdo=") + a_));
    ASSERT_TRUE(o.ok()) << o.telo.constData();
    EXPECT_EQ(o.json.value(QStringLiteral("tydnu_po_sobe")).toInt(), 2);
    EXPECT_TRUE(o.json.value(QStringLiteral("tento_tyden")).toBool());
    // The same query takes a name. A known member without matches gets a valid answer with zero
    // weeks, while an unknown number is refused.
    o = k_->get(s(QStringLiteral("/hub/streak?kdo=Bedrich")));
    ASSERT_TRUE(o.ok());
    EXPECT_EQ(o.json.value(QStringLiteral("tydnu_po_sobe")).toInt(), 0);
    EXPECT_FALSE(o.json.value(QStringLiteral("tento_tyden")).toBool());
    EXPECT_FALSE(k_->get(s(QStringLiteral("/hub/streak?kdo=KV-999999"))).ok());
}

TEST_F(OdmenyTest, BookListsTheMembersRecordedMatchesNewestFirst)
{
    const qint64 ted = hub_->hodiny().s();
    // Inserted oldest first, so an answer in insertion order would fail. The other member's match
    // is the newest of the three and must not appear.
    odehral(a_, ted - 100);
    odehral(a_, ted - 50);
    odehral(b_, ted - 10);
    const Odp o = k_->get(s(QStringLiteral("/hub/kniha?obcan=") + a_));
    ASSERT_TRUE(o.ok()) << o.telo.constData();
    const QJsonArray z = o.json.value(QStringLiteral("zaznamy")).toArray();
    // Stops the test on a wrong size before elements 0 and 1 are read.
    ASSERT_EQ(z.size(), 2);
    EXPECT_EQ(z.at(0).toObject().value(QStringLiteral("kdy")).toInteger(), ted - 50);
    EXPECT_EQ(z.at(1).toObject().value(QStringLiteral("kdy")).toInteger(), ted - 100);
}

// The refused reports come first on purpose: the full daily number is still accepted after them,
// so refusals do not use up the limit.
TEST_F(OdmenyTest, BugReportNeedsASessionAWordOrTwoAndHasADailyLimit)
{
    EXPECT_EQ(k_->post(s(QStringLiteral("/hub/bug")), {{QStringLiteral("text"), QStringLiteral("The tab froze")}}).kod(),
              QStringLiteral("pro_obcany_titulek"));
    EXPECT_EQ(post(QStringLiteral("/hub/bug"), ta_, {{QStringLiteral("text"), QStringLiteral("   ")}}).kod(),
              QStringLiteral("bug_hint"));
    EXPECT_FALSE(post(QStringLiteral("/hub/bug"), ta_, {{QStringLiteral("text"), QString(1001, QLatin1Char('x'))}}).ok());
    // Uses up the whole day's allowance, so the very next report must fail with moc_casto.
    for (int i = 0; i < Odmeny::BUGU_ZA_DEN; ++i) {
        const Odp o = post(QStringLiteral("/hub/bug"), ta_, {{QStringLiteral("text"), QStringLiteral("  The tab froze ")}});
        ASSERT_TRUE(o.ok()) << o.telo.constData();
        EXPECT_FALSE(o.json.value(QStringLiteral("hlaska")).toString().isEmpty());
    }
    EXPECT_EQ(post(QStringLiteral("/hub/bug"), ta_, {{QStringLiteral("text"), QStringLiteral("One more report")}}).kod(),
              QStringLiteral("moc_casto"));
    // The accepted reports so far all had the same text, so it does not matter which row LIMIT 1
    // returns. The stored text has lost the spaces around it.
    EXPECT_EQ(hub_->sklad().hodnota(QStringLiteral("SELECT text FROM bugy WHERE cislo = ? LIMIT 1"), {a_}).toString(),
              QStringLiteral("The tab froze"));
    // a day later the limit is free again
    hub_->hodiny().posun(86401LL * 1000);
    EXPECT_TRUE(post(QStringLiteral("/hub/bug"), ta_, {{QStringLiteral("text"), QStringLiteral("Next day")}}).ok());
}

TEST_F(OdmenyTest, PairingCodeSignsInAnotherDeviceOnceWithinFiveMinutes)
{
    const Odp o = post(QStringLiteral("/hub/parovani"), ta_);
    ASSERT_TRUE(o.ok()) << o.telo.constData();
    const QString kod = o.json.value(QStringLiteral("kod_parovani")).toString();
    EXPECT_EQ(kod.size(), 8);
    EXPECT_EQ(o.json.value(QStringLiteral("plati_s")).toInt(), 300);
    // Sent without a session, because the code alone has to sign the new device in; small letters
    // are accepted.
    const Odp p = k_->post(s(QStringLiteral("/hub/parovani/prevzit")), {{QStringLiteral("kod"), kod.toLower()}});
    ASSERT_TRUE(p.ok()) << p.telo.constData();
    // The new token must lead to the same member who asked for the code.
    EXPECT_EQ(cisloTokenu(p.json.value(QStringLiteral("token")).toString()), a_);
    // used once
    EXPECT_EQ(k_->post(s(QStringLiteral("/hub/parovani/prevzit")), {{QStringLiteral("kod"), kod}}).kod(),
              QStringLiteral("kod_spatny"));
    // a new code replaces the old one, and it runs out after 300 s
    const QString prvni = post(QStringLiteral("/hub/parovani"), ta_).json.value(QStringLiteral("kod_parovani")).toString();
    const QString druhy = post(QStringLiteral("/hub/parovani"), ta_).json.value(QStringLiteral("kod_parovani")).toString();
    ASSERT_NE(prvni, druhy);
    // Checked before the clock moves, so this refusal comes from the replacement and not from the
    // code's age.
    EXPECT_FALSE(k_->post(s(QStringLiteral("/hub/parovani/prevzit")), {{QStringLiteral("kod"), prvni}}).ok());
    // One second past the 300 s lifetime, in milliseconds.
    hub_->hodiny().posun(301LL * 1000);
    EXPECT_FALSE(k_->post(s(QStringLiteral("/hub/parovani/prevzit")), {{QStringLiteral("kod"), druhy}}).ok());
    EXPECT_EQ(k_->post(s(QStringLiteral("/hub/parovani")), {}).kod(), QStringLiteral("pro_obcany_titulek"));
}

TEST_F(OdmenyTest, DeletingTheAccountNeedsTheWordAndEndsEverySession)
{
    // Leaves a pending request with the other member, so that its disappearance can be checked
    // after the deletion.
    ASSERT_TRUE(post(QStringLiteral("/hub/pratele"), ta_, {{QStringLiteral("koho"), b_}, {QStringLiteral("akce"), QStringLiteral("zadost")}}).ok());
    const QString kod = post(QStringLiteral("/hub/parovani"), ta_).json.value(QStringLiteral("kod_parovani")).toString();
    // Pairing gives the account a second session; without it the test could not tell ending every
    // session from ending the current one.
    const QString druhy = k_->post(s(QStringLiteral("/hub/parovani/prevzit")), {{QStringLiteral("kod"), kod}})
                              .json.value(QStringLiteral("token")).toString();
    ASSERT_FALSE(druhy.isEmpty());

    // The confirmation is case-sensitive: the right word in small letters is refused and the
    // account stays, as the next request still works.
    EXPECT_EQ(post(QStringLiteral("/hub/ucet-smazat"), ta_, {{QStringLiteral("potvrzeni"), QStringLiteral("smazat")}}).kod(),
              QStringLiteral("smazat_potvrd"));
    ASSERT_TRUE(post(QStringLiteral("/hub/ucet-smazat"), ta_, {{QStringLiteral("potvrzeni"), QStringLiteral("SMAZAT")}}).ok());
    // A dead session is answered with prihlaseni_nepovedlo, unlike a request that carries no
    // session at all.
    for (const QString &t : {ta_, druhy})
        EXPECT_EQ(k_->get(s(QStringLiteral("/hub/pratele"), t)).kod(), QStringLiteral("prihlaseni_nepovedlo"));
    // the other member no longer sees the request, the name is gone, the other account is untouched
    const Odp b = k_->get(s(QStringLiteral("/hub/pratele"), tb_));
    ASSERT_TRUE(b.ok());
    EXPECT_TRUE(b.json.value(QStringLiteral("zadosti_prichozi")).toArray().isEmpty());
    EXPECT_FALSE(k_->get(s(QStringLiteral("/hub/streak?kdo=Alena"))).ok());
    // The other name still resolves, which shows that lookup by name works and that the refusal
    // above is due to the deletion.
    EXPECT_TRUE(k_->get(s(QStringLiteral("/hub/streak?kdo=Bedrich"))).ok());
}

} // namespace
