// Alerts for a found match: the text, a service that fails, clicks, and withdrawing.
#include "core/aplikace.h"
#include "events/upozorneni.h"
#include "pomocnici.h"

#include <gtest/gtest.h>

namespace {
// Stands in for the desktop service and records the calls it gets; funguje decides whether
// inicializuj reports success.
struct FalesnaSluzba : SluzbaUpozorneni
{
    bool funguje = true;
    int inicializaci = 0;
    QStringList ukazano;
    int zruseno = 0;
    // Kept from inicializuj so a test can play the user's click; empty until then.
    std::function<void()> klik;
    bool inicializuj(std::function<void()> naKlik) override
    {
        ++inicializaci;
        klik = std::move(naKlik);
        return funguje;
    }
    void ukaz(const QString &t, const QString &text) override { ukazano << t + "|" + text; }
    void zrus() override { ++zruseno; }
};

// Ownership passes to the alert code, so the returned pointer is good only while this service
// stays installed.
FalesnaSluzba *pouzij(bool funguje = true)
{
    auto s = std::make_unique<FalesnaSluzba>();
    s->funguje = funguje;
    FalesnaSluzba *p = s.get();
    nastavSluzbuUpozorneni(std::move(s));
    return p;
}
} // namespace

TEST(Upozorneni, TextSSekundami)
{
    CisteProstredi p;
    FalesnaSluzba *s = pouzij();
    upozorniZapasNalezen(25);
    // With zero seconds the text falls back to 60.
    upozorniZapasNalezen(0);
    ASSERT_EQ(s->ukazano.size(), 2);
    EXPECT_EQ(s->ukazano.at(0), "Match found|" + S::t("p_notif_text").replace("{n}", "25"));
    EXPECT_TRUE(s->ukazano.at(1).contains("60"));
    EXPECT_EQ(s->inicializaci, 1);
}

TEST(Upozorneni, NefunkcniSluzbaJenZvukABezOpakovani)
{
    CisteProstredi p;
    FalesnaSluzba *s = pouzij(false);
    // The sound count is compared as a difference, since earlier tests may have raised it.
    const int zvuku = upozorneniPocetZvuku();
    upozorniZapasNalezen(10);
    upozorniZapasNalezen(10);
    EXPECT_EQ(upozorneniPocetZvuku(), zvuku + 2);
    EXPECT_TRUE(s->ukazano.isEmpty());
    // The failure is remembered: the second alert doesn't try to set up again.
    EXPECT_EQ(s->inicializaci, 1);
    EXPECT_FALSE(upozorneniPovoleni());
    upozorneniZrus();
    EXPECT_EQ(s->zruseno, 0);
}

TEST(Upozorneni, KlikAZruseni)
{
    CisteProstredi p;
    FalesnaSluzba *s = pouzij();
    upozorneniNaKlik(nullptr);
    upozorneniZrus();
    EXPECT_EQ(s->zruseno, 0); // nothing set up yet
    // This call also sets the service up, which fills s->klik; calling it empty would throw.
    ASSERT_TRUE(upozorneniPovoleni());
    Aplikace::ja()->setChciTab(-1);
    s->klik(); // before the home shell: nothing
    EXPECT_EQ(Aplikace::ja()->chciTab(), -1);
    // The handler is replaced after setup, yet the same klik reaches it.
    upozorneniNaKlik([] { Aplikace::ja()->setChciTab(2); });
    s->klik();
    EXPECT_EQ(Aplikace::ja()->chciTab(), 2);
    upozorneniZrus();
    EXPECT_EQ(s->zruseno, 1);
    Aplikace::ja()->setChciTab(-1);
    upozorneniNaKlik(nullptr);
}
