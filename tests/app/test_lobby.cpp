// The lobby record and its rules, read from reply fixtures, and the ordered key reader behind the vote counts.
#include "core/json_cteni.h"
#include "play/lobby.h"
#include "play/lobby_pohled.h"

#include <QFile>
#include <QJsonDocument>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Feeds JSON, from fixture files or written inline, to the lobby parser and checks the record, its
// rules and the map that pohledLobby builds from it for one member. The raw bytes travel beside
// the parsed object, because QJsonObject iterates its keys sorted and the order in which the reply
// wrote them can be read only from the text. Tests that need no reply fill a Lobby by hand. A
// fixture that cannot be opened gives empty bytes, so it shows as wrong field values, not as an
// open error.
QByteArray nacti(const char *jmeno)
{
    QFile f(QStringLiteral(KORVALE_DATA "/lobby/") + QLatin1String(jmeno));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Text that does not parse gives a null document, whose object() is empty, so Lobby::z still gets
// an empty object together with the raw text.
Lobby zTextu(const QByteArray &text) { return Lobby::z(QJsonDocument::fromJson(text).object(), text); }

LobbyHrac hrac(const QString &cislo, const QString &jmeno, const QString &tym = {}, bool odesel = false)
{
    LobbyHrac h;
    h.cislo = cislo;
    h.jmeno = jmeno;
    h.tym = tym;
    h.odesel = odesel;
    return h;
}

} // namespace

TEST(LobbyHrac, Znacka)
{
    const struct
    {
        const char *cislo, *jmeno, *znacka;
    } pripady[] = {
        {"KV-1042", "KV-1042", "42"}, // a name that is only the number: the number's last digits
        {"KV-1042", "", "42"},        {"KV-7", "", "7"},          {"KV-", "", "??"},          {"", "", "??"},
        {"KV-1001", "x", "X"},        {"KV-1001", "alena", "AL"}, {"KV-1001", "Žofie", "ŽO"},
    };
    for (const auto &p : pripady)
        EXPECT_EQ(hrac(QString::fromUtf8(p.cislo), QString::fromUtf8(p.jmeno)).znacka(), QString::fromUtf8(p.znacka))
            << p.cislo << " / " << p.jmeno;
}

TEST(Lobby, CteOdpovedZeVzorku)
{
    const Lobby l = zTextu(nacti("draft.json"));
    EXPECT_EQ(l.lobby, 57);
    EXPECT_EQ(l.stav, "draft");
    EXPECT_EQ(l.krokIndex(), 2);
    EXPECT_EQ(l.zbyvaS, 14);
    // ASSERT and not EXPECT: the lines below index into the list, which must not happen when it is
    // shorter.
    ASSERT_EQ(l.hraci.size(), 8);
    EXPECT_TRUE(l.hraci[0].maSkin());
    EXPECT_FALSE(l.hraci[1].maSkin());
    EXPECT_FALSE(l.hraci[4].rating.has_value()) << "a rating written as text is no rating";
    EXPECT_TRUE(l.hraci[5].odesel);
    EXPECT_EQ(l.naVyber.size(), 2);
    EXPECT_EQ(l.kapitanB, "KV-1006");
    EXPECT_EQ(l.poradi, "abbaabba");
    EXPECT_EQ(l.zapas, 11);
    EXPECT_EQ(l.tymB, 13);
    EXPECT_EQ(l.skoreA, 13);
    EXPECT_EQ(l.vlajka, "kod_neoveren");
    ASSERT_EQ(l.mapy.size(), 2);
    EXPECT_TRUE(l.mapy[0].moje);
    EXPECT_EQ(l.mapy[1].hlasu, 0);
    ASSERT_EQ(l.kOhodnoceni.size(), 2);
    EXPECT_EQ(l.kOhodnoceni[0].mujHlas, 1);
    EXPECT_EQ(l.kOhodnoceni[1].mujHlas, 0);
    EXPECT_EQ(l.kodOstrovaNeboVychozi(), "4071-2259-8163");
    EXPECT_EQ(l.vychoziMistnost(), 12);
}

