/*
 * Loads one player's reply from the hub and derives the page's values from it on demand. A load
 * starts when QML finishes building the object, and again when the player changes after that. Each
 * load clears the old reply, announces it, waits for the hub, then stores the reply or the error
 * and announces again. The getters share that one reply and read its sections through a helper
 * that yields an empty object when a section is absent, so they also work during loading.
 */
#include "hrac_karta.h"
#include "core/api.h"
#include "core/json_cteni.h"
#include "core/prekladac.h"
#include "core/slova.h"
#include "../core/zebricky_pravidla.h"

#include <QJsonArray>
#include <QPointer>

using namespace Zebricky;

namespace {
QString t(const char *klic) { return S::t(QString::fromLatin1(klic)); }
} // namespace

void HracKartaStav::setKdo(const QString &k)
{
    if (k == m_kdo)
        return;
    m_kdo = k;
    emit kdoChanged();
    // Until QML has set the initial properties the value is just stored; otherwise the first
    // binding would start one load and componentComplete a second.
    if (m_hotovo)
        nactiUloha();
}

void HracKartaStav::componentComplete()
{
    m_hotovo = true;
    nactiUloha();
}

QCoro::Task<> HracKartaStav::nactiUloha()
{
    QPointer<HracKartaStav> ja(this);
    // Numbers the loads so that a late reply can't overwrite a newer one: if load 1 for one player
    // returns after load 2 has begun, 1 != 2 and it is dropped.
    const int beh = ++m_beh;
    const QString kdo = m_kdo;
    // With neither a reply nor an error, nacita() reads true, so the page shows loading from the
    // next signal on.
    m_odpoved.reset();
    m_chyba = false;
    emit zmeneno();
    const Odpoved o = co_await Hub::hrac(kdo);
    // The pointer is tested first because m_beh belongs to an object that may have been destroyed
    // during the wait.
    if (!ja || beh != m_beh)
        co_return;
    if (o.ok())
        m_odpoved = o.mapa;
    else
        m_chyba = true;
    emit zmeneno();
}

QJsonObject HracKartaStav::cast(const char *klic) const
{
    return m_odpoved ? m_odpoved->value(QLatin1String(klic)).toObject() : QJsonObject();
}

// Compares with a JSON true, so an absent key, the number 1 or the text "true" does not count as
// the full card.
bool HracKartaStav::plna() const { return m_odpoved && m_odpoved->value(QLatin1String("plna")) == QJsonValue(true); }

QString HracKartaStav::jmeno() const { return Json::text(cast("hrac").value(QLatin1String("jmeno"))); }

QString HracKartaStav::titul() const
{
    const QString j = jmeno();
    return j.isEmpty() ? m_kdo : j;
}

QString HracKartaStav::cislo() const
{
    const QString c = Json::text(cast("hrac").value(QLatin1String("cislo")));
    return c.isEmpty() ? m_kdo : c;
}

QString HracKartaStav::skin() const { return Json::text(cast("hrac").value(QLatin1String("skin"))); }

QString HracKartaStav::obcanemOd() const
{
    const QString od = Json::text(cast("obcanka").value(QLatin1String("od")));
    // Keeps the part before the T: "2024-05-01T10:00:00" gives "2024-05-01", and a date without a
    // T stays whole.
    return od.isEmpty() ? QString() : t("obcanem_od") + QLatin1Char(' ') + od.section(QLatin1Char('T'), 0, 0);
}

QString HracKartaStav::zamceno() const
{
    const QString z = m_odpoved ? textZeServeru(m_odpoved->value(QLatin1String("zamceno")), S::jazyk()) : QString();
    return z.isEmpty() ? t("statistiky_vidi_obcane_p") : z;
}

QVariantList HracKartaStav::velkaCisla() const
{
    const QJsonObject z = cast("zapasy");
    // The labels agree with their figures ("1 match", "2 matches").
    const auto popis = [&z](const char *klic) {
        return S::pocet(QString::fromLatin1(klic), Json::cele(z.value(QLatin1String(klic))));
    };
    return {QVariant::fromValue(RadekKarty{popis("zapasu"), Zebricky::cislo(z.value(QLatin1String("zapasu")))}),
            QVariant::fromValue(RadekKarty{popis("vyher"), Zebricky::cislo(z.value(QLatin1String("vyher")))}),
            QVariant::fromValue(
                RadekKarty{t("uspesnost"), Zebricky::cislo(z.value(QLatin1String("winrate"))) + QStringLiteral(" %")})};
}

QVariantList HracKartaStav::rezimy() const
{
    QVariantList v;
    const QJsonObject r = cast("zapasy").value(QLatin1String("rezimy")).toObject();
    // Rows follow the key order of the JSON object. A value that is not an object still gets its
    // row, with an empty figure.
    for (auto it = r.begin(); it != r.end(); ++it)
        v.append(QVariant::fromValue(RadekKarty{
            nazevZebricku(it.key()), it.value().isObject() ? zapasyKratce(it.value().toObject()) : QString()}));
    return v;
}

QVariantList HracKartaStav::trofeje() const
{
    const QJsonObject tr = cast("trofeje");
    const QJsonObject kl = cast("klipy");
    QString klipu = Zebricky::cislo(kl.value(QLatin1String("pocet")));
    // The best Elo joins the clip count only when the reply has the key, as in "4 · label 900";
    // otherwise the count stands alone.
    if (kl.contains(QLatin1String("nejlepsiElo")))
        klipu += QStringLiteral(" · ") + t("nejlepsi_elo") + QLatin1Char(' ') +
            Zebricky::cislo(kl.value(QLatin1String("nejlepsiElo")));
    return {QVariant::fromValue(RadekKarty{t("turnajovych_vitezstvi"),
                                           Zebricky::cislo(tr.value(QLatin1String("turnajovychVitezstvi")))}),
            QVariant::fromValue(RadekKarty{t("korun_mvp"), Zebricky::cislo(tr.value(QLatin1String("mvpKorun")))}),
            QVariant::fromValue(
                RadekKarty{t("turnaju_odehrano"), Zebricky::cislo(tr.value(QLatin1String("turnajuOdehrano")))}),
            QVariant::fromValue(
                RadekKarty{S::pocet(QStringLiteral("klipu"), Json::cele(kl.value(QLatin1String("pocet")))), klipu})};
}

QVariantList HracKartaStav::posledni() const
{
    QVariantList v;
    for (const QJsonValue &z : cast("zapasy").value(QLatin1String("posledni")).toArray()) {
        if (!z.isObject())
            continue;
        const QJsonObject o = z.toObject();
        v.append(QVariant::fromValue(ZapasKarty{o.value(QLatin1String("vyhral")) == QJsonValue(true),
                                                S::zServeru(Json::text(o.value(QLatin1String("nazev")))),
                                                nazevZebricku(Json::text(o.value(QLatin1String("rezim"))))}));
    }
    return v;
}

bool HracKartaStav::nic() const
{
    // All three totals must be zero; a single clip is enough to make this false.
    return Json::cele(cast("zapasy").value(QLatin1String("zapasu"))) == 0 &&
        Json::cele(cast("sakura").value(QLatin1String("nazbiranoCelkem"))) == 0 &&
        Json::cele(cast("klipy").value(QLatin1String("pocet"))) == 0;
}
