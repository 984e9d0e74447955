#pragma once
// Whether an address is the web version of the office: the embedded window closes itself when a page goes there,
// so the member is back at the app's own office.
#include <QString>
#include <QUrl>

// `domena` is the site's domain name; an address on another host is never the office.
bool jeStaraKancelar(const QUrl &adresa, const QString &domena);
bool jeStaraKancelar(const QString &adresa, const QString &domena);
