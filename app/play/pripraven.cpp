/*
 * Runs the ready check as a state machine over m_faze, fed by hub events, long-poll replies and
 * single loads. Only in Ceka is there a lobby; Nic, Vyhozen and Zanikla have m_lobby at 0.
 * Deadlines are kept as Unix seconds and the time left is computed when read. The penalty lives in
 * FrontaSdilene and outlasts the check, so one timer serves both. Opening goes through otevri, a
 * snapshot is stored by prevezmi, and the check ends in zavri or skonci, which both drop the
 * long-poll.
 */
#include "pripraven.h"
#include "fronta_sdilene.h"
#include "hrat_api.h"
#include "sledovani_lobby.h"
#include "../core/api.h"
#include "../core/aplikace.h"
#include "../core/tab.h"
#include "../core/ja.h"
#include "../core/json_cteni.h"
#include "../core/prvky/hodiny.h"
#include "../core/relace.h"
#include "../core/slova.h"

#include <QJsonArray>
#include <QPointer>

Pripraven Pripraven::z(const QJsonObject &p, const QJsonValue &konecKroku)
{
    Pripraven s;
    s.potvrdili = Json::texty(p.value(QLatin1String("potvrdili")));
    s.cekameNa = Json::texty(p.value(QLatin1String("cekame_na")));
    // A missing or non-numeric round counts as round 1.
    s.kolo = p.value(QLatin1String("kolo")).isDouble() ? int(p.value(QLatin1String("kolo")).toDouble()) : 1;
    s.zbyvaS = Json::cele(p.value(QLatin1String("zbyva_s")));
    s.maxDo = Json::cele(p.value(QLatin1String("max_do")));
    s.konecKroku = Json::cele(konecKroku);
    s.celkemZbyvaS = Json::cele(p.value(QLatin1String("celkem_zbyva_s")));
    s.potvrdiliHraci = LobbyHrac::seznam(p.value(QLatin1String("potvrdili_hraci")));
    s.cekameNaHraci = LobbyHrac::seznam(p.value(QLatin1String("cekame_na_hraci")));
    return s;
}

std::optional<Pripraven> Pripraven::zOdpovedi(const QJsonObject &o)
{
    const QJsonValue p = o.value(QLatin1String("pripraven"));
    if (!p.isObject())
        return std::nullopt;
    return z(p.toObject(), o.value(QLatin1String("konec_kroku")));
}

ReadyCheck::ReadyCheck(QObject *parent) : QObject(parent)
{
    m_hodinyTimer.setInterval(1000);
    connect(&m_hodinyTimer, &QTimer::timeout, this, &ReadyCheck::tik);
    connect(FrontaSdilene::ja(), &FrontaSdilene::zmena, this, [this] {
        // The penalty can also be set from outside, as OtevrenaLobby does, and it needs the timer
        // even when no check is open.
        if (FrontaSdilene::ja()->trestDo() > 0)
            spustHodiny();
    });
    connect(SledovaniLobby::ja(), &SledovaniLobby::prevzato, this, &ReadyCheck::zLobbySledovane);
    // Another member signing in on this run (or signing out): the previous one's ready check is not his.
    if (auto *relace = qobject_cast<Relace *>(parent))
        connect(relace, &Relace::tokenChanged, this, [this] {
            if (m_faze != Nic)
                zavri();
        });
    // Every change reaches the tiles, row by row.
    connect(this, &ReadyCheck::zmena, this, &ReadyCheck::obnovKarty);
}

ReadyCheck::~ReadyCheck() { pust(); }

ReadyCheck *ReadyCheck::ja() { return Relace::ja()->sluzba<ReadyCheck>(); }

void ReadyCheck::zLobbySledovane(qint64 id, const Odpoved &o)
{
    // For the check already open the id identifies the lobby, so the map goes straight to zpracuj;
    // other replies must pass zLobby's tests on `ok` and the lobby number.
    if (id == m_lobby && m_faze == Ceka)
        zpracuj(o.mapa);
    else
        zLobby(o.mapa);
}

ReadyCheck *ReadyCheck::create(QQmlEngine *, QJSEngine *)
{
    // The session owns this object, so the QML engine must not delete it.
    QJSEngine::setObjectOwnership(ja(), QJSEngine::CppOwnership);
    return ja();
}

