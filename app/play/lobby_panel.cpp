/*
 * Holds the state behind the lobby screen and rebuilds its view map whenever something changes.
 * After the first load, replies arrive through SledovaniLobby; a reply to the member's own action
 * is announced there too and taken over by prevezmiLobby. Each stop raises m_beh, so a load or
 * action that resumes later sees an outdated run number and leaves the new state alone.
 * m_zastaveno does the same job for signals that arrive after a stop.
 */
#include "lobby_panel.h"
#include "hrat_api.h"
#include "lobby_pohled.h"
#include "sledovani_lobby.h"
#include "../core/adresy.h"
#include "../core/api.h"
#include "../core/ja.h"
#include "../core/navigace.h"
#include "../core/prohlizec.h"
#include "../core/prvky/hodiny.h"
#include "../core/slova.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>

LobbyPanelStav::LobbyPanelStav(QObject *parent) : QObject(parent)
{
    m_hodiny.setInterval(1000);
    // Without an end second a recount would give the same number each time, so the tick is
    // skipped.
    connect(&m_hodiny, &QTimer::timeout, this, [this] {
        if (m_lobby && m_lobby->konecKroku > 0)
            nastavOdpocet();
    });
    connect(SledovaniLobby::ja(), &SledovaniLobby::prevzato, this, &LobbyPanelStav::zeSledovani);
    connect(SledovaniLobby::ja(), &SledovaniLobby::zanikla, this, &LobbyPanelStav::zanikla);
}

LobbyPanelStav::~LobbyPanelStav() { zastav(); }

void LobbyPanelStav::setLobbyId(int id)
{
    if (id == m_lobbyId)
        return;
    m_lobbyId = id;
    // Listeners run before start clears anything, so at this moment they still see the previous
    // lobby's data under the new id.
    emit lobbyIdChanged();
    start();
}

void LobbyPanelStav::setMistnost(int m)
{
    if (m == m_mistnost)
        return;
    m_mistnost = m;
    prepocitej();
}

// Raising m_beh disowns requests still in flight; they are not cancelled, their results are
// dropped on return. Repeated calls do no harm, and start relies on that.
void LobbyPanelStav::zastav()
{
    m_zastaveno = true;
    ++m_beh;
    SledovaniLobby::ja()->pust(this);
    m_hodiny.stop();
}

void LobbyPanelStav::start()
{
    // Stopping comes first so that a late reply of the previous run cannot land in the cleared
    // state. With an id below 1 the object stays cleared and stopped.
    zastav();
    m_lobby.reset();
    m_chyba.clear();
    m_nacteno = false;
    m_pracuje = false;
    m_mistnost = 0;
    m_odpocet = 0;
    prepocitej();
    emit odpocetChanged();
    if (m_lobbyId < 1)
        return;
    m_zastaveno = false;
    m_hodiny.start();
    nactiPrvne(m_beh);
}

QCoro::Task<> LobbyPanelStav::nactiPrvne(int beh)
{
    // The screen may be destroyed while the request runs. The pointer must therefore be tested
    // before any member is read, m_beh included.
    QPointer<LobbyPanelStav> self(this);
    const qint64 id = m_lobbyId;
    const Odpoved o = co_await Zapasy::lobby(id);
    if (!self || beh != m_beh)
        co_return;
    m_nacteno = true;
    if (o.selhalo()) {
        m_chyba = S::t(QStringLiteral("nedovolano_co"));
        prepocitej();
        co_return;
    }
    if (!o.ok()) {
        m_chyba = prelozChybu(o.mapa);
        prepocitej();
        co_return;
    }
    prevezmi(o);
    // Everything is checked again because taking over the reply emits signals whose handlers may
    // stop or destroy this object. The watch starts from the fingerprint of the state just shown.
    if (self && beh == m_beh && m_lobby && !m_zastaveno)
        SledovaniLobby::ja()->sleduj(this, id, m_lobby->otisk);
}

