/*
 * Builds the lists of open and unfinished rooms and hands them to QML as variant lists. Both go
 * through one helper that translates the text keys and puts the site base before the paths, so
 * language and address are read afresh on each call.
 */
#include "tab_svet.h"
#include "core/adresy.h"
#include "core/slova.h"

namespace {
// An empty cesta stays empty and does not become the bare site base, because Dvere::otevrene()
// takes any non-empty cesta for an open room. The picture address is built in both cases.
Dvere d(const char *cesta, const char *obrazek, const char *nazev, const char *popis)
{
    const QString site = Adresy::site();
    return {S::t(QString::fromLatin1(nazev)), S::t(QString::fromLatin1(popis)),
            *cesta ? site + QString::fromLatin1(cesta) : QString(), site + QString::fromLatin1(obrazek)};
}

QVariantList naSeznam(const QList<Dvere> &dvere)
{
    QVariantList v;
    for (const Dvere &x : dvere)
        v.append(QVariant::fromValue(x));
    return v;
}
} // namespace

QList<Dvere> Svet::otevreneDvere()
{
    return {d("/lobby.html", "/assets/img/office/pokoj_hero.webp", "m_predsin", "svet_predsin_co"),
            d("/lobby_marble.html", "/assets/img/office/pokoj_brana.webp", "svet_n_vila", "svet_vila_co"),
            d("/onair3d.html", "/assets/img/office/streameri_brana.webp", "m_onair", "svet_onair_co"),
            d("/news3d.html", "/assets/img/office/novinky_brana.webp", "svet_n_news", "svet_news_co")};
}

QList<Dvere> Svet::staviSe()
{
    return {d("", "/assets/img/office/watch_brana.webp", "m_arena", "svet_stavi_co"),
            d("", "/assets/img/office/zebricek_brana.webp", "m_sin", "svet_stavi_co"),
            d("", "/assets/img/office/turnaj_brana.webp", "m_hala", "svet_stavi_co"),
            d("", "/assets/img/office/scrim_brana.webp", "svet_n_scrim", "svet_stavi_co")};
}

QVariantList Svet::otevrene() { return naSeznam(otevreneDvere()); }
QVariantList Svet::stavi() { return naSeznam(staviSe()); }

QString Svet::obrazekLigy() { return Adresy::site() + QStringLiteral("/assets/img/office/league_brana.webp"); }
