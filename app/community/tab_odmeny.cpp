/*
 * Serves the rewards tab, device pairing and the bug report, three separate objects that share the
 * same pattern. A public method refuses to start while its busy flag is set, then a coroutine
 * raises the flag, awaits the hub and lowers it. A QPointer taken before the await tells whether
 * the object still exists afterwards. The rewards part also depends on the global identity in Ja
 * and Relace, which decides what is loaded and is cleared by signing out or deleting the account.
 */
#include "tab_odmeny.h"
#include "../core/adresy.h"
#include "../core/api.h"
#include "../core/ja.h"
#include "../core/navigace.h"
#include "../core/relace.h"
#include "../core/slova.h"

#include <QJsonArray>
#include <QPointer>

namespace {
// Two kinds of failure: no usable answer from the server, or an answer that carries an error to
// translate.
QString chybaOdpovedi(const Odpoved &o)
{
    return o.selhalo() ? S::t(QStringLiteral("server_neodpovida")) : prelozChybu(o.mapa);
}
} // namespace

TabOdmenyStav::TabOdmenyStav(QObject *parent) : QObject(parent) { }

int TabOdmenyStav::tydnuPoSobe() const
{
    const QJsonValue v = m_streak.value(QLatin1String("tydnu_po_sobe"));
    return v.isDouble() ? static_cast<int>(v.toDouble()) : 0;
}

// The card number is used only together with a token; a visitor is looked up by name.
QString TabOdmenyStav::mojeId()
{
    if (Relace::ja()->maToken() && !Ja::cislo.isEmpty())
        return Ja::cislo;
    return Ja::jmeno;
}

// Matches ids as text, so a number and a string can meet. Empty when no skin is chosen or the
// chosen one isn't in the list.
QString TabOdmenyStav::nazevSkinu(const QJsonObject &skiny)
{
    const QJsonValue muj = skiny.value(QLatin1String("muj"));
    if (muj.isUndefined() || muj.isNull())
        return {};
    const QString id = muj.toVariant().toString();
    for (const QJsonValue &v : skiny.value(QLatin1String("skiny")).toArray()) {
        const QJsonObject s = v.toObject();
        if (s.value(QLatin1String("id")).toVariant().toString() == id)
            return s.value(QLatin1String("nazev")).toString();
    }
    return {};
}

int TabOdmenyStav::odmenaZPrehledu(const QJsonObject &prehled)
{
    const QJsonObject sazby = prehled.value(QLatin1String("sazby")).toObject();
    if (sazby.isEmpty())
        return kOdmenaBugVychozi;
    const QJsonValue v = sazby.value(QLatin1String("bug"));
    // A missing rate means the default, but one that is present and not a number counts as 0:
    // {"bug": 50} gives 50 and {"bug": null} gives 0.
    return v.isUndefined() ? kOdmenaBugVychozi : (v.isDouble() ? static_cast<int>(v.toDouble()) : 0);
}

QString TabOdmenyStav::adresaWebu(const QString &cesta) { return Adresy::site() + cesta; }

void TabOdmenyStav::nacti()
{
    // The two loads run independently: the bug reward needs no name, while nactiTask ends at once
    // without one.
    nactiOdmenu();
    nactiTask();
}

QCoro::Task<> TabOdmenyStav::nactiOdmenu()
{
    QPointer<TabOdmenyStav> self(this);
    const Odpoved o = co_await Hub::prehled();
    if (!self || !o.ok())
        co_return;
    m_odmenaBug = odmenaZPrehledu(o.mapa);
    emit zmena();
}

QCoro::Task<> TabOdmenyStav::nactiTask()
{
    QPointer<TabOdmenyStav> self(this);
    if (Ja::jmeno.isEmpty())
        co_return;
    const QString id = mojeId();
    const Odpoved kniha = co_await Hub::kniha(id);
    if (!self)
        co_return;
    if (!kniha.selhalo())
        m_kniha = kniha.mapa;
    // Emitted even when the request failed, unlike in the later steps, which stay silent then.
    emit zmena();
    const Odpoved streak = co_await Hub::streak(id);
    if (!self)
        co_return;
    if (streak.ok()) {
        m_streak = streak.mapa;
        emit zmena();
    }
    // What follows is loaded for signed-in members only; a visitor's load ends here.
    if (!Relace::ja()->maToken())
        co_return;
    const Odpoved skiny = co_await Hub::skiny();
    if (!self)
        co_return;
    if (skiny.ok()) {
        m_skiny = skiny.mapa;
        emit zmena();
    }
    const Odpoved pratele = co_await Hub::pratele();
    // While a change of the switch is being saved, this older value must not overwrite it.
    if (!self || !pratele.ok() || m_uklada)
        co_return;
    m_ukazAktivitu = pratele.mapa.value(QLatin1String("ukaz_aktivitu")) == QJsonValue(true);
    emit zmena();
}

