// The season's boards from recorded results (points, paging, parties, clips), the season, the player card for a
// citizen and for a visitor, and the site's pages that the app's web window opens.
#include "pomocnik.h"
#include "lobby.h"
#include "sklad.h"
#include "ucty.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// One player of a recorded match. The tests write the side in lower case ("a" or "b") while the
// winner passed to vysledek() is upper case ("A" or "B"), so a player with tym "a" has won when
// vitez is "A".
struct Hrac
{
    QString cislo, tym;
};

// Tests on this fixture create accounts with clen(), put finished matches straight into the hub's
// store with vysledek(), then ask the hub over HTTP and pick one board from the answer with
// tabulka(). No match is really played, so whatever the boards show has to come from the stored
// rows.
class ZebrickyTest : public HubTest
{
protected:
    // Makes an account without any login and returns its number. A test that also needs a token
    // goes through prihlas() and cisloTokenu() instead.
    QString clen(const QString &jmeno) { return hub_->ucty().zalozClena(jmeno, {}); }

    // A finished lobby as the match flow records it.
    void vysledek(const QString &rezim, const QList<Hrac> &hraci, const QString &vitez, const QString &mvp = {})
    {
        hub::Lobby l;
        l.rezim = rezim;
        l.stav = QStringLiteral("vysledek");
        l.vitez = vitez;
        l.mvp = mvp;
        l.mapa = QStringLiteral("Dust");
        // Only the number and the side come from the caller. The name is looked up from the
        // account, so the number has to belong to an existing one, and the lobby keeps its own
        // copy of the name as it was when the result was recorded.
        for (const Hrac &h : hraci) {
            hub::LobbyHrac x;
            x.cislo = h.cislo;
            x.jmeno = hub_->ucty().jmeno(h.cislo);
            x.tym = h.tym;
            l.hraci.append(x);
        }
        // The lobby is stored as compact JSON in the data column. The stav column repeats the
        // state held inside the JSON, so both have to say "vysledek". The change time is 0 in
        // every row, which means it cannot tell results apart: where a test expects the newest
        // first, the order has to follow from the order of insertion.
        hub_->sklad().dotaz(QStringLiteral("INSERT INTO lobby(stav, data, zmeneno) VALUES('vysledek', ?, 0)"),
                            {QJsonDocument(l.naJson()).toJson(QJsonDocument::Compact)});
    }

    QJsonObject tabulka(const Odp &o, const QString &klic)
    {
        for (const QJsonValue &t : o.json.value("tabulky").toArray())
            if (t.toObject().value("klic").toString() == klic)
                return t.toObject();
        // A board that is not in the answer gives an empty object, whose values read as 0, "" or
        // an empty array. Tests that need the board to be there therefore assert a row count above
        // zero before they look into it.
        return {};
    }
};

// The same helpers over a hub that starts with the demo seed. Its tests record no results of their
// own and rely on what the seed brings, so they check bounds and relations between answers rather
// than exact rows.
class DemoZebrickyTest : public ZebrickyTest
{
    void uprav(hub::Volby &v) override { v.seed = QStringLiteral("demo"); }
};

