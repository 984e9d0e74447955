#pragma once
#include "brana.h"
#include "cekarna.h"
#include "sklad.h"
#include "ucty.h"
#include "udalosti_pamet.h"

namespace hub {

// Personal events of members and the long-poll "/udalosti": events after the cursor `od`
// in ascending order with the next cursor `dalsi_od`; with `cekat=1` the request is held
// until an event arrives or the hold time runs out.
class Udalosti
{
public:
    static constexpr int DAVKA = 100; // events per answer
    static constexpr int CERSTVE_S = 600; // a client without a cursor gets events of the last 10 minutes
    static constexpr int DRZET_DNI = 7; // older events are removed

    Udalosti(Brana &brana, Sklad &sklad, Hodiny &hodiny, Cekarna &cekarna, Ucty &ucty, int drzetS);

    qint64 pridej(const QString &cislo, const QString &druh, const QJsonObject &data);
    // An event whose kind the app has no title of its own for: `data` gains `titulek`, the line `klic` of
    // textUdalosti in the member's language with the name of `od` and `mod`, and `od_jmeno`, that name.
    qint64 pridejSTitulkem(const QString &cislo, const QString &druh, QJsonObject data, const QString &klic,
                           const QString &od, int mod = 0);
    // The language the member's app last asked for his events in ("en" before it asked).
    QString jazyk(const QString &cislo) const;
    // The reply for one request; `prazdna` when it holds no events.
    struct Odpoved
    {
        Vystup vystup;
        bool prazdna = true;
    };
    Odpoved odpoved(const QString &cislo, qint64 od);
    void uklid();
    const PametUdalosti &pamet() const { return pamet_; }

private:
    void dotaz(const Pozadavek &p, Odpovidac &&o);
    QJsonObject zeSkladu(const QString &cislo, qint64 od);

    Sklad &sklad_;
    Hodiny &hodiny_;
    Cekarna &cekarna_;
    Ucty &ucty_;
    int drzetS_;
    qint64 posledniId_ = 0; // newest event id in the store
    // the long-poll's hot path: prepared statements, and the newest events in memory
    Pripraveny vloz_, poKurzoru_, cerstve_;
    PametUdalosti pamet_;
    quint64 zruseniVidel_ = 0; // rolled-back transactions the memory has already forgotten
    QHash<QString, QString> jazyky_; // member → language of his latest long-poll
};

} // namespace hub