void ReadyCheck::setPtaSeNaOdchod(bool p)
{
    if (m_ptaSeNaOdchod == p)
        return;
    m_ptaSeNaOdchod = p;
    emit zmena();
}

QList<LobbyHrac> ReadyCheck::karty() const
{
    QList<LobbyHrac> zustali;
    for (const LobbyHrac &h : m_hraci)
        if (!h.odesel)
            zustali << h;
    // The lobby's player list is used as soon as it has one player who has not left; otherwise the
    // tiles come from the snapshot, confirmed players first.
    if (!zustali.isEmpty())
        return zustali;
    return m_stav ? m_stav->karty() : QList<LobbyHrac>{};
}

void ReadyCheck::obnovKarty()
{
    QList<RadekHrace> radky;
    // With a snapshot, its confirmed list decides whether a tile shows a confirmation; the
    // player's own `pripraven` flag stands in only without one.
    for (const LobbyHrac &h : karty())
        radky << RadekHrace{h.cislo,
                            h.jmeno,
                            h.skinImg,
                            h.znacka(),
                            h.maSkin(),
                            h.pripraven,
                            h.odesel,
                            m_stav ? m_stav->potvrdilJa(h.cislo) : h.pripraven,
                            !Ja::cislo.isEmpty() && h.cislo == Ja::cislo};
    m_kartyModel.nastav(radky);
}

qint64 ReadyCheck::zbyva() const { return Hodiny::zbyvaDo(m_konecKroku); }
qint64 ReadyCheck::doRozpadu() const { return Hodiny::zbyvaDo(m_maxDo); }

QString ReadyCheck::vetaTrestu() const
{
    const qint64 zbyva = Hodiny::zbyvaDo(FrontaSdilene::ja()->trestDo());
    QString veta = zbyva < 1
        ? S::t(QStringLiteral("p_vyhozen_hned"))
        : S::t(QStringLiteral("p_vyhozen")).replace(QLatin1String("{t}"), Hodiny::casOdpoctu(zbyva));
    if (FrontaSdilene::ja()->trestPocetDnes() >= 2)
        veta += QLatin1Char('\n') + S::t(QStringLiteral("p_vyhozen_druhe"));
    return veta;
}

void ReadyCheck::spustHodiny()
{
    if (!m_hodinyTimer.isActive())
        m_hodinyTimer.start();
}

void ReadyCheck::tik()
{
    ++m_hodiny;
    FrontaSdilene *f = FrontaSdilene::ja();
    // An expired penalty becomes 0 before the test below, so an idle timer can stop on this same
    // tick.
    if (f->trestDo() > 0 && f->trestDo() <= Hodiny::tedUnix())
        f->setTrestDo(0);
    if (m_faze == Nic && f->trestDo() == 0)
        m_hodinyTimer.stop();
    emit hodinyChanged();
}

void ReadyCheck::zapomenLobby()
{
    m_stav.reset();
    m_hraci.clear();
    m_potvrdilJsem = false;
    m_chyba.clear();
    m_ptaSeNaOdchod = false;
    // The mark belongs to one lobby's state and is handed to the long-poll, so it must not be
    // carried over to another lobby.
    m_otisk.clear();
}

// Opens the check, or renews it when the same lobby is announced again. Another lobby first drops
// the old snapshot and confirmation. A `sekund` of 30 at Unix time 1000 sets the deadline to 1030;
// 0 or less leaves the deadline as it was.
void ReadyCheck::otevri(qint64 lobby, qint64 sekund, bool nahradnik)
{
    if (lobby != m_lobby)
        zapomenLobby();
    m_lobby = lobby;
    // Only turned on here, so a repeated call with the default false does not take the flag away;
    // zavri() clears it.
    if (nahradnik)
        m_nahradnik = true;
    if (sekund > 0)
        m_konecKroku = Hodiny::tedUnix() + sekund;
    // Read before the phase is set, so zapasNalezen goes out on entering Ceka and not for each
    // repeated event.
    const bool novy = m_faze != Ceka;
    m_faze = Ceka;
    spustHodiny();
    if (novy && !m_potvrdilJsem)
        emit zapasNalezen(int(sekund >= 1 ? sekund : zbyva()));
    emit zmena();
    dotahni();
    sleduj();
}