void TabOdmenyStav::prepniAktivitu(bool ukaz)
{
    if (m_uklada)
        return;
    prepniTask(ukaz);
}

QCoro::Task<> TabOdmenyStav::prepniTask(bool ukaz)
{
    QPointer<TabOdmenyStav> self(this);
    m_uklada = true;
    emit zmena();
    const Odpoved o = co_await Hub::nastaveni(ukaz);
    if (!self)
        co_return;
    // The switch takes its new value only once the hub accepts it; after an error the zmena below
    // makes the view read the old one again.
    if (o.ok())
        m_ukazAktivitu = ukaz;
    else
        Navigace::ja()->zprava(chybaOdpovedi(o));
    m_uklada = false;
    emit zmena();
}

void TabOdmenyStav::odhlas()
{
    // The hub revokes the token and ends the site session made with it; the member is signed out here at once,
    // whether or not the hub answers.
    if (Relace::ja()->maToken())
        Hub::odhlasit(Relace::ja()->token());
    // Comes after the request above, which still needs the token.
    Ja::odhlas();
    Navigace::ja()->nahradVse(QStringLiteral("Prihlaseni"));
}

void TabOdmenyStav::smazUcet()
{
    if (m_maze || !Ja::obcan())
        return;
    smazTask();
}

QCoro::Task<> TabOdmenyStav::smazTask()
{
    QPointer<TabOdmenyStav> self(this);
    m_maze = true;
    emit zmena();
    const Odpoved o = co_await Hub::smazUcet();
    // This branch touches no member, so the sign-out is completed even if the tab was closed
    // during the request.
    if (o.ok()) {
        Ja::odhlas();
        Navigace::ja()->zprava(S::t(QStringLiteral("smazat_hotovo")));
        Navigace::ja()->nahradVse(QStringLiteral("Prihlaseni"));
        co_return;
    }
    Navigace::ja()->zprava(chybaOdpovedi(o));
    if (!self)
        co_return;
    m_maze = false;
    emit zmena();
}

// --- pairing -----------------------------------------------------------------------------------------------

ParovaniStav::ParovaniStav(QObject *parent) : QObject(parent)
{
    m_hodiny.setInterval(1000);
    connect(&m_hodiny, &QTimer::timeout, this, &ParovaniStav::tik);
}

// Minutes are not padded, seconds are: 125 gives "2:05". Negative input is shown as "0:00".
QString ParovaniStav::casOdpoctu(int s)
{
    s = qMax(0, s);
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

void ParovaniStav::tik()
{
    // The tick that reaches 0 still announces it; the next one stops the timer without a further
    // signal.
    if (m_platiS <= 0) {
        m_hodiny.stop();
        return;
    }
    --m_platiS;
    emit zmena();
}

void ParovaniStav::zastav() { m_hodiny.stop(); }

void ParovaniStav::novyKod()
{
    if (m_nacita)
        return;
    novyKodTask();
}

QCoro::Task<> ParovaniStav::novyKodTask()
{
    QPointer<ParovaniStav> self(this);
    m_nacita = true;
    m_chyba.clear();
    emit zmena();
    const Odpoved o = co_await Hub::parovani();
    if (!self)
        co_return;
    // On failure only the message changes: an earlier code and its countdown carry on.
    if (o.ok()) {
        m_kod = o.mapa.value(QLatin1String("kod_parovani")).toVariant().toString();
        const QJsonValue p = o.mapa.value(QLatin1String("plati_s"));
        m_platiS = p.isDouble() ? static_cast<int>(p.toDouble()) : kPlatiVychozi;
        m_hodiny.start();
    } else {
        m_chyba = chybaOdpovedi(o);
    }
    m_nacita = false;
    emit zmena();
}

// --- bug report ----------------------------------------------------------------------------------------------

void BugStav::posli(const QString &text)
{
    if (m_posila)
        return;
    // Trimmed before it is cut, so leading spaces don't use up the allowed length.
    posliTask(text.trimmed().left(kTextMax));
}

QCoro::Task<> BugStav::posliTask(QString text)
{
    QPointer<BugStav> self(this);
    m_posila = true;
    m_chyba.clear();
    emit zmena();
    const Odpoved o = co_await Hub::nahlasBug(text);
    if (!self)
        co_return;
    // Lowered before the signals go out, so a handler of odeslano can already send another report.
    m_posila = false;
    if (o.ok()) {
        emit zmena();
        emit odeslano(o.mapa.value(QLatin1String("hlaska")).toString());
        co_return;
    }
    m_chyba = chybaOdpovedi(o);
    emit zmena();
}
