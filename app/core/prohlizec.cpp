#include "prohlizec.h"

#include <QDesktopServices>
#include <QUrl>

bool Prohlizec::otevri(const QString &adresa)
{
    const QUrl url(adresa, QUrl::TolerantMode);
    if (!url.isValid() || url.isEmpty())
        return false;
    return QDesktopServices::openUrl(url);
}
