/*
 * Works out the card's values from Ja and S on each read and stores none of them; the constructor
 * passes on their change signals as zmena, so that QML reads the values again.
 */
#include "karta_obcana.h"
#include "adresy.h"
#include "ja.h"
#include "slova.h"

#include <QUrl>

KartaObcana::KartaObcana(QObject *parent) : QObject(parent)
{
    connect(Ja::ja(), &Ja::zmena, this, &KartaObcana::zmena);
    // The rank is shown through S::zServeru, so it can change while the profile stays the same.
    connect(S::ja(), &S::jazykChanged, this, &KartaObcana::zmena);
    connect(S::ja(), &S::rankyChanged, this, &KartaObcana::zmena);
}

QString KartaObcana::cisloNaKarte(const QString &cislo) { return cislo.isEmpty() ? QStringLiteral("KV-????") : cislo; }

QString KartaObcana::datumOd(const QString &od)
{
    // Keeps what stands before the first T; text without one comes back whole.
    const int t = od.indexOf(QLatin1Char('T'));
    return t < 0 ? od : od.left(t);
}

QString KartaObcana::cislo() const { return cisloNaKarte(Ja::cislo); }
QString KartaObcana::jmeno() const { return Ja::jmeno; }
QString KartaObcana::rank() const { return S::zServeru(Ja::rank); }
QString KartaObcana::od() const { return datumOd(Ja::od); }

QString KartaObcana::odkazProfilu() const
{
    return Adresy::site() + QStringLiteral("/hrac/") + Ja::cislo + QStringLiteral("?zve=") + Ja::cislo;
}

QString KartaObcana::adresaQr() const
{
    // The link has its own "?" and "="; encoded ("?" becomes "%3F"), it stays a single value of
    // `d`.
    return Adresy::hub() + QStringLiteral("/qr?d=") + QString::fromLatin1(QUrl::toPercentEncoding(odkazProfilu()));
}