void LobbyPanelStav::zeSledovani(qint64 id, const Odpoved &o)
{
    // The signal can concern a different lobby, so the id decides whether this screen takes the
    // reply.
    if (id == m_lobbyId && !m_zastaveno)
        prevezmiLobby(o);
}

void LobbyPanelStav::zanikla(qint64 id, const QJsonObject &odpoved)
{
    if (id != m_lobbyId || m_zastaveno)
        return;
    // The error is set before prepocitej announces it, and closing comes last, so nothing touches
    // the object after the screen has been told to go.
    m_chyba = prelozChybu(odpoved);
    zastav();
    prepocitej();
    emit zavrit();
}

void LobbyPanelStav::prevezmi(const Odpoved &o)
{
    // Everybody who follows this lobby hears of the answer (the ready check too); this screen takes it over
    // from there.
    SledovaniLobby::ja()->oznam(m_lobbyId, o);
}

void LobbyPanelStav::prevezmiLobby(const Odpoved &o)
{
    Lobby l = Lobby::z(o.mapa, o.surove);
    // 0 means no room has been chosen yet. Later replies leave a chosen room alone, so the chat
    // does not jump while the member is using it.
    if (m_mistnost == 0)
        m_mistnost = l.vychoziMistnost();
    // Must be read before the move below, after which l no longer holds a dependable state.
    const bool zrusena = l.stav == QLatin1String("zrusena");
    m_lobby = std::move(l);
    m_chyba.clear();
    m_nacteno = true;
    nastavOdpocet();
    prepocitej();
    if (zrusena)
        emit zavrit();
}

void LobbyPanelStav::nastavOdpocet()
{
    const int n =
        m_lobby ? int(LobbyPravidla::zbyvaSekund(m_lobby->konecKroku, m_lobby->zbyvaS, Hodiny::tedUnix())) : 0;
    // The signal goes out just when the shown second changes, so repeated replies within one
    // second cause no updates.
    if (n == m_odpocet)
        return;
    m_odpocet = n;
    emit odpocetChanged();
}

// zmena also serves nacteno, chyba and pracuje, so callers set those fields before calling this.
void LobbyPanelStav::prepocitej()
{
    m_pohled = m_lobby ? pohledLobby(*m_lobby, Ja::cislo) : QVariantMap{};
    emit zmena();
}

void LobbyPanelStav::dotahni() { dotahniTask(); }

QCoro::Task<> LobbyPanelStav::dotahniTask()
{
    QPointer<LobbyPanelStav> self(this);
    const int beh = m_beh;
    const Odpoved o = co_await Zapasy::lobby(m_lobbyId);
    if (self && beh == m_beh && o.ok())
        prevezmi(o);
}

// A second action during a running one is ignored, not queued. The request is taken by value
// because the coroutine must keep the callable and its captures alive across the wait.
QCoro::Task<> LobbyPanelStav::akce(Pozadavek pozadavek)
{
    if (m_pracuje)
        co_return;
    QPointer<LobbyPanelStav> self(this);
    const int beh = m_beh;
    m_pracuje = true;
    emit zmena();
    const Odpoved o = co_await pozadavek();
    if (!self)
        co_return;
    // Cleared before the run check, since zastav raises m_beh without resetting this flag and the
    // buttons would otherwise stay blocked.
    m_pracuje = false;
    emit zmena();
    if (beh != m_beh)
        co_return;
    if (o.selhalo()) {
        Navigace::ja()->zprava(S::t(QStringLiteral("nedovolano_co")));
        co_return;
    }
    if (!o.ok()) {
        Navigace::ja()->zprava(prelozChybu(o.mapa));
        co_return;
    }
    const QString hlaska = o.mapa.value(QLatin1String("hlaska")).toString();
    if (!hlaska.isEmpty())
        Navigace::ja()->zprava(hlaska);
    // A reply with both keys is taken as a full lobby state. Anything else, such as a bare
    // message, leads to a fresh load.
    if (o.mapa.contains(QLatin1String("lobby")) && o.mapa.contains(QLatin1String("stav")))
        prevezmi(o);
    else
        dotahni();
}

