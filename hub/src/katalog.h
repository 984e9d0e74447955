#pragma once
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

namespace hub::katalog {

// Rank names per language, keyed by the Czech name the hub stores, plus aliases.
QJsonObject ranky();
QJsonObject aliasyRanku();
QString rankPodleRatingu(int rating);

// The five queue modes: key and players per side (sizes for the arena).
struct Rezim
{
    QString klic;
    int mod;
    QList<int> velikosti;
};
const QList<Rezim> &rezimy();
bool znamyRezim(const QString &klic);

// Maps of the map vote.
struct Mapa
{
    QString klic, nazev;
};
const QList<Mapa> &mapy();

// The island code that every match uses.
QString kodOstrova();

// Rates of rewards that the overview hands to the app.
QJsonObject sazby();

// Names for demo members and simulated members.
QStringList jmenaDema();
QStringList jmenaBotu();

// Short chat lines that simulated members write in match rooms.
QStringList botiVeta();

} // namespace hub::katalog
