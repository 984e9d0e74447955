#pragma once
// The five queue modes and the plain rules of the matchmaking queue: names, status lines, sizes, dots.
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

struct Rezim
{
    QString klic; // mode key, sent as "rezim"
    QString nazev; // translation keys: name, who plays, how teams are made, what it brings, join button
    int mod = 5; // default players per side
    QList<int> velikosti; // sizes the member may pick; empty = fixed at mod
    QString kdo, jak, nese, tlacitko;
    QString tabulka; // season table whose prize fund is shown; empty = none
    QString obrazek; // the mode's picture on the site
    // Party sizes (how many come together) that agree with `kdo`: solo 1, duo 2, a crew 4 or more, a full team.
    int nasOd = 1, nasDo = 5;

    // The party size a wish comes to within this mode and `velikost` players per side.
    int nas(int chtene, int velikost) const;
    QList<int> moznostiNas(int velikost) const;

    static const QList<Rezim> &vsechny();
    static const Rezim &podleKlice(const QString &klic); // unknown key: ranked solo
    static bool jeKlic(const QString &klic);
};

namespace Fronta {
// Stats of a queue: "lidi" waiting, "hori" busy, "doZapasu" still missing (server objects as they come).
using Kategorie = QHash<int, QJsonObject>;
using RezimyServeru = QHash<QString, QJsonObject>;

QString nazevFronty(const QString &klic, int mod);
QJsonObject statRezimu(const QString &klic, int mod, const Kategorie &kategorie, const RezimyServeru &rezimy);
QString frontaStavRadek(int mod, const QJsonObject &stat);
QString frontaCasyText(qint64 kdy, qint64 platiDo, qint64 ted);
QString teckyFronty(int lidi, int celkem);
QList<int> velikostiRezimu(const Rezim &r, const RezimyServeru &rezimy, const Kategorie &kategorie);
int platnaVelikost(int velikost, const QList<int> &velikosti);
bool serverZnaRezimy(const QJsonObject &odpoved);
RezimyServeru rezimyZFronty(const QJsonObject &odpoved);
Kategorie kategorieZFronty(const QJsonObject &odpoved);
} // namespace Fronta
