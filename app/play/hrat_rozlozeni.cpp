/*
 * Works out the play tab's layout from its width and the order of modes in the detail block. The
 * rules are free functions without state; the object holds the width and the two chosen modes and
 * calls them on each read. An empty first mode means the block is closed, and then the order is
 * empty too.
 */
#include "hrat_rozlozeni.h"
#include "fronta.h"
#include "../core/adresy.h"
#include "../core/navigace.h"
#include "../core/slova.h"

#include <QClipboard>
#include <QGuiApplication>

namespace HratRozlozeniPravidla {
bool dvaSloupce(double sirka) { return sirka >= kSirkaDvou; }

QStringList poradiDetailu(const QStringList &vsechny, const QString &prvni, const QString &druhy)
{
    if (prvni.isEmpty())
        return {};
    QStringList v{prvni};
    // With modes a, b, c, first c and second a, the result is c, a, b; each mode appears once.
    if (!druhy.isEmpty() && druhy != prvni)
        v << druhy;
    for (const QString &k : vsechny)
        if (!v.contains(k))
            v << k;
    return v;
}

QString pozvanka()
{
    return S::t(QStringLiteral("pozvanka_text")).replace(QLatin1String("{url}"), Adresy::site() + QStringLiteral("/member/"));
}
} // namespace HratRozlozeniPravidla

HratRozlozeni::HratRozlozeni(QObject *parent) : QObject(parent) { }

QStringList HratRozlozeni::detailPoradi() const
{
    QStringList vsechny;
    for (const Rezim &r : Rezim::vsechny())
        vsechny << r.klic;
    return HratRozlozeniPravidla::poradiDetailu(vsechny, m_detail, m_druhy);
}

void HratRozlozeni::detailRezimu(const QString &klic, const QString &druhy)
{
    // Only the first mode is compared, so the same one with a different second still closes the
    // block.
    if (klic == m_detail) {
        m_detail.clear();
        m_druhy.clear();
    } else {
        m_detail = klic;
        m_druhy = druhy;
    }
    emit detailChanged();
}

void HratRozlozeni::pozvi()
{
    if (QClipboard *c = QGuiApplication::clipboard())
        c->setText(HratRozlozeniPravidla::pozvanka());
    Navigace::ja()->zprava(S::t(QStringLiteral("kod_zkopirovano")));
}

QString HratRozlozeni::obrazek(const QString &cesta) const { return Adresy::naSite(cesta); }
