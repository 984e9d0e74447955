/*
 * Keeps the last skins reply and derives the wall, the preview and the rights from it on each
 * read, so nothing has to be synchronised by hand. A load goes through nactiTask to prevezmi,
 * which stores the reply and settles the preview. Picking takes two steps: vyber checks the rights
 * and asks, then potvrzeno checks again and starts vyberTask, which reloads after a success. While
 * m_vybira is set, the preview and the pick are frozen.
 */
#include "satnik.h"
#include "../core/api.h"
#include "../core/navigace.h"
#include "../core/relace.h"
#include "../core/slova.h"

#include <QPointer>
#include <cmath>

namespace {
// Going through QVariant gives a numeric and a textual id the same form, so 7 and "7" compare
// equal.
QString idSkinu(const QJsonObject &s) { return s.value(QLatin1String("id")).toVariant().toString(); }
} // namespace

GalerieSkinuStav::GalerieSkinuStav(QObject *parent) : QObject(parent) { }

// Both filters must pass and the reply's order is kept. The search ignores case and outer spaces;
// a blank search lets all names through.
QJsonArray GalerieSkinuStav::satnikVidet(const QJsonArray &skiny, const QString &hledat, bool jenMuj, const QString &muj)
{
    const QString h = hledat.trimmed().toLower();
    QJsonArray v;
    for (const QJsonValue &x : skiny) {
        const QJsonObject s = x.toObject();
        // With "only mine" on and no skin owned, the result is empty rather than the whole wall.
        if (jenMuj && (muj.isEmpty() || idSkinu(s) != muj))
            continue;
        if (!h.isEmpty() && !s.value(QLatin1String("nazev")).toString().toLower().contains(h))
            continue;
        v.append(s);
    }
    return v;
}

// About one column per 210 units of width, held between 3 and 6: 1000 gives 4.76, so 5; 500 gives
// 2, raised to 3; 1400 gives 7, cut to 6.
int GalerieSkinuStav::sloupcu(qreal sirka) { return std::clamp(static_cast<int>(std::lround(sirka / 210.0)), 3, 6); }

// From 1000 up, a further 320 is taken off besides the 36: 1200 leaves 844, while 999 leaves 963.
qreal GalerieSkinuStav::sirkaZdi(qreal sirka) { return sirka - 36 - (sirka >= 1000 ? 320 : 0); }

QString GalerieSkinuStav::muj() const
{
    const QJsonValue m = m_odpoved.value(QLatin1String("muj"));
    return m.isUndefined() || m.isNull() ? QString() : m.toVariant().toString();
}

bool GalerieSkinuStav::lzeVybrat() const { return Relace::ja()->maToken() && founder(); }

int GalerieSkinuStav::zbyva() const
{
    const QJsonValue z = m_odpoved.value(QLatin1String("zbyva"));
    return z.isDouble() ? z.toInt() : -1;
}

QJsonObject GalerieSkinuStav::skin(const QString &id) const
{
    if (id.isEmpty())
        return {};
    for (const QJsonValue &x : m_odpoved.value(QLatin1String("skiny")).toArray())
        if (idSkinu(x.toObject()) == id)
            return x.toObject();
    return {};
}

QVariantList GalerieSkinuStav::videt() const
{
    QVariantList v;
    const QString m = muj();
    for (const QJsonValue &x : satnikVidet(m_odpoved.value(QLatin1String("skiny")).toArray(), m_hledat, m_jenMuj, m)) {
        QVariantMap s = x.toObject().toVariantMap();
        s.insert(QStringLiteral("id"), idSkinu(x.toObject()));
        s.insert(QStringLiteral("muj"), !m.isEmpty() && s.value(QStringLiteral("id")).toString() == m);
        s.insert(QStringLiteral("vNahledu"), s.value(QStringLiteral("id")).toString() == m_nahledId);
        v.append(s);
    }
    return v;
}

QVariantMap GalerieSkinuStav::nahled() const
{
    const QJsonObject s = skin(m_nahledId);
    if (s.isEmpty())
        return {};
    QVariantMap v = s.toVariantMap();
    v.insert(QStringLiteral("id"), m_nahledId);
    v.insert(QStringLiteral("muj"), m_nahledId == muj());
    return v;
}