void ReadyCheck::sleduj()
{
    m_sleduje = true;
    SledovaniLobby::ja()->sleduj(this, m_lobby, m_otisk);
}

void ReadyCheck::pust()
{
    // Makes repeated calls harmless, and lets the destructor leave SledovaniLobby alone when
    // nothing is being followed.
    if (!std::exchange(m_sleduje, false))
        return;
    SledovaniLobby::ja()->pust(this);
}

void ReadyCheck::dotahni() { nactiJednou(); }

QCoro::Task<> ReadyCheck::nactiJednou()
{
    QPointer<ReadyCheck> self(this);
    const qint64 lobby = m_lobby;
    if (lobby < 1 || !Ja::obcan())
        co_return;
    const Odpoved o = co_await Zapasy::lobby(lobby);
    // The lobby number was copied before the await, so a reply that comes after the check closed
    // or moved to another lobby is dropped.
    if (self && o.ok() && lobby == m_lobby && m_faze == Ceka)
        zpracuj(o.mapa);
}

// Missing data does not count as a removal: an unknown own number or an empty player list gives
// false. A member listed with `odesel` counts as gone, and so does one absent from a non-empty
// list.
bool ReadyCheck::nejsemVLobby(const QJsonObject &odpoved) const
{
    if (Ja::cislo.isEmpty())
        return false;
    const QList<LobbyHrac> hraci = LobbyHrac::seznam(odpoved.value(QLatin1String("hraci")));
    if (hraci.isEmpty())
        return false;
    for (const LobbyHrac &h : hraci)
        if (h.cislo == Ja::cislo)
            return h.odesel;
    return true;
}

// The order of the tests matters. A cancelled lobby is recognised before membership, so it ends as
// Zanikla and not as a kick, and membership before the state, so a removed member is not handed to
// the lobby by doLobby.
void ReadyCheck::zpracuj(const QJsonObject &o)
{
    const QString stav = o.value(QLatin1String("stav")).toString();
    if (stav == QLatin1String("zrusena")) {
        zanikla();
        return;
    }
    if (nejsemVLobby(o)) {
        vyhozenBezUdalosti();
        return;
    }
    if (stav == QLatin1String("pripraven")) {
        const auto snimek = Pripraven::zOdpovedi(o);
        if (!snimek)
            return;
        // Neither list names the member and no confirmation is recorded, so the check closes. A
        // recorded confirmation keeps it open even when a snapshot leaves the member out.
        if (!snimek->potvrdilJa(Ja::cislo) && !snimek->cekaSeNa(Ja::cislo) && !m_potvrdilJsem) {
            zavri();
            return;
        }
        prevezmi(o, *snimek);
        return;
    }
    // A non-empty state other than the two above means the ready phase is over; an empty one
    // changes nothing.
    if (!stav.isEmpty())
        doLobby(m_lobby);
}

void ReadyCheck::prevezmi(const QJsonObject &o, const Pripraven &s)
{
    const qint64 ted = Hodiny::tedUnix();
    m_stav = s;
    m_hraci = LobbyHrac::seznam(o.value(QLatin1String("hraci")));
    // An absolute end wins over seconds left, which are added to local time: 20 left at 1000 gives
    // 1020. With neither, the old deadline stays, whereas m_maxDo below falls back to 0.
    if (s.konecKroku >= 1)
        m_konecKroku = s.konecKroku;
    else if (s.zbyvaS > 0)
        m_konecKroku = ted + s.zbyvaS;
    if (s.maxDo >= 1)
        m_maxDo = s.maxDo;
    else if (s.celkemZbyvaS >= 1)
        m_maxDo = ted + s.celkemZbyvaS;
    else
        m_maxDo = 0;
    m_otisk = o.value(QLatin1String("otisk")).toVariant().toString();
    // Only ever set to true here, so a snapshot without the member's confirmation does not take
    // back one already recorded.
    if (s.potvrdilJa(Ja::cislo))
        m_potvrdilJsem = true;
    emit zmena();
}

