#include "prohlizec.h"
#include "navigace.h"
#include "prvky_pravidla.h"
#include "relace.h"
#include "slova.h"

#include <QDesktopServices>
#include <QUrlQuery>

namespace {
bool odmitni(const char *klic)
{
    Navigace::ja()->zprava(S::t(QString::fromLatin1(klic)));
    return false;
}
} // namespace

Prohlizec *Prohlizec::ja()
{
    static Prohlizec *instance = new Prohlizec;
    return instance;
}

Prohlizec *Prohlizec::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(ja(), QJSEngine::CppOwnership);
    return ja();
}

QUrl Prohlizec::bezTokenu(const QUrl &url, const QString &token)
{
    QUrl cil = url;
    // The sign-on step of the site: the page it leads to, not the step itself.
    if (cil.path().endsWith(QLatin1String("/api/sso.php"))) {
        const QString dal = QUrlQuery(cil).queryItemValue(QStringLiteral("dal"), QUrl::FullyDecoded);
        if (dal.isEmpty())
            return {};
        cil = cil.resolved(QUrl(dal));
    }
    QUrlQuery dotaz(cil);
    const auto polozky = dotaz.queryItems(QUrl::FullyDecoded);
    for (const auto &[klic, hodnota] : polozky)
        if (klic == QLatin1String("v_appce") || (!token.isEmpty() && hodnota == token))
            dotaz.removeAllQueryItems(klic);
    cil.setQuery(dotaz.isEmpty() ? QString() : dotaz.query(QUrl::FullyEncoded), QUrl::StrictMode);
    if (!token.isEmpty() &&
        (cil.toString(QUrl::FullyDecoded).contains(token) || cil.toString(QUrl::FullyEncoded).contains(token)))
        return {};
    return cil;
}

bool Prohlizec::otevri(const QString &adresa)
{
    QUrl url = Prvky::jenWeb(adresa);
    if (!url.isEmpty()) // the sign-on step may lead anywhere: the page it leads to is checked again
        url = Prvky::jenWeb(bezTokenu(url, Relace::ja()->token()).toString(QUrl::FullyEncoded));
    if (url.isEmpty())
        return odmitni("odkaz_nepovoleny");
    if (!QDesktopServices::openUrl(url))
        return odmitni("otevrit_nejde");
    return true;
}

bool Prohlizec::otevriOdClena(const QString &adresa)
{
    const QUrl url = Prvky::jenWeb(adresa);
    if (url.isEmpty()) {
        nastavCekajici({});
        return odmitni("odkaz_nepovoleny");
    }
    // Asked again for the same link (its sheet may have gone with a rebuilt screen): the sheet shows anew.
    m_cekajici = url;
    emit cekajiciChanged();
    return true;
}

bool Prohlizec::potvrd()
{
    const QUrl url = m_cekajici;
    nastavCekajici({});
    return !url.isEmpty() && otevri(url.toString());
}

void Prohlizec::zrus() { nastavCekajici({}); }

void Prohlizec::nastavCekajici(const QUrl &url)
{
    if (m_cekajici == url)
        return;
    m_cekajici = url;
    emit cekajiciChanged();
}
