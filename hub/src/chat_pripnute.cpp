// The rooms a member pins to the top of his room list.
#include "chat.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace hub {

// With no stored row the result is a default Pripnute; with one, the second field is true even if
// no room is left in the list.
Chat::Pripnute Chat::pripnute(const QString &cislo)
{
    const QVariant ulozene =
        sklad_.hodnota(QStringLiteral("SELECT mistnosti FROM pripnute_mistnosti WHERE cislo = ?"), {cislo});
    if (!ulozene.isValid())
        return {};
    const QList<qint64> jeho = mistnosti_.mistnostiClena(cislo);
    Pripnute v{{}, true};
    // Rooms the member is no longer in are skipped on reading: a stored [4,7,9] gives [4,9] once
    // he has left 7.
    for (const QJsonValue &id : QJsonDocument::fromJson(ulozene.toByteArray()).array())
        if (jeho.contains(id.toInteger()))
            v.mistnosti.append(id.toInteger());
    return v;
}

Vystup Chat::pripni(const Pozadavek &p)
{
    const Prihlaseny k = ucty_.kdo(p);
    if (k.odmitnuti)
        return *k.odmitnuti;
    const QJsonValue seznam = p.json.value(QStringLiteral("pripnute"));
    if (!seznam.isArray())
        return odmitni(QStringLiteral("akce_neznama"), QStringLiteral("`pripnute` is a list of room ids."));
    // Foreign rooms and repeats are dropped silently before the limit is checked, so [7,7,9]
    // counts as two. The order sent is the order kept.
    const QList<qint64> jeho = mistnosti_.mistnostiClena(k.cislo);
    QJsonArray vybrane;
    for (const QJsonValue &v : seznam.toArray()) {
        const qint64 id = v.toInteger(); // 0 for anything but a whole number
        if (id > 0 && jeho.contains(id) && !vybrane.contains(id))
            vybrane.append(id);
    }
    if (vybrane.size() > PIN_MAX)
        return odmitni(QStringLiteral("mistnost_pin_limit"),
                       QStringLiteral("You can pin %1 rooms at the most.").arg(PIN_MAX));
    // An empty list is stored as well, which keeps "nothing pinned" apart from "never set" in
    // pripnute().
    sklad_.dotaz(QStringLiteral("INSERT OR REPLACE INTO pripnute_mistnosti(cislo, mistnosti) VALUES(?, ?)"),
                 {k.cislo, QJsonDocument(vybrane).toJson(QJsonDocument::Compact)});
    return kladne({{QStringLiteral("pripnute"), vybrane}});
}

} // namespace hub
