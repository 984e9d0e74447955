/*
 * Keeps one lobby number, where 0 means none, and settles it from three sources: a request left in
 * Aplikace, the play overview, and a number stored in the preferences. Each overview load also
 * refreshes the penalty in FrontaSdilene and passes a lobby in the ready phase to ReadyCheck. The
 * stored number is consulted only when the overview gives no live lobby and none is shown.
 */
#include "otevrena_lobby.h"
#include "fronta_sdilene.h"
#include "hrat_api.h"
#include "pripraven.h"
#include "../core/api.h"
#include "../core/aplikace.h"
#include "../core/ja.h"
#include "../core/json_cteni.h"
#include "../core/predvolby.h"

#include <QPointer>

namespace {
const QString kPosledni = QStringLiteral("posledni_lobby");
}

OtevrenaLobby::OtevrenaLobby(QObject *parent) : QObject(parent)
{
    m_obnova.setInterval(kObnovaMs);
    connect(&m_obnova, &QTimer::timeout, this, &OtevrenaLobby::nactiHrat);
    connect(Aplikace::ja(), &Aplikace::chciLobbyChanged, this, &OtevrenaLobby::zChciLobby);
}

void OtevrenaLobby::otevri()
{
    m_obnova.start();
    zChciLobby();
    nactiHrat();
}

void OtevrenaLobby::zChciLobby()
{
    const qint64 chci = Aplikace::ja()->chciLobby();
    if (chci <= 0)
        return;
    // The request is consumed here, so a later call finds 0 and does not open the same lobby
    // again.
    Aplikace::ja()->setChciLobby(0);
    nastav(chci);
    Predvolby::store().setValue(kPosledni, chci);
}

void OtevrenaLobby::nastav(qint64 lobby)
{
    if (lobby == m_lobby)
        return;
    m_lobby = lobby;
    emit lobbyChanged();
}

void OtevrenaLobby::zavri()
{
    nastav(0);
    // Must come before the reload: with m_lobby at 0 it can reach dohranaLobby, which would bring
    // the closed lobby back from the stored number.
    Predvolby::store().remove(kPosledni);
    nactiHrat();
}

void OtevrenaLobby::nactiHrat() { nactiHratTask(); }

QCoro::Task<> OtevrenaLobby::nactiHratTask()
{
    if (!Ja::obcan())
        co_return;
    QPointer<OtevrenaLobby> self(this);
    const Odpoved o = co_await Hub::hratPrehled();
    if (!self || !o.ok())
        co_return;
    FrontaSdilene *f = FrontaSdilene::ja();
    const qint64 trestDo = Json::cele(o.mapa.value(QLatin1String("trest_do")));
    if (trestDo != f->trestDo())
        f->setTrestDo(trestDo);
    const qint64 pocet = Json::cele(o.mapa.value(QLatin1String("trest_pocet_dnes")));
    // A count of 0 beside a running penalty keeps the earlier count, such as the 2 set by
    // ReadyCheck::vyhozen.
    if (pocet > 0 || trestDo == 0)
        f->setTrestPocetDnes(int(pocet));

    const QJsonValue moje = o.mapa.value(QLatin1String("moje_lobby"));
    const QJsonObject m = moje.toObject();
    const QString stav = Json::text(m.value(QLatin1String("stav")));
    const qint64 lobby = Json::cele(m.value(QLatin1String("lobby")));
    if (stav == QLatin1String("pripraven") && lobby > 0) {
        // zLobby drops an object whose `ok` is not true, so the flag is added to a copy of the
        // nested entry.
        QJsonObject proReady = m;
        proReady.insert(QStringLiteral("ok"), true);
        ReadyCheck::ja()->zLobby(proReady);
    }
    if (moje.isObject() && stav != QLatin1String("zrusena") && lobby > 0) {
        nastav(lobby);
        Predvolby::store().setValue(kPosledni, lobby);
    } else if (m_lobby == 0) {
        co_await dohranaLobby();
    }
}

QCoro::Task<> OtevrenaLobby::dohranaLobby()
{
    const qint64 posledni = Predvolby::store().value(kPosledni, 0).toLongLong();
    if (posledni <= 0)
        co_return;
    QPointer<OtevrenaLobby> self(this);
    const Odpoved o = co_await Zapasy::lobby(posledni);
    // When selhalo() holds, the stored number stays for a later load; a refusal, an empty state or
    // `zrusena` removes it below.
    if (!self || o.selhalo())
        co_return;
    const QString stav = Json::text(o.mapa.value(QLatin1String("stav")));
    if (o.ok() && !stav.isEmpty() && stav != QLatin1String("zrusena"))
        nastav(posledni);
    else
        Predvolby::store().remove(kPosledni);
}
