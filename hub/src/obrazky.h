#pragma once
#include <QByteArray>
#include <QCache>
#include <QString>

namespace hub {

// A generated placeholder picture for a site path: colours follow from the name,
// the size from its folder (skins upright, everything else wide); a name ending in "_velky" is the same picture
// twice as large. Empty when the format is missing.
QByteArray vykresliObrazek(const QString &jmeno, const QByteArray &format);

// Drawn pictures kept for the next request, the least recently used dropped beyond a total size.
class PametObrazku
{
public:
    static constexpr qsizetype VYCHOZI_BAJTU = 8 * 1024 * 1024;
    explicit PametObrazku(qsizetype bajtu = VYCHOZI_BAJTU);
    QByteArray obrazek(const QString &jmeno, const QByteArray &format); // empty when the format is missing
    qsizetype bajtu() const { return pamet_.totalCost(); }
    bool drzi(const QString &jmeno, const QByteArray &format) const;

private:
    QCache<QString, QByteArray> pamet_;
};

} // namespace hub