// Checks the points, the order, the win rate and the qualification on a small set of results. In
// the third scrim Ann plays on side "b" and side A wins, so that match goes to Cyril.
TEST_F(ZebrickyTest, BodyZVysledkuAKvalifikace)
{
    const QString a = clen("Ann"), b = clen("Bob"), c = clen("Cyril");
    vysledek("scrim", {{a, "a"}, {b, "b"}}, "A");
    vysledek("scrim", {{a, "a"}, {b, "b"}}, "A");
    vysledek("scrim", {{a, "b"}, {c, "a"}}, "A");
    vysledek("ranked_solo", {{b, "a"}, {c, "b"}}, "A");
    vysledek("ranked_duo", {{b, "a"}, {c, "b"}}, "B");

    const Odp o = k_->get(s("/hub/zebricky?limit=25"));
    ASSERT_TRUE(o.ok()) << o.telo.constData();
    const QJsonArray scrim = tabulka(o, "scrim").value("radky").toArray();
    ASSERT_EQ(scrim.size(), 3);
    // The points fit 30 for a win and 5 for a loss: Ann has 2 * 30 + 5 = 65, Cyril 30 and Bob 2 *
    // 5 = 10. Three matches qualify, so Cyril with one lacks 2 and Bob with two lacks 1. Ann's win
    // rate is 2 of 3, which is 66.7 rounded to 67. Cyril stands above Bob although he has played
    // less and is not qualified, because points alone set the order here.
    struct Ocekavani
    {
        QString kdo;
        int poradi, body, zapasu, vyher, winrate;
        bool kvalifikovan;
        int chybi;
    };
    // Ann: 2 wins of 3; Cyril: 1 win of 1; Bob: 0 of 2.
    const QList<Ocekavani> ocekavane{
        {a, 1, 65, 3, 2, 67, true, 0}, {c, 2, 30, 1, 1, 100, false, 2}, {b, 3, 10, 2, 0, 0, false, 1}};
    for (int i = 0; i < ocekavane.size(); ++i) {
        const QJsonObject r = scrim.at(i).toObject();
        const Ocekavani &e = ocekavane[i];
        EXPECT_EQ(r.value("kdo").toString(), e.kdo) << i;
        EXPECT_EQ(r.value("poradi").toInt(), e.poradi) << i;
        EXPECT_EQ(r.value("body").toInt(), e.body) << i;
        EXPECT_EQ(r.value("zapasu").toInt(), e.zapasu) << i;
        EXPECT_EQ(r.value("vyher").toInt(), e.vyher) << i;
        // Losses have no field in the expected rows: each match is either won or lost, so they are
        // the matches minus the wins.
        EXPECT_EQ(r.value("proher").toInt(), e.zapasu - e.vyher) << i;
        EXPECT_EQ(r.value("winrate").toInt(), e.winrate) << i;
        EXPECT_EQ(r.value("kvalifikovan").toBool(), e.kvalifikovan) << i;
        EXPECT_EQ(r.value("chybiZapasu").toInt(), e.chybi) << i;
    }
    // Solo and duo ranked results make one board.
    const QJsonArray ranked = tabulka(o, "ranked").value("radky").toArray();
    // Bob and Cyril met once in ranked_solo and once in ranked_duo. Two rows with two matches each
    // show that the modes were added up; boards kept apart would give one match per player.
    ASSERT_EQ(ranked.size(), 2);
    EXPECT_EQ(ranked.at(0).toObject().value("zapasu").toInt(), 2);
    EXPECT_EQ(tabulka(o, "crew").value("pocet").toInt(), 0);
    EXPECT_FALSE(o.json.value("metoda").toObject().value("en").toString().isEmpty());
}

// Checks that a board longer than one page is cut without losing or repeating a player. With 31
// players and 25 rows a page, page one is full, page two holds 6 rows and page three is empty.
TEST_F(ZebrickyTest, StrankyPo25AJednaTabulka)
{
    QStringList cisla;
    for (int i = 0; i < 31; ++i)
        cisla << clen(QStringLiteral("Hrac %1").arg(i));
    // The loop pairs players 0 with 1 up to 28 with 29, so player 30 is left without an opponent
    // and gets his match below. He loses it to player 0, who then has two wins and leads alone.
    for (int i = 0; i + 1 < cisla.size(); i += 2)
        vysledek("scrim", {{cisla[i], "a"}, {cisla[i + 1], "b"}}, "A");
    vysledek("scrim", {{cisla[30], "a"}, {cisla[0], "b"}}, "B");

    const Odp prvni = k_->get(s("/hub/zebricky?limit=25"));
    ASSERT_TRUE(prvni.ok());
    // Without klic the answer holds all the boards: scrim, ranked, crew and klipy.
    EXPECT_EQ(prvni.json.value("tabulky").toArray().size(), 4);
    const QJsonObject t1 = tabulka(prvni, "scrim");
    EXPECT_EQ(t1.value("pocet").toInt(), 31);
    EXPECT_EQ(t1.value("radky").toArray().size(), 25);

    const Odp druha = k_->get(s("/hub/zebricky?klic=scrim&limit=25&strana=2"));
    ASSERT_TRUE(druha.ok());
    ASSERT_EQ(druha.json.value("tabulky").toArray().size(), 1); // only the board asked for
    const QJsonArray r2 = tabulka(druha, "scrim").value("radky").toArray();
    ASSERT_EQ(r2.size(), 6);
    // Places run on across pages: the first row of page two is 26, not 1.
    EXPECT_EQ(r2.first().toObject().value("poradi").toInt(), 26);
    EXPECT_EQ(r2.last().toObject().value("poradi").toInt(), 31);

    // Player 0 has two wins, 14 players have one win and 16 have a single loss. Places 16 to 31
    // are thus level on points and the page break after 25 falls among them. The set reaches 31
    // only if such ties are put in the same order for both requests; a changing order would repeat
    // one player and drop another.
    QSet<QString> vsichni;
    for (const QJsonValue &v : t1.value("radky").toArray())
        vsichni.insert(v.toObject().value("kdo").toString());
    for (const QJsonValue &v : r2)
        vsichni.insert(v.toObject().value("kdo").toString());
    EXPECT_EQ(vsichni.size(), 31); // pages neither overlap nor skip

    const Odp za = k_->get(s("/hub/zebricky?klic=scrim&limit=25&strana=3"));
    EXPECT_TRUE(tabulka(za, "scrim").value("radky").toArray().isEmpty());
}

