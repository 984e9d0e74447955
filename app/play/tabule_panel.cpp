/*
 * Feeds the office's short list of posted matches and sends one sign-up or sign-off at a time. The
 * rows are rebuilt from the shared office data on each read, so a change there or of the language
 * only has to emit zmena. A tap goes through akce, which picks the direction, to akceTask, which
 * keeps m_posila set until the reply is in.
 */
#include "tabule_panel.h"
#include "tabule.h"
#include "../core/api.h"
#include "../core/ja.h"
#include "../core/navigace.h"
#include "../core/slova.h"
#include "../office/kancelar_data.h"

#include <QJsonObject>
#include <QPointer>

TabulePanelStav::TabulePanelStav(QObject *parent) : QObject(parent)
{
    connect(KancelarData::ja(), &KancelarData::zmena, this, &TabulePanelStav::zmena);
    connect(S::ja(), &S::jazykChanged, this, &TabulePanelStav::zmena);
}

QVariantList TabulePanelStav::zapasy() const
{
    QVariantList l;
    const QString ja = Ja::obcan() ? Ja::cislo : QString();
    for (const QVariant &v : KancelarData::ja()->zapasyVypsane()) {
        if (l.size() >= kNejvic)
            break;
        l << Tabule::radekPanelu(QJsonObject::fromVariantMap(v.toMap()), ja);
    }
    return l;
}

void TabulePanelStav::akce(qint64 id)
{
    if (m_posila != 0)
        return;
    if (!Ja::obcan()) {
        emit chciZamek();
        return;
    }
    // The direction comes from the row as shown: prihlasen true means sign off, while an id not
    // among the rows means sign up.
    bool odhlasit = false;
    for (const QVariant &z : zapasy())
        if (z.toMap().value(QStringLiteral("id")).toLongLong() == id)
            odhlasit = z.toMap().value(QStringLiteral("prihlasen")).toBool();
    akceTask(id, odhlasit);
}

QCoro::Task<> TabulePanelStav::akceTask(qint64 id, bool odhlasit)
{
    QPointer<TabulePanelStav> self(this);
    m_posila = id;
    emit zmena();
    const QJsonObject o = co_await KancelarData::ja()->prihlasNaZapas(id, odhlasit);
    if (!self)
        co_return;
    m_posila = 0;
    emit zmena();
    // An empty reply gets the general message; one whose ok is not exactly true is a refusal with
    // its own text.
    if (o.isEmpty())
        Navigace::ja()->zprava(S::t(QStringLiteral("nedovolano_co")));
    else if (o.value(QLatin1String("ok")) != QJsonValue(true))
        Navigace::ja()->zprava(prelozChybu(o));
}
