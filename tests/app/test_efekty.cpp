// Full-screen effects on the receiving side: the queue and its limit, play times, the overlay player (one at a
// time, no restart for the same delivery, the early close, sound only when allowed), the drawn glyphs, the
// overlay's measures, and the receiver's settings against a scripted hub.
#include "events/efekty.h"
#include "pomocnici.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
// Builds effect deliveries by hand and puts them into the shared EfektyFronta, whose head
// EfektPrehravac plays. Time is not waited for: posunNa moves the player's animation, and dobehni
// then runs the queued step that drops the finished effect and starts the next, so the two belong
// together in that order. The glyph, opacity and size functions are checked from tables without a
// player. The EfektyNastaveni tests run against HubNastaveni, whose replies can be swapped between
// requests. In dodani the extra fields are laid over the defaults, so a test can add a field or
// replace one.
QJsonObject dodani(const QString &efekt, qint64 zprava, qint64 cas = 1000, const QJsonObject &navic = {})
{
    QJsonObject o{{"efekt", efekt}, {"zprava", zprava}, {"cas", cas}, {"od_jmeno", "Hana"}};
    for (auto i = navic.begin(); i != navic.end(); ++i)
        o.insert(i.key(), i.value());
    return o;
}

// Runs the player's clock to `ms` of the current effect.
void posunNa(EfektPrehravac &p, int ms) { p.animace()->setCurrentTime(ms); }

// Lets the queued "next one" of a finished effect through.
void dobehni() { QCoreApplication::processEvents(); }
} // namespace

