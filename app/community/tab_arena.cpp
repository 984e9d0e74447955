/*
 * Builds the poster's tiles from the last replies of five hub requests and from an injectable
 * clock. The static tile functions are pure rules over JSON, and dlazdice() runs them on the
 * stored state at each read. One timer starts nacti, which fetches the replies one after another
 * and emits zmena as they arrive; a second timer only emits zmena, so that the countdown moves
 * between loads. A request that fails leaves the previous data on its tile.
 */
#include "tab_arena.h"
#include "../core/adresy.h"
#include "../core/api.h"
#include "../core/navigace.h"
#include "../core/prohlizec.h"
#include "../core/slova.h"
#include "../play/fronta.h"
#include "../core/zebricky_pravidla.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>

namespace {
using Tabulka = QHash<QString, QHash<QString, QString>>;

// Parsed once, on the first call, into language, key and text. Later calls return the same table
// whatever `json` they pass, so this helper can serve one table only.
const Tabulka &tabulka(const char *json)
{
    static const Tabulka t = [json] {
        Tabulka v;
        const QJsonObject o = QJsonDocument::fromJson(QByteArray(json)).object();
        for (auto j = o.begin(); j != o.end(); ++j) {
            const QJsonObject texty = j.value().toObject();
            for (auto k = texty.begin(); k != texty.end(); ++k)
                v[j.key()].insert(k.key(), k.value().toString());
        }
        return v;
    }();
    return t;
}

// The moment Central European clocks change: 01:00 UTC on the month's last Sunday. It starts at
// the month's last day and walks back at most six days; October 2024 goes from Thursday the 31st
// to the 27th.
QDateTime posledniNedele(int rok, int mesic)
{
    QDate d(rok, mesic, QDate(rok, mesic, 1).daysInMonth());
    while (d.dayOfWeek() != Qt::Sunday)
        d = d.addDays(-1);
    return QDateTime(d, QTime(1, 0), Qt::UTC);
}

// Shifts the UTC moment by the offset and reads the clock face, so the result doesn't depend on
// the device's time zone or on an installed zone database.
QTime casPraha(const QDateTime &utc)
{
    return utc.toUTC().addSecs(3600LL * TabArenaStav::posunPraha(utc)).time();
}

// The first of the keys, in the given order, that holds a non-empty text. Numbers are turned into
// text; null, missing and empty values fall through to the next key, and "" means none matched.
QString prvniText(const QJsonObject &o, std::initializer_list<const char *> klice)
{
    for (const char *k : klice) {
        const QJsonValue v = o.value(QLatin1String(k));
        if (!v.isUndefined() && !v.isNull()) {
            const QString t = v.toVariant().toString();
            if (!t.isEmpty())
                return t;
        }
    }
    return {};
}

QVariantMap mapaDlazdice(const QString &klic, const QString &stitek, const QString &titul, const QString &podtitul,
                     bool tecka = false, bool zive = false, const QString &chip = {}, bool zlate = false)
{
    return {{"klic", klic}, {"stitek", stitek}, {"titul", titul}, {"podtitul", podtitul}, {"tecka", tecka},
            {"zive", zive}, {"chip", chip}, {"zlate", zlate}};
}
} // namespace

TabArenaStav::TabArenaStav(QObject *parent)
    : QObject(parent), m_hodiny([] { return QDateTime::currentDateTimeUtc(); }), m_playUrl(Adresy::ostrov())
{
    // The constructor sends no request: the first timed load comes only after a full interval, so
    // an earlier one has to come from a call to nacti.
    m_nacitani.setInterval(kNacitaniMs);
    connect(&m_nacitani, &QTimer::timeout, this, &TabArenaStav::nacti);
    m_nacitani.start();
    m_prekresleni.setInterval(kPrekresleniMs);
    // Connected straight to the signal: the data is unchanged, but the view reads dlazdice again
    // and gets the time of that moment.
    connect(&m_prekresleni, &QTimer::timeout, this, &TabArenaStav::zmena);
    m_prekresleni.start();
    m_kopie.setSingleShot(true);
    m_kopie.setInterval(kZkopirovanoMs);
    connect(&m_kopie, &QTimer::timeout, this, [this] {
        m_zkopirovano = false;
        emit zmena();
    });
}

// --- texts --------------------------------------------------------------------------------------------------