TEST(Lobby, RozbitaOdpovedDavaVychoziHodnoty)
{
    const Lobby l = zTextu(nacti("rozbita.json"));
    EXPECT_EQ(l.lobby, 0);
    EXPECT_EQ(l.mod, 5);
    EXPECT_TRUE(l.hraci.isEmpty());
    EXPECT_TRUE(l.pocty.isEmpty());
    EXPECT_TRUE(l.kapitanA.isEmpty());
    EXPECT_EQ(l.zapas, 0);
    EXPECT_EQ(l.skoreA, 0);
    EXPECT_TRUE(l.vitez.isEmpty());
    ASSERT_EQ(l.mapy.size(), 1);
    EXPECT_EQ(l.mapy[0].klic, "a");
    EXPECT_TRUE(l.kOhodnoceni.isEmpty());
    EXPECT_EQ(l.konecKroku, 0);
    EXPECT_EQ(l.krokIndex(), 0);
    EXPECT_FALSE(l.pripraven.has_value());
    // The view of a broken state is drawable too.
    const QVariantMap v = pohledLobby(l, QStringLiteral("KV-1"));
    // krokCislo counts from one, so the default krokIndex of 0 shows as step 1.
    EXPECT_EQ(v.value("krokCislo").toInt(), 1);
    EXPECT_EQ(v.value("vede").toString(), "");

    // Called without the raw text. An empty object alone must still give a team size of 5 and a
    // lobby that is not over.
    const Lobby prazdna = Lobby::z(QJsonObject{});
    EXPECT_EQ(prazdna.mod, 5);
    EXPECT_FALSE(prazdna.jeKonec());
}

TEST(Lobby, VedouciZpusobPodlePoradiVOdpovedi)
{
    // Two leaders: the first one the reply writes wins, although a sorted map would put "rating" first.
    EXPECT_EQ(zTextu(nacti("draft.json")).vedouci(), "sami");
    // The same tie at 2 with the order turned round: "rating" is written first here, so it leads.
    const QByteArray obracene = R"({"hlasovani":{"pocty":{"rating":2,"sami":2,"kapitani":1}}})";
    EXPECT_EQ(zTextu(obracene).vedouci(), "rating");
    // All methods tie at zero, but without a single vote nobody leads.
    const QByteArray nuly = R"({"hlasovani":{"pocty":{"sami":0,"rating":0}}})";
    EXPECT_EQ(zTextu(nuly).vedouci(), "");
    // The order only breaks ties: "kapitani" is written second and still wins with 3 against 1.
    const QByteArray jeden = R"({"hlasovani":{"pocty":{"nahodne":1,"kapitani":3}}})";
    EXPECT_EQ(zTextu(jeden).vedouci(), "kapitani");
}

TEST(Lobby, PoradiKlicu)
{
    // cesta leads down from the top object and klice are the keys of the object it reaches, so an
    // empty path means the top object itself. Keys of deeper objects and braces inside strings
    // must not count: in the second row q is left out and the value "}" closes nothing. Escapes in
    // keys are decoded, and an escaped backslash before a quote does not keep the string open. A
    // missing key, an array, text cut off in the middle and text that is no JSON give an empty
    // list.
    const struct
    {
        const char *json;
        QStringList cesta;
        QStringList klice;
    } pripady[] = {
        {R"({"b":1,"a":2})", {}, {"b", "a"}},
        {R"( { "x" : { "p" : { "z":1, "y":[1,{"q":2}], "x":"}" } } } )", {"x", "p"}, {"z", "y", "x"}},
        {R"({"a":{"k\"\u00e9":1,"b":2}})", {"a"}, {QString::fromUtf8("k\"é"), "b"}},
        {R"({"a":{}})", {"a"}, {}},
        {R"({"a":[1,2]})", {"a"}, {}},
        {R"({"a":{"b":1})", {"c"}, {}},
        {R"({"a":{"b":)", {"a"}, {}},
        {R"(not json)", {}, {}},
        {R"({"s":"a\\","t":{"u":1}})", {"t"}, {"u"}},
    };
    for (const auto &p : pripady)
        EXPECT_EQ(Json::poradiKlicu(QByteArray(p.json), p.cesta), p.klice) << p.json;
}

