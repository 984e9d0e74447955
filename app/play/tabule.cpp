/*
 * Shapes the hub's match board into rows ready to draw and holds the board's state for the screen.
 * The Tabule functions turn one JSON object or array into texts; TabuleStav keeps the arrays of
 * the last good reply and builds the rows anew on each read, so a language change needs only a
 * signal. Opening the board starts the refresh timer and loads at once. Signing up, signing off
 * and posting a match all end in poAkci(), which frees the buttons, shows the result and reloads.
 */
#include "tabule.h"
#include "fronta.h"
#include "hrat_api.h"
#include "sazby.h"
#include "../core/api.h"
#include "../core/aplikace.h"
#include "../core/ja.h"
#include "../core/navigace.h"
#include "../core/slova.h"
#include "../core/tab.h"
#include "../core/prvky/hodiny.h"
#include "../office/kancelar_data.h"

#include <QDateTime>
#include <QPointer>

namespace Tabule {

QString casZapasu(qint64 kdy)
{
    // Zero is also what a missing time reads as, so it shows a dash and not an hour from 1970.
    if (kdy < 1)
        return QStringLiteral("—");
    return QDateTime::fromSecsSinceEpoch(kdy).toLocalTime().toString(QStringLiteral("HH:mm"));
}

QString nazevRezimu(const QString &klic)
{
    // An unknown or missing mode gets the general word, and podleKlice() is asked only about keys
    // it knows.
    if (!Rezim::jeKlic(klic))
        return S::t(QStringLiteral("h_zapas"));
    return S::t(Rezim::podleKlice(klic).nazev);
}

QString kdoVypsal(const QJsonObject &zapas)
{
    const QString jmeno = zapas.value(QLatin1String("kdo_jmeno")).toString();
    return jmeno.isEmpty() ? zapas.value(QLatin1String("kdo")).toString() : jmeno;
}

bool jePrihlasen(const QJsonObject &zapas, const QString &cislo)
{
    // Without this, an entry lacking its cislo would equal the empty id and a visitor would seem
    // signed up.
    if (cislo.isEmpty())
        return false;
    for (const QJsonValue &p : zapas.value(QLatin1String("prihlaseni")).toArray())
        if (p.toObject().value(QLatin1String("cislo")).toString() == cislo)
            return true;
    return false;
}

namespace {
// A missing or non-numeric field gives 0, which the callers for kdy and mod take as not set.
qint64 cislo(const QJsonObject &o, const char *klic) { return qint64(o.value(QLatin1String(klic)).toDouble()); }
} // namespace

QVariantMap radekTabule(const QJsonObject &zapas, const QString &mojeCislo)
{
    const int kapacita = int(cislo(zapas, "kapacita")), obsazeno = int(cislo(zapas, "obsazeno"));
    const QString kdo = kdoVypsal(zapas);
    QString titulek = zapas.value(QLatin1String("poznamka")).toString();
    // The poster's note serves as the title; without one, the mode and the poster's name stand in.
    if (titulek.isEmpty())
        titulek = nazevRezimu(zapas.value(QLatin1String("rezim")).toString()) + QStringLiteral(" · ") + kdo;
    // With kapacita 10 and obsazeno 7, volno speaks of 3 places and radek begins "7 / 10".
    return {{"id", cislo(zapas, "id")},
            {"cas", casZapasu(cislo(zapas, "kdy"))},
            {"volno",
             S::t(QStringLiteral("h_mist_volno")).replace(QLatin1String("{n}"), QString::number(kapacita - obsazeno))},
            {"titulek", titulek},
            {"radek", QStringLiteral("%1 / %2 · %3").arg(obsazeno).arg(kapacita).arg(kdo)},
            {"prihlasen", jePrihlasen(zapas, mojeCislo)}};
}

QVariantMap radekPanelu(const QJsonObject &zapas, const QString &mojeCislo)
{
    const qint64 kdy = cislo(zapas, "kdy");
    const int mod = int(cislo(zapas, "mod"));
    // Mode "duel" with mod 2, posted by Eva, gives "DUEL 2v2 · Eva"; a missing mode or a mod of 0
    // is left out.
    QStringList radek;
    const QString rezim = zapas.value(QLatin1String("rezim")).toString().toUpper();
    if (!rezim.isEmpty())
        radek << rezim;
    if (mod > 0)
        radek << QStringLiteral("%1v%1").arg(mod);
    radek << QStringLiteral("· ") + kdoVypsal(zapas);
    // Unlike radekTabule(), a missing time stays empty here and shows no dash.
    return {{"id", cislo(zapas, "id")},
            {"cas", kdy > 0 ? casZapasu(kdy) : QString()},
            {"radek", radek.join(QLatin1Char(' '))},
            {"obsazeno", QStringLiteral("%1/%2").arg(cislo(zapas, "obsazeno")).arg(cislo(zapas, "kapacita"))},
            {"poznamka", zapas.value(QLatin1String("poznamka")).toString()},
            {"prihlasen", jePrihlasen(zapas, mojeCislo)}};
}

QVariantMap radekBezi(const QJsonObject &zapas)
{
    // Both scores must be numbers; with only one of them the whole score is a dash.
    const QJsonValue a = zapas.value(QLatin1String("skore_a")), b = zapas.value(QLatin1String("skore_b"));
    const QString skore =
        a.isDouble() && b.isDouble() ? QStringLiteral("%1 : %2").arg(a.toInt()).arg(b.toInt()) : QStringLiteral("—");
    QStringList radek;
    const QString mapa = zapas.value(QLatin1String("mapa")).toString().replace(QLatin1Char('_'), QLatin1Char(' '));
    if (!mapa.isEmpty())
        radek << mapa;
    radek << QStringLiteral("◉ ") + QString::number(zapas.value(QLatin1String("divaku")).toInt());
    return {{"skore", skore},
            {"rezim", nazevRezimu(zapas.value(QLatin1String("rezim")).toString())},
            {"radek", radek.join(QStringLiteral(" · "))}};
}

QString stitekBezicich(const QJsonArray &bezici)
{
    int divaku = 0;
    for (const QJsonValue &z : bezici)
        divaku += z.toObject().value(QLatin1String("divaku")).toInt();
    return S::t(QStringLiteral("h_zapasu_divaku"))
        .replace(QLatin1String("{z}"), QString::number(bezici.size()))
        .replace(QLatin1String("{d}"), QString::number(divaku));
}

QJsonObject vypsani(const QString &rezim, int minut, int kapacita, const QString &poznamka, qint64 ted)
{
    // The start is counted from ted in seconds: ted 1000 and minut 30 give 2800. Widening minut
    // first keeps the product from overflowing an int. The note is trimmed before the cut, so
    // leading spaces do not use up its 200 characters.
    return {{"rezim", rezim},
            {"kdy", ted + qint64(minut) * 60},
            {"kapacita", kapacita},
            {"mod", Rezim::podleKlice(rezim).mod},
            {"poznamka", poznamka.trimmed().left(200)}};
}

QVariantMap pilulkyRezimu(const QJsonArray &rezimy, const QString &klic)
{
    // These two keys exist from the start, empty when unknown. The key pocet is added only with a
    // real number, and duelDnes() relies on its absence.
    QVariantMap v{{QStringLiteral("veFronte"), QString()}, {QStringLiteral("cekani"), QString()}};
    for (const QJsonValue &r : rezimy) {
        const QJsonObject o = r.toObject();
        if (o.value(QLatin1String("klic")).toString() != klic)
            continue;
        const QJsonValue n = o.value(QLatin1String("ve_fronte")), t = o.value(QLatin1String("prumerne_cekani_s"));
        if (n.isDouble()) {
            v.insert(QStringLiteral("pocet"), QString::number(qint64(n.toDouble())));
            v.insert(QStringLiteral("veFronte"),
                     S::t(QStringLiteral("h_ve_fronte")).replace(QLatin1String("{n}"), QString::number(qint64(n.toDouble()))));
        }
        if (t.isDouble())
            v.insert(QStringLiteral("cekani"),
                     S::t(QStringLiteral("h_cekani")).replace(QLatin1String("{t}"), Hodiny::casOdpoctu(qint64(t.toDouble()))));
        break; // the first entry of the mode
    }
    return v;
}

} // namespace Tabule

