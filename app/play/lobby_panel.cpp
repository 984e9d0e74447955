#include "lobby_panel.h"
#include "hrat_api.h"
#include "lobby_pohled.h"
#include "pripraven.h"
#include "../core/adresy.h"
#include "../core/api.h"
#include "../core/ja.h"
#include "../core/navigace.h"
#include "../core/prohlizec.h"
#include "../core/prvky/hodiny.h"
#include "../core/slova.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>

LobbyPanelStav::LobbyPanelStav(QObject *parent) : QObject(parent)
{
    m_hodiny.setInterval(1000);
    connect(&m_hodiny, &QTimer::timeout, this, [this] {
        if (m_lobby && m_lobby->konecKroku > 0)
            nastavOdpocet();
    });
}

LobbyPanelStav::~LobbyPanelStav() { zastav(); }

void LobbyPanelStav::setLobbyId(int id)
{
    if (id == m_lobbyId)
        return;
    m_lobbyId = id;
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

void LobbyPanelStav::zastav()
{
    m_zastaveno = true;
    ++m_beh;
    m_klient.reset();
    m_pauza.zrus();
    m_hodiny.stop();
}

void LobbyPanelStav::start()
{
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
    m_klient = Zapasy::novyKlient();
    m_zastaveno = false;
    m_hodiny.start();
    nactiPrvne(m_beh);
}

QCoro::Task<> LobbyPanelStav::nactiPrvne(int beh)
{
    QPointer<LobbyPanelStav> self(this);
    const qint64 id = m_lobbyId;
    const QString token = Ja::token;
    QPointer<QNetworkAccessManager> klient = m_klient.get();
    const Odpoved o = co_await Zapasy::lobby(id, token, false, klient);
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
    if (self && beh == m_beh && m_lobby)
        smycka(beh);
}

QCoro::Task<> LobbyPanelStav::smycka(int beh)
{
    QPointer<LobbyPanelStav> self(this);
    while (self && beh == m_beh && !m_zastaveno && m_klient && m_lobby) {
        QElapsedTimer stopky;
        stopky.start();
        const qint64 id = m_lobbyId;
        const QString token = Ja::token;
        const QString otisk = m_lobby->otisk;
        QPointer<QNetworkAccessManager> klient = m_klient.get();
        const Odpoved o = co_await Zapasy::lobby(id, token, true, klient, otisk);
        if (!self || beh != m_beh || m_zastaveno)
            co_return;
        if (o.selhalo()) {
            co_await m_pauza.cekej(kOdkladMs);
            continue;
        }
        if (stopky.elapsed() < kTempoMs) {
            co_await m_pauza.cekej(int(kTempoMs - stopky.elapsed()));
            if (!self || beh != m_beh || m_zastaveno)
                co_return;
        }
        if (o.ok()) {
            prevezmi(o);
        } else if (o.mapa.value(QLatin1String("kod")).toString() == QLatin1String("lobby_neni")) {
            m_chyba = prelozChybu(o.mapa);
            zastav();
            prepocitej();
            emit zavrit();
            co_return;
        } else {
            co_await m_pauza.cekej(kOdkladMs);
        }
    }
}

void LobbyPanelStav::prevezmi(const Odpoved &o)
{
    Lobby l = Lobby::z(o.mapa, o.surove);
    ReadyCheck::ja()->zLobby(o.mapa);
    if (m_mistnost == 0)
        m_mistnost = l.vychoziMistnost();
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
    const int n = m_lobby ? int(LobbyPravidla::zbyvaSekund(m_lobby->konecKroku, m_lobby->zbyvaS, Hodiny::tedUnix())) : 0;
    if (n == m_odpocet)
        return;
    m_odpocet = n;
    emit odpocetChanged();
}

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
    const Odpoved o = co_await Zapasy::lobby(m_lobbyId, Ja::token);
    if (self && beh == m_beh && o.ok())
        prevezmi(o);
}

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
    if (o.mapa.contains(QLatin1String("lobby")) && o.mapa.contains(QLatin1String("stav")))
        prevezmi(o);
    else
        dotahni();
}

