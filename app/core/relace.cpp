#include "relace.h"
#include "api.h"
#include "aplikace.h"
#include "ja.h"
#include "navigace.h"
#include "predvolby.h"
#include "slova.h"

#include <QDateTime>
#include <QPointer>

namespace {
Relace *g_relace = nullptr;
// How long a profile found fine (or a site found unreachable) after a refusal answers for later refusals.
constexpr qint64 kOverenoMs = 60000;
} // namespace

Relace::Relace(QObject *parent) : QObject(parent), m_klient(this) { }

Relace::~Relace()
{
    // The rank names were asked for in this session; the next one asks again.
    S::zapomenRanky();
    // Services go in the reverse order of their making; one that asks for another while it goes gets it back.
    while (!m_poradi.isEmpty()) {
        QObject *s = m_poradi.takeLast();
        m_sluzby.remove(s->metaObject());
        delete s;
    }
}

Relace *Relace::ja()
{
    if (!g_relace)
        g_relace = new Relace;
    return g_relace;
}

void Relace::zacniZnovu()
{
    // While it goes, the old session is still the current one: a service that asks for another on its way out
    // gets it from the same session (and it goes too).
    delete g_relace;
    g_relace = nullptr;
    Navigace::ja()->setOffline(false);
}

qint64 Relace::tedUnix() const { return m_hodiny ? m_hodiny() : QDateTime::currentSecsSinceEpoch(); }

void Relace::nastavToken(const QString &token)
{
    if (token == m_token)
        return;
    m_token = token;
    emit tokenChanged();
    emit Aplikace::ja()->tokenVymenen();
}

void Relace::odmitnuta(const QString &token)
{
    Relace *r = ja();
    if (token.isEmpty() || token != r->m_token || r->m_overuje)
        return;
    if (r->m_overenyToken == token && r->m_overeno.isValid() && r->m_overeno.elapsed() < kOverenoMs)
        return;
    r->over(token);
}

QCoro::Task<> Relace::over(QString token)
{
    QPointer<Relace> self(this);
    m_overuje = true;
    const Odpoved o = co_await Hub::meApp(token);
    if (!self)
        co_return;
    m_overuje = false;
    m_overenyToken = token;
    m_overeno.start();
    if (token != m_token || o.selhalo())
        co_return; // another session by now, or offline: nothing is decided
    if (o.ok()) {
        emit overena();
        co_return;
    }
    odhlasOdmitnutou();
}

void Relace::odhlasOdmitnutou()
{
    Ja::odhlas();
    Navigace *nav = Navigace::ja();
    if (nav->pripojena()) {
        nav->nahradVse(QStringLiteral("Prihlaseni"));
        nav->zprava(S::t(QStringLiteral("prihlaseni_nepovedlo")));
    }
}

QCoro::Task<QString> prihlasTokenem(QString token)
{
    const Odpoved o = co_await Hub::meApp(token);
    if (o.selhalo())
        co_return QStringLiteral("nedovolano_co");
    if (!o.ok())
        co_return QStringLiteral("prihlaseni_nepovedlo");
    dokonciPrihlaseni(o.mapa, token);
    co_return QString();
}

void dokonciPrihlaseni(const QJsonObject &profil, const QString &token)
{
    const QJsonObject &o = profil;
    Ja::naplnZProfilu(o, token);
    // A heavy haptic pulse belongs here; desktops have none.
    const bool uvitani = uvitaniUkazat(o, token);
    Navigace *nav = Navigace::ja();
    const QString dal = uvitani ? QStringLiteral("Uvitani") : QStringLiteral("Domov");
    // Signed in before a language was chosen (a first start with a sign-in link): the language comes first,
    // as on any first start, and the picker then goes on to where the sign-in leads.
    if (nav->pripojena() && !S::jazykZvolen())
        nav->nahradVse(QStringLiteral("VolbaJazyka"),
                       {{QStringLiteral("rezim"), QStringLiteral("start")}, {QStringLiteral("potom"), dal}});
    else if (nav->pripojena())
        nav->nahradVse(dal, uvitani ? QVariantMap{} : QVariantMap{{QStringLiteral("tab"), 0}});
    if (!uvitani)
        nav->zprava(S::t(QStringLiteral("prihlasen_jako")).replace(QLatin1String("{j}"), Ja::jmeno));
}

bool uvitaniUkazat(const QJsonObject &odpoved, const QString &token)
{
    const bool videlNaServeru = odpoved.value(QLatin1String("uvitani_videl")) == QJsonValue(true);
    QSettings &store = Predvolby::store();
    if (store.status() != QSettings::NoError)
        return false;
    const bool videlTady = store.value(QStringLiteral("uvitani_ukazano")).toBool();
    if (videlNaServeru || videlTady) {
        if (!videlNaServeru && !token.isEmpty())
            Hub::uvitaniVidel(token);
        return false;
    }
    store.setValue(QStringLiteral("uvitani_ukazano"), true);
    Predvolby::uloz();
    if (!token.isEmpty())
        Hub::uvitaniVidel(token);
    return true;
}

QCoro::Task<> obnovProfil()
{
    const QString token = Relace::ja()->token();
    if (token.isEmpty())
        co_return;
    const bool bezJmena = Ja::jmeno.isEmpty();
    const Odpoved o = co_await Hub::meApp(token);
    if (o.selhalo())
        co_return; // offline start: the stored session stays
    if (Relace::ja()->token() != token)
        co_return; // a sign-in by link replaced the session meanwhile; this answer is about the old one
    if (o.ok()) {
        Ja::naplnZProfilu(o.mapa, token);
        if (bezJmena && Navigace::ja()->pripojena())
            Aplikace::ja()->zvysJazykVerze();
        co_return;
    }
    Relace::ja()->odhlasOdmitnutou();
}