TabuleStav::TabuleStav(QObject *parent) : QObject(parent)
{
    m_obnova.setInterval(kObnovaMs);
    connect(&m_obnova, &QTimer::timeout, this, &TabuleStav::nacti);
    // The rows contain translated texts, so a new language must make the screen read them again.
    connect(S::ja(), &S::jazykChanged, this, &TabuleStav::zmena);
}

QVariantList TabuleStav::vypsane() const
{
    QVariantList l;
    // A visitor passes an empty id, which jePrihlasen() answers with false for each match.
    const QString ja = Ja::obcan() ? Ja::cislo : QString();
    for (const QJsonValue &z : m_vypsane)
        l << Tabule::radekTabule(z.toObject(), ja);
    return l;
}

QVariantList TabuleStav::bezici() const
{
    QVariantList l;
    for (const QJsonValue &z : m_bezici)
        l << Tabule::radekBezi(z.toObject());
    return l;
}

QVariantList TabuleStav::rezimy() const
{
    QVariantList l;
    for (const Rezim &r : Rezim::vsechny())
        l << QVariantMap{{"klic", r.klic}, {"nazev", S::t(r.nazev)}};
    return l;
}

void TabuleStav::otevri()
{
    m_obnova.start();
    nacti();
    // Loaded on opening only; the refresh timer repeats nacti() and not this request.
    nactiPrehled();
}

void TabuleStav::nactiPrehled() { nactiPrehledTask(); }

QCoro::Task<> TabuleStav::nactiPrehledTask()
{
    QPointer<TabuleStav> self(this);
    const Odpoved o = co_await Hub::prehled();
    if (!self || !o.ok())
        co_return;
    // Passed on before the signal, so a screen redrawn by zmena already works with the new values.
    Sazby::zPrehledu(o.mapa);
    m_prehled = o.mapa.toVariantMap();
    emit zmena();
}