QString TabArenaStav::a(const QString &klic, const QString &jazyk, const QVariantMap &parametry)
{
    const Tabulka &t = tabulka(tabulkaTextu());
    QString text = t.value(jazyk).value(klic);
    // An empty translation counts as missing, too. When English lacks the key as well, the key
    // itself is returned, which makes the gap visible on the screen.
    if (text.isEmpty())
        text = t.value(QStringLiteral("en")).value(klic, klic);
    for (auto i = parametry.begin(); i != parametry.end(); ++i)
        text.replace(QLatin1Char('{') + i.key() + QLatin1Char('}'), i.value().toString());
    return text;
}

QString TabArenaStav::a(const QString &klic, const QVariantMap &parametry) { return a(klic, S::jazyk(), parametry); }

QStringList TabArenaStav::jazykyTabulky()
{
    QStringList v = tabulka(tabulkaTextu()).keys();
    v.sort();
    return v;
}

QStringList TabArenaStav::kliceTabulky(const QString &jazyk)
{
    QStringList v = tabulka(tabulkaTextu()).value(jazyk).keys();
    v.sort();
    return v;
}

// --- rules --------------------------------------------------------------------------------------------------

int TabArenaStav::posunPraha(const QDateTime &utc)
{
    const QDateTime u = utc.toUTC();
    const int rok = u.date().year();
    // The summer span includes its start and excludes its end. In 2024, 31 March 00:59 UTC still
    // gives 1 and 01:00 UTC gives 2, so the local clock jumps from 01:59 to 03:00.
    return u >= posledniNedele(rok, 3) && u < posledniNedele(rok, 10) ? 2 : 1;
}

// No upper bound is needed: at midnight the hour falls back to 0, which ends the party.
bool TabArenaStav::bezi(const QDateTime &utc) { return casPraha(utc).hour() >= kPartyOd; }

// Counts whole minutes to the start on the same local day and ignores seconds. At 17:30 it is 1140
// - 1050 = 90, shown as 1 hour and 30 minutes; at 18:45 only the 15 minutes are shown.
QString TabArenaStav::odpocet(const QDateTime &utc)
{
    const QTime t = casPraha(utc);
    const int m = kPartyOd * 60 - (t.hour() * 60 + t.minute());
    if (m <= 0)
        return {};
    QString cas;
    if (m >= 60)
        cas = QString::number(m / 60) + QLatin1Char(' ') + a(QStringLiteral("u_h")) + QLatin1Char(' ');
    cas += QString::number(m % 60) + QLatin1Char(' ') + a(QStringLiteral("u_m"));
    return a(QStringLiteral("in_t"), {{QStringLiteral("t"), cas}});
}

// People in the server queue plus those in the party's queue. The reply's own total is preferred;
// only when it is missing or not positive are the modes summed. With a total of 0, modes of 3 and
// 2 and a party queue of 4, the result is 9; with a total of 5 the modes are ignored, and it is
// again 9.
int TabArenaStav::cekajicich(const QJsonObject &fronta, const QJsonObject &party)
{
    int n = fronta.value(QLatin1String("celkemVeFronte")).toInt();
    if (n <= 0) {
        n = 0;
        const Fronta::RezimyServeru rezimy = Fronta::rezimyZFronty(fronta);
        for (const QJsonObject &r : rezimy)
            n += r.value(QLatin1String("lidi")).toInt();
    }
    return n + static_cast<int>(party.value(QLatin1String("fronta")).toArray().size());
}

// Tries the ISO form first, then a plain date and time with a space. A text with an offset is
// converted to the device's zone, and one without is taken as local already. Day and month are
// padded to two digits, so 7 June reads "07. 06.".
QString TabArenaStav::datumTurnaje(const QString &text)
{
    QDateTime d = QDateTime::fromString(text, Qt::ISODate);
    if (!d.isValid())
        d = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!d.isValid())
        return text;
    d = d.toLocalTime();
    return QStringLiteral("%1. %2. · %3:%4")
        .arg(d.date().day(), 2, 10, QLatin1Char('0'))
        .arg(d.date().month(), 2, 10, QLatin1Char('0'))
        .arg(d.time().hour(), 2, 10, QLatin1Char('0'))
        .arg(d.time().minute(), 2, 10, QLatin1Char('0'));
}

