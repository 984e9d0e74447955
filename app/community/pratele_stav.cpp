/*
 * Keeps the friend lists and the challenges as the hub's JSON and turns them into display rows
 * when the page asks. User actions check their input and one shared busy flag, then start a
 * coroutine that asks the hub, shows the outcome as a toast and reloads the lists concerned. Name
 * suggestions run apart from that flag and use a search counter instead. Coroutines that touch
 * members after a co_await first test a QPointer to their own object, since it may be destroyed
 * while a reply is on its way.
 */
#include "pratele_stav.h"
#include "../core/jmena_hracu.h"
#include "../core/adresy.h"
#include "../core/aplikace.h"
#include "../core/api.h"
#include "../core/ja.h"
#include "../core/navigace.h"
#include "../core/prohlizec.h"
#include "../core/relace.h"
#include "../core/slova.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>

namespace {
// Accepts numbers as well as strings, so 12 becomes "12". Entries with no text form, such as
// objects, turn into empty strings and are removed; a value that is not an array gives an empty
// list.
QStringList texty(const QJsonValue &v)
{
    QStringList l;
    for (const QJsonValue &x : v.toArray())
        l.append(x.isString() ? x.toString() : x.toVariant().toString());
    l.removeAll(QString());
    return l;
}

QString jmenoHrace(const QJsonObject &h)
{
    // The presence of the first key decides, not its content: an empty jmeno does not fall back to
    // username.
    return h.contains(QLatin1String("jmeno")) ? h.value(QLatin1String("jmeno")).toString()
                                              : h.value(QLatin1String("username")).toString();
}

QString cisloHrace(const QJsonObject &h)
{
    const QJsonValue c = h.value(QLatin1String("cislo"));
    return c.isString() ? c.toString() : (c.isDouble() ? QString::number(c.toInteger()) : QString());
}
} // namespace

PrateleStav::PrateleStav(QObject *parent) : QObject(parent)
{
    // A request, an acceptance or a challenge arriving as an event shows on the tab at once.
    connect(Aplikace::ja(), &Aplikace::udalostPrisla, this, [this](const QString &druh) {
        static const QStringList tykaSe{QStringLiteral("pratele_zadost"), QStringLiteral("pratele_prijato"),
                                       QStringLiteral("vyzva"), QStringLiteral("vyzva_odpoved")};
        if (tykaSe.contains(druh))
            nacti();
    });
}

Aktivita PrateleStav::aktivita(std::optional<qint64> predS)
{
    // Unknown, negative or too old activity gives an empty text and ted = false. The upper limit
    // itself still counts as recent.
    if (!predS || *predS < 0 || *predS > kDvaTydnyS)
        return {};
    if (*predS < kTedTadyS)
        return {S::t(QStringLiteral("akt_ted_tady")), true};
    if (*predS < kDenS)
        return {S::t(QStringLiteral("akt_dnes")), false};
    // Whole division rounds down: an age of two and a half times kDenS shows 2.
    return {S::t(QStringLiteral("akt_pred_dny")).replace(QLatin1String("{n}"), QString::number(*predS / kDenS)), false};
}

QString PrateleStav::velikost(const QJsonValue &mod)
{
    const int n = mod.isDouble() ? mod.toInt() : 5;
    // Both places take the same argument, so 2 gives "2v2"; a mod that is not a number gives
    // "5v5".
    return QStringLiteral("%1v%1").arg(n);
}

// Resolves typed text to a player number. The text is taken by value, because the coroutine still
// needs it after the wait, when a caller's reference could be dangling.
QCoro::Task<QString> PrateleStav::naCisloKV(QString text)
{
    text = text.trimmed();
    if (text.isEmpty())
        co_return QString();
    static const QRegularExpression kv(QStringLiteral("^KV-\\d+$"), QRegularExpression::CaseInsensitiveOption);
    // A typed number skips the search and is only put in capitals: "kv-12" gives "KV-12".
    if (kv.match(text).hasMatch())
        co_return text.toUpper();
    const Odpoved o = co_await Hub::hraci(text);
    if (!o.ok())
        co_return QString();
    const QJsonArray hraci = o.mapa.value(QLatin1String("hraci")).toArray();
    QStringList sCislem;
    for (const QJsonValue &v : hraci) {
        const QJsonObject h = v.toObject();
        const QString c = cisloHrace(h);
        if (c.isEmpty())
            continue;
        // An exact name, ignoring case, wins at once, even among several hits.
        if (jmenoHrace(h).compare(text, Qt::CaseInsensitive) == 0)
            co_return c;
        sCislem.append(c);
    }
    // Without an exact name the hit must be the only one with a number: "ada" finding just Adam
    // gives his number, while Adam and Adana together give an empty string.
    co_return sCislem.size() == 1 ? sCislem.first() : QString();
}