void LobbyPanelStav::jsemTu()
{
    const qint64 id = m_lobbyId;
    akce([id] { return Zapasy::pripraven(id, Ja::token); });
}

void LobbyPanelStav::hlasuj(const QString &volba)
{
    const qint64 id = m_lobbyId;
    akce([id, volba] { return Zapasy::hlas(id, Ja::token, volba); });
}

void LobbyPanelStav::vyber(const QString &hrac)
{
    const qint64 id = m_lobbyId;
    akce([id, hrac] { return Zapasy::vyber(id, hrac, Ja::token); });
}

void LobbyPanelStav::strana(const QString &tym)
{
    const qint64 id = m_lobbyId;
    akce([id, tym] { return Zapasy::strana(id, Ja::token, tym); });
}

void LobbyPanelStav::mapa(const QString &klic)
{
    const qint64 id = m_lobbyId;
    akce([id, klic] { return Zapasy::mapa(id, klic, Ja::token); });
}

void LobbyPanelStav::potvrdit()
{
    const qint64 id = m_lobbyId;
    akce([id] { return Zapasy::potvrdit(id, Ja::token); });
}

void LobbyPanelStav::odejit()
{
    const qint64 id = m_lobbyId;
    akce([id] { return Zapasy::odejit(id, Ja::token); });
}

void LobbyPanelStav::vysledekPotvrdit()
{
    const qint64 id = m_lobbyId;
    akce([id] { return Zapasy::vysledekPotvrdit(id, Ja::token); });
}

void LobbyPanelStav::spor(const QString &duvod)
{
    const qint64 id = m_lobbyId;
    const QString d = duvod.trimmed();
    akce([id, d] { return Zapasy::vysledekSpor(id, d, Ja::token); });
}

void LobbyPanelStav::hodnot(const QString &cislo, int hodnota) { hodnotTask(cislo, hodnota); }

QCoro::Task<> LobbyPanelStav::hodnotTask(QString cislo, int hodnota)
{
    QPointer<LobbyPanelStav> self(this);
    const QString kontext = QStringLiteral("zapas");
    const Odpoved o = co_await Zapasy::hodnoceni(cislo, hodnota, kontext, Ja::token, m_lobbyId);
    if (!self)
        co_return;
    if (o.selhalo())
        Navigace::ja()->zprava(S::t(QStringLiteral("nedovolano_co")));
    else if (!o.ok())
        Navigace::ja()->zprava(prelozChybu(o.mapa));
    else
        dotahni();
}

bool LobbyPanelStav::lzeNaStranu(const QString &tym) const
{
    return m_lobby && m_lobby->lzeNaStranu(tym, m_pracuje);
}

void LobbyPanelStav::kopiruj(const QString &text)
{
    if (QClipboard *s = QGuiApplication::clipboard())
        s->setText(text);
    Navigace::ja()->zprava(S::t(QStringLiteral("h_zkopirovano")));
}

void LobbyPanelStav::otevriOstrov()
{
    const QString kod = m_lobby ? m_lobby->kodOstrovaNeboVychozi() : QStringLiteral("4071-2259-8163");
    if (!Prohlizec::otevri(Adresy::ostrov() + kod))
        Navigace::ja()->zprava(S::t(QStringLiteral("nedovolano_co")));
}

QString LobbyPanelStav::obrazekMapy(const QString &klic)
{
    static const QHash<QString, QString> cesty = {
        {QStringLiteral("sakura_eclipse"), QStringLiteral("/assets/img/gates/play.jpg")},
        {QStringLiteral("skyfall"), QStringLiteral("/assets/img/gates/villa.jpg")},
        {QStringLiteral("storm_pool"), QStringLiteral("/assets/img/gates/scrim.jpg")}};
    const QString cesta = cesty.value(klic);
    return cesta.isEmpty() ? QString() : Adresy::site() + cesta;
}