void LobbyPanelStav::jsemTu()
{
    const qint64 id = m_lobbyId;
    akce([id] { return Zapasy::pripraven(id); });
}

void LobbyPanelStav::hlasuj(const QString &volba)
{
    const qint64 id = m_lobbyId;
    akce([id, volba] { return Zapasy::hlas(id, volba); });
}

void LobbyPanelStav::vyber(const QString &hrac)
{
    const qint64 id = m_lobbyId;
    akce([id, hrac] { return Zapasy::vyber(id, hrac); });
}

void LobbyPanelStav::strana(const QString &tym)
{
    const qint64 id = m_lobbyId;
    akce([id, tym] { return Zapasy::strana(id, tym); });
}

void LobbyPanelStav::mapa(const QString &klic)
{
    const qint64 id = m_lobbyId;
    akce([id, klic] { return Zapasy::mapa(id, klic); });
}

void LobbyPanelStav::potvrdit()
{
    const qint64 id = m_lobbyId;
    akce([id] { return Zapasy::potvrdit(id); });
}

void LobbyPanelStav::odejit()
{
    const qint64 id = m_lobbyId;
    akce([id] { return Zapasy::odejit(id); });
}

void LobbyPanelStav::vysledekPotvrdit()
{
    const qint64 id = m_lobbyId;
    akce([id] { return Zapasy::vysledekPotvrdit(id); });
}

void LobbyPanelStav::spor(const QString &duvod)
{
    const qint64 id = m_lobbyId;
    const QString d = duvod.trimmed();
    akce([id, d] { return Zapasy::vysledekSpor(id, d); });
}

void LobbyPanelStav::hodnot(const QString &cislo, int hodnota) { hodnotTask(cislo, hodnota); }

// Works outside akce, so it neither checks nor sets m_pracuje and a rating can be sent while an
// action runs. The number is a copy because the caller's string may be gone when the coroutine
// resumes.
QCoro::Task<> LobbyPanelStav::hodnotTask(QString cislo, int hodnota)
{
    QPointer<LobbyPanelStav> self(this);
    const QString kontext = QStringLiteral("zapas");
    const Odpoved o = co_await Zapasy::hodnoceni(cislo, hodnota, kontext, m_lobbyId);
    if (!self)
        co_return;
    if (o.selhalo())
        Navigace::ja()->zprava(S::t(QStringLiteral("nedovolano_co")));
    else if (!o.ok())
        Navigace::ja()->zprava(prelozChybu(o.mapa));
    else
        dotahni();
}

bool LobbyPanelStav::lzeNaStranu(const QString &tym) const { return m_lobby && m_lobby->lzeNaStranu(tym, m_pracuje); }

void LobbyPanelStav::kopiruj(const QString &text)
{
    if (QClipboard *s = QGuiApplication::clipboard())
        s->setText(text);
    Navigace::ja()->zprava(S::t(QStringLiteral("h_zkopirovano")));
}

void LobbyPanelStav::otevriOstrov()
{
    // The same fallback as in kodOstrovaNeboVychozi; change both together, or the target will
    // depend on whether a lobby is loaded.
    const QString kod = m_lobby ? m_lobby->kodOstrovaNeboVychozi() : QStringLiteral("4071-2259-8163");
    Prohlizec::otevri(Adresy::ostrov() + kod);
}

QString LobbyPanelStav::obrazekMapy(const QString &klic)
{
    static const QHash<QString, QString> cesty = {
        {QStringLiteral("sakura_eclipse"), QStringLiteral("/assets/img/gates/play.jpg")},
        {QStringLiteral("skyfall"), QStringLiteral("/assets/img/gates/villa.jpg")},
        {QStringLiteral("storm_pool"), QStringLiteral("/assets/img/gates/scrim.jpg")}};
    const QString cesta = cesty.value(klic);
    // An unknown key must give an empty string, not the bare site address, which is no picture.
    return cesta.isEmpty() ? QString() : Adresy::site() + cesta;
}
