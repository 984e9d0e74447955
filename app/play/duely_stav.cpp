/*
 * Keeps the duels and the ladder as the hub sent them and builds the page's lists from that JSON
 * on each read. A load fetches the duels, then the ladder, announces both, and only then resolves
 * the players' names. Challenges, answers and reported winners all pass through akce, which lets
 * one run at a time and reloads after a success. Certain incoming events trigger the same load,
 * and a one-second timer moves m_cas, against which the countdowns are measured.
 */
#include "duely_stav.h"
#include "../core/jmena_hracu.h"
#include "hrat_api.h"
#include "../core/api.h"
#include "../core/aplikace.h"
#include "../core/ja.h"
#include "../core/navigace.h"
#include "../core/prvky/hodiny.h"
#include "../core/relace.h"
#include "../core/slova.h"

#include <QJsonArray>
#include <QPointer>
#include <QSet>

DuelyStav::DuelyStav(QObject *parent) : QObject(parent)
{
    // Set here because the first tick comes a second later, and a countdown read before it would
    // be measured from 0.
    m_cas = Relace::ja()->tedUnix();
    m_hodiny.setInterval(1000);
    connect(&m_hodiny, &QTimer::timeout, this, [this] {
        m_cas = Relace::ja()->tedUnix();
        // Separate from zmena, so a tick refreshes the countdowns without making QML read the
        // lists again.
        emit casZmena();
    });
    m_hodiny.start();
    // Challenges, answers and results arrive as events: the page shows them at once.
    connect(Aplikace::ja(), &Aplikace::udalostPrisla, this, [this](const QString &druh) {
        static const QStringList tykaSe{QStringLiteral("vyzva_duel"), QStringLiteral("duel_odpoved"),
                                       QStringLiteral("duel_vysledek"), QStringLiteral("duel_hotovy")};
        if (tykaSe.contains(druh))
            nacti();
    });
}

QString DuelyStav::jmeno(const QString &cislo) const { return m_jmena.value(cislo, cislo); }

QString DuelyStav::odpocet(qint64 platiDo) const { return Hodiny::casOdpoctu(Hodiny::zbyvaDo(platiDo, m_cas)); }

bool DuelyStav::cervene(qint64 platiDo) const { return Hodiny::zbyvaDo(platiDo, m_cas) <= kCervenaOd; }

QVariantList DuelyStav::sazky() const
{
    QVariantList v;
    for (const QJsonValue &s : m_duely.value(QLatin1String("sazky_bodu")).toArray())
        if (s.isDouble())
            v.append(s.toInt());
    // Used when the hub sends no list or one without a number in it; the starting stake of 25 is
    // among these values.
    if (v.isEmpty())
        v = {10, 25, 50, 100};
    return v;
}

void DuelyStav::setSazka(int s)
{
    if (s == m_sazka)
        return;
    m_sazka = s;
    emit zmena();
}

void DuelyStav::setSouper(const QString &cislo)
{
    if (cislo == m_souper)
        return;
    m_souper = cislo;
    // The page may first show the number as the name; dotahniJmena emits zmena again if it finds
    // one.
    emit zmena();
    if (!cislo.isEmpty())
        dotahniJmena({cislo});
}

QVariantList DuelyStav::prichozi() const
{
    QVariantList v;
    for (const QJsonValue &x : m_duely.value(QLatin1String("vyzvy")).toArray()) {
        const QJsonObject d = x.toObject();
        if (!d.value(QLatin1String("pro_mne")).toBool())
            continue;
        v.append(QVariantMap{{QStringLiteral("id"), d.value(QLatin1String("id")).toInteger()},
                             {QStringLiteral("od"), d.value(QLatin1String("od")).toString()},
                             {QStringLiteral("kdo"), jmeno(d.value(QLatin1String("od")).toString())},
                             {QStringLiteral("body"), d.value(QLatin1String("body")).toInt()},
                             {QStringLiteral("vzkaz"), d.value(QLatin1String("vzkaz")).toString()},
                             {QStringLiteral("platiDo"), d.value(QLatin1String("plati_do")).toInteger()}});
    }
    return v;
}