// Ann and Bob win the first and the third crew match and lose the second. The second lists Bob
// before Ann and the third puts both pairs on the other side, so neither the order in the lobby
// nor the side may split a party in two.
TEST_F(ZebrickyTest, PartyCrewAKlipy)
{
    const QString a = clen("Ann"), b = clen("Bob"), c = clen("Cyril"), d = clen("Dana");
    vysledek("crew", {{a, "a"}, {b, "a"}, {c, "b"}, {d, "b"}}, "A");
    vysledek("crew", {{b, "a"}, {a, "a"}, {c, "b"}, {d, "b"}}, "B");
    vysledek("crew", {{a, "b"}, {b, "b"}, {c, "a"}, {d, "a"}}, "B");
    hub_->sklad().dotaz(QStringLiteral("INSERT INTO klipy(autor, nazev, odkaz, elo, vyher, vytvoreno)"
                                       " VALUES(?, 'Clutch', 'https://clips.example.net/1', 1100, 3, 0),"
                                       " (?, 'Ace', 'https://clips.example.net/2', 1250, 5, 0)"),
                        {a, c});

    const Odp o = k_->get(s("/hub/zebricky"));
    const QJsonArray crew = tabulka(o, "crew").value("radky").toArray();
    ASSERT_EQ(crew.size(), 2); // the same pair in any order is one party
    const QJsonObject prvni = crew.first().toObject();
    EXPECT_EQ(prvni.value("parta").toString(), QStringLiteral("Ann · Bob"));
    // The numbers stand in the same order as the names in parta, whichever player a lobby lists
    // first.
    EXPECT_EQ(prvni.value("hraci").toArray(), QJsonArray({a, b}));
    EXPECT_EQ(prvni.value("vyher").toInt(), 2);

    const QJsonObject klipy = tabulka(o, "klipy");
    const QJsonArray kr = klipy.value("radky").toArray();
    ASSERT_EQ(kr.size(), 2);
    // Ace was inserted second but has the higher elo, 1250 against 1100, so the order is by rating
    // and not by insertion.
    EXPECT_EQ(kr.first().toObject().value("nazev").toString(), "Ace");
    EXPECT_EQ(kr.first().toObject().value("kdo").toString(), c);
    EXPECT_EQ(kr.first().toObject().value("jmeno").toString(), "Cyril");
    EXPECT_EQ(kr.first().toObject().value("elo").toInt(), 1250);
    // Each duel has exactly one winner, so the wins of all clips add up to the number of duels: 3
    // + 5 = 8.
    EXPECT_EQ(klipy.value("souboju").toInt(), 8);
    EXPECT_TRUE(klipy.value("tyden").toString().contains("-W"));
}