int TabuleStav::duelyProMne() const
{
    int n = 0;
    // Only a JSON true counts; a missing field or a 1 does not.
    for (const QJsonValue &d : m_duely)
        n += d.toObject().value(QLatin1String("pro_mne")) == QJsonValue(true) ? 1 : 0;
    return n;
}

QString TabuleStav::duelDnes() const
{
    const QString n = Tabule::pilulkyRezimu(m_rezimy, QStringLiteral("duel")).value(QStringLiteral("pocet")).toString();
    // An unknown count gives an empty text, while a known 0 is still shown.
    return n.isEmpty() ? QString() : S::t(QStringLiteral("h_duelu_dnes")).replace(QLatin1String("{n}"), n);
}

// The leading colons reach the free function; without them the name would find this method, which
// takes no argument.
QString TabuleStav::praveTedNadpis() const { return ::praveTedNadpis(m_prehled); }

QString TabuleStav::praveTedText() const { return ::praveTedText(m_prehled); }

void TabuleStav::nacti() { nactiTask(); }

QCoro::Task<> TabuleStav::nactiTask()
{
    QPointer<TabuleStav> self(this);
    const Odpoved o = co_await Hub::hratPrehled();
    if (!self)
        co_return;
    // A failure leaves the arrays as they were. Once a board is shown, a lost answer changes
    // nothing and a later load tries again.
    if (!o.ok()) {
        // A refusal says the board is unknown; a lost answer only while nothing was shown yet.
        if (!o.selhalo() || m_stav == Nacitam) {
            m_stav = Nedovolano;
            emit zmena();
        }
        co_return;
    }
    // All four arrays are replaced before the one signal, so rows and counts come from the same
    // reply.
    m_vypsane = o.mapa.value(QLatin1String("zapasy_vypsane")).toArray();
    m_bezici = o.mapa.value(QLatin1String("zapasy_bezici")).toArray();
    m_rezimy = o.mapa.value(QLatin1String("rezimy")).toArray();
    m_duely = o.mapa.value(QLatin1String("duely")).toArray();
    m_stav = Mam;
    emit zmena();
}

void TabuleStav::ukazVysledek(const Odpoved &o)
{
    if (o.selhalo()) {
        Navigace::ja()->zprava(S::t(QStringLiteral("server_neodpovida")));
    } else if (!o.ok()) {
        Navigace::ja()->zprava(prelozChybu(o.mapa));
    } else {
        // The hub's own message goes before the general one for a finished action.
        const QString hlaska = o.mapa.value(QLatin1String("hlaska")).toString();
        Navigace::ja()->zprava(hlaska.isEmpty() ? S::t(QStringLiteral("h_hotovo")) : hlaska);
    }
}

void TabuleStav::akce(qint64 id)
{
    if (m_pracuje)
        return;
    akceTask(id);
}

QCoro::Task<> TabuleStav::akceTask(qint64 id)
{
    QPointer<TabuleStav> self(this);
    bool odhlasit = false;
    // The last loaded board decides the direction: a match the member is signed up for is signed
    // off, and any other, even an id not on the board, is signed up for.
    for (const QJsonValue &z : m_vypsane)
        if (qint64(z.toObject().value(QLatin1String("id")).toDouble()) == id)
            odhlasit = Tabule::jePrihlasen(z.toObject(), Ja::cislo);
    // Set before the first wait, so a second tap is turned away in akce() and vypis().
    m_pracuje = true;
    emit zmena();
    Odpoved o;
    if (odhlasit)
        o = co_await Hub::zapasOdhlasit(id);
    else
        o = co_await Hub::zapasPrihlasit(id);
    // poAkci() changes members, so it may run only if the object outlived the request.
    if (self)
        co_await poAkci(o);
}

void TabuleStav::vypis(const QString &rezim, int minut, int kapacita, const QString &poznamka)
{
    if (m_pracuje)
        return;
    // The minutes become a fixed start time at the moment of the tap, so a slow request does not
    // shift it.
    vypisTask(Tabule::vypsani(rezim, minut, kapacita, poznamka, Hodiny::tedUnix()));
}

QCoro::Task<> TabuleStav::vypisTask(QJsonObject telo)
{
    QPointer<TabuleStav> self(this);
    m_pracuje = true;
    emit zmena();
    const QString rezim = telo.value(QLatin1String("rezim")).toString();
    const QString poznamka = telo.value(QLatin1String("poznamka")).toString();
    const Odpoved o = co_await Zapasy::vypsat(rezim, qint64(telo.value(QLatin1String("kdy")).toDouble()),
                                              telo.value(QLatin1String("kapacita")).toInt(),
                                              telo.value(QLatin1String("mod")).toInt(), poznamka);
    if (self)
        co_await poAkci(o);
}

QCoro::Task<> TabuleStav::poAkci(Odpoved o)
{
    // Freed before the reload, so the buttons do not wait for it. The reload follows a refusal as
    // well, as the board may have changed meanwhile.
    m_pracuje = false;
    emit zmena();
    ukazVysledek(o);
    co_await nactiTask();
}

void TabuleStav::sledovat() { Aplikace::ja()->setChciTab(Tab::Zive); }
