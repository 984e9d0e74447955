/*
 * Answers the lobby from values the test sets beforehand and records what the lobby asks for.
 * Substitutes and dice results are taken from the front of their lists, so their order is the
 * script of the test. Messages, returned players, penalties and calls are kept in lists and
 * counters for checking afterwards. Time stands still unless the test changes cas.
 */
#pragma once
#include "lobby.h"
#include "qt_tisk.h"

#include <QMap>
#include <gtest/gtest.h>

// The lobby's surroundings under the test's control: the clock, the queue, the dice.
struct FalesneOkoli : hub::LobbyOkoli
{
    struct Ohlaseni
    {
        QString cislo, druh;
        QJsonObject data;
    };
    qint64 cas = 1'700'000'000'000;
    double rychlost = 1;
    QList<hub::LobbyHrac> fronta;
    QStringList vraceni;
    QList<Ohlaseni> ohlaseni;
    int trest = 300;
    QStringList potrestani;
    int zalozeniMistnosti = 0;
    int zapsanychVysledku = 0;
    QList<quint32> kostky; // next results of nahoda; 0 when empty

    qint64 ted() override { return cas; }
    double tempo() override { return rychlost; }
    std::optional<hub::LobbyHrac> nahradnik(const hub::Lobby &) override
    {
        if (fronta.isEmpty())
            return std::nullopt;
        return fronta.takeFirst();
    }
    // The player is only noted here and does not go back into fronta, so nahradnik will not offer
    // them again by itself.
    void zpetDoFronty(const hub::Lobby &, const hub::LobbyHrac &h) override { vraceni.append(h.cislo); }
    void ohlas(const hub::Lobby &, const QString &cislo, const QString &druh, const QJsonObject &data) override
    {
        ohlaseni.append({cislo, druh, data});
    }
    int potrestej(const QString &cislo) override
    {
        // The same trest is returned however often a player is punished.
        potrestani.append(cislo);
        return trest;
    }
    void zalozMistnosti(hub::Lobby &l) override
    {
        // The room numbers are the same on each call; only the counter shows a repeated one.
        ++zalozeniMistnosti;
        l.mistnostZapas = 100;
        l.mistnostA = 101;
        l.mistnostB = 102;
    }
    void zapisVysledek(hub::Lobby &) override { ++zapsanychVysledku; }
    // The remainder keeps a queued value below pod: 7 with pod 5 gives 2.
    quint32 nahoda(quint32 pod) override { return kostky.isEmpty() ? 0 : kostky.takeFirst() % pod; }

    QList<Ohlaseni> druhu(const QString &druh) const
    {
        QList<Ohlaseni> v;
        for (const Ohlaseni &o : ohlaseni)
            if (o.druh == druh)
                v.append(o);
        return v;
    }
    QStringList komu(const QString &druh) const
    {
        QStringList v;
        for (const Ohlaseni &o : druhu(druh))
            v.append(o.cislo);
        return v;
    }
};

// Players KV-2001.. with ratings falling by 10 from 1500; the last `botu` are bots.
inline QList<hub::LobbyHrac> hraci(int kolik, int botu = 0, int od = 2001)
{
    QList<hub::LobbyHrac> v;
    for (int i = 0; i < kolik; ++i) {
        hub::LobbyHrac h;
        h.cislo = QStringLiteral("KV-%1").arg(od + i);
        h.jmeno = QStringLiteral("Hrac%1").arg(i);
        h.rating = 1500 - 10 * i;
        // With kolik 10 and botu 2, indexes 8 and 9 are bots: KV-2009 and KV-2010, rated 1420 and
        // 1410.
        h.bot = i >= kolik - botu;
        v.append(h);
    }
    return v;
}