QVariantList DuelyStav::moje() const
{
    QVariantList v;
    for (const QJsonValue &x : m_duely.value(QLatin1String("moje")).toArray()) {
        const QJsonObject d = x.toObject();
        const QString od = d.value(QLatin1String("od")).toString();
        // Either side may have sent the duel: when od is the member the opponent is komu,
        // otherwise it is od.
        const QString souper = od == Ja::cislo ? d.value(QLatin1String("komu")).toString() : od;
        const QString stav = d.value(QLatin1String("stav")).toString();
        QString ikona = QStringLiteral("ceka");
        // States other than hotovy keep the waiting icon; only a finished duel is judged by its
        // vitez.
        if (stav == QLatin1String("hotovy"))
            ikona = d.value(QLatin1String("vitez")).toString() == Ja::cislo ? QStringLiteral("vyhra")
                                                                            : QStringLiteral("prohra");
        v.append(QVariantMap{
            {QStringLiteral("id"), d.value(QLatin1String("id")).toInteger()},
            {QStringLiteral("souper"), souper},
            {QStringLiteral("nadpis"), S::t(QStringLiteral("duel_s")) + QLatin1Char(' ') + jmeno(souper)},
            {QStringLiteral("popis"),
             S::t(QStringLiteral("duel_stav_") + stav) + QStringLiteral(" · ") +
                 QString::number(d.value(QLatin1String("body")).toInt()) + QLatin1Char(' ') +
                 S::t(QStringLiteral("duel_bodu"))},
            {QStringLiteral("ikona"), ikona},
            {QStringLiteral("vzkaz"), d.value(QLatin1String("vzkaz")).toString()},
            {QStringLiteral("nahlasit"), stav == QLatin1String("prijata") || stav == QLatin1String("vysledek_navrh")}});
    }
    return v;
}

QString DuelyStav::souhrn() const
{
    // Without muj_mesic, as after nactiTask has reset the duels, the summary is empty instead of
    // showing zeros. With 120 points, 3 wins and 1 loss it starts with 120 and ends in "3/1".
    if (!m_duely.contains(QLatin1String("muj_mesic")))
        return {};
    const QJsonObject m = m_duely.value(QLatin1String("muj_mesic")).toObject();
    return QString::number(m.value(QLatin1String("body")).toInt()) + QLatin1Char(' ') +
        S::t(QStringLiteral("duel_bodu")) + QStringLiteral(" · ") +
        QString::number(m.value(QLatin1String("vyher")).toInt()) + QLatin1Char('/') +
        QString::number(m.value(QLatin1String("proher")).toInt());
}

QVariantList DuelyStav::zebricek() const
{
    QVariantList v;
    const QJsonArray top = m_zebricek.value(QLatin1String("top")).toArray();
    for (int i = 0; i < top.size(); ++i) {
        const QJsonObject r = top[i].toObject();
        const QString cislo = r.contains(QLatin1String("obcan")) ? r.value(QLatin1String("obcan")).toString()
                                                                 : r.value(QLatin1String("cislo")).toString();
        // The rank is the position in the hub's list, starting at 1. ja needs a non-empty number,
        // since a row without one would otherwise match an empty Ja::cislo.
        QVariantMap m{{QStringLiteral("misto"), i + 1},
                      {QStringLiteral("cislo"), cislo},
                      {QStringLiteral("jmeno"), jmeno(cislo)},
                      {QStringLiteral("body"), r.value(QLatin1String("body")).toInt()},
                      {QStringLiteral("ja"), !cislo.isEmpty() && cislo == Ja::cislo}};
        // Left out rather than set to 0, so the view can tell a missing win count from no wins.
        if (r.contains(QLatin1String("vyher")))
            m.insert(QStringLiteral("vyher"), r.value(QLatin1String("vyher")).toInt());
        v.append(m);
    }
    return v;
}

