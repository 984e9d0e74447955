/*
 * Turns each hub operation into one request: it builds the path or the JSON body, chooses how the
 * token is sent, and goes through _get or _post, which share one time limit. Most operations hand
 * the reply back untouched. Hub::jmena, Hub::vyzvaDne and Hub::zajistiRanky unpack it themselves,
 * and the last two keep their progress in the session object Relace, so later calls can end
 * without a request.
 */
#include "api.h"
#include "predvolby.h"
#include "relace.h"
#include "slova.h"
#include "prvky/hodiny.h"

#include <QDateTime>

namespace {
constexpr int kHubMs = 12000;
} // namespace

// Neither this nor _post is a coroutine: they pass on the client's task, which is why the
// arguments are taken by value and moved along.
QCoro::Task<Odpoved> Hub::_get(QString cesta, Token token) { return HubKlient::get(std::move(cesta), token, kHubMs); }

QCoro::Task<Odpoved> Hub::_post(QString cesta, QJsonObject telo, Token token)
{
    return HubKlient::post(std::move(cesta), std::move(telo), token, kHubMs);
}

// Picks the text in three steps: the translation of `kod`, then the server's own `chyba`, then a
// general message that the server does not answer. With {"kod":"x","chyba":"Full"} and no
// translation for "x", the result is "Full".
QString prelozChybu(const QJsonObject &odpoved)
{
    const QString kod = odpoved.value(QLatin1String("kod")).toVariant().toString();
    if (!kod.isEmpty()) {
        const QString preklad = S::t(kod);
        // Getting the key itself back from S::t is taken to mean that there is no translation, so
        // a raw code is not shown to the user.
        if (preklad != kod)
            return preklad;
    }
    const QString chyba = odpoved.value(QLatin1String("chyba")).toVariant().toString();
    if (!chyba.isEmpty())
        return chyba;
    return S::t(QStringLiteral("server_neodpovida"));
}

// --- endpoint index -------------------------------------------------------------------------------------------

using D = Dotaz;
using B = Telo;

QCoro::Task<Odpoved> Hub::prehled() { return _get(QStringLiteral("/prehled")); }
QCoro::Task<Odpoved> Hub::hratPrehled() { return _get(QStringLiteral("/hrat/prehled"), Token::JeLi); }
QCoro::Task<Odpoved> Hub::muj(QString kdo) { return _get(D(QStringLiteral("/muj")).par("kdo", kdo)); }
QCoro::Task<Odpoved> Hub::fronta() { return _get(QStringLiteral("/fronta")); }

QCoro::Task<Odpoved> Hub::doFronty(int mod, int nas, QString rezim, QString strana, QString typ, QString deleni)
{
    B telo;
    telo.pole("mod", mod).pole("nas", nas).neprazdne("rezim", rezim).neprazdne("strana", strana);
    // The type "volny" is expressed by leaving `typ` out of the body.
    if (typ != QLatin1String("volny"))
        telo.neprazdne("typ", typ);
    telo.neprazdne("deleni", deleni);
    return _post(QStringLiteral("/fronta"), telo);
}

QCoro::Task<Odpoved> Hub::zFronty() { return _post(QStringLiteral("/fronta-pryc"), {}); }
QCoro::Task<Odpoved> Hub::karta(qint64 id) { return _get(D(QStringLiteral("/karta")).par("id", id), Token::JeLi); }

// Only team A is filled in; team B and its captain are sent as empty strings, and the title is
// fixed.
QCoro::Task<Odpoved> Hub::zalozKartu(QString tymA)
{
    return _post(QStringLiteral("/karta"),
                 B().pole("nazev", QStringLiteral("Scrim"))
                     .pole("tym_a", tymA)
                     .pole("tym_b", QString())
                     .pole("kapitan_b", QString()));
}

QCoro::Task<Odpoved> Hub::podepis(qint64 karta, QString kod, int skoreA, int skoreB)
{
    return _post(QStringLiteral("/podpis"),
                 B().pole("karta", karta).pole("kod", kod).pole("skore_a", skoreA).pole("skore_b", skoreB));
}

// Consent is fixed to true, so this call cannot be used to refuse a result.
QCoro::Task<Odpoved> Hub::potvrd(qint64 karta)
{
    return _post(QStringLiteral("/potvrzeni"), B().pole("karta", karta).pole("souhlas", true));
}