// The same card is read twice, first without a token and then with Ann's. From Bob's side the
// matches are a win, a loss and a win. Ann and Bob are not made friends here, so being signed in
// is enough for the full card.
TEST_F(ZebrickyTest, KartaHraceObcanANavstevnik)
{
    const QString token = prihlas("ann@example.org", "Ann");
    const QString ann = cisloTokenu(token);
    const QString bob = clen("Bob");
    vysledek("scrim", {{bob, "a"}, {ann, "b"}}, "A", bob);
    vysledek("ranked_solo", {{bob, "a"}, {ann, "b"}}, "B");
    vysledek("scrim", {{bob, "a"}, {ann, "b"}}, "A", bob);

    const Odp host = k_->get(QStringLiteral("/hub/hrac?cislo=%1").arg(bob));
    ASSERT_TRUE(host.ok());
    EXPECT_FALSE(host.json.value("plna").toBool());
    // For a visitor the match keys are left out altogether rather than sent as zeros, and zamceno
    // carries a text in their place.
    EXPECT_FALSE(host.json.contains("zapasy"));
    EXPECT_FALSE(host.json.value("staty").toObject().contains("zapasy"));
    EXPECT_FALSE(host.json.value("zamceno").toObject().value("en").toString().isEmpty());
    EXPECT_EQ(host.json.value("hrac").toObject().value("jmeno").toString(), "Bob");

    const Odp plna = k_->get(QStringLiteral("/hub/hrac?cislo=%1&t=%2").arg(bob, token));
    ASSERT_TRUE(plna.ok());
    EXPECT_TRUE(plna.json.value("plna").toBool());
    const QJsonObject z = plna.json.value("zapasy").toObject();
    EXPECT_EQ(z.value("zapasu").toInt(), 3);
    EXPECT_EQ(z.value("vyher").toInt(), 2);
    // 2 wins of 3 matches, 66.7 rounded to 67.
    EXPECT_EQ(z.value("winrate").toInt(), 67);
    EXPECT_EQ(z.value("rezimy").toObject().value("scrim").toObject().value("vyher").toInt(), 2);
    EXPECT_EQ(z.value("rezimy").toObject().value("ranked").toObject().value("zapasu").toInt(), 1);
    const QJsonArray posledni = z.value("posledni").toArray();
    ASSERT_EQ(posledni.size(), 3);
    EXPECT_TRUE(posledni.at(0).toObject().value("vyhral").toBool()); // newest first
    EXPECT_FALSE(posledni.at(1).toObject().value("vyhral").toBool());
    // Only the two scrims name Bob as mvp; the ranked match was recorded without one.
    EXPECT_EQ(plna.json.value("trofeje").toObject().value("mvpKorun").toInt(), 2);
    const QJsonObject staty = plna.json.value("staty").toObject();
    EXPECT_EQ(staty.value("zapasy").toInt(), 3);
    EXPECT_EQ(staty.value("vyhry").toInt(), 2);
    // The loss in the middle breaks the run, so the series is 1 although Bob has two wins.
    EXPECT_EQ(staty.value("serie").toInt(), 1);

    EXPECT_EQ(k_->get(QStringLiteral("/hub/hrac?cislo=KV-999999")).kod(), "pratele_neni_obcan");
    // A token that does not hold gives the visitor's card, not an error.
    EXPECT_FALSE(k_->get(QStringLiteral("/hub/hrac?cislo=%1&t=bad").arg(bob)).json.value("plna").toBool());
}

// This test records no results and still expects rows under scrim. The season fills its tabulky
// from something else than recorded matches, so they are not the boards of /hub/zebricky under
// another address.
TEST_F(ZebrickyTest, SezonaFondACeny)
{
    const Odp o = k_->get(s("/hub/sezona"));
    ASSERT_TRUE(o.ok());
    const QJsonObject fond = o.json.value("fond").toObject();
    EXPECT_FALSE(fond.value("celkem").toString().isEmpty());
    EXPECT_TRUE(fond.value("rozpad").toObject().contains("klipy"));
    bool scrim = false;
    for (const QJsonValue &t : o.json.value("tabulky").toArray())
        scrim |= t.toObject().value("klic").toString() == "scrim" && !t.toObject().value("radky").toArray().isEmpty();
    EXPECT_TRUE(scrim);
}

