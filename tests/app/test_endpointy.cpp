// Every request of the endpoint index: verb, path, query keys and JSON body exactly as the hub expects them.
#include "chat/chat_api.h"
#include "play/hrat_api.h"
#include "pomocnici.h"

#include <QJsonArray>
#include <functional>
#include <gtest/gtest.h>

namespace {
// Compares the request that each listed Hub, Chat or Zapasy call really sends with a written
// expectation. A row of pripady() pairs a lambda that starts the call with the method, path, query
// and body it must produce. KazdaOperaceIndexu clears the server's log, sets or empties the
// session token, runs the call to its end and checks the single recorded request against the row.
// WebovePozadavky covers calls that go to the site root instead of the hub base and reads the log
// in call order. The last test checks a clip's web link.
struct Pripad
{
    // Printed with the checks of the row, because all rows run in one test body and a failure
    // could not be traced to its row otherwise.
    const char *nazev;
    // A function and not a started task: the request may go out only after the loop has cleared
    // the log and set the token for this row. Started while the table is built, the calls would
    // all run with whatever token was set before.
    std::function<QCoro::Task<Odpoved>()> volani;
    // Also picks the body check: for "POST" the body must equal telo, for anything else it must be
    // empty.
    QByteArray metoda;
    // Ids are already filled in, so zapasPrihlasit(9) is listed as /zapasy/9/prihlasit.
    QString cesta; // under the hub base
    // Values are text here, as a query has no numbers: karta(12) is listed with "12", while a body
    // keeps 12 as a JSON number. An empty list is a check too, that nothing but the language is
    // sent. POST rows leave it empty because their token travels in the body.
    QList<QPair<QString, QString>> dotaz; // without the language parameter; `t` anywhere, the rest in order
    // JSON objects are compared as whole sets of keys: order does not matter, but a missing or an
    // additional key fails. Leaving a key out of a row therefore states that the call must not
    // send it.
    QJsonObject telo; // POST only
    // Such a row must list no token in its query or body. A signed-in row without `t`, such as
    // prehled, says something else: that call leaves the token out even though the session has
    // one.
    bool host = false; // asked by a visitor: the session has no token
};

using Q = QList<QPair<QString, QString>>;
// The characters +, / and = have meanings of their own in a URL, so this token tests more than
// plain letters would. The query is compared after decoding and the body after parsing, which lets
// one constant serve both.
const QString T = QStringLiteral("tok+/=");

// Rows do not depend on each other, since the loop resets the log and the token before each call;
// a new one can go anywhere. Values within a row are best kept different, so that swapped
// arguments show: podepis(4, "AB-12", 13, 9) must give skore_a 13 and skore_b 9. Argument order is
// not key order either: duelVyzvat(50, "KV-2", "go") gives souper "KV-2" and body 50.
QList<Pripad> pripady()
{
    // What happens to an empty argument differs by call, and paired rows pin it down. vyzvaVytvor
    // trims its note and drops vzkaz when only blanks remain; precteno(0, 5) drops do_id;
    // zebricky({}, 0) drops klic and strana but keeps limit 25. In contrast zalozKartu sends tym_b
    // and turnajPrihlaska sends nazev as empty strings. Zero is not always empty: a vote for
    // option 0 must still send moznost 0, or the first option could not be chosen.
    return {
        {"prehled", [] { return Hub::prehled(); }, "GET", "/prehled", {}, {}},
        {"hratPrehled", [] { return Hub::hratPrehled(); }, "GET", "/hrat/prehled", Q{{"t", T}}, {}},
        {"hratPrehled visitor", [] { return Hub::hratPrehled(); }, "GET", "/hrat/prehled", {}, {}, true},
        {"muj", [] { return Hub::muj("KV-7"); }, "GET", "/muj", Q{{"kdo", "KV-7"}}, {}},
        {"fronta", [] { return Hub::fronta(); }, "GET", "/fronta", {}, {}},
        {"doFronty full",
         [] { return Hub::doFronty(5, 1, "ranked_solo", "a", "vyzva", "draft"); },
         "POST",
         "/fronta",
         {},
         {{"t", T},
          {"mod", 5},
          {"nas", 1},
          {"rezim", "ranked_solo"},
          {"strana", "a"},
          {"typ", "vyzva"},
          {"deleni", "draft"}}},
        {"doFronty volny",
         [] { return Hub::doFronty(2, 3, "", "", "volny", ""); },
         "POST",
         "/fronta",
         {},
         {{"t", T}, {"mod", 2}, {"nas", 3}}},
        {"zFronty", [] { return Hub::zFronty(); }, "POST", "/fronta-pryc", {}, {{"t", T}}},
        {"karta", [] { return Hub::karta(12); }, "GET", "/karta", Q{{"id", "12"}, {"t", T}}, {}},
        {"zalozKartu",
         [] { return Hub::zalozKartu("Vlci"); },
         "POST",
         "/karta",
         {},
         {{"t", T}, {"nazev", "Scrim"}, {"tym_a", "Vlci"}, {"tym_b", ""}, {"kapitan_b", ""}}},
        {"podepis",
         [] { return Hub::podepis(4, "AB-12", 13, 9); },
         "POST",
         "/podpis",
         {},
         {{"t", T}, {"karta", 4}, {"kod", "AB-12"}, {"skore_a", 13}, {"skore_b", 9}}},
        {"potvrd",
         [] { return Hub::potvrd(4); },
         "POST",
         "/potvrzeni",
         {},
         {{"t", T}, {"karta", 4}, {"souhlas", true}}},
        {"zrusKartu", [] { return Hub::zrusKartu(4); }, "POST", "/karta-zrusit", {}, {{"t", T}, {"karta", 4}}},
        {"mvp", [] { return Hub::mvp(4); }, "GET", "/mvp", Q{{"karta", "4"}}, {}},
        {"mvpHlasuj",
         [] { return Hub::mvpHlasuj(4, "KV-2"); },
         "POST",
         "/mvp",
         {},
         {{"t", T}, {"karta", 4}, {"pro", "KV-2"}}},
        {"tip", [] { return Hub::tip(4); }, "GET", "/tip", Q{{"karta", "4"}, {"t", T}}, {}},
        {"tipni", [] { return Hub::tipni(4, "a"); }, "POST", "/tip", {}, {{"t", T}, {"karta", 4}, {"tip", "a"}}},
        {"draftStav", [] { return Hub::draftStav(4); }, "GET", "/draft", Q{{"karta", "4"}}, {}},
        {"draftVyber",
         [] { return Hub::draftVyber("KV-3", 4); },
         "POST",
         "/draft",
         {},
         {{"t", T}, {"karta", 4}, {"hrac", "KV-3"}}},
        {"zapasPrihlasit", [] { return Hub::zapasPrihlasit(9); }, "POST", "/zapasy/9/prihlasit", {}, {{"t", T}}},
        {"zapasOdhlasit", [] { return Hub::zapasOdhlasit(9); }, "POST", "/zapasy/9/odhlasit", {}, {{"t", T}}},
        {"turnaj", [] { return Hub::turnaj("KV-1"); }, "GET", "/turnaj", Q{{"kdo", "KV-1"}}, {}},
        {"turnaj nobody", [] { return Hub::turnaj(); }, "GET", "/turnaj", {}, {}},
        {"turnajCheckin",
         [] { return Hub::turnajCheckin(2, 5); },
         "POST",
         "/turnaj-checkin",
         {},
         {{"t", T}, {"turnaj", 2}, {"tym", 5}}},
        {"turnajPrihlaska",
         [] { return Hub::turnajPrihlaska(2, "", "KV-1"); },
         "POST",
         "/turnaj-tym",
         {},
         {{"t", T}, {"turnaj", 2}, {"nazev", ""}, {"hraci", "KV-1"}}},
        {"ceremonie", [] { return Hub::ceremonie("de", 3); }, "GET", "/ceremonie", Q{{"id", "3"}, {"jazyk", "de"}}, {}},
        {"sezona", [] { return Hub::sezona(); }, "GET", "/sezona", Q{{"t", T}}, {}},
        {"sezona visitor", [] { return Hub::sezona(); }, "GET", "/sezona", {}, {}, true},
        {"zebricky",
         [] { return Hub::zebricky("ranked", 2); },
         "GET",
         "/zebricky",
         Q{{"klic", "ranked"}, {"limit", "25"}, {"strana", "2"}},
         {}},
        {"zebricky first", [] { return Hub::zebricky({}, 0); }, "GET", "/zebricky", Q{{"limit", "25"}}, {}},
        {"hrac", [] { return Hub::hrac("KV-5"); }, "GET", "/hrac", Q{{"cislo", "KV-5"}, {"t", T}}, {}},
        {"hraci", [] { return Hub::hraci("Ann a"); }, "GET", "/hraci", Q{{"q", "Ann a"}}, {}},
        {"pratele", [] { return Hub::pratele(); }, "GET", "/pratele", Q{{"t", T}}, {}},
        {"prateleAkce",
         [] { return Hub::prateleAkce("pridat", "KV-5"); },
         "POST",
         "/pratele",
         {},
         {{"t", T}, {"koho", "KV-5"}, {"akce", "pridat"}}},
        {"vyzvyMoje", [] { return Hub::vyzvyMoje("KV-1"); }, "GET", "/vyzvy", Q{{"kdo", "KV-1"}}, {}},
        {"vyzvaVytvor",
         [] { return Hub::vyzvaVytvor("KV-5", 2, " gg "); },
         "POST",
         "/vyzva",
         {},
         {{"t", T}, {"komu", "KV-5"}, {"mod", 2}, {"vzkaz", "gg"}}},
        {"vyzvaVytvor blank",
         [] { return Hub::vyzvaVytvor("KV-5", 2, "  "); },
         "POST",
         "/vyzva",
         {},
         {{"t", T}, {"komu", "KV-5"}, {"mod", 2}}},
        {"vyzvaOdpoved",
         [] { return Hub::vyzvaOdpoved(8, "prijmout"); },
         "POST",
         "/vyzva-odpoved",
         {},
         {{"t", T}, {"id", 8}, {"odpoved", "prijmout"}}},
        {"nastaveni",
         [] { return Hub::nastaveni(false); },
         "POST",
         "/nastaveni",
         {},
         {{"t", T}, {"ukaz_aktivitu", false}}},
        {"smazUcet", [] { return Hub::smazUcet(); }, "POST", "/ucet-smazat", {}, {{"t", T}, {"potvrzeni", "SMAZAT"}}},
        {"odhlasit", [] { return Hub::odhlasit("stary-token"); }, "POST", "/odhlasit", {}, {{"t", "stary-token"}}},
        {"parovani", [] { return Hub::parovani(); }, "POST", "/parovani", {}, {{"t", T}}},
        {"streak", [] { return Hub::streak("KV-1"); }, "GET", "/streak", Q{{"kdo", "KV-1"}}, {}},
        {"kniha", [] { return Hub::kniha("KV-1"); }, "GET", "/kniha", Q{{"obcan", "KV-1"}}, {}},
        {"nahlasBug", [] { return Hub::nahlasBug("crash"); }, "POST", "/bug", {}, {{"t", T}, {"text", "crash"}}},
        {"live", [] { return Hub::live(); }, "GET", "/live", {}, {}},
        {"chat", [] { return Hub::chat(); }, "GET", "/chat", Q{{"kategorie", "namesti"}}, {}},
        {"posliChat",
         [] { return Hub::posliChat("ahoj"); },
         "POST",
         "/chat",
         {},
         {{"kategorie", "namesti"}, {"text", "ahoj"}, {"t", T}}},
        {"posliChat visitor",
         [] { return Hub::posliChat("ahoj"); },
         "POST",
         "/chat",
         {},
         {{"kategorie", "namesti"}, {"text", "ahoj"}},
         true},
        {"klipy", [] { return Hub::klipy(); }, "GET", "/klipy", {}, {}},
        {"duel", [] { return Hub::duel(); }, "GET", "/duel", Q{{"t", T}}, {}},
        {"duel visitor", [] { return Hub::duel(); }, "GET", "/duel", {}, {}, true},
        {"hlasujKlip",
         [] { return Hub::hlasujKlip(1, 2, 2, "KV-1"); },
         "POST",
         "/hlas",
         {},
         {{"a", 1}, {"b", 2}, {"vitez", 2}, {"hlasujici", "KV-1"}, {"t", T}}},
        {"posliKlip",
         [] { return Hub::posliKlip(" https://x/y ", " Ace ", "Anna", "KV-1"); },
         "POST",
         "/klip",
         {},
         {{"odkaz", "https://x/y"}, {"nazev", "Ace"}, {"autor", "Anna"}, {"autor_id", "KV-1"}, {"t", T}}},
        {"tourneysSeznam", [] { return Hub::tourneysSeznam(); }, "GET", "/tourneys/seznam", {}, {}},
        {"zebrickyArena", [] { return Hub::zebrickyArena(); }, "GET", "/zebricky", {}, {}},
        {"partyStav", [] { return Hub::partyStav(); }, "GET", "/party/stav", {}, {}},
        {"ranky", [] { return Hub::_get("/ranky"); }, "GET", "/ranky", {}, {}},

        {"mistnosti", [] { return Chat::mistnosti(); }, "GET", "/mistnosti", Q{{"t", T}}, {}},
        {"pritomnost",
         [] { return Chat::pritomnost("online"); },
         "POST",
         "/pritomnost",
         {},
         {{"t", T}, {"stav", "online"}}},
        {"zpravy",
         [] { return Chat::zpravy(5, false, {}, 40); },
         "GET",
         "/mistnosti/5/zpravy",
         Q{{"t", T}, {"od", "40"}},
         {}},
        {"zpravy wait",
         [] { return Chat::zpravy(5, true, {}, 40); },
         "GET",
         "/mistnosti/5/zpravy",
         Q{{"t", T}, {"od", "40"}, {"cekat", "1"}},
         {}},
        {"posli text",
         [] {
             // Only the text is set, and the expected body is just the token and the text. Fields
             // left at their defaults must stay out of the JSON, typ included, and not go out as
             // empty strings or zeros.
             ZpravaVen z;
             z.text = "ahoj";
             return Chat::posli(5, z);
         },
         "POST",
         "/mistnosti/5/zpravy",
         {},
         {{"t", T}, {"text", "ahoj"}}},
        {"posli poll",
         [] {
             ZpravaVen z;
             z.typ = "anketa";
             z.otazka = "Map?";
             // Unlike object keys, array elements are compared in order, so the options must
             // arrive as A, B and as a real JSON array.
             z.moznosti = QJsonArray{"A", "B"};
             // Reply and translation fields are not bound to text messages: this poll must carry
             // both odpoved_na and prelozit_do.
             z.odpovedNa = 3;
             z.prelozitDo = "de";
             return Chat::posli(5, z);
         },
         "POST",
         "/mistnosti/5/zpravy",
         {},
         {{"t", T},
          {"typ", "anketa"},
          {"otazka", "Map?"},
          {"moznosti", QJsonArray{"A", "B"}},
          {"odpoved_na", 3},
          {"prelozit_do", "de"}}},
        {"posli media",
         [] {
             ZpravaVen z;
             z.typ = "gif";
             z.mediaUrl = "u";
             z.nahledUrl = "n";
             // Width and height differ on purpose of the check, 200 against 100, so an exchange of
             // the two would fail. The same goes for the addresses "u" and "n".
             z.sirka = 200;
             z.vyska = 100;
             return Chat::posli(5, z);
         },
         "POST",
         "/mistnosti/5/zpravy",
         {},
         {{"t", T}, {"typ", "gif"}, {"media_url", "u"}, {"nahled_url", "n"}, {"sirka", 200}, {"vyska", 100}}},
        {"posli challenge",
         [] {
             ZpravaVen z;
             z.typ = "vyzva";
             z.rezim = "crew";
             // Must arrive as a JSON number; the text "1700000000" would not compare equal.
             z.kdy = 1700000000;
             z.kapacita = 10;
             // The sticker id is set on a challenge and is still expected in the body, so a field
             // goes out because it is filled in, not because typ calls for it.
             z.nalepkaId = "s1";
             return Chat::posli(5, z);
         },
         "POST",
         "/mistnosti/5/zpravy",
         {},
         {{"t", T}, {"typ", "vyzva"}, {"rezim", "crew"}, {"kdy", 1700000000}, {"kapacita", 10}, {"nalepka_id", "s1"}}},
        {"zpravaAkce reaction",
         [] { return Chat::zpravaAkce(5, 77, "reakce", "🔥"); },
         "POST",
         "/mistnosti/5/zpravy/77",
         {},
         {{"t", T}, {"akce", "reakce"}, {"emoji", "🔥"}}},
        {"zpravaAkce vote 0",
         [] { return Chat::zpravaAkce(5, 77, "hlas", {}, {}, 0); },
         "POST",
         "/mistnosti/5/zpravy/77",
         {},
         {{"t", T}, {"akce", "hlas"}, {"moznost", 0}}},
        {"zpravaAkce report",
         [] { return Chat::zpravaAkce(5, 77, "nahlasit", {}, "spam"); },
         "POST",
         "/mistnosti/5/zpravy/77",
         {},
         {{"t", T}, {"akce", "nahlasit"}, {"duvod", "spam"}}},
        {"precteno",
         [] { return Chat::precteno(90, 5); },
         "POST",
         "/mistnosti/5/precteno",
         {},
         {{"t", T}, {"do_id", 90}}},
        {"precteno none", [] { return Chat::precteno(0, 5); }, "POST", "/mistnosti/5/precteno", {}, {{"t", T}}},
        {"preklad",
         [] { return Chat::preklad("de", 5, 77); },
         "POST",
         "/mistnosti/5/preklad",
         {},
         {{"t", T}, {"zprava_id", 77}, {"do", "de"}}},
        {"clenove", [] { return Chat::clenove(5); }, "GET", "/mistnosti/5/clenove", Q{{"t", T}}, {}},
        {"clenoveAkce",
         [] { return Chat::clenoveAkce("pozvat", 5, "KV-4"); },
         "POST",
         "/mistnosti/5/clenove",
         {},
         {{"t", T}, {"akce", "pozvat"}, {"obcan", "KV-4"}}},
        {"clenoveAkce self",
         [] { return Chat::clenoveAkce("opustit", 5); },
         "POST",
         "/mistnosti/5/clenove",
         {},
         {{"t", T}, {"akce", "opustit"}}},
        {"blokace",
         [] { return Chat::blokace("KV-4"); },
         "POST",
         "/blokace",
         {},
         {{"t", T}, {"obcan", "KV-4"}, {"akce", "blokovat"}}},
        {"zaloz",
         [] { return Chat::zaloz("Vlci", "klan", "cs", "🐺"); },
         "POST",
         "/mistnosti",
         {},
         {{"t", T}, {"nazev", "Vlci"}, {"typ", "klan"}, {"jazyk", "cs"}, {"ikona", "🐺"}}},
        {"vstupKodem",
         [] { return Chat::vstupKodem("ABC"); },
         "POST",
         "/mistnosti/vstup",
         {},
         {{"t", T}, {"kod", "ABC"}}},
        {"pripnute",
         [] {
             // The whole list goes out as one array under a single key, and its order counts: 2, 1
             // would not match.
             return Chat::pripnute(QJsonArray{1, 2});
         },
         "POST",
         "/mistnosti/pripnute",
         {},
         {{"t", T}, {"pripnute", QJsonArray{1, 2}}}},
        {"emojiKv", [] { return Chat::emojiKv(); }, "GET", "/emoji", {}, {}},
        {"efekty", [] { return Chat::efekty(); }, "GET", "/efekty", {}, {}},
        {"nalepky", [] { return Chat::nalepky(); }, "GET", "/nalepky", {}, {}},
        {"gify", [] { return Chat::gify("cat"); }, "GET", "/gify", Q{{"t", T}, {"q", "cat"}}, {}},
        {"gify trending", [] { return Chat::gify({}); }, "GET", "/gify", Q{{"t", T}}, {}},
        {"efektyNastaveni", [] { return Chat::efektyNastaveni(); }, "GET", "/efekty/nastaveni", Q{{"t", T}}, {}},
        {"efektyNastav",
         [] { return Chat::efektyNastav("kamaradi"); },
         "POST",
         "/efekty/nastaveni",
         {},
         {{"t", T}, {"prijimat", "kamaradi"}}},
        {"hlasToken",
         [] { return Chat::hlasToken(5); },
         "POST",
         "/hlas/token",
         {},
         {{"t", T}, {"mistnost_id", 5}, {"jazyk", "en"}}},
        {"hlasStav", [] { return Chat::hlasStav(5); }, "GET", "/hlas/stav", Q{{"t", T}, {"mistnost_id", "5"}}, {}},
        {"hlasTitulky",
         [] { return Chat::hlasTitulky(5); },
         "GET",
         "/hlas/titulky",
         Q{{"t", T}, {"mistnost_id", "5"}, {"od", "0"}},
         {}},

        {"lobby", [] { return Zapasy::lobby(3); }, "GET", "/lobby/3", Q{{"t", T}}, {}},
        {"lobby wait",
         [] { return Zapasy::lobby(3, true, {}, "ab12"); },
         "GET",
         "/lobby/3",
         Q{{"t", T}, {"cekat", "1"}, {"znam", "ab12"}},
         {}},
        {"pripraven", [] { return Zapasy::pripraven(3); }, "POST", "/lobby/3/pripraven", {}, {{"t", T}}},
        {"odejit", [] { return Zapasy::odejit(3); }, "POST", "/lobby/3/odejit", {}, {{"t", T}}},
        {"potvrdit", [] { return Zapasy::potvrdit(3); }, "POST", "/lobby/3/potvrdit", {}, {{"t", T}}},
        {"hlas", [] { return Zapasy::hlas(3, "draft"); }, "POST", "/lobby/3/hlas", {}, {{"t", T}, {"volba", "draft"}}},
        {"mapa", [] { return Zapasy::mapa(3, "bank"); }, "POST", "/lobby/3/mapa", {}, {{"t", T}, {"mapa", "bank"}}},
        {"strana", [] { return Zapasy::strana(3, "a"); }, "POST", "/lobby/3/strana", {}, {{"t", T}, {"tym", "a"}}},
        {"vyber", [] { return Zapasy::vyber(3, "KV-9"); }, "POST", "/lobby/3/vyber", {}, {{"t", T}, {"hrac", "KV-9"}}},
        {"vysledek",
         [] { return Zapasy::vysledek(3, "R-1", "a"); },
         "POST",
         "/lobby/3/vysledek",
         {},
         {{"t", T}, {"kod_vysledku", "R-1"}, {"vitez", "a"}}},
        {"vysledek no code",
         [] { return Zapasy::vysledek(3, "", "b"); },
         "POST",
         "/lobby/3/vysledek",
         {},
         {{"t", T}, {"vitez", "b"}}},
        {"vysledekPotvrdit",
         [] { return Zapasy::vysledekPotvrdit(3); },
         "POST",
         "/lobby/3/vysledek_potvrdit",
         {},
         {{"t", T}}},
        {"vysledekSpor",
         [] { return Zapasy::vysledekSpor(3, "wrong"); },
         "POST",
         "/lobby/3/vysledek_spor",
         {},
         {{"t", T}, {"duvod", "wrong"}}},
        {"vysledekSpor bare",
         [] { return Zapasy::vysledekSpor(3, ""); },
         "POST",
         "/lobby/3/vysledek_spor",
         {},
         {{"t", T}}},
        {"hodnoceni",
         [] { return Zapasy::hodnoceni("KV 1/2", -1, "zapas", 3); },
         "POST",
         "/hrac/KV 1/2/hodnoceni",
         {},
         {{"t", T}, {"hodnota", -1}, {"kontext", "zapas"}, {"zapas_id", 3}}},
        {"hodnoceni profile",
         [] { return Zapasy::hodnoceni("KV-1", 1, "profil"); },
         "POST",
         "/hrac/KV-1/hodnoceni",
         {},
         {{"t", T}, {"hodnota", 1}, {"kontext", "profil"}}},
        {"vypsat",
         [] { return Zapasy::vypsat("", 1700000000, 10, 5, "bring snacks"); },
         "POST",
         "/zapasy/vypsat",
         {},
         {{"t", T}, {"kdy", 1700000000}, {"kapacita", 10}, {"mod", 5}, {"poznamka", "bring snacks"}}},
        {"duely", [] { return Zapasy::duely(); }, "GET", "/duely", Q{{"t", T}}, {}},
        {"duelyZebricek", [] { return Zapasy::duelyZebricek(); }, "GET", "/duely/zebricek", Q{{"t", T}}, {}},
        {"duelVyzvat",
         [] { return Zapasy::duelVyzvat(50, "KV-2", "go"); },
         "POST",
         "/duely/vyzvat",
         {},
         {{"t", T}, {"souper", "KV-2"}, {"body", 50}, {"vzkaz", "go"}}},
        {"duelOdpoved yes", [] { return Zapasy::duelOdpoved(6, true); }, "POST", "/duely/6/prijmout", {}, {{"t", T}}},
        {"duelOdpoved no", [] { return Zapasy::duelOdpoved(6, false); }, "POST", "/duely/6/odmitnout", {}, {{"t", T}}},
        {"duelVysledek",
         [] { return Zapasy::duelVysledek(6, "KV-2"); },
         "POST",
         "/duely/6/vysledek",
         {},
         {{"t", T}, {"vitez", "KV-2"}}},
        {"deni", [] { return Zapasy::deni(30); }, "GET", "/deni", Q{{"limit", "30"}, {"t", T}}, {}},
        {"deniHlas", [] { return Zapasy::deniHlas(11, 1); }, "POST", "/deni/11/hlas", {}, {{"t", T}, {"hodnota", 1}}},
        {"novinkyPrehled", [] { return Zapasy::novinkyPrehled(); }, "GET", "/novinky/prehled", {}, {}},
        {"novinkyKomentare",
         [] { return Zapasy::novinkyKomentare("n-11"); },
         "GET",
         "/novinky/n-11/komentare",
         Q{{"t", T}},
         {}},
        {"novinkaHlas",
         [] { return Zapasy::novinkaHlas("n-11", -1); },
         "POST",
         "/novinky/n-11/hlas",
         {},
         {{"t", T}, {"hodnota", -1}}},
    };
}
} // namespace