QCoro::Task<Odpoved> Hub::zrusKartu(qint64 karta)
{
    return _post(QStringLiteral("/karta-zrusit"), B().pole("karta", karta));
}
QCoro::Task<Odpoved> Hub::mvp(qint64 karta) { return _get(D(QStringLiteral("/mvp")).par("karta", karta)); }
QCoro::Task<Odpoved> Hub::mvpHlasuj(qint64 karta, QString pro)
{
    return _post(QStringLiteral("/mvp"), B().pole("karta", karta).pole("pro", pro));
}
// Asks for Token::Vzdy explicitly, because _get sends no token by default.
QCoro::Task<Odpoved> Hub::tip(qint64 karta) { return _get(D(QStringLiteral("/tip")).par("karta", karta), Token::Vzdy); }
QCoro::Task<Odpoved> Hub::tipni(qint64 karta, QString tip)
{
    return _post(QStringLiteral("/tip"), B().pole("karta", karta).pole("tip", tip));
}
QCoro::Task<Odpoved> Hub::draftStav(qint64 karta) { return _get(D(QStringLiteral("/draft")).par("karta", karta)); }
QCoro::Task<Odpoved> Hub::draftVyber(QString hrac, qint64 karta)
{
    return _post(QStringLiteral("/draft"), B().pole("karta", karta).pole("hrac", hrac));
}
QCoro::Task<Odpoved> Hub::zapasPrihlasit(qint64 id)
{
    return _post(QStringLiteral("/zapasy/%1/prihlasit").arg(id), {});
}
QCoro::Task<Odpoved> Hub::zapasOdhlasit(qint64 id) { return _post(QStringLiteral("/zapasy/%1/odhlasit").arg(id), {}); }
QCoro::Task<Odpoved> Hub::turnaj(QString kdo) { return _get(D(QStringLiteral("/turnaj")).parNeprazdny("kdo", kdo)); }

QCoro::Task<Odpoved> Hub::turnajCheckin(qint64 turnaj, qint64 tym)
{
    return _post(QStringLiteral("/turnaj-checkin"), B().pole("turnaj", turnaj).pole("tym", tym));
}

QCoro::Task<Odpoved> Hub::turnajPrihlaska(qint64 turnaj, QString nazev, QString hraci)
{
    return _post(QStringLiteral("/turnaj-tym"), B().pole("turnaj", turnaj).pole("nazev", nazev).pole("hraci", hraci));
}

QCoro::Task<Odpoved> Hub::ceremonie(QString jazyk, qint64 id)
{
    return _get(D(QStringLiteral("/ceremonie")).par("id", id).par("jazyk", jazyk));
}
QCoro::Task<Odpoved> Hub::sezona() { return _get(QStringLiteral("/sezona"), Token::JeLi); }

// Asks for 25 rows per board, the page size of the leaderboards screen. The default page 0 leaves
// `strana` out of the query, while zebricky("scrim", 2) asks for the second page of that board.
QCoro::Task<Odpoved> Hub::zebricky(QString klic, int strana)
{
    D d(QStringLiteral("/zebricky"));
    d.parNeprazdny("klic", klic).par("limit", 25);
    if (strana >= 1)
        d.par("strana", strana);
    return _get(d);
}

QCoro::Task<Odpoved> Hub::hrac(QString cislo)
{
    return _get(D(QStringLiteral("/hrac")).par("cislo", cislo), Token::JeLi);
}
QCoro::Task<Odpoved> Hub::hraci(QString q) { return _get(D(QStringLiteral("/hraci")).par("q", q)); }

// Looks up the names for a list of card numbers in one request. An empty list and a failed request
// both give an empty map, so the caller has to be ready for numbers without a name.
QCoro::Task<QMap<QString, QString>> Hub::jmena(QStringList cisla)
{
    QMap<QString, QString> vysledek;
    if (cisla.isEmpty())
        co_return vysledek;
    // The numbers travel as one comma-separated parameter: "12" and "34" are sent as "12,34".
    const QString cesta = D(QStringLiteral("/jmena")).par("cisla", cisla.join(QLatin1Char(',')));
    const Odpoved o = co_await _get(cesta);
    if (!o.ok())
        co_return vysledek;
    const QJsonObject jm = o.mapa.value(QLatin1String("jmena")).toObject();
    for (auto i = jm.begin(); i != jm.end(); ++i)
        vysledek.insert(i.key(), i.value().toVariant().toString());
    co_return vysledek;
}