TEST(Lobby, DraftTymyAPrumer)
{
    Lobby l = zTextu(nacti("draft.json"));
    EXPECT_EQ(l.tymem("a").size(), 3);
    EXPECT_EQ(l.tymem("b").size(), 2) << "a player who left is in no team";
    EXPECT_EQ(l.prumer("a"), 1434); // (1500 + 1400 + 1401) / 3 = 1433.67
    EXPECT_EQ(l.prumer("b"), 1200); // the text rating does not count
    EXPECT_FALSE(l.prumer("c").has_value());
    // Eight picks; teams of 3 and 2 with two captains: 3 picks made.
    EXPECT_EQ(l.tahuHotovo(), 3);
    l.poradi = "ab";
    EXPECT_EQ(l.tahuHotovo(), 2) << "never more than the order is long";
    // No players less two captains would be minus two; the count stops at zero.
    l.hraci.clear();
    EXPECT_EQ(l.tahuHotovo(), 0);

    // Read again, because the order and the players were changed above.
    l = zTextu(nacti("draft.json"));
    EXPECT_TRUE(l.jsemNaTahu("KV-1001"));
    EXPECT_FALSE(l.jsemNaTahu("KV-1006"));
    EXPECT_FALSE(l.jsemNaTahu(""));
    l.naTahu = "b";
    EXPECT_TRUE(l.jsemNaTahu("KV-1006"));
}

TEST(Lobby, SamiPlnyTymNejde)
{
    Lobby l;
    // mod is the size of one team, so the five players added to side "a" below fill it.
    l.mod = 5;
    l.mujTym = "b";
    for (int i = 0; i < 5; ++i)
        l.hraci << hrac(QStringLiteral("KV-%1").arg(i), "x", "a");
    l.hraci << hrac("KV-9", "ja", "b");
    EXPECT_FALSE(l.lzeNaStranu("a", false)) << "team A is full";
    EXPECT_FALSE(l.lzeNaStranu("b", false)) << "already there";
    l.hraci[0].odesel = true;
    EXPECT_TRUE(l.lzeNaStranu("a", false)) << "a player who left frees the place";
    EXPECT_FALSE(l.lzeNaStranu("a", true)) << "not while an action runs";
}

TEST(Lobby, StranaOdpocetACasti)
{
    Lobby l;
    // stranaA is the side of team A. A member of team B gets the opposite one, and when either the
    // side or the team is unknown the answer is empty.
    const struct
    {
        const char *strana, *tym, *moje;
    } strany[] = {
        {"utok", "a", "utok"},   {"utok", "b", "obrana"}, {"obrana", "a", "obrana"},
        {"obrana", "b", "utok"}, {"", "a", ""},           {"utok", "", ""},
    };
    for (const auto &s : strany) {
        l.stranaA = s.strana;
        l.mujTym = s.tym;
        EXPECT_EQ(l.mojeStrana(), s.moje) << s.strana << " " << s.tym;
    }

    // The arguments are the end second, the seconds given and the present second. An end of 0
    // means none is known, so the given seconds count. Otherwise the result is end less now: 1030
    // - 1000 = 30, while 990 - 1000 = -10 is raised to 0.
    EXPECT_EQ(LobbyPravidla::zbyvaSekund(0, 14, 1000), 14);
    EXPECT_EQ(LobbyPravidla::zbyvaSekund(0, -3, 1000), 0);
    EXPECT_EQ(LobbyPravidla::zbyvaSekund(1030, 14, 1000), 30) << "the end second wins over the seconds given";
    EXPECT_EQ(LobbyPravidla::zbyvaSekund(990, 14, 1000), 0);

    // The text is cut at the middle dots, each piece is trimmed and empty pieces are dropped, so
    // the doubled dot leaves no blank part.
    EXPECT_EQ(LobbyPravidla::casti(QString::fromUtf8("Most votes wins · a tie means captains ·  · no tap, no vote.")),
              QStringList({"Most votes wins", "a tie means captains", "no tap, no vote."}));
    EXPECT_TRUE(LobbyPravidla::casti(QString::fromUtf8(" · ")).isEmpty());
}

TEST(Lobby, RatingPoUzavreni)
{
    // The closed result's new rating shows with its change; before it, the rating the lobby began with.
    struct Pripad
    {
        const char *nazev;
        QJsonObject hrac;
        QString text;
        int zmena;
    };
    // The change is rating_po less rating: 1025 - 1000 = 25 and 975 - 1000 = -25. The loss is
    // written with the minus sign U+2212, not a hyphen. Without the first rating there is nothing
    // to subtract, so the new one stands alone, and a rating_po that is text is ignored.
    const QList<Pripad> pripady = {
        {"jeste ne", {{"cislo", "KV-1"}, {"rating", 1000}}, "1000", 0},
        {"vyhra", {{"cislo", "KV-1"}, {"rating", 1000}, {"rating_po", 1025}}, "1025 (+25)", 25},
        {"prohra", {{"cislo", "KV-1"}, {"rating", 1000}, {"rating_po", 975}}, QString::fromUtf8("975 (\u221225)"), -25},
        {"bez puvodniho", {{"cislo", "KV-1"}, {"rating_po", 1025}}, "1025", 0},
        {"nesmysl", {{"cislo", "KV-1"}, {"rating", 1000}, {"rating_po", "x"}}, "1000", 0},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        Lobby l;
        l.hraci << LobbyHrac::z(c.hrac);
        // value() on a missing key or index gives an empty variant, so a missing player shows as a
        // wrong text and not as a crash.
        const QVariantMap h = pohledLobby(l, QString()).value("hraci").toList().value(0).toMap();
        EXPECT_EQ(h.value("ratingText").toString(), c.text);
        EXPECT_EQ(h.value("ratingZmena").toInt(), c.zmena);
    }
}

