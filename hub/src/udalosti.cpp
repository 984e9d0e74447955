/*
 * Records events for members and delivers them by long polling. pridej() writes an event to the
 * store, puts its finished JSON into pamet_ and wakes the member's held request; dotaz() answers
 * at once if there is something to send, or parks the request in cekarna_. Both ways build the
 * reply through odpoved(), which prefers pamet_ and falls back to zeSkladu(). The client moves on
 * by sending the returned `dalsi_od` as its next `od`.
 */
#include "udalosti.h"
#include "email.h"
#include "udalosti_texty.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace hub {

namespace {
// pridej() wakes and dotaz() waits under this key, so both must build it here.
QString klic(const QString &cislo) { return QStringLiteral("ud:") + cislo; }

QByteArray jsonText(const QString &s)
{ // a JSON string literal
    // QJsonDocument takes only an array or an object, so the text is wrapped in an array of one
    // and the brackets are cut off again: ["a"] becomes "a", with the escaping done by Qt.
    const QByteArray pole = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
    return pole.mid(1, pole.size() - 2);
}
} // namespace

Udalosti::Udalosti(Brana &brana, Sklad &sklad, Hodiny &hodiny, Cekarna &cekarna, Ucty &ucty, int drzetS)
    : sklad_(sklad), hodiny_(hodiny), cekarna_(cekarna), ucty_(ucty), drzetS_(drzetS),
      posledniId_(sklad.hodnota(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM udalosti")).toLongLong()),
      vloz_(sklad, QStringLiteral("INSERT INTO udalosti(cislo, druh, cas, data) VALUES(?, ?, ?, ?)")),
      poKurzoru_(
          sklad,
          QStringLiteral("SELECT id, druh, cas, data FROM udalosti WHERE cislo = ? AND id > ? ORDER BY id LIMIT ?")),
      cerstve_(
          sklad,
          QStringLiteral("SELECT id, druh, cas, data FROM udalosti WHERE cislo = ? AND cas >= ? ORDER BY id LIMIT ?"))
{
    brana.getDrz(QStringLiteral("/hub/udalosti"),
                 [this](const Pozadavek &p, Odpovidac &&o) { dotaz(p, std::move(o)); });
}

qint64 Udalosti::pridej(const QString &cislo, const QString &druh, const QJsonObject &data)
{
    // `predtim` must be read before the insert, as it tells pamet_ which event id was the last one
    // before this event.
    const qint64 cas = hodiny_.s(), predtim = posledniId_;
    const QByteArray dataJson = QJsonDocument(data).toJson(QJsonDocument::Compact);
    const qint64 id = vloz_.spust({cislo, druh, cas, dataJson}).lastInsertId().toLongLong();
    posledniId_ = qMax(posledniId_, id);
    // The event as it goes out (keys in the order QJsonObject writes them), written once for every reply that
    // will carry it.
    const QByteArray json = "{\"cas\":" + QByteArray::number(cas) + ",\"data\":" + dataJson +
        ",\"druh\":" + jsonText(druh) + ",\"id\":" + QByteArray::number(id) + '}';
    pamet_.pridej(cislo, id, cas, json, predtim);
    // Comes last, because a woken request builds its reply from the store and pamet_, and both
    // must already hold the event.
    cekarna_.probud(klic(cislo));
    return id;
}

// Adds the sender's name and a title in the receiver's language. The title is stored with the
// event, so a later change of language leaves it as it is.
qint64 Udalosti::pridejSTitulkem(const QString &cislo, const QString &druh, QJsonObject data, const QString &klic,
                                 const QString &od, int mod)
{
    // A sender unknown to Ucty is shown by the raw value of `od`.
    const QString jmeno = ucty_.jmeno(od).isEmpty() ? od : ucty_.jmeno(od);
    data.insert(QStringLiteral("od_jmeno"), jmeno);
    data.insert(QStringLiteral("titulek"), textUdalosti(klic, jazyk(cislo), jmeno, mod));
    return pridej(cislo, druh, data);
}

// Known only from the member's own requests since the start of the program; until one names a
// language, titles are in English.
QString Udalosti::jazyk(const QString &cislo) const { return jazyky_.value(cislo, QStringLiteral("en")); }

Udalosti::Odpoved Udalosti::odpoved(const QString &cislo, qint64 od)
{
    if (sklad_.zruseni() != zruseniVidel_) { // events taken in may have been rolled back with their transaction
        zruseniVidel_ = sklad_.zruseni();
        pamet_.vymaz();
    }
    // pamet_ is asked only for a cursor within the known range. A first request with 0 and a
    // cursor beyond the last id have rules of their own in zeSkladu(), which also steps in when
    // pamet_ gives no answer.
    if (const auto zPameti = od > 0 && od <= posledniId_ ? pamet_.po(cislo, od, DAVKA) : std::nullopt) {
        // the same reply as from the store, put together from the ready texts
        const Vystup v = Vystup::data("{\"dalsi_od\":" + QByteArray::number(zPameti->posledni) +
                                          ",\"ok\":true,\"udalosti\":[" + zPameti->udalosti.join(',') + "]}",
                                      Vystup::JSON);
        return {v, zPameti->udalosti.isEmpty()};
    }
    const QJsonObject o = zeSkladu(cislo, od);
    return {Vystup::json(o), o.value(QStringLiteral("udalosti")).toArray().isEmpty()};
}

QJsonObject Udalosti::zeSkladu(const QString &cislo, qint64 od)
{
    if (od > posledniId_) // the cursor comes from an older store: start again from now
        return okJson({{QStringLiteral("udalosti"), QJsonArray()}, {QStringLiteral("dalsi_od"), posledniId_}});
    // With a cursor, the events after it; without one, only those of the last CERSTVE_S seconds,
    // so a new client is not flooded with old ones. Either way at most DAVKA come back and the
    // client asks again for the rest.
    QSqlQuery &q =
        od > 0 ? poKurzoru_.spust({cislo, od, DAVKA}) : cerstve_.spust({cislo, hodiny_.s() - CERSTVE_S, DAVKA});
    QJsonArray seznam;
    // Stays at `od` when nothing is found, otherwise ends at the last id sent: from 40, events 41
    // and 43 give 43.
    qint64 dalsi = od;
    while (q.next()) {
        dalsi = q.value(0).toLongLong();
        seznam.append(
            QJsonObject{{QStringLiteral("id"), dalsi},
                        {QStringLiteral("druh"), q.value(1).toString()},
                        {QStringLiteral("cas"), q.value(2).toLongLong()},
                        {QStringLiteral("data"), QJsonDocument::fromJson(q.value(3).toByteArray()).object()}});
    }
    q.finish();
    return okJson({{QStringLiteral("udalosti"), seznam}, {QStringLiteral("dalsi_od"), dalsi}});
}

void Udalosti::dotaz(const Pozadavek &p, Odpovidac &&o)
{
    const Prihlaseny k = ucty_.kdo(p);
    if (k.odmitnuti) {
        o.posli(*k.odmitnuti);
        return;
    }
    if (EmailPrihlaseni::JAZYKY.contains(p.q(QStringLiteral("jazyk"))))
        jazyky_.insert(k.cislo, p.q(QStringLiteral("jazyk")));
    // A missing, unreadable or negative cursor becomes 0, which means a first request.
    const qint64 od = qMax<qint64>(0, p.q(QStringLiteral("od")).toLongLong());
    Odpoved hned = odpoved(k.cislo, od);
    // Only a client that sends `cekat=1` is held, and only when there is nothing to send.
    if (!hned.prazdna || p.q(QStringLiteral("cekat")) != QLatin1String("1")) {
        o.posli(hned.vystup);
        return;
    }
    const QString cislo = k.cislo;
    // The first function returns nothing while there are no events, which keeps the request
    // waiting; the second gives the reply for the deadline, even an empty one. Both run after this
    // method has returned, so they capture the member and the cursor by value.
    cekarna_.drz(
        klic(cislo), std::move(o),
        [this, cislo, od]() -> std::optional<Vystup> {
            ucty_.aktivita(cislo); // a held request counts as a living app
            Odpoved d = odpoved(cislo, od);
            return d.prazdna ? std::nullopt : std::optional<Vystup>(std::move(d.vystup));
        },
        [this, cislo, od] { return odpoved(cislo, od).vystup; }, hodiny_.ms() + drzetS_ * 1000);
}

// The store keeps events for DRZET_DNI days, the memory only for CERSTVE_S seconds. A client with
// an older cursor is then served from the store.
void Udalosti::uklid()
{
    sklad_.dotaz(QStringLiteral("DELETE FROM udalosti WHERE cas < ?"), {hodiny_.s() - DRZET_DNI * 86400});
    pamet_.zapomenStarsi(hodiny_.s() - CERSTVE_S);
}

} // namespace hub
