/*
 * Queues received effects, keeps the member's effect settings and plays the queue one effect at a
 * time. The queue's zmena drives the player: rozjezd takes the first delivery, runs one animation
 * over its play time and starts its sound if allowed. At the end dohrano clears the key and queues
 * a call to hotovo, which removes that delivery and, through zmena, starts the next. The playing
 * delivery therefore stays at the head of the queue and counts towards its limit.
 */
#include "efekty.h"
#include "../chat/chat_api.h"
#include "../core/api.h"
#include "../core/predvolby.h"
#include "../core/relace.h"
#include "../core/slova.h"
#include "../core/prvky/pohyb.h"
#include "../core/zvuk.h"

#include <QEasingCurve>
#include <QHash>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace {
const QString kKlicZvuku = QStringLiteral("efekty_zvuk");
constexpr int kDozvukMs = 400, kNastupMs = 180;

// Numbers lose their fraction and texts must be whole integers: 3.9 gives 3, "7" gives 7, while
// "3.5", null or a missing value gives jinak.
int celeCislo(const QJsonValue &v, int jinak)
{
    if (v.isDouble())
        return int(std::trunc(v.toDouble()));
    bool ok = false;
    const int n = v.toString().toInt(&ok);
    return ok ? n : jinak;
}
} // namespace

int delkaEfektuMs(const QJsonObject &data)
{
    return std::clamp(celeCislo(data.value(QLatin1String("delka_ms")), 2600), 2500, 4000);
}

QString klicEfektu(const QJsonObject &data)
{
    // Going through QVariant turns numeric ids into text too; QJsonValue's own toString would give
    // an empty string for them.
    auto text = [&](const char *k) { return data.value(QLatin1String(k)).toVariant().toString(); };
    // Message 12, effect "a" and time 5 give "12_a_5". With all three missing it is still "__",
    // never empty, and the player relies on that: an empty key means nothing is playing.
    return text("zprava") + QLatin1Char('_') + text("efekt") + QLatin1Char('_') + text("cas");
}

double pruhlednostEfektu(double t, double d)
{
    // The lower of the two ramps wins: for 2600 ms, t = 90 gives 0.5 on the way in and t = 2400
    // gives 0.5 on the way out.
    return std::min(std::clamp(t / kNastupMs, 0.0, 1.0), std::clamp((d - t) / kDozvukMs, 0.0, 1.0));
}

RozmeryEfektu rozmeryEfektu(double sirka, double vyska, bool maAlt)
{
    RozmeryEfektu r;
    double s = sirka >= 900 ? std::clamp(0.7 * std::min(sirka, vyska), 420.0, 1100.0) : 0.9 * sirka;
    // The caps come after the 420 minimum, so a low window still limits the art: 1000 × 500
    // without alt text gives 420, then 350. The floor of 120 comes last and wins even where the
    // art no longer fits.
    s = std::min(s, sirka - 24);
    s = std::min(s, vyska - (maAlt ? 190 : 150));
    r.umeni = std::max(s, 120.0);
    // The other sizes follow from the art: 560 gives a name of 58.8, a sender line of about 25.9
    // and a gap of 28.
    r.nazev = std::clamp(0.105 * r.umeni, 22.0, 62.0);
    r.odKoho = std::clamp(0.44 * r.nazev, 12.0, 26.0);
    r.mezera = std::clamp(0.05 * r.umeni, 10.0, 30.0);
    r.alt = std::clamp(0.72 * r.odKoho, 11.0, 17.0);
    r.altSirka = std::min(1.3 * r.umeni, sirka - 24);
    return r;
}

// --- queue ---------------------------------------------------------------------------------------------------

EfektyFronta *EfektyFronta::ja() { return Relace::ja()->sluzba<EfektyFronta>(); }

EfektyFronta *EfektyFronta::create(QQmlEngine *, QJSEngine *)
{
    // The object is shared with C++ code, so the QML engine must not take ownership and delete it.
    QJSEngine::setObjectOwnership(ja(), QJSEngine::CppOwnership);
    return ja();
}

void EfektyFronta::pridej(const QJsonObject &data)
{
    if (data.value(QLatin1String("efekt")).toVariant().toString().isEmpty() || m_fronta.size() >= kNejvic)
        return;
    m_fronta << data;
    emit zmena();
}

