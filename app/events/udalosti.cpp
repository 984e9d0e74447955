#include "udalosti.h"
#include "../core/aplikace.h"
#include "../core/ja.h"
#include "../core/json_cteni.h"
#include "../core/predvolby.h"
#include "../core/slova.h"
#include "../play/hrat_api.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QPointer>

namespace {
constexpr int kVnejsiLimitMs = 40000;
constexpr int kRestartMs = 2000;
constexpr int kTempoMs = 1000;

bool proReadyCheck(const QString &druh)
{
    static const QStringList druhy = {"lobby_plna", "pripraven_zmena", "hlasovani_start",
                                      "lobby_vyhozen", "lobby_zanikla", "fronta_vyhozen"};
    return druhy.contains(druh);
}
} // namespace

std::function<void(const QJsonObject &)> Udalosti::efektHook;
std::function<void(const Udalost &)> Udalosti::readyCheckHook;

Udalost Udalost::z(const QJsonObject &o)
{
    Udalost u;
    u.id = Json::cele(o.value(QLatin1String("id")));
    u.druh = o.value(QLatin1String("druh")).toString();
    u.cas = Json::cele(o.value(QLatin1String("cas")));
    u.data = o.value(QLatin1String("data")).toObject();
    return u;
}

QString Udalost::klicTitulku() const
{
    if (druh == QLatin1String("lobby_plna") && data.value(QLatin1String("pripraven")) == QJsonValue(true))
        return QStringLiteral("u_lobby_plna_pripraven");
    return QStringLiteral("u_") + druh;
}

QString Udalost::titulek() const
{
    return S::t(klicTitulku());
}

qint64 Udalost::lobby() const
{
    return Json::cele(data.value(QLatin1String("lobby")));
}

Udalosti::Udalosti(QObject *parent) : QObject(parent)
{
    m_restart.setSingleShot(true);
    m_restart.setInterval(kRestartMs);
    connect(&m_restart, &QTimer::timeout, this, &Udalosti::start);
}

Udalosti *Udalosti::ja()
{
    static Udalosti *instance = new Udalosti;
    return instance;
}

Udalosti *Udalosti::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(ja(), QJSEngine::CppOwnership);
    return ja();
}

QString Udalosti::klicKurzoru()
{
    return QStringLiteral("ud_od_") + (Ja::cislo.isEmpty() ? QStringLiteral("x") : Ja::cislo);
}

void Udalosti::nastavBezi(bool b)
{
    if (m_bezi == b)
        return;
    m_bezi = b;
    emit beziChanged();
}

void Udalosti::novyKlient()
{
    m_klient = Zapasy::novyKlient();
    emit klientVymenen();
}

void Udalosti::start()
{
    if (m_bezi || Ja::token.isEmpty())
        return;
    nastavBezi(true);
    m_zastaveno = false;
    m_chyby = 0;
    m_restart.stop();
    if (m_startCas == 0)
        m_startCas = QDateTime::currentSecsSinceEpoch();
    m_klient = Zapasy::novyKlient();
    ++m_beh;
    smycka();
}

void Udalosti::stop()
{
    ++m_beh;
    m_zastaveno = true;
    nastavBezi(false);
    m_klient.reset();
    m_restart.stop();
    m_pauza.zrus();
}

void Udalosti::naplanujRestart()
{
    nastavBezi(false);
    if (!m_zastaveno && !Ja::token.isEmpty())
        m_restart.start();
}