// Accounts whose names begin with TEST or ktrl, in either case, stay on the ranked board but are
// left out of the season's top list. Ann comes before Bob in it because she beat him and lost
// once, while he lost both his matches.
TEST_F(ZebrickyTest, SezonaTopDesetVynechaTestovaciRadky)
{
    const QString test = clen("TEST Bot"), ktrl = clen("ktrl kontrola"), ann = clen("Ann"), bob = clen("Bob");
    // The test and control accounts win their matches, so on the ranked board they stand above Bob.
    vysledek("ranked_solo", {{test, "a"}, {ann, "b"}}, "A");
    vysledek("ranked_solo", {{ktrl, "a"}, {bob, "b"}}, "A");
    vysledek("ranked_solo", {{ann, "a"}, {bob, "b"}}, "A");
    const QJsonArray ranked = tabulka(k_->get(s("/hub/zebricky?klic=ranked")), "ranked").value("radky").toArray();
    ASSERT_EQ(ranked.size(), 4) << "the board keeps them; hiding them is the reader's business";

    const Odp o = k_->get(s("/hub/sezona"));
    ASSERT_TRUE(o.ok());
    QStringList top;
    for (const QJsonValue &r : o.json.value("top").toArray())
        top.append(r.toObject().value("obcan").toString());
    EXPECT_EQ(top, (QStringList{ann, bob}));
}

TEST_F(DemoZebrickyTest, DemoMaVysledkyITestovaciRadky)
{
    const Odp o = k_->get(s("/hub/zebricky"));
    ASSERT_TRUE(o.ok());
    int testovacich = 0, radku = 0;
    for (const QJsonValue &t : o.json.value("tabulky").toArray())
        for (const QJsonValue &r : t.toObject().value("radky").toArray()) {
            ++radku;
            const QJsonObject x = r.toObject();
            // Player rows have a name in jmeno and crew rows have one in parta. The missing key
            // reads as an empty string, so joining the two gives whichever is there. A party
            // counts only when its text begins with the prefix, and an account found on two boards
            // counts twice.
            const QString kdo = (x.value("jmeno").toString() + x.value("parta").toString()).trimmed().toUpper();
            testovacich += kdo.startsWith("TEST") || kdo.startsWith("KTRL");
        }
    EXPECT_GT(radku, 10);
    EXPECT_GE(testovacich, 2);
}

// Each page shows its own path, the lang and v_appce parameters and the signed-in member. A
// parameter missing from the address leaves its element empty, and a request without the cookie
// shows "-" for the member.
TEST_F(ZebrickyTest, StrankySiteUkazujiCestuJazykAClena)
{
    const QString token = prihlas("ann@example.org", "Ann");
    struct Pripad
    {
        QString cesta;
        QStringList obsahuje;
    };
    const QList<Pripad> pripady{
        {"/league/?lang=cs&v_appce=1", {"Korvale /league/", "id=\"lang\">cs<", "id=\"v_appce\">1<"}},
        {"/lobby_marble.html?lang=en", {"Korvale /lobby_marble.html", "id=\"lang\">en<", "id=\"v_appce\"><"}},
        {"/decks/weekly-quests/?lang=de&v_appce=1", {"Korvale /decks/weekly-quests/", ">de<"}},
        // the party evening and the cups, which the app opens from the rewards and arena tabs
        {"/party/?lang=cs&v_appce=1", {"Korvale /party/", "id=\"lang\">cs<", "id=\"v_appce\">1<"}},
        {"/tourneys/?lang=pl", {"Korvale /tourneys/", "id=\"lang\">pl<"}},
        // What the page shows from its address is escaped.
        {"/klub/?lang=%3Cscript%3E", {"&lt;script&gt;"}},
        {"/zkouska/okno.html", {"target=\"_blank\"", "window.open"}},
        {"/zkouska/mikrofon.html", {"getUserMedia"}},
    };
    for (const Pripad &p : pripady) {
        const Odp o = k_->get(p.cesta);
        EXPECT_EQ(o.status, 200) << p.cesta.toStdString();
        for (const QString &kus : p.obsahuje)
            EXPECT_TRUE(o.telo.contains(kus.toUtf8())) << p.cesta.toStdString() << " " << kus.toStdString();
        EXPECT_FALSE(o.telo.contains("<script>alert")) << p.cesta.toStdString();
        EXPECT_TRUE(o.telo.contains("id=\"clen\">-<")) << p.cesta.toStdString();
    }
    // Through single sign-on the page knows the member: the cookie set on the way reaches the page.
    const Odp sso = k_->get(QStringLiteral("/api/sso.php?t=%1&dal=%2")
                                .arg(token, QString::fromLatin1(QUrl::toPercentEncoding("/klub/?lang=cs&v_appce=1"))));
    // The target is percent-encoded as a whole, otherwise its own & would end dal and v_appce
    // would be lost to it. Both places are filled by a single arg() call because the encoded text
    // contains "%2F", where a later arg() could take "%2" for a place marker. Location gives the
    // target back decoded.
    EXPECT_EQ(sso.status, 302);
    EXPECT_EQ(sso.hlavicka("Location"), "/klub/?lang=cs&v_appce=1");
    // A Cookie header carries only name=value, so the attributes after the first semicolon are cut
    // off.
    const QByteArray cookie = sso.hlavicka("Set-Cookie").split(';').first();
    ASSERT_TRUE(cookie.startsWith("kv_web=")) << cookie.constData();
    // The cookie is passed by hand over a raw connection, which lets the test write the request
    // header itself.
    Syrove spojeni(hub_->port());
    spojeni.posli(hlava("GET /klub/?lang=cs&v_appce=1 HTTP/1.1", hub_->port(), "Cookie: " + cookie + "\r\n"));
    const Odp sClenem = spojeni.odpoved();
    EXPECT_TRUE(sClenem.telo.contains("Ann (" + cisloTokenu(token).toUtf8() + ")")) << sClenem.telo.constData();
    // The page that goes home leaves for the site root, which is a page too.
    const Odp domu = k_->get("/zkouska/domu.html");
    EXPECT_EQ(domu.status, 302);
    EXPECT_EQ(domu.hlavicka("Location"), "/");
    EXPECT_TRUE(k_->get("/").telo.contains("Korvale / "));
}

} // namespace

