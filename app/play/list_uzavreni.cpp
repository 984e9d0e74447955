/*
 * Holds the closing sheet's choice of winner and result code and sends them to the hub. The winner
 * follows the member's team until he picks a side. One record is sent at a time, and a failure
 * leaves its text in chyba.
 */
#include "list_uzavreni.h"
#include "hrat_api.h"
#include "../core/api.h"
#include "../core/ja.h"
#include "../core/slova.h"

#include <QPointer>

void ListUzavreni::setMujTym(const QString &t)
{
    // Setting the team also resets the winner, so it belongs before the member's pick.
    m_mujTym = t.toUpper();
    m_vitez = m_mujTym.isEmpty() ? QStringLiteral("A") : m_mujTym;
    emit zmena();
}

void ListUzavreni::setKod(const QString &k)
{
    // Capitals come before the cut because they can lengthen text, as "ß" becomes "SS".
    const QString v = k.toUpper().left(kDelkaKodu);
    if (v == m_kod)
        return;
    m_kod = v;
    emit zmena();
}

void ListUzavreni::vyhraliJsme()
{
    m_vitez = m_mujTym.isEmpty() ? QStringLiteral("A") : m_mujTym;
    emit zmena();
}

void ListUzavreni::prohraliJsme()
{
    m_vitez = m_mujTym == QLatin1String("A") ? QStringLiteral("B") : QStringLiteral("A");
    emit zmena();
}

void ListUzavreni::zapis()
{
    if (m_odesila)
        return;
    zapisTask();
}

QCoro::Task<> ListUzavreni::zapisTask()
{
    const QString kod = m_kod.trimmed().toUpper();
    if (kod.isEmpty()) {
        m_chyba = S::t(QStringLiteral("h_kod_prazdny"));
        emit zmena();
        co_return;
    }
    QPointer<ListUzavreni> self(this);
    m_odesila = true;
    m_chyba.clear();
    emit zmena();
    // The pick can change during the wait; hotovo must carry the winner that was sent.
    const QString vitez = m_vitez;
    const Odpoved o = co_await Zapasy::vysledek(m_lobbyId, kod, vitez);
    if (!self)
        co_return;
    m_odesila = false;
    if (o.selhalo())
        m_chyba = S::t(QStringLiteral("nedovolano_co"));
    else if (!o.ok())
        m_chyba = prelozChybu(o.mapa);
    emit zmena();
    if (o.ok())
        emit hotovo(vitez);
}
