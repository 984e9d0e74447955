/*
 * Recognises the office by host and path alone; the query and fragment play no part.
 */
#include "stara_kancelar.h"

bool jeStaraKancelar(const QUrl &adresa, const QString &domena)
{
    if (!adresa.isValid())
        return false;
    if (!adresa.host().isEmpty()) {
        const QString host = adresa.host().toLower();
        const QString d = domena.toLower();
        // The added dot admits real subdomains but not a longer name that merely ends in the same
        // letters. Addresses without a host skip this check.
        if (d.isEmpty() || !(host == d || host.endsWith(QLatin1Char('.') + d)))
            return false;
    }
    QString cesta = adresa.path();
    for (const QLatin1String soubor : {QLatin1String("/index.php"), QLatin1String("/index.html")}) {
        if (cesta.endsWith(soubor)) {
            // Chopping one character less keeps the slash: "/office/index.php" becomes "/office/".
            cesta.chop(soubor.size() - 1);
            break;
        }
    }
    if (cesta.isEmpty())
        cesta = QStringLiteral("/");
    return cesta == QLatin1String("/") || cesta == QLatin1String("/office") || cesta == QLatin1String("/office/");
}

bool jeStaraKancelar(const QString &adresa, const QString &domena)
{
    return jeStaraKancelar(QUrl(adresa, QUrl::StrictMode), domena);
}