// Falls back to the number itself, so rows can be shown before their names have loaded.
QString PrateleStav::zobraz(const QString &cislo) const { return m_jmena.value(cislo, cislo); }

QVariantList PrateleStav::radkyJmen(const QString &klic) const
{
    QVariantList v;
    for (const QString &c : texty(m_seznamy.value(klic)))
        v.append(QVariantMap{{QStringLiteral("cislo"), c}, {QStringLiteral("jmeno"), zobraz(c)}});
    return v;
}

QVariantList PrateleStav::pratele() const
{
    const QJsonObject akt = m_seznamy.value(QLatin1String("aktivita_pred_s")).toObject();
    QVariantList v;
    for (const QString &c : texty(m_seznamy.value(QLatin1String("pratele")))) {
        const QJsonValue s = akt.value(c);
        const Aktivita a = aktivita(s.isDouble() ? std::optional<qint64>(s.toInteger()) : std::nullopt);
        v.append(QVariantMap{{QStringLiteral("cislo"), c},
                             {QStringLiteral("jmeno"), zobraz(c)},
                             {QStringLiteral("aktivita"), a.text},
                             {QStringLiteral("ted"), a.ted}});
    }
    return v;
}

QVariantList PrateleStav::radkyVyzev(const QString &klic, bool prijate) const
{
    QVariantList v;
    for (const QJsonValue &x : m_vyzvy.value(klic).toArray()) {
        const QJsonObject o = x.toObject();
        const QString stav = o.value(QLatin1String("stav")).toString();
        const QString jmenoKlic = prijate ? QStringLiteral("od_jmeno") : QStringLiteral("komu_jmeno");
        QString jmeno = o.value(jmenoKlic).toString();
        if (jmeno.isEmpty())
            jmeno = o.value(prijate ? QLatin1String("od") : QLatin1String("komu")).toString();
        const qint64 vyprsi = o.value(QLatin1String("vyprsiZaS")).toInteger();
        QString popis; // the state line instead of buttons
        // A received challenge that waits gets no state line, because it offers the answer
        // buttons, and an accepted one gets none either. Any state other than the three named here
        // reads as expired.
        if (stav == QLatin1String("ceka"))
            popis = prijate ? QString() : S::t(QStringLiteral("vyzva_ceka_odpoved"));
        else if (stav == QLatin1String("odmitnuto"))
            popis = S::t(QStringLiteral("vyzva_odmitnuta_stav"));
        else if (stav != QLatin1String("prijato"))
            popis = S::t(QStringLiteral("vyzva_vyprsela_stav"));
        // The remaining time is shown in whole minutes and only while the challenge waits: 150
        // seconds give 2, 59 give 0, and zero or less gives no text.
        v.append(QVariantMap{
            {QStringLiteral("id"), o.value(QLatin1String("id")).toInteger()},
            {QStringLiteral("nadpis"), jmeno + QStringLiteral(" · ") + velikost(o.value(QLatin1String("mod")))},
            {QStringLiteral("odpovedet"), prijate && stav == QLatin1String("ceka")},
            {QStringLiteral("prijato"), stav == QLatin1String("prijato")},
            {QStringLiteral("karta"), o.value(QLatin1String("karta")).toInteger()},
            {QStringLiteral("popis"), popis},
            {QStringLiteral("vzkaz"), o.value(QLatin1String("vzkaz")).toString()},
            {QStringLiteral("vyprsi"),
             stav == QLatin1String("ceka") && vyprsi > 0
                 ? S::t(QStringLiteral("vyzva_vyprsi_za")).replace(QLatin1String("{n}"), QString::number(vyprsi / 60))
                 : QString()}});
    }
    return v;
}

void PrateleStav::toast(const QString &text) { Navigace::ja()->zprava(text); }