TEST(Lobby, PohledProClena)
{
    const Lobby l = zTextu(nacti("draft.json"));
    const QVariantMap v = pohledLobby(l, QStringLiteral("KV-1001"));
    EXPECT_EQ(v.value("vede").toString(), "sami");
    EXPECT_TRUE(v.value("jsemNaTahu").toBool());
    // Who is a captain: the draft's wait line is addressed to the other captain only.
    for (const auto &[kdo, kapitan] : {std::pair{"KV-1001", true}, {"KV-1006", true}, {"KV-1002", false}, {"", false}})
        EXPECT_EQ(pohledLobby(l, QString::fromLatin1(kdo)).value("jsemKapitan").toBool(), kapitan) << kdo;
    EXPECT_EQ(v.value("poradi").toStringList().join(""), "ABBAABBA");
    EXPECT_EQ(v.value("tahuHotovo").toInt(), 3);
    EXPECT_EQ(v.value("zustalo").toInt(), 7);
    EXPECT_EQ(v.value("karty").toList().size(), 7);
    const QVariantMap vysledek = v.value("vysledek").toMap();
    // The MVP is not among the players: a stand-in with the number as its name.
    EXPECT_EQ(vysledek.value("mvp").toMap().value("znacka").toString(), "99");
    // The key is "h_overeni_" followed by the flag of the reply.
    EXPECT_EQ(vysledek.value("vlajkaKlic").toString(), "h_overeni_kod_neoveren");
    EXPECT_FALSE(vysledek.value("jsemNavrhovatel").toBool());
    // The same lobby seen by another member: only the number passed in makes the difference.
    EXPECT_TRUE(pohledLobby(l, "KV-1006").value("vysledek").toMap().value("jsemNavrhovatel").toBool());
    const QVariantList hodnoceni = v.value("kOhodnoceni").toList();
    ASSERT_EQ(hodnoceni.size(), 2);
    EXPECT_EQ(hodnoceni[1].toMap().value("znacka").toString(), "FE");
    // An unknown flag has no text.
    Lobby jina = l;
    jina.vlajka = "neco_noveho";
    EXPECT_EQ(pohledLobby(jina, "KV-1").value("vysledek").toMap().value("vlajkaKlic").toString(), "");
}

TEST(JsonCteni, CislaMimoRozsahAJinaHodnota)
{
    // Whole numbers are cut toward zero, 42.9 to 42, and held at the limits of qint64, since
    // converting a double outside that range is undefined in C++. Text and booleans are no numbers
    // and give 0, even "12". Json::text writes each of these values out and turns null into an
    // empty string.
    const struct
    {
        QJsonValue v;
        qint64 cele;
        const char *text;
    } pripady[] = {
        {QJsonValue(42.0), 42, "42"},
        {QJsonValue(42.9), 42, "42.9"},
        {QJsonValue(-7.0), -7, "-7"},
        {QJsonValue(1e300), std::numeric_limits<qint64>::max(), "1e+300"},
        {QJsonValue(-1e300), std::numeric_limits<qint64>::min(), "-1e+300"},
        {QJsonValue("12"), 0, "12"},
        {QJsonValue(true), 0, "true"},
        {QJsonValue(), 0, ""},
    };
    for (const auto &p : pripady) {
        EXPECT_EQ(Json::cele(p.v), p.cele) << p.text;
        EXPECT_EQ(Json::text(p.v), QString::fromUtf8(p.text));
    }
    // A lobby reply with absurd numbers reads without harm.
    const Lobby l = Lobby::z(QJsonDocument::fromJson(R"({"lobby":1e300,"mod":-1e300,"zbyva_s":-1e300})").object());
    EXPECT_EQ(l.lobby, std::numeric_limits<qint64>::max());
}