QVariantMap TabArenaStav::dlazdiceParty(const QDateTime &utc, const QJsonObject &fronta, const QJsonObject &party)
{
    const bool b = bezi(utc);
    const QString za = odpocet(utc);
    const int n = cekajicich(fronta, party);
    const QJsonValue vel = party.value(QLatin1String("velikost"));
    // A party reply without a numeric size counts as a party of 10.
    const int velikost = vel.isDouble() ? vel.toInt() : 10;
    QString titul = a(QStringLiteral("party"));
    // The countdown is empty once the party runs, so it only appears in the title beforehand.
    if (!b && !za.isEmpty())
        titul += QStringLiteral(" · ") + za;
    const QString podtitul = n == 0 ? a(QStringLiteral("prize"))
                                    : a(QStringLiteral("queue_now"), {{QStringLiteral("n"), n}, {QStringLiteral("m"), velikost}});
    // The live flag follows the clock, not the queue; the gold one marks an empty queue, when the
    // subtitle shows the prize instead of the numbers.
    return mapaDlazdice(QStringLiteral("party"), a(b ? QStringLiteral("now") : QStringLiteral("today")), titul, podtitul,
                    true, b, a(QStringLiteral("join")), n == 0);
}

QVariantMap TabArenaStav::dlazdiceTurnaje(const QJsonObject &turnaje)
{
    const QJsonArray l = turnaje.value(QLatin1String("turnaje")).toArray();
    // Only the first entry is shown and nothing is sorted here, so the tile relies on the reply's
    // order. An empty list or an entry that isn't an object gives the "no cup" tile.
    if (l.isEmpty() || !l.first().isObject())
        return mapaDlazdice(QStringLiteral("tour"), a(QStringLiteral("tour")), a(QStringLiteral("tour_none")),
                        a(QStringLiteral("tour_sub")));
    const QJsonObject t = l.first().toObject();
    QString nazev = prvniText(t, {"nazev", "name"});
    if (nazev.isEmpty())
        nazev = QStringLiteral("CUP");
    const QString kdy = prvniText(t, {"start", "datum", "zacatek"});
    return mapaDlazdice(QStringLiteral("tour"), a(QStringLiteral("tour")), nazev,
                    kdy.isEmpty() ? a(QStringLiteral("tour_sub")) : datumTurnaje(kdy));
}

QVariantMap TabArenaStav::dlazdiceLive(const QJsonObject &live, bool liveOk)
{
    const QJsonArray s = live.value(QLatin1String("streamy")).toArray();
    QString titul;
    if (!s.isEmpty()) {
        const QJsonObject p = s.first().toObject();
        QString jmeno = prvniText(p, {"jmeno", "login"});
        const QJsonValue d = p.value(QLatin1String("divaku"));
        titul = a(QStringLiteral("stream1"),
                  {{QStringLiteral("n"), jmeno}, {QStringLiteral("v"), d.isDouble() ? d.toInt() : 0}});
    } else {
        // The "nobody is streaming" text needs a good reply; until then the dots say that it isn't
        // known yet.
        titul = liveOk ? a(QStringLiteral("nostream")) : QStringLiteral("…");
    }
    const int pocet = live.value(QLatin1String("pocet")).toInt();
    // The count comes from the reply's own "pocet", not from the array's length. The subtitle
    // appears from two streams up, with its wording chosen by the language's plural form.
    return mapaDlazdice(QStringLiteral("live"), a(QStringLiteral("live")), titul,
                    pocet >= 2 ? a(S::tvar(S::jazyk(), pocet) == 2 ? QStringLiteral("streams_2") : QStringLiteral("streams"),
                                     {{QStringLiteral("n"), pocet}})
                               : QString(), true,
                    !s.isEmpty());
}

QVariantMap TabArenaStav::dlazdiceTabule(const QJsonObject &zebricky)
{
    QHash<QString, QJsonArray> radky;
    for (const QJsonValue &v : zebricky.value(QLatin1String("tabulky")).toArray()) {
        const QJsonObject t = v.toObject();
        radky.insert(t.value(QLatin1String("klic")).toString(), t.value(QLatin1String("radky")).toArray());
    }
    // The boards are tried in this order and the first with rows left wins; the others are not
    // mixed in. Filtering comes before numbering, so a dropped row leaves no gap in the ranks.
    for (const QString &klic : {QStringLiteral("ranked"), QStringLiteral("scrim"), QStringLiteral("crew")}) {
        // The hub's test accounts are left out, as on the boards themselves.
        const QJsonArray r = Zebricky::prosejRadky(radky.value(klic));
        if (r.isEmpty())
            continue;
        QStringList tri;
        // Stops early on a short board. Three rows become "1 Ann  ·  2 Bob  ·  3 Eve", and a row
        // without a name keeps its place as "?".
        for (int i = 0; i < r.size() && i < 3; ++i) {
            QString jmeno = prvniText(r.at(i).toObject(), {"jmeno", "name", "hrac", "nick"});
            tri << QString::number(i + 1) + QLatin1Char(' ') + (jmeno.isEmpty() ? QStringLiteral("?") : jmeno);
        }
        QString podtitul = klic.toUpper();
        const QString hodnota = prvniText(r.first().toObject(), {"body", "vyhry", "value"});
        if (!hodnota.isEmpty())
            podtitul += QStringLiteral(" · #1 ") + hodnota;
        return mapaDlazdice(QStringLiteral("board"), a(QStringLiteral("board")), tri.join(QStringLiteral("  ·  ")),
                        podtitul);
    }
    return mapaDlazdice(QStringLiteral("board"), a(QStringLiteral("board")), a(QStringLiteral("board_empty")),
                    a(QStringLiteral("board_sub")));
}