QCoro::Task<Odpoved> Hub::pratele() { return _get(QStringLiteral("/pratele"), Token::Vzdy); }
QCoro::Task<Odpoved> Hub::prateleAkce(QString akce, QString koho)
{
    return _post(QStringLiteral("/pratele"), B().pole("koho", koho).pole("akce", akce));
}
QCoro::Task<Odpoved> Hub::vyzvyMoje(QString kdo) { return _get(D(QStringLiteral("/vyzvy")).par("kdo", kdo)); }

// The message is trimmed first, so one made only of spaces is handled as empty.
QCoro::Task<Odpoved> Hub::vyzvaVytvor(QString komu, int mod, QString vzkaz)
{
    return _post(QStringLiteral("/vyzva"), B().pole("komu", komu).pole("mod", mod).neprazdne("vzkaz", vzkaz.trimmed()));
}

QCoro::Task<Odpoved> Hub::vyzvaOdpoved(qint64 id, QString odpoved)
{
    return _post(QStringLiteral("/vyzva-odpoved"), B().pole("id", id).pole("odpoved", odpoved));
}
QCoro::Task<Odpoved> Hub::nastaveni(bool ukaz)
{
    return _post(QStringLiteral("/nastaveni"), B().pole("ukaz_aktivitu", ukaz));
}
// The confirmation word is filled in here, so the request goes out at once; asking the member has
// to happen before this call.
QCoro::Task<Odpoved> Hub::smazUcet()
{
    return _post(QStringLiteral("/ucet-smazat"), B().pole("potvrzeni", QStringLiteral("SMAZAT")));
}
QCoro::Task<Odpoved> Hub::odhlasit(QString t)
{
    // The token goes in the body as given: the session forgets it while the request is on its way.
    return _post(QStringLiteral("/odhlasit"), B().pole("t", t), Token::Bez);
}
QCoro::Task<Odpoved> Hub::parovani() { return _post(QStringLiteral("/parovani"), {}); }
QCoro::Task<Odpoved> Hub::streak(QString kdo) { return _get(D(QStringLiteral("/streak")).par("kdo", kdo)); }
QCoro::Task<Odpoved> Hub::kniha(QString obcan) { return _get(D(QStringLiteral("/kniha")).par("obcan", obcan)); }
QCoro::Task<Odpoved> Hub::nahlasBug(QString text) { return _post(QStringLiteral("/bug"), B().pole("text", text)); }
QCoro::Task<Odpoved> Hub::live() { return _get(QStringLiteral("/live")); }
QCoro::Task<Odpoved> Hub::chat()
{
    return _get(D(QStringLiteral("/chat")).par("kategorie", QStringLiteral("namesti")));
}

// Posts to the same fixed category that Hub::chat reads; the two have to change together.
// Token::JeLi replaces the default Token::Vzdy of _post.
QCoro::Task<Odpoved> Hub::posliChat(QString text)
{
    return _post(QStringLiteral("/chat"), B().pole("kategorie", QStringLiteral("namesti")).pole("text", text),
                 Token::JeLi);
}

QCoro::Task<Odpoved> Hub::klipy() { return _get(QStringLiteral("/klipy")); }
// With the member's token when there is one: the hub counts a vote only for the pair it showed him.
QCoro::Task<Odpoved> Hub::duel() { return _get(QStringLiteral("/duel"), Token::JeLi); }

QCoro::Task<Odpoved> Hub::hlasujKlip(qint64 a, qint64 b, qint64 vitez, QString hlasujici)
{
    return _post(QStringLiteral("/hlas"),
                 B().pole("a", a).pole("b", b).pole("vitez", vitez).pole("hlasujici", hlasujici));
}

// The address and title are trimmed because they may carry stray spaces; the author's name and id
// go out exactly as given.
QCoro::Task<Odpoved> Hub::posliKlip(QString odkaz, QString nazev, QString autor, QString autorId)
{
    return _post(QStringLiteral("/klip"),
                 B().pole("odkaz", odkaz.trimmed())
                     .pole("nazev", nazev.trimmed())
                     .pole("autor", autor)
                     .pole("autor_id", autorId));
}

QCoro::Task<Odpoved> Hub::tourneysSeznam() { return _get(QStringLiteral("/tourneys/seznam")); }
// The same path as Hub::zebricky, but without a limit, board or page, so the amount returned is
// left to the hub.
QCoro::Task<Odpoved> Hub::zebrickyArena() { return _get(QStringLiteral("/zebricky")); }
QCoro::Task<Odpoved> Hub::partyStav() { return _get(QStringLiteral("/party/stav")); }

