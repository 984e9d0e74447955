#pragma once
// Signing in with a token, the welcome decision and the one profile refresh after the first frame.
#include <QJsonObject>
#include <QString>
#include <qcorotask.h>

// Signs in with a token: empty string on success, else the translation key of what went wrong
// ("nedovolano_co" when the site could not be reached, "prihlaseni_nepovedlo" when it refused the token).
QCoro::Task<QString> prihlasTokenem(QString token);

// Whether the welcome screen is shown after this sign-in; reports the first showing to the site.
bool uvitaniUkazat(const QJsonObject &odpoved, const QString &token);

// Refreshes the stored profile from the site; a rejected token signs the member out.
QCoro::Task<> obnovProfil();
