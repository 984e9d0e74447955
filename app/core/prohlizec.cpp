#include "prohlizec.h"
#include "navigace.h"
#include "prvky_pravidla.h"
#include "slova.h"

#include <QDesktopServices>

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

bool Prohlizec::otevri(const QString &adresa)
{
    const QUrl url = Prvky::jenWeb(adresa);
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