// --- daily challenge ------------------------------------------------------------------------------------------

namespace {
// Accepts the tasks in either of two places: {"ukoly":[...]} or {"vyzva":{"ukoly":[...]}}. A
// missing key or a value of another type reads as an empty array, so such a reply simply counts as
// having no tasks.
bool maUkoly(const QJsonObject &o)
{
    if (!o.value(QLatin1String("ukoly")).toArray().isEmpty())
        return true;
    return !o.value(QLatin1String("vyzva")).toObject().value(QLatin1String("ukoly")).toArray().isEmpty();
}
} // namespace

// Two flags in the session end the asking: `neni` after a 404 and `vyrizena` after an answer was
// received. The challenge is returned only by the call that fetched it; later calls give nothing,
// so the caller must keep the result.
QCoro::Task<std::optional<QJsonObject>> Hub::vyzvaDne()
{
    const QString klic = QStringLiteral("vyzva_hub_neni_do");
    // This reference is good only until the co_await below; after the wait the state has to be
    // fetched again.
    Relace::VyzvaDne &stav = Relace::ja()->vyzvaDne;
    if (stav.neni || stav.vyrizena)
        co_return std::nullopt;
    const qint64 ted = Hodiny::tedUnix();
    // The stored deadline is read only on the first call for this session state. A missing setting
    // reads as 0, which is never later than now, so the hub gets asked.
    if (stav.prvni) {
        stav.prvni = false;
        if (Predvolby::store().value(klic).toLongLong() > ted) {
            stav.neni = true;
            co_return std::nullopt;
        }
    }
    const QString cesta = QStringLiteral("/vyzva");
    const Odpoved o = co_await _get(cesta, Token::JeLi);
    // The session may have been replaced while waiting; the answer belongs to the current one all the same.
    Relace::VyzvaDne &po = Relace::ja()->vyzvaDne;
    if (o.status == 404) {
        po.neni = true;
        // The hub is left alone for 21600 seconds, which is 6 hours, even across restarts: a 404
        // at 1000000 stores 1021600. The clock is read again because `ted` dates from before the
        // wait.
        Predvolby::store().setValue(klic, Hodiny::tedUnix() + 21600);
        co_return std::nullopt;
    }
    if (o.selhalo())
        co_return std::nullopt; // a later call asks again
    // Set before looking at the content, so an answer without tasks also ends the asking.
    po.vyrizena = true;
    if (o.ok() && maUkoly(o.mapa))
        co_return o.mapa;
    co_return std::nullopt;
}

// --- rank names -----------------------------------------------------------------------------------------------

QCoro::Task<> Hub::zajistiRanky()
{
    QString &rankyJazyk = Relace::ja()->rankyJazyk;
    if (!S::jazykZvolen() || rankyJazyk == S::jazyk())
        co_return;
    // Noted before the wait, so a second call made meanwhile for the same language returns at once
    // instead of sending another request. It stays noted after a failure too, so the same language
    // is not asked for again while this session value stands.
    rankyJazyk = S::jazyk();
    const QString cesta = QStringLiteral("/ranky");
    const Odpoved o = co_await _get(cesta);
    if (!o.ok())
        co_return;
    // Maps each rank key to its names by language: {"r1":{"cs":"A","en":"B"}} becomes r1 with two
    // entries. A rank whose value is not an object is skipped, and the rest still load.
    S::Ranky ranky;
    const QJsonObject r = o.mapa.value(QLatin1String("ranky")).toObject();
    for (auto i = r.begin(); i != r.end(); ++i) {
        if (!i.value().isObject())
            continue;
        QHash<QString, QString> jazyky;
        const QJsonObject jo = i.value().toObject();
        for (auto j = jo.begin(); j != jo.end(); ++j)
            jazyky.insert(j.key(), j.value().toVariant().toString());
        ranky.insert(i.key(), jazyky);
    }
    QHash<QString, QString> alias;
    const QJsonObject a = o.mapa.value(QLatin1String("alias")).toObject();
    for (auto i = a.begin(); i != a.end(); ++i)
        alias.insert(i.key(), i.value().toVariant().toString());
    // Both tables are handed over together once they are complete, with no wait in between, so
    // names and aliases come from the same reply.
    S::prevezmiRanky(ranky, alias);
}