// Takes a state that may belong to a lobby not under check, and can open a check from it. Only the
// `pripraven` state does that; other states matter just for the lobby already open.
void ReadyCheck::zLobby(const QJsonObject &o)
{
    const qint64 lobby = Json::cele(o.value(QLatin1String("lobby")));
    if (o.value(QLatin1String("ok")) != QJsonValue(true) || lobby <= 0)
        return;
    const QString stav = o.value(QLatin1String("stav")).toString();
    const bool tady = lobby == m_lobby && m_faze == Ceka;
    if (stav == QLatin1String("pripraven")) {
        if (tady && nejsemVLobby(o)) {
            vyhozenBezUdalosti();
            return;
        }
        const auto snimek = Pripraven::zOdpovedi(o);
        if (!snimek)
            return;
        const bool jsemTam = snimek->potvrdilJa(Ja::cislo) || snimek->cekaSeNa(Ja::cislo);
        // A ready phase in another lobby that does not name the member must not replace the
        // current check.
        if (!jsemTam && lobby != m_lobby)
            return;
        if (snimek->potvrdilJa(Ja::cislo))
            m_potvrdilJsem = true;
        if (m_faze != Ceka || lobby != m_lobby)
            otevri(lobby, snimek->zbyvaS);
        // Must follow otevri, whose reset for a new lobby would wipe the snapshot.
        prevezmi(o, *snimek);
        return;
    }
    if (!tady)
        return;
    if (stav == QLatin1String("zrusena"))
        zanikla();
    else
        doLobby(lobby);
}

void ReadyCheck::zUdalosti(const Udalost &u)
{
    const qint64 lobby = u.lobby();
    // An event with lobby 0 is taken as meant for the current one, but only in the kick and
    // dissolution branches.
    const bool tato = lobby == 0 || lobby == m_lobby;
    if (u.druh == QLatin1String("lobby_plna")) {
        if (u.data.value(QLatin1String("pripraven")) == QJsonValue(true) && lobby >= 1)
            otevri(lobby, Json::cele(u.data.value(QLatin1String("sekund"))),
                   u.data.value(QLatin1String("nahradnik")) == QJsonValue(true));
    } else if (u.druh == QLatin1String("pripraven_zmena")) {
        if (lobby == m_lobby)
            dotahni();
    } else if (u.druh == QLatin1String("hlasovani_start")) {
        // Without a check m_lobby is 0 and would equal an event's lobby 0, hence the second test.
        if (lobby == m_lobby && lobby > 0)
            doLobby(lobby);
    } else if (u.druh == QLatin1String("lobby_vyhozen")) {
        if (tato)
            vyhozen(Json::cele(u.data.value(QLatin1String("trest_s"))));
    } else if (u.druh == QLatin1String("lobby_zanikla")) {
        if (tato) {
            // Only the reason `nepripraveni` is reported as Zanikla; others just close an open
            // check.
            if (u.data.value(QLatin1String("duvod")).toString() == QLatin1String("nepripraveni"))
                zanikla();
            else if (m_faze != Nic)
                zavri();
        }
    } else if (u.druh == QLatin1String("fronta_vyhozen")) {
        const QString duvod = u.data.value(QLatin1String("duvod")).toString();
        FrontaSdilene::ja()->setFrontaVyhozen(duvod.isEmpty() ? QStringLiteral("neaktivni") : duvod);
    }
}