void EfektyFronta::hotovo()
{
    if (m_fronta.isEmpty())
        return;
    m_fronta.removeFirst();
    emit zmena();
}

// --- settings ------------------------------------------------------------------------------------------------

EfektyNastaveni *EfektyNastaveni::ja() { return Relace::ja()->sluzba<EfektyNastaveni>(); }

EfektyNastaveni *EfektyNastaveni::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(ja(), QJSEngine::CppOwnership);
    return ja();
}

void EfektyNastaveni::zajisti()
{
    if (m_nacteno || m_nacitam)
        return;
    if (!m_zvukNacten) {
        // Marked apart from the server load, so a retry after a failed load does not read the
        // preference again. Without a stored value the sound stays on.
        m_zvukNacten = true;
        QSettings &store = Predvolby::store();
        if (store.status() == QSettings::NoError && store.contains(kKlicZvuku))
            m_zvuk = store.value(kKlicZvuku).toBool();
    }
    // Without a token nothing is requested and the defaults count as loaded.
    if (!Relace::ja()->maToken()) {
        m_nacteno = true;
        emit zmena();
        return;
    }
    nacti();
}

QCoro::Task<> EfektyNastaveni::nacti()
{
    QPointer<EfektyNastaveni> self(this);
    // Set before the wait, so calls to zajisti meanwhile do not start a second load.
    m_nacitam = true;
    const Odpoved o = co_await Chat::efektyNastaveni();
    if (!self)
        co_return;
    m_nacitam = false;
    if (!o.ok())
        co_return; // a later call tries again
    const QString p = o.mapa.value(QLatin1String("prijimat")).toString();
    m_prijimat = p.isEmpty() ? QStringLiteral("vsichni") : p;
    m_zbyvaHodina = celeCislo(o.mapa.value(QLatin1String("zbyva_hodina")), 3);
    m_zbyvaDen = celeCislo(o.mapa.value(QLatin1String("zbyva_den")), 10);
    m_nacteno = true;
    emit zmena();
}

QCoro::Task<QString> EfektyNastaveni::nastav(QString kdo)
{
    // Gives the same empty text as success, but the choice stays as it was.
    if (!Relace::ja()->maToken())
        co_return QString();
    QPointer<EfektyNastaveni> self(this);
    const QString stary = m_prijimat;
    m_prijimat = kdo;
    emit zmena();
    const Odpoved o = co_await Chat::efektyNastav(kdo);
    if (!self)
        co_return QString();
    if (o.ok()) {
        const QString p = o.mapa.value(QLatin1String("prijimat")).toString();
        // The value in the reply wins over the requested one, which stands only when the reply
        // names none.
        m_prijimat = p.isEmpty() ? kdo : p;
        emit zmena();
        co_return QString();
    }
    m_prijimat = stary;
    emit zmena();
    co_return o.selhalo() ? S::t(QStringLiteral("nedovolano_co")) : prelozChybu(o.mapa);
}

void EfektyNastaveni::zvol(const QString &kdo)
{
    [](QPointer<EfektyNastaveni> self, QString kdo) -> QCoro::Task<> {
        const QString text = co_await self->nastav(kdo);
        if (self && !text.isEmpty())
            emit self->chyba(text);
    }(this, kdo);
}

void EfektyNastaveni::prepniZvuk()
{
    m_zvuk = !m_zvuk;
    emit zmena();
    Predvolby::store().setValue(kKlicZvuku, m_zvuk);
    Predvolby::uloz();
}

// --- overlay player ------------------------------------------------------------------------------------------

EfektPrehravac::EfektPrehravac(QObject *parent) : QObject(parent)
{
    m_animace.setStartValue(0.0);
    m_animace.setEndValue(1.0);
    connect(&m_animace, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_postup = v.toDouble();
        emit postupChanged();
    });
    connect(&m_animace, &QVariantAnimation::finished, this, &EfektPrehravac::dohrano);
    connect(EfektyFronta::ja(), &EfektyFronta::zmena, this, &EfektPrehravac::rozjezd);
    rozjezd();
}

EfektPrehravac::~EfektPrehravac()
{
    m_animace.stop();
    // The sound player was made without a parent, so it is deleted by hand.
    delete m_prehravac;
}