QVariantList TabArenaStav::dlazdice() const
{
    return {dlazdiceParty(m_hodiny(), m_fronta, m_party), dlazdiceTurnaje(m_turnaje), dlazdiceLive(m_live, m_liveOk),
            dlazdiceTabule(m_zebricky),
            mapaDlazdice(QStringLiteral("league"), a(QStringLiteral("league")), S::t(QStringLiteral("o_n_league")),
                       a(QStringLiteral("league_sub")), false, false, a(QStringLiteral("open")))};
}

// --- loading and actions ------------------------------------------------------------------------------------

void TabArenaStav::prevezmiPartu(const QJsonObject &party)
{
    m_party = party;
    const QString kod = party.value(QLatin1String("kod_ostrova")).toString();
    // A reply without a code keeps the last known one, at first the built-in default, so copying
    // always has a text.
    if (!kod.isEmpty())
        m_kod = kod;
    const QString url = party.value(QLatin1String("play_url")).toString();
    // Anything that doesn't start like a web address is ignored, and the previous play address
    // stays.
    if (url.startsWith(QLatin1String("http")))
        m_playUrl = url;
}

void TabArenaStav::nacti()
{
    // A slow round can outlast the timer's interval; this keeps two rounds from overlapping and
    // overwriting each other's replies.
    if (m_nacita)
        return;
    nactiTask();
}

QCoro::Task<> TabArenaStav::nactiTask()
{
    QPointer<TabArenaStav> self(this);
    // Set before the first await, as that is where control returns to the caller and another nacti
    // can come in.
    m_nacita = true;
    const Odpoved party = co_await Hub::partyStav();
    if (!self)
        co_return;
    // Each reply is stored and announced on its own, so tiles fill in gradually and a failed
    // request doesn't stop the ones after it.
    if (!party.selhalo()) {
        prevezmiPartu(party.mapa);
        emit zmena();
    }
    const Odpoved fronta = co_await Hub::fronta();
    if (!self)
        co_return;
    if (!fronta.selhalo()) {
        m_fronta = fronta.mapa;
        emit zmena();
    }
    const Odpoved live = co_await Hub::live();
    if (!self)
        co_return;
    if (!live.selhalo()) {
        m_live = live.mapa;
        // Kept apart from the data: a reply can arrive and still carry an error, and then
        // dlazdiceLive must not claim that nobody streams.
        m_liveOk = live.ok();
        emit zmena();
    }
    const Odpoved zebricky = co_await Hub::zebrickyArena();
    if (!self)
        co_return;
    if (!zebricky.selhalo()) {
        m_zebricky = zebricky.mapa;
        emit zmena();
    }
    const Odpoved turnaje = co_await Hub::tourneysSeznam();
    if (!self)
        co_return;
    if (!turnaje.selhalo()) {
        m_turnaje = turnaje.mapa;
        emit zmena();
    }
    // Reached after failed requests as well; without it the guard in nacti would block all later
    // loads.
    m_nacita = false;
}

void TabArenaStav::kopiruj()
{
    if (QClipboard *c = QGuiApplication::clipboard())
        c->setText(m_kod);
    m_zkopirovano = true;
    // Starting a running timer restarts it, so a second copy shows the mark for the full time
    // again.
    m_kopie.start();
    emit zmena();
}

void TabArenaStav::sdilej()
{
    // Desktops have no share sheet: the text goes to the clipboard, which is where sharing falls back to.
    const QString text = a(QStringLiteral("share_text"), {{QStringLiteral("k"), m_kod}}) + QLatin1Char(' ') +
        Adresy::site() + QStringLiteral("/arena/");
    if (QClipboard *c = QGuiApplication::clipboard())
        c->setText(text);
    Navigace::ja()->zprava(S::t(QStringLiteral("h_zkopirovano")));
}

void TabArenaStav::hraj()
{
    if (!Prohlizec::otevri(m_playUrl))
        emit ukazJak();
}