void DuelyStav::nacti() { nactiTask(); }

QCoro::Task<> DuelyStav::nactiTask()
{
    QPointer<DuelyStav> self(this);
    bool selhalo = false;
    if (Ja::obcan()) {
        const Odpoved d = co_await Zapasy::duely();
        if (!self)
            co_return;
        selhalo = d.selhalo();
        if (d.ok())
            m_duely = d.mapa;
    } else {
        // Replaces what was held before, so duels loaded earlier do not linger once Ja::obcan() is
        // false.
        m_duely = QJsonObject{{QStringLiteral("ok"), true}};
    }
    const Odpoved z = co_await Zapasy::duelyZebricek();
    if (!self)
        co_return;
    if (z.ok())
        m_zebricek = z.mapa;
    // Either request reporting selhalo gives 2. An answer that is neither ok nor selhalo leaves
    // the older data in place and does not by itself prevent 1.
    m_stav = selhalo || z.selhalo() ? 2 : 1;
    emit zmena();
    // Names are collected after zmena, so the lists appear at once with numbers standing in for
    // names not yet known.
    QStringList cisla;
    for (const char *k : {"vyzvy", "moje"})
        for (const QJsonValue &x : m_duely.value(QLatin1String(k)).toArray())
            cisla << x.toObject().value(QLatin1String("od")).toString()
                  << x.toObject().value(QLatin1String("komu")).toString();
    // Read through zebricek() because it has already settled whether the number came under obcan
    // or cislo.
    for (const QVariant &r : zebricek())
        cisla << r.toMap().value(QStringLiteral("cislo")).toString();
    co_await dotahniJmena(cisla);
}

// The list is taken by value because the coroutine can outlive the caller's temporary, such as the
// one-element list made in setSouper.
QCoro::Task<> DuelyStav::dotahniJmena(QStringList cisla)
{
    QPointer<DuelyStav> self(this);
    const QMap<QString, QString> jmena = co_await jmenaChybejicich(cisla, m_jmena);
    if (!self || jmena.isEmpty())
        co_return;
    m_jmena.insert(jmena);
    emit zmena();
}

QCoro::Task<> DuelyStav::akce(QCoro::Task<Odpoved> pozadavek)
{
    QPointer<DuelyStav> self(this);
    // A QCoro task runs at once up to its first wait, so the flag is up before the caller regains
    // control and the checks in vyzvat, odpovez and nahlas stop a second action.
    m_posilam = true;
    emit zmena();
    const Odpoved o = co_await std::move(pozadavek);
    if (!self)
        co_return;
    // Lowered before the answer is examined, so both early returns below leave the page ready for
    // another action.
    m_posilam = false;
    emit zmena();
    if (o.selhalo()) {
        Navigace::ja()->zprava(S::t(QStringLiteral("nedovolano_co")));
        co_return;
    }
    if (!o.ok()) {
        Navigace::ja()->zprava(prelozChybu(o.mapa));
        co_return;
    }
    const QString hlaska = o.mapa.value(QLatin1String("hlaska")).toString();
    if (!hlaska.isEmpty())
        Navigace::ja()->zprava(hlaska);
    co_await nactiTask();
}

void DuelyStav::vyzvat(const QString &vzkaz)
{
    // Checked before the Zapasy call, because a QCoro coroutine begins when it is called, not when
    // akce awaits it.
    if (m_posilam || m_souper.isEmpty())
        return;
    // Trimmed before the cut, so surrounding spaces do not use up the 200 characters.
    akce(Zapasy::duelVyzvat(m_sazka, m_souper, vzkaz.trimmed().left(kVzkazMax)));
}

void DuelyStav::odpovez(qint64 id, bool prijmout)
{
    if (m_posilam)
        return;
    akce(Zapasy::duelOdpoved(id, prijmout));
}

void DuelyStav::nahlas(qint64 id, const QString &vitez)
{
    if (m_posilam || vitez.isEmpty())
        return;
    akce(Zapasy::duelVysledek(id, vitez));
}