// No handler is scripted, so o.ok() rests on the server's default answer. EXPECT lets the
// remaining rows run after a mismatch. ASSERT guards the places where the next lines read the
// first request or the last query item, which must exist; a failure there ends the test for all
// later rows.
TEST(Endpointy, KazdaOperaceIndexu)
{
    CisteProstredi p;
    for (const Pripad &c : pripady()) {
        // The log would otherwise grow with each row, and the count of one below would fail from
        // the second row on.
        p.server.vymaz();
        // Set for each row and not once, because a visitor row empties the token. "duel visitor"
        // is followed by hlasujKlip, which expects `t` in its body again.
        Relace::ja()->nastavToken(c.host ? QString() : T);
        const Odpoved o = pockej(c.volani());
        EXPECT_TRUE(o.ok()) << c.nazev;
        // Exactly one: a silent retry or an additional request behind the same call fails here
        // too.
        ASSERT_EQ(p.server.pozadavky().size(), 1) << c.nazev;
        const ZaznamPozadavku &z = p.server.pozadavky().constFirst();
        EXPECT_EQ(z.metoda, c.metoda) << c.nazev;
        // The hub base in the test environment ends in /hub, so the row's "/karta" is recorded as
        // "/hub/karta".
        EXPECT_EQ(z.cesta, "/hub" + c.cesta) << c.nazev;

        // The language parameter always comes last; the session token goes as `t` where the request carries
        // one; the rest is exactly the listed keys in order.
        auto polozky = z.dotaz.queryItems(QUrl::FullyDecoded);
        ASSERT_FALSE(polozky.isEmpty()) << c.nazev;
        EXPECT_EQ(polozky.constLast(), (QPair<QString, QString>{"jazyk", "en"})) << c.nazev;
        // Only the last item is taken off, not every jazyk. ceremonie("de", 3) sends id=3,
        // jazyk=de and then the common jazyk=en; its own jazyk=de has to remain, since the row
        // lists it.
        polozky.removeLast();
        // Takes the list by value and returns it without the `t` items, whose values it appends to
        // tokeny; the comma expression stores the value and then yields true, so the item is
        // removed. For karta(12) it returns id=12 alone and tokeny holds the one token. This is
        // what frees `t` from the order check.
        const auto bezTokenu = [](QList<QPair<QString, QString>> l, QStringList &tokeny) {
            l.removeIf([&](const auto &p) { return p.first == "t" && (tokeny << p.second, true); });
            return l;
        };
        QStringList poslane, cekane;
        EXPECT_EQ(bezTokenu(polozky, poslane), bezTokenu(c.dotaz, cekane)) << c.nazev;
        // Has to follow the line above, which fills both lists. Comparing lists and not single
        // values also catches a token sent twice, or one sent for a visitor, where the expected
        // list is empty.
        EXPECT_EQ(poslane, cekane) << c.nazev;

        if (c.metoda == "POST") {
            // An exact match, so a charset suffix would fail as well.
            EXPECT_EQ(z.hlavicky.value("content-type"), "application/json") << c.nazev;
            // The token of a POST is checked here as part of the body. The raw body is printed on
            // failure, which helps when it does not parse as JSON at all.
            EXPECT_EQ(z.json(), c.telo) << c.nazev << " got " << z.telo.toStdString();
        } else {
            EXPECT_TRUE(z.telo.isEmpty()) << c.nazev;
        }
    }
}