// The order matters: before a reply arrives founder() is false for everyone, so without the first
// check the refusal would show during loading.
QString GalerieSkinuStav::proc() const
{
    if (!nacteno())
        return {};
    if (!Relace::ja()->maToken())
        return S::t(QStringLiteral("skin_host_vyzva"));
    if (founder())
        return {};
    QString t = S::t(QStringLiteral("skin_neni_founder"));
    if (zbyva() >= 0)
        t += QLatin1Char(' ') + S::t(QStringLiteral("founder_zbyva")).replace(QLatin1String("{n}"), QString::number(zbyva()));
    return t;
}

void GalerieSkinuStav::setHledat(const QString &h)
{
    if (h == m_hledat)
        return;
    m_hledat = h;
    emit zmena();
}

void GalerieSkinuStav::setJenMuj(bool j)
{
    if (j == m_jenMuj)
        return;
    m_jenMuj = j;
    emit zmena();
}

void GalerieSkinuStav::prevezmi(const QJsonObject &odpoved)
{
    // Stored first, because skin() and muj() below read from m_odpoved.
    m_odpoved = odpoved;
    m_nedovolano = false;
    if (skin(m_nahledId).isEmpty()) {
        const QJsonArray s = odpoved.value(QLatin1String("skiny")).toArray();
        // The shown skin has gone or none was chosen yet: fall back to the member's own, then to
        // the first one, then to nothing.
        m_nahledId = !skin(muj()).isEmpty() ? muj() : (s.isEmpty() ? QString() : idSkinu(s.first().toObject()));
    }
    emit zmena();
}

void GalerieSkinuStav::nacti() { nactiTask(); }

QCoro::Task<> GalerieSkinuStav::nactiTask()
{
    QPointer<GalerieSkinuStav> self(this);
    const Odpoved o = co_await Hub::skiny();
    // The object may have been destroyed while the request was running, so no member is touched
    // before this check.
    if (!self)
        co_return;
    if (o.ok()) {
        prevezmi(o.mapa);
        co_return;
    }
    // The earlier reply stays in place, so a failed reload still leaves the old wall usable.
    m_nedovolano = true;
    emit zmena();
}

void GalerieSkinuStav::ukaz(const QString &id)
{
    if (m_vybira || skin(id).isEmpty())
        return;
    m_nahledId = id;
    emit zmena();
}

void GalerieSkinuStav::vyber(const QString &id)
{
    if (m_vybira)
        return;
    const QJsonObject s = skin(id);
    if (s.isEmpty())
        return;
    if (!Relace::ja()->maToken()) {
        emit chciObcanstvi();
        return;
    }
    if (!founder()) {
        Navigace::ja()->zprava(S::t(QStringLiteral("skin_neni_founder")));
        return;
    }
    emit potvrdit(id, s.value(QLatin1String("nazev")).toString());
}

void GalerieSkinuStav::potvrzeno(const QString &id)
{
    // The state may have changed while the question was open, so the conditions are tested again.
    if (m_vybira || !lzeVybrat() || skin(id).isEmpty())
        return;
    vyberTask(id);
}

QCoro::Task<> GalerieSkinuStav::vyberTask(QString id)
{
    QPointer<GalerieSkinuStav> self(this);
    m_vybira = true;
    emit zmena();
    const Odpoved o = co_await Hub::vyberSkin(id);
    if (!self)
        co_return;
    if (o.ok()) {
        const QString hlaska = o.mapa.value(QLatin1String("hlaska")).toString();
        Navigace::ja()->zprava(hlaska.isEmpty() ? S::t(QStringLiteral("skin_vybran")) : hlaska);
        // Set before the reload, so that prevezmi finds this skin in the preview and keeps it.
        m_nahledId = id;
    } else {
        Navigace::ja()->zprava(o.selhalo() ? S::t(QStringLiteral("server_neodpovida")) : prelozChybu(o.mapa));
    }
    m_vybira = false;
    emit zmena();
    // The reload brings the new "muj" and "zbyva"; m_vybira is already cleared, so the view is not
    // locked meanwhile.
    if (o.ok())
        co_await nactiTask();
}