void PrateleStav::vysledekAkce(const Odpoved &o, bool fajfka)
{
    // Separates a call that failed outright from a refusal by the hub, whose reply is translated
    // into a message.
    if (!o.ok()) {
        toast(o.selhalo() ? S::t(QStringLiteral("server_neodpovida")) : prelozChybu(o.mapa));
        return;
    }
    const QString hlaska = o.mapa.value(QLatin1String("hlaska")).toString();
    // The tick stands in for an empty message only if the caller asked for it.
    toast(hlaska.isEmpty() && fajfka ? QStringLiteral("✓") : hlaska);
}

void PrateleStav::nacti() { nactiTask(); }

QCoro::Task<> PrateleStav::nactiTask()
{
    QPointer<PrateleStav> self(this);
    if (!Ja::obcan()) {
        // Someone who is not a citizen causes no request, yet loading still counts as finished.
        m_nacteno = true;
        emit zmena();
        co_return;
    }
    const Odpoved o = co_await Hub::pratele();
    if (!self)
        co_return;
    // A failed reply leaves the previous lists in place.
    if (o.ok())
        m_seznamy = o.mapa;
    m_nacteno = true;
    // Announced before the names arrive, so the rows appear with numbers first and nactiJmena
    // signals again once it has names to add.
    emit zmena();
    QStringList cisla;
    // Names for all four lists are fetched in one go, and the challenges follow after that.
    for (const char *k : {"pratele", "zadosti_prichozi", "zadosti_odchozi", "blokuji"})
        cisla += texty(m_seznamy.value(QLatin1String(k)));
    co_await nactiJmena(cisla);
    if (!self)
        co_return;
    co_await nactiVyzvy();
}

QCoro::Task<> PrateleStav::nactiJmena(QStringList cisla)
{
    QPointer<PrateleStav> self(this);
    const QMap<QString, QString> jmena = co_await jmenaChybejicich(cisla, m_jmena);
    // With no new names there is nothing to redraw, so no signal is sent.
    if (!self || jmena.isEmpty())
        co_return;
    m_jmena.insert(jmena);
    emit zmena();
}

QCoro::Task<> PrateleStav::nactiVyzvy()
{
    QPointer<PrateleStav> self(this);
    const QString ja = Ja::cislo;
    if (!Ja::obcan() || ja.isEmpty())
        co_return;
    const Odpoved o = co_await Hub::vyzvyMoje(ja);
    if (!self || !o.ok())
        co_return;
    m_vyzvy = o.mapa;
    emit zmena();
}

void PrateleStav::proved(const QString &cislo, const QString &akce)
{
    if (m_pracuje || cislo.isEmpty())
        return;
    provedTask(cislo, akce);
}

QCoro::Task<> PrateleStav::provedTask(QString cislo, QString akce)
{
    QPointer<PrateleStav> self(this);
    // The coroutine runs at once up to its first wait, so the flag is already set when proved()
    // returns and a second click is refused.
    m_pracuje = true;
    emit zmena();
    const Odpoved o = co_await Hub::prateleAkce(akce, cislo);
    if (!self)
        co_return;
    vysledekAkce(o, true);
    m_pracuje = false;
    emit zmena();
    // Reloads after a refusal too; the flag is already cleared, so new actions are possible during
    // the reload.
    nactiTask();
}

void PrateleStav::posliZadost(const QString &text)
{
    if (text.trimmed().isEmpty() || m_pracuje)
        return;
    posliZadostTask(text);
}

QCoro::Task<> PrateleStav::posliZadostTask(QString text)
{
    QPointer<PrateleStav> self(this);
    const QString cislo = co_await naCisloKV(text);
    if (!self)
        co_return;
    // Empty covers a failed search, no hit, and several hits without an exact name.
    if (cislo.isEmpty()) {
        toast(S::t(QStringLiteral("pratele_neni_obcan")));
        co_return;
    }
    proved(cislo, QStringLiteral("zadost"));
}

void PrateleStav::vymazNavrhy()
{
    // Outdates a search still under way; without this its late reply would fill the cleared list
    // again.
    ++m_hledani;
    m_navrhy.clear();
    emit navrhyZmena();
}

void PrateleStav::hledej(const QString &text)
{
    // Counted before the length check, so deleting back to one letter also cancels the running
    // search.
    const int poradi = ++m_hledani;
    if (text.trimmed().size() < 2) {
        m_navrhy.clear();
        emit navrhyZmena();
        return;
    }
    hledejTask(text.trimmed(), poradi);
}