QString EfektPrehravac::odKoho() const
{
    // Only a JSON true counts here; the number 1 or the text "true" falls through to the sender's
    // name.
    const QString jmeno = m_data.value(QLatin1String("auto")) == QJsonValue(true)
                              ? QStringLiteral("Korvale")
                              : m_data.value(QLatin1String("od_jmeno")).toString();
    return jmeno.isEmpty() ? QString() : S::t(QStringLiteral("ef_od")).replace(QLatin1String("{j}"), jmeno);
}

QVariantMap EfektPrehravac::rozmery(double sirka, double vyska, bool maAlt)
{
    const RozmeryEfektu r = rozmeryEfektu(sirka, vyska, maAlt);
    return {{QStringLiteral("umeni"), r.umeni},   {QStringLiteral("nazev"), r.nazev},
            {QStringLiteral("odKoho"), r.odKoho}, {QStringLiteral("mezera"), r.mezera},
            {QStringLiteral("alt"), r.alt},       {QStringLiteral("altSirka"), r.altSirka}};
}

double EfektPrehravac::meritko() const
{
    const double t = m_postup * m_delka;
    // The art grows from 0.8 to full size in the first 250 ms; OutBack overshoots, so it goes
    // slightly above 1 before settling.
    const double vyskok = QEasingCurve(QEasingCurve::OutBack).valueForProgress(std::clamp(t / 250, 0.0, 1.0));
    // One sine wave over the whole run, at most 1.5 % either way.
    const double dech = Pohyb::ja()->omezeny() ? 1.0 : 1.0 + 0.015 * std::sin(2 * M_PI * m_postup);
    return (0.8 + 0.2 * vyskok) * dech;
}

double EfektPrehravac::otoceni() const { return Pohyb::ja()->omezeny() ? 0.0 : 40.0 * m_postup; }

void EfektPrehravac::rozjezd()
{
    const QList<QJsonObject> &fronta = EfektyFronta::ja()->fronta();
    if (fronta.isEmpty()) {
        m_animace.stop();
        m_klic.clear();
        m_postup = 0;
        emit postupChanged();
        emit zmena();
        return;
    }
    const QString klic = klicEfektu(fronta.first());
    if (klic == m_klic)
        return; // a change behind the playing effect does not restart it
    m_klic = klic;
    m_data = fronta.first();
    m_delka = delkaEfektuMs(m_data);
    m_animace.stop();
    m_animace.setDuration(m_delka);
    // Reset before the signals, so the new effect is not drawn at the progress of the previous
    // one.
    m_postup = 0;
    emit zmena();
    emit postupChanged();
    m_animace.start();
    // A haptic impact belongs here; desktops have none.
    const QString zvuk = m_data.value(QLatin1String("zvuk_url")).toString();
    const QUrl adresa(zvuk);
    // The sound class also takes local addresses, but a delivery may name only web ones.
    if (zvuk.isEmpty() || !EfektyNastaveni::ja()->zvuk() ||
        (adresa.scheme() != QLatin1String("https") && adresa.scheme() != QLatin1String("http")))
        return;
    emit zvukSpusten(zvuk);
    if (!m_prehravac)
        m_prehravac = new Zvuk;
    m_prehravac->prehraj(adresa); // a sound that cannot be played is skipped by the player
}

void EfektPrehravac::klepnuti()
{
    if (!hraje() || m_delka <= kDozvukMs)
        return;
    // For 2600 ms the fade-out begins at 2200 / 2600, about 0.846. A tap at 0.5 jumps to 2200 ms;
    // a tap after the boundary is ignored, as the jump would go back and lengthen the effect.
    const double hranice = double(m_delka - kDozvukMs) / m_delka;
    if (m_postup >= hranice)
        return;
    if (m_prehravac)
        m_prehravac->zastav();
    m_animace.setCurrentTime(m_delka - kDozvukMs);
}

void EfektPrehravac::dohrano()
{
    if (m_klic.isEmpty())
        return;
    // With the key empty the opacity is 0 until the next start, and a following delivery with an
    // equal key is not taken for the one already playing.
    m_klic.clear();
    // The next one starts from the queue; later, so that the overlay going with the last one is not torn down
    // inside its own animation's signal.
    QMetaObject::invokeMethod(EfektyFronta::ja(), &EfektyFronta::hotovo, Qt::QueuedConnection);
}
