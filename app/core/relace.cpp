#include "relace.h"
#include "api.h"
#include "aplikace.h"
#include "ja.h"
#include "navigace.h"
#include "predvolby.h"
#include "slova.h"

QCoro::Task<QString> prihlasTokenem(QString token)
{
    const Odpoved o = co_await Hub::meApp(token);
    if (o.selhalo())
        co_return QStringLiteral("nedovolano_co");
    if (!o.ok())
        co_return QStringLiteral("prihlaseni_nepovedlo");

    Ja::naplnZProfilu(o.mapa, token);
    // A heavy haptic pulse belongs here; desktops have none.
    const bool uvitani = uvitaniUkazat(o.mapa, token);
    Navigace *nav = Navigace::ja();
    if (nav->pripojena())
        nav->nahradVse(uvitani ? QStringLiteral("Uvitani") : QStringLiteral("Domov"),
                       uvitani ? QVariantMap{} : QVariantMap{{QStringLiteral("tab"), 0}});
    if (!uvitani)
        nav->zprava(S::t(QStringLiteral("prihlasen_jako")).replace(QLatin1String("{j}"), Ja::jmeno));
    co_return QString();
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
    const QString token = Ja::token;
    if (token.isEmpty())
        co_return;
    const bool bezJmena = Ja::jmeno.isEmpty();
    const Odpoved o = co_await Hub::meApp(token);
    if (o.selhalo())
        co_return;   // offline start: the stored session stays
    if (Ja::token != token)
        co_return;   // a sign-in by link replaced the session meanwhile; this answer is about the old one
    Navigace *nav = Navigace::ja();
    if (o.ok()) {
        Ja::naplnZProfilu(o.mapa, token);
        if (bezJmena && nav->pripojena())
            Aplikace::ja()->zvysJazykVerze();
        co_return;
    }
    Ja::odhlas();
    if (nav->pripojena()) {
        nav->nahradVse(QStringLiteral("Prihlaseni"));
        nav->zprava(S::t(QStringLiteral("prihlaseni_nepovedlo")));
    }
}