QCoro::Task<> PrateleStav::hledejTask(QString text, int poradi)
{
    QPointer<PrateleStav> self(this);
    const Odpoved o = co_await Hub::hraci(text);
    if (!self || poradi != m_hledani || !o.ok())
        co_return; // an older search, or a failure: dropped
    QVariantList v;
    for (const QJsonValue &x : o.mapa.value(QLatin1String("hraci")).toArray()) {
        const QJsonObject h = x.toObject();
        const QString jmeno = jmenoHrace(h);
        // Players without a name are skipped before the limit is checked, so they take no place
        // among the suggestions.
        if (jmeno.isEmpty())
            continue;
        v.append(QVariantMap{{QStringLiteral("jmeno"), jmeno}, {QStringLiteral("cislo"), cisloHrace(h)}});
        if (v.size() == kNavrhuMax)
            break;
    }
    m_navrhy = v;
    emit navrhyZmena();
}

void PrateleStav::posliVyzvu(const QString &cislo, int mod, const QString &vzkaz)
{
    if (m_pracuje)
        return;
    // Team size is forced into 1 to 5, so 0 becomes 1 and 7 becomes 5. The note is trimmed before
    // the cut, so leading spaces don't use up its length.
    posliVyzvuTask(cislo, qBound(1, mod, 5), vzkaz.trimmed().left(kVzkazMax));
}

QCoro::Task<> PrateleStav::posliVyzvuTask(QString cislo, int mod, QString vzkaz)
{
    QPointer<PrateleStav> self(this);
    m_pracuje = true;
    emit zmena();
    const Odpoved o = co_await Hub::vyzvaVytvor(cislo, mod, vzkaz);
    if (!self)
        co_return;
    vysledekAkce(o, true);
    m_pracuje = false;
    emit zmena();
    // Sending a challenge leaves the friend lists alone, so only the challenges are fetched again.
    nactiVyzvy();
}

void PrateleStav::odpovedVyzva(qint64 id, const QString &odpoved)
{
    if (m_pracuje)
        return;
    odpovedVyzvaTask(id, odpoved);
}

QCoro::Task<> PrateleStav::odpovedVyzvaTask(qint64 id, QString odpoved)
{
    QPointer<PrateleStav> self(this);
    m_pracuje = true;
    emit zmena();
    const Odpoved o = co_await Hub::vyzvaOdpoved(id, odpoved);
    if (!self)
        co_return;
    vysledekAkce(o, false);
    if (o.ok()) {
        // The card opens only when the reply names one; other successful answers just refresh the
        // challenges.
        if (o.mapa.contains(QLatin1String("karta")))
            zobrazKartu(o.mapa.value(QLatin1String("karta")).toInteger(),
                        o.mapa.value(QLatin1String("pin")).toString());
    }
    m_pracuje = false;
    emit zmena();
    nactiVyzvy();
}

void PrateleStav::zobrazKartu(qint64 karta, const QString &pin)
{
    // A known pin opens the dialog directly; an empty one is first looked up at the hub.
    if (!pin.isEmpty()) {
        emit kartaDialog(karta, pin);
        return;
    }
    zobrazKartuTask(karta, pin);
}

QCoro::Task<> PrateleStav::zobrazKartuTask(qint64 karta, QString pin)
{
    QPointer<PrateleStav> self(this);
    const Odpoved o = co_await Hub::karta(karta);
    if (!self)
        co_return;
    // If the lookup fails, the pin stays as passed in, which is empty when coming from
    // zobrazKartu, and the dialog opens all the same.
    if (o.ok())
        pin = o.mapa.value(QLatin1String("karta")).toObject().value(QLatin1String("pin")).toString();
    emit kartaDialog(karta, pin);
}

void PrateleStav::kopirujHru(const QString &pin)
{
    // Puts the address, the label and the pin on one line, ready to paste; the same address is
    // then opened below.
    if (QClipboard *c = QGuiApplication::clipboard())
        c->setText(Adresy::ostrov() + QStringLiteral("   ") + S::t(QStringLiteral("pin_zapasu")) + QLatin1Char(' ') +
                   pin);
    toast(S::t(QStringLiteral("zkopirovano")));
    Prohlizec::otevri(Adresy::ostrov());
}