QCoro::Task<> Udalosti::smycka()
{
    const int beh = m_beh;
    if (!m_odNacteno) {
        m_odNacteno = true;
        const qint64 ulozeny = Predvolby::store().value(klicKurzoru(), 0).toLongLong();
        if (ulozeny > m_dalsiOd)
            m_dalsiOd = ulozeny;
        if (ulozeny > 0)
            m_prvniDavka = false;
    }
    bool rychle = true;
    for (;;) {
        if (m_zastaveno || Ja::token.isEmpty()) {
            nastavBezi(false);
            co_return;
        }
        if (!m_klient) {
            naplanujRestart();
            co_return;
        }
        QElapsedTimer stopky;
        stopky.start();

        // The outer time-out closes this round's client; the round then reads as a refused reply.
        QPointer<QNetworkAccessManager> klientKola = m_klient.get();
        bool vnejsiVyprsel = false;
        QTimer vnejsi;
        vnejsi.setSingleShot(true);
        connect(&vnejsi, &QTimer::timeout, this, [&] {
            vnejsiVyprsel = true;
            if (klientKola && klientKola == m_klient.get() && !m_zastaveno)
                novyKlient();
        });
        vnejsi.start(kVnejsiLimitMs);

        const QString cesta = QStringLiteral("/udalosti?t=%1&od=%2%3")
                                  .arg(QString::fromLatin1(QUrl::toPercentEncoding(Ja::token)))
                                  .arg(m_dalsiOd)
                                  .arg(rychle ? QString() : QStringLiteral("&cekat=1"));
        const Odpoved o = co_await Zapasy::_get(cesta, !rychle, klientKola);
        vnejsi.stop();
        if (beh != m_beh)
            co_return;

        if (m_zastaveno) {
            nastavBezi(false);
            co_return;
        }
        if (!vnejsiVyprsel && o.selhalo()) {
            ++m_chyby;
            if (m_chyby >= 2)
                novyKlient();
            const int ms = odkladPoChybach(m_chyby - 1);
            emit pozastaveno(ms);
            co_await m_pauza.cekej(ms);
            if (beh != m_beh)
                co_return;
            continue;
        }
        if (!vnejsiVyprsel && o.ok()) {
            m_chyby = 0;
            QList<Udalost> davka;
            for (const QJsonValue &v : o.mapa.value(QLatin1String("udalosti")).toArray())
                if (v.isObject())
                    davka << Udalost::z(v.toObject());
            zpracuj(davka);
            const QJsonValue dalsi = o.mapa.value(QLatin1String("dalsi_od"));
            if (dalsi.isDouble())
                m_dalsiOd = qint64(dalsi.toDouble());
            Predvolby::store().setValue(klicKurzoru(), m_dalsiOd);
            Predvolby::uloz();
            rychle = false;
            const qint64 uplynulo = stopky.elapsed();
            if (uplynulo < kTempoMs) {
                emit pozastaveno(int(kTempoMs - uplynulo));
                co_await m_pauza.cekej(int(kTempoMs - uplynulo));
                if (beh != m_beh)
                    co_return;
            }
            continue;
        }
        // Refused, or the outer time-out.
        const int ms = odkladPoChybach(m_chyby);
        ++m_chyby;
        rychle = false;
        emit pozastaveno(ms);
        co_await m_pauza.cekej(ms);
        if (beh != m_beh)
            co_return;
    }
}

void Udalosti::zpracuj(const QList<Udalost> &davka)
{
    const bool preskocStare = m_prvniDavka && m_startCas > 0;
    m_prvniDavka = false;
    QList<Udalost> ukazat;
    for (const Udalost &u : davka) {
        if (preskocStare && u.cas >= 1 && u.cas < m_startCas - 60)
            continue;
        if (u.druh == QLatin1String("efekt")) {
            if (efektHook)
                efektHook(u.data);
            continue;
        }
        if (proReadyCheck(u.druh) && readyCheckHook)
            readyCheckHook(u);
        if (u.druh != QLatin1String("pripraven_zmena") && S::ma(u.klicTitulku(), QStringLiteral("en")))
            ukazat << u;
    }
    if (ukazat.isEmpty())
        return;
    m_nedavne << ukazat;
    while (m_nedavne.size() > 3)
        m_nedavne.removeFirst();
    emit zmena();
}

void Udalosti::odklikni(qint64 id)
{
    const auto pred = m_nedavne.size();
    m_nedavne.removeIf([id](const Udalost &u) { return u.id == id; });
    if (m_nedavne.size() != pred)
        emit zmena();
}

void Udalosti::klepni()
{
    const Udalost *u = posledni();
    if (!u)
        return;
    const qint64 id = u->id;
    if (u->lobby() > 0)
        Aplikace::ja()->setChciLobby(u->lobby());
    Aplikace::ja()->setChciTab(2);
    odklikni(id);
}

void Udalosti::zavri()
{
    if (const Udalost *u = posledni())
        odklikni(u->id);
}

void Udalosti::zapomen()
{
    stop();
    m_nedavne.clear();
    m_dalsiOd = 0;
    m_odNacteno = false;
    m_startCas = 0;
    m_prvniDavka = true;
    m_chyby = 0;
    emit zmena();
}