TEST(EfektyFronta, SedmVJedneDavceSestCekaAPakJedenPoDruhem)
{
    CisteProstredi p;
    EfektyFronta *f = EfektyFronta::ja();
    // No player exists yet, so nothing leaves the queue while it is filled: messages 1 to 6 fit
    // and the seventh is turned away, not the oldest.
    for (int i = 1; i <= 7; ++i)
        f->pridej(dodani("gg_zlate", i));
    f->pridej(QJsonObject{{"zprava", 99}}); // no effect id: ignored
    ASSERT_EQ(f->pocet(), 6);
    EXPECT_EQ(f->fronta().last().value("zprava").toInt(), 6) << "the seventh is the one dropped";

    // Starts on the waiting head as soon as it is created; nothing has to tell it to play.
    EfektPrehravac prehravac;
    QList<int> hrane;
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(prehravac.hraje());
        // The effect being played stays at the head of the queue until it ends, so the head names
        // the one now playing.
        hrane << EfektyFronta::ja()->fronta().first().value("zprava").toInt();
        posunNa(prehravac, prehravac.delkaMs());
        dobehni();
    }
    EXPECT_EQ(hrane, (QList<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(prehravac.hraje());
    EXPECT_EQ(f->pocet(), 0);
}

TEST(EfektyFronta, DelkaPrehravani)
{
    // Lengths are held between 2500 and 4000 ms: 1000 is raised to 2500 and 9000 cut to 4000. A
    // fraction is dropped, a number written as text is accepted, and a missing or unreadable
    // length gives 2600.
    const struct
    {
        QJsonValue delka;
        int ms;
    } pripady[] = {{1000, 2500}, {9000, 4000}, {QJsonValue(), 2600}, {3000.9, 3000}, {"3200", 3200}, {"x", 2600}};
    for (const auto &c : pripady) {
        QJsonObject d{{"efekt", "gg_zlate"}};
        // The null case stands for a delivery without the field, so the key is left out instead of
        // being sent as null.
        if (!c.delka.isUndefined() && !c.delka.isNull())
            d.insert("delka_ms", c.delka);
        EXPECT_EQ(delkaEfektuMs(d), c.ms) << QJsonDocument(d).toJson().constData();
    }
}

TEST(EfektPrehravac, StejneDodaniSeNerestartujeAHrajeZnovuPoKonci)
{
    CisteProstredi p;
    EfektyFronta::ja()->pridej(dodani("srdce_klubu", 5, 1234));
    EfektPrehravac prehravac;
    ASSERT_TRUE(prehravac.hraje());
    posunNa(prehravac, 1000);
    const double predtim = prehravac.postup();
    // Effect, message and time all match the one being played. The copy still joins the queue, but
    // it must not touch the running animation.
    EfektyFronta::ja()->pridej(dodani("srdce_klubu", 5, 1234)); // reported again while it plays
    EXPECT_DOUBLE_EQ(prehravac.postup(), predtim) << "a change behind the playing effect restarted it";
    posunNa(prehravac, prehravac.delkaMs());
    dobehni();
    ASSERT_TRUE(prehravac.hraje()) << "the second copy plays after the first";
    EXPECT_LT(prehravac.postup(), 0.01);
    // The first copy has left the queue; the one remaining is the second, which stays there while
    // it plays.
    EXPECT_EQ(EfektyFronta::ja()->pocet(), 1);
}

TEST(EfektPrehravac, KlepnutiZkratiJenPredDozvukem)
{
    CisteProstredi p;
    // The length is set to 3000 ms so that the closing 400 ms begin at exactly 2600.
    EfektyFronta::ja()->pridej(dodani("gg_zlate", 1, 1, {{"delka_ms", 3000}}));
    EfektyFronta::ja()->pridej(dodani("sakura_dest", 2));
    EfektPrehravac prehravac;
    ASSERT_EQ(prehravac.delkaMs(), 3000);

    // In the last 400 ms a tap does nothing.
    posunNa(prehravac, 2800);
    prehravac.klepnuti();
    EXPECT_NEAR(prehravac.postup(), 2800.0 / 3000, 1e-6);

    // Earlier, the fade-out starts at once; then the next effect follows.
    posunNa(prehravac, 500);
    prehravac.klepnuti();
    // The tap at 500 ms jumps to 3000 − 400 = 2600. The fade-out is only beginning there, so the
    // opacity is still full, and the effect ends by the normal path.
    EXPECT_NEAR(prehravac.postup(), 2600.0 / 3000, 1e-6);
    EXPECT_NEAR(prehravac.pruhlednost(), 1.0, 1e-6);
    posunNa(prehravac, 3000);
    dobehni();
    ASSERT_TRUE(prehravac.hraje());
    EXPECT_EQ(EfektyFronta::ja()->fronta().first().value("efekt").toString(), "sakura_dest");
}

TEST(EfektPrehravac, ZvukJenKdyzJeZapnutyAAdresaJeWebova)
{
    CisteProstredi p;
    {
        // The block ends the player's life before Relace is started anew further down.
        EfektPrehravac prehravac;
        // The spy is attached before the delivery, since an idle player starts the effect, and its
        // sound, as soon as it is queued.
        QSignalSpy spusteno(&prehravac, &EfektPrehravac::zvukSpusten);
        EfektyFronta::ja()->pridej(dodani("gg_zlate", 1, 1, {{"zvuk_url", p.server.adresa() + "/zvuk.wav"}}));
        ASSERT_TRUE(prehravac.hraje());
        EXPECT_EQ(spusteno.count(), 1);

        EfektyNastaveni::ja()->prepniZvuk(); // off
        // The running effect has to end first; otherwise the next delivery would just wait and its
        // sound rule would not be tried.
        posunNa(prehravac, prehravac.delkaMs());
        dobehni();
        EfektyFronta::ja()->pridej(dodani("gg_zlate", 2, 1, {{"zvuk_url", p.server.adresa() + "/zvuk.wav"}}));
        ASSERT_TRUE(prehravac.hraje());
        EXPECT_EQ(spusteno.count(), 1) << "a sound played with effect sounds off";

        EfektyNastaveni::ja()->prepniZvuk(); // on again
        posunNa(prehravac, prehravac.delkaMs());
        dobehni();
        EfektyFronta::ja()->pridej(dodani("gg_zlate", 3, 1, {{"zvuk_url", "file:///etc/passwd"}}));
        ASSERT_TRUE(prehravac.hraje());
        EXPECT_EQ(spusteno.count(), 1) << "only web addresses are played";
    }
    // The sound switch is kept for the next run.
    Relace::zacniZnovu();
    EfektyNastaveni::ja()->zajisti();
    // The last switch was back to on, so on is what comes back; the second round shows that off is
    // kept as well.
    EXPECT_TRUE(EfektyNastaveni::ja()->zvuk());
    EfektyNastaveni::ja()->prepniZvuk();
    Relace::zacniZnovu();
    EfektyNastaveni::ja()->zajisti();
    EXPECT_FALSE(EfektyNastaveni::ja()->zvuk());
}

TEST(EfektPrehravac, OdKohoAZnak)
{
    CisteProstredi p;
    EfektPrehravac prehravac;
    EfektyFronta::ja()->pridej(dodani("gg_zlate", 1));
    EXPECT_EQ(prehravac.odKoho(), "from Hana");
    EXPECT_EQ(prehravac.znak(), "GG");
    EXPECT_TRUE(prehravac.znakText()) << "an ASCII glyph is gold lettering";
    posunNa(prehravac, prehravac.delkaMs());
    dobehni();
    // "auto" outweighs the sender's name: Hana is in the delivery and still not shown.
    EfektyFronta::ja()->pridej(QJsonObject{{"efekt", "ohnostroj_gold"}, {"auto", true}, {"od_jmeno", "Hana"}});
    EXPECT_EQ(prehravac.odKoho(), "from Korvale");
    EXPECT_EQ(prehravac.znak(), "🎆");
    EXPECT_FALSE(prehravac.znakText());
    posunNa(prehravac, prehravac.delkaMs());
    dobehni();
    EfektyFronta::ja()->pridej(QJsonObject{{"efekt", "neco_noveho"}});
    // With neither a name nor "auto" there is no sender line, and an unknown effect id falls back
    // to the plain glyph.
    EXPECT_EQ(prehravac.odKoho(), "");
    EXPECT_EQ(prehravac.znak(), "◈");
}

TEST(Efekty, ZnakyPodleId)
{
    // The glyph follows from parts of the id, and ids that share a part pin down which part
    // decides: srdce_koi is a heart although koi_kruh is a fish, and blesk_ace is a crown although
    // clutch_blesk is a bolt. An id that matches nothing, or is empty, gives "◈".
    const std::pair<const char *, const char *> pripady[] = {
        {"kv_logo_bum", "🎆"}, {"blesk_ace", "👑"}, {"gg_razitko", "GG"},  {"srdce_koi", "❤"},
        {"nyra_mrk", "🌸"},    {"dest_minci", "◈"}, {"potlesk_gold", "👏"}, {"bomba_tik", "💣"},
        {"trofej_vjede", "🏆"}, {"clutch_blesk", "⚡"}, {"stit_gold", "🛡"},  {"hodiny", "⏳"},
        {"rip_nahrobek", "🪦"}, {"sul", "🧂"},        {"koi_kruh", "🐟"},    {"", "◈"}};
    for (const auto &[id, znak] : pripady)
        EXPECT_EQ(efektZnak(id), QString::fromUtf8(znak)) << id;
}

TEST(Efekty, PruhlednostNastupADozvuk)
{
    const struct
    {
        // The opacity rises evenly over the first 180 ms, so 90 ms gives 0.5, and falls evenly
        // over the last 400: at 2400 of 2600 there are 200 ms left, again 0.5.
        double t, d, a;
    } pripady[] = {{0, 2600, 0}, {90, 2600, 0.5}, {180, 2600, 1}, {1300, 2600, 1}, {2400, 2600, 0.5}, {2600, 2600, 0}};
    for (const auto &c : pripady)
        EXPECT_NEAR(pruhlednostEfektu(c.t, c.d), c.a, 1e-9) << c.t;
}

TEST(Efekty, RozmeryPodleOkna)
{
    const struct
    {
        double w, h;
        bool alt;
        double umeni;
    } pripady[] = {
        {1920, 1080, false, 756}, // 0.7 × 1080
        {900, 500, false, 350},   // 0.7 × 500 = 350 → at least 420, then at most 500 − 150
        {900, 500, true, 310},    // with an alt line: 500 − 190
        {400, 800, false, 360},   // narrow: 0.9 × 400
        {3000, 2000, false, 1100}, // at most 1100
        {200, 200, false, 120},   // never below 120
    };
    for (const auto &c : pripady) {
        const RozmeryEfektu r = rozmeryEfektu(c.w, c.h, c.alt);
        EXPECT_DOUBLE_EQ(r.umeni, c.umeni) << c.w << "×" << c.h;
        EXPECT_GE(r.nazev, 22);
        EXPECT_LE(r.nazev, 62);
    }
    const RozmeryEfektu r = rozmeryEfektu(900, 500, false); // art 350: no text size at its bounds
    // The other sizes hang on the art: 0.105 × 350 = 36.75 for the name, which lies inside its
    // bounds of 22 and 62, then 0.44 of that for the sender and 0.72 of the sender for the alt
    // line.
    EXPECT_NEAR(r.nazev, 0.105 * 350, 1e-9);
    EXPECT_NEAR(r.odKoho, 0.44 * r.nazev, 1e-9);
    EXPECT_NEAR(r.mezera, 0.05 * 350, 1e-9);
    EXPECT_NEAR(r.alt, 0.72 * r.odKoho, 1e-9);
    const RozmeryEfektu velke = rozmeryEfektu(1920, 1080, false);
    // The art is 756 here, and 0.105 × 756 = 79.38 is cut to 62. The sender would be 0.44 × 62 =
    // 27.28 and has its own limit of 26.
    EXPECT_EQ(velke.nazev, 62) << "the name stops growing";
    EXPECT_EQ(velke.odKoho, 26);
}

namespace {
// A scripted hub for the receiver's settings. A GET returns stav, and any other method returns
// naPost or, when that is unset, accepts and echoes the choice sent. Both members are read at the
// time of each request, so a test changes the hub's answer just by assigning to them.
struct HubNastaveni : CisteProstredi
{
    QJsonObject stav{{"ok", true}, {"prijimat", "kamaradi"}, {"zbyva_hodina", 2}, {"zbyva_den", 7}};
    std::optional<Odezva> naPost;
    HubNastaveni()
    {
        Ja::zPameti(Predvolby::store(), "tok");
        server.nastavObsluhu([this](const ZaznamPozadavku &z) {
            if (z.cesta == "/hub/efekty/nastaveni" && z.metoda == "GET")
                return Odezva::json(stav);
            if (z.cesta == "/hub/efekty/nastaveni")
                return naPost.value_or(Odezva::json({{"ok", true}, {"prijimat", z.json().value("prijimat")}}));
            return Odezva::json({{"ok", true}});
        });
    }
    ~HubNastaveni() { Ja::odhlas(); }
};
} // namespace

TEST(EfektyNastaveni, NacteniJednouAVolbaSOdmitnutim)
{
    HubNastaveni h;
    Relace::ja()->nastavToken("tok");
    EfektyNastaveni *n = EfektyNastaveni::ja();
    n->zajisti();
    ASSERT_TRUE(pockejNa([&] { return n->nacteno(); }));
    EXPECT_EQ(n->prijimat(), "kamaradi");
    EXPECT_EQ(n->zbyvaHodina(), 2);
    EXPECT_EQ(n->zbyvaDen(), 7);
    n->zajisti();
    // Leaves time for a second request to show up before the count is checked.
    QTest::qWait(50);
    EXPECT_EQ(h.server.pozadavkyNa("/hub/efekty/nastaveni").size(), 1) << "loaded once per run";

    // Accepted: the text the hub keeps is sent.
    EXPECT_EQ(pockej(n->nastav("nikdo")), "");
    EXPECT_EQ(n->prijimat(), "nikdo");
    EXPECT_EQ(h.server.pozadavkyNa("/hub/efekty/nastaveni").last().json().value("prijimat").toString(), "nikdo");

    // Shown at once, put back on a refusal with the hub's message.
    h.naPost = Odezva::json({{"ok", false}, {"kod", "moc_casto"}});
    // Attached before the refused change, so it sees both signals: one when the choice is shown at
    // once and one when it is put back.
    QSignalSpy zmeny(n, &EfektyNastaveni::zmena);
    const QString chyba = pockej(n->nastav("vsichni"));
    EXPECT_FALSE(chyba.isEmpty());
    EXPECT_EQ(n->prijimat(), "nikdo");
    ASSERT_GE(zmeny.count(), 2);

    // A failed request puts it back too, with the connection message.
    Konfigurace k;
    // Points the client at a dead address, so the request fails without any reply; the earlier
    // case was an answer that said no.
    k.hub = CisteProstredi::mrtvaAdresa() + "/hub";
    k.apiRoot = k.site = CisteProstredi::mrtvaAdresa();
    Adresy::nastav(k);
    EXPECT_EQ(pockej(n->nastav("kamaradi")), S::t("nedovolano_co"));
    EXPECT_EQ(n->prijimat(), "nikdo");
}

TEST(EfektyNastaveni, BezPrihlaseniNicNeposila)
{
    HubNastaveni h;
    Relace::ja()->nastavToken({});
    EfektyNastaveni *n = EfektyNastaveni::ja();
    n->zajisti();
    // Without a token there is nothing to fetch, so the settings count as loaded at once with the
    // default "vsichni", and a choice made now changes nothing.
    EXPECT_TRUE(n->nacteno());
    EXPECT_EQ(n->prijimat(), "vsichni");
    EXPECT_EQ(pockej(n->nastav("nikdo")), "");
    EXPECT_EQ(n->prijimat(), "vsichni");
    EXPECT_TRUE(h.server.pozadavky().isEmpty());
}

TEST(EfektyNastaveni, NepovedeneNacteniZkusiPristeZnovu)
{
    HubNastaveni h;
    Relace::ja()->nastavToken("tok");
    h.stav = {{"ok", false}, {"kod", "moc_casto"}};
    EfektyNastaveni *n = EfektyNastaveni::ja();
    n->zajisti();
    // Waits for the request to arrive and then a little longer for its reply; checked sooner,
    // nacteno() would be false simply because no answer had come yet.
    ASSERT_TRUE(h.server.pockejNa(1));
    QTest::qWait(50);
    EXPECT_FALSE(n->nacteno());
    h.stav = {{"ok", true}, {"prijimat", "nikdo"}};
    // A refused load leaves nacteno() false, and that is what lets this second call send a new
    // request.
    n->zajisti();
    ASSERT_TRUE(pockejNa([&] { return n->nacteno(); }));
    EXPECT_EQ(n->prijimat(), "nikdo");
    EXPECT_EQ(n->zbyvaHodina(), 3) << "missing counts read as the defaults";
    EXPECT_EQ(n->zbyvaDen(), 10);
}