TEST(Endpointy, WebovePozadavky)
{
    CisteProstredi p;
    // A language other than the "en" seen in the hub rows, so the values below must come from the
    // setting and not from a fixed default.
    S::nastavJazyk(QStringLiteral("pl"));
    // The token is passed in and not read from the session. Its blank and & must be escaped: a
    // bare & would end the value at "a b" and start a new key c.
    pockej(Hub::meApp(QStringLiteral("a b&c")));
    pockej(Hub::emailStart("a@b.cz", "Anna"));
    pockej(Hub::emailVerify("a@b.cz", "123456"));
    // Set only after the three sign-in calls, which get what they need from their arguments; the
    // skin calls below read it from the session.
    Relace::ja()->nastavToken(T);
    pockej(Hub::skiny());
    pockej(Hub::vyberSkin("renegade"));
    pockej(Hub::leaderboard());
    pockej(Hub::kdoJeTady());
    pockej(Hub::novinky());
    const auto &z = p.server.pozadavky();
    // Each call is awaited before the next starts, so index i is the i-th call above. The count
    // must hold before z[0] to z[7] are read.
    ASSERT_EQ(z.size(), 8);
    EXPECT_EQ(z[0].cesta, "/api/me_app.php");
    // Compares the raw query, since a decoded one would no longer show how the token was escaped.
    // The language goes out under two keys, lang and jazyk.
    EXPECT_EQ(z[0].surovyDotaz, "t=a%20b%26c&lang=pl&jazyk=pl");
    EXPECT_EQ(z[1].cesta, "/member/email_start.php");
    EXPECT_EQ(z[1].json(), (QJsonObject{{"email", "a@b.cz"}, {"nick", "Anna"}, {"lang", "pl"}}));
    // The language is already in the body as lang, so unlike a hub POST this one has no query at
    // all.
    EXPECT_EQ(z[1].surovyDotaz, "");
    EXPECT_EQ(z[2].json(), (QJsonObject{{"email", "a@b.cz"}, {"kod", "123456"}}));
    EXPECT_EQ(z[3].metoda, "GET");
    EXPECT_EQ(z[3].cesta, "/api/skin.php");
    EXPECT_EQ(z[3].dotaz.queryItemValue("t", QUrl::FullyDecoded), T);
    EXPECT_EQ(z[4].metoda, "POST");
    EXPECT_EQ(z[4].json(), (QJsonObject{{"t", T}, {"skin", "renegade"}}));
    EXPECT_EQ(z[5].cesta, "/api/leaderboard.php");
    EXPECT_EQ(z[6].cesta, "/api/online.php");
    EXPECT_EQ(z[7].cesta, "/api/news.json");
    // Leaderboard, online list and news carry neither token nor language, although both are set by
    // now.
    for (int i = 5; i < 8; ++i)
        EXPECT_EQ(z[i].surovyDotaz, "") << i;
}

TEST(Endpointy, KlipUrlJeAdresaWebu)
{
    CisteProstredi p;
    // The link starts at the site address without /hub, so it opens the web page of the clip and
    // is no hub request.
    EXPECT_EQ(Hub::klipUrl("42"), p.server.adresa() + "/klip/42");
}