void ReadyCheck::jsemTu()
{
    if (m_odesila || m_lobby < 1)
        return;
    // Blocks both a second confirmation and a refusal until the reply is in.
    m_odesila = true;
    m_chyba.clear();
    emit zmena();
    // The lambda gets its values as parameters, not captures: the closure is gone after this
    // statement, while parameters live in the coroutine frame across the await.
    [](QPointer<ReadyCheck> self, qint64 lobby) -> QCoro::Task<> {
        const Odpoved o = co_await Zapasy::pripraven(lobby);
        if (!self)
            co_return;
        self->m_odesila = false;
        const QString kod = o.mapa.value(QLatin1String("kod")).toString();
        if (o.selhalo()) {
            self->m_chyba = S::t(QStringLiteral("nedovolano_co"));
        } else if (o.ok()) {
            self->m_potvrdilJsem = true;
            emit self->upozorneniKonci();
            const qint64 zbyva = Json::cele(o.mapa.value(QLatin1String("zbyva_s")));
            if (zbyva > 0)
                self->m_konecKroku = Hodiny::tedUnix() + zbyva;
            emit self->zmena();
            self->dotahni();
            co_return;
        } else if (kod == QLatin1String("lobby_uz_potvrzeno")) {
            self->m_potvrdilJsem = true;
            emit self->zmena();
            self->dotahni();
            co_return;
        } else if (kod == QLatin1String("lobby_neni_pripraven")) {
            // Not shown as an error: the reload lets zpracuj decide where the lobby stands now.
            emit self->zmena();
            self->dotahni();
            co_return;
        } else {
            self->m_chyba = prelozChybu(o.mapa);
        }
        emit self->zmena();
    }(this, m_lobby);
}

void ReadyCheck::nemuzu()
{
    if (m_odesila || m_lobby < 1)
        return;
    m_odesila = true;
    m_chyba.clear();
    emit zmena();
    [](QPointer<ReadyCheck> self, qint64 lobby) -> QCoro::Task<> {
        co_await Zapasy::odejit(lobby);
        if (!self)
            co_return;
        // The check closes once the call returns, whatever the reply was.
        self->m_odesila = false;
        self->zavri();
    }(this, m_lobby);
}

void ReadyCheck::zavri()
{
    m_faze = Nic;
    m_lobby = 0;
    zapomenLobby();
    m_nahradnik = false;
    m_odesila = false;
    m_konecKroku = 0;
    m_maxDo = 0;
    pust();
    // A running penalty keeps the timer going, since tik() is what clears it.
    if (FrontaSdilene::ja()->trestDo() == 0)
        m_hodinyTimer.stop();
    emit upozorneniKonci();
    emit zmena();
}

void ReadyCheck::vyhozen(qint64 trestS)
{
    FrontaSdilene *f = FrontaSdilene::ja();
    if (trestS > 0)
        f->setTrestDo(Hodiny::tedUnix() + trestS);
    // From 1800 seconds up the count is at least 2, which makes vetaTrestu add its second
    // sentence: a count of 1 becomes 2, a count of 3 stays.
    if (trestS >= 1800)
        f->setTrestPocetDnes(std::max(2, f->trestPocetDnes()));
    skonci(Vyhozen);
    spustHodiny(); // for the penalty countdown
    emit zmena();
}

// Leaves emitting zmena to its callers, which do it once their own state is set.
void ReadyCheck::skonci(Faze faze)
{
    m_faze = faze;
    m_lobby = 0;
    m_stav.reset();
    m_hraci.clear();
    m_potvrdilJsem = false;
    m_ptaSeNaOdchod = false;
    pust();
    emit upozorneniKonci();
}

void ReadyCheck::vyhozenBezUdalosti()
{
    // The player list gives no penalty length, so 0 keeps the known penalty until the play
    // overview supplies one.
    vyhozen(0);
    if (!Ja::obcan())
        return;
    [](QPointer<ReadyCheck> self) -> QCoro::Task<> {
        const Odpoved o = co_await Hub::hratPrehled();
        if (!self || !o.ok())
            co_return;
        const qint64 trestDo = Json::cele(o.mapa.value(QLatin1String("trest_do")));
        if (trestDo > 0)
            FrontaSdilene::ja()->setTrestDo(trestDo);
        const qint64 pocet = Json::cele(o.mapa.value(QLatin1String("trest_pocet_dnes")));
        if (pocet > 0)
            FrontaSdilene::ja()->setTrestPocetDnes(int(pocet));
        emit self->zmena();
    }(this);
}

void ReadyCheck::zanikla()
{
    skonci(Zanikla);
    emit zmena();
}

void ReadyCheck::doLobby(qint64 lobby)
{
    // `lobby` is a copy, so it survives zavri() setting m_lobby to 0 when zpracuj passes that very
    // field.
    zavri();
    Aplikace::ja()->setChciLobby(lobby);
    Aplikace::ja()->setChciTab(Tab::Hrat);
}