// Compares the season's answer with the ranked board and then reads it again as the leader. The
// test stands outside the unnamed namespace, but the fixture can still be used because it is the
// same source file.
TEST_F(DemoZebrickyTest, SezonaCenyTopAMojeMisto)
{
    const Odp host = k_->get(s("/hub/sezona"));
    ASSERT_TRUE(host.ok());
    const QJsonArray ceny = host.json.value("ceny").toArray();
    ASSERT_FALSE(ceny.isEmpty());
    EXPECT_EQ(ceny.at(0).toObject().value("misto").toString(), "1.");
    EXPECT_FALSE(host.json.value("rev_share").toString().isEmpty());
    EXPECT_FALSE(host.json.contains("moje")) << "a visitor has no place";
    for (const QJsonValue &t : host.json.value("tabulky").toArray())
        EXPECT_FALSE(t.toObject().value("fond").toString().isEmpty())
            << t.toObject().value("klic").toString().toStdString();
    // The top ten follow the ranked board.
    const QJsonArray top = host.json.value("top").toArray();
    const QJsonArray ranked = k_->get(s("/hub/zebricky?klic=ranked"))
                                  .json.value("tabulky")
                                  .toArray()
                                  .at(0)
                                  .toObject()
                                  .value("radky")
                                  .toArray();
    ASSERT_FALSE(top.isEmpty());
    EXPECT_LE(top.size(), 10);
    // This holds while the leader of the seeded ranked board is no TEST or KTRL account, since the
    // top list leaves those out.
    EXPECT_EQ(top.at(0).toObject().value("obcan").toString(), ranked.at(0).toObject().value("kdo").toString());
    // The leader sees his place and the first prize.
    const QString prvni = top.at(0).toObject().value("obcan").toString();
    // The token is issued directly for the leader's number, so the test needs no login for a
    // seeded account.
    const Odp jeho = k_->get(s("/hub/sezona", hub_->ucty().vydejToken(prvni)));
    const QJsonObject moje = jeho.json.value("moje").toObject();
    EXPECT_EQ(moje.value("pozice").toInt(), 1);
    EXPECT_EQ(moje.value("vydelano").toString(), ceny.at(0).toObject().value("penize").toString());
}
