/*
 * Offers one static call per match action, each giving a task that yields the hub's answer.
 * Nothing is kept between calls, so order and repetition are the caller's concern. The player card
 * and the closing sheet, for example, each hold a flag that stops a second send while the first is
 * in flight.
 */
#pragma once
// Match requests: the lobby (with long-poll support), duels, the match feed and the match board. The session's
// hub client adds the token.
#include "../core/hub_klient.h"

class Zapasy
{
public:
    using Token = HubKlient::Token;
    // GET with the language parameter: 35 s when `cekat`, else 15 s; a caller's client is left open.
    static QCoro::Task<Odpoved> _get(QString cesta, Token token = Token::Vzdy, bool cekat = false,
                                     QPointer<QNetworkAccessManager> klient = {});
    static QCoro::Task<Odpoved> _post(QString cesta, QJsonObject telo);

    // With cekat the answer may take up to 35 s, so the caller must check that it still exists and
    // still wants this lobby when the task resumes.
    static QCoro::Task<Odpoved> lobby(qint64 id, bool cekat = false, QPointer<QNetworkAccessManager> klient = {},
                                      QString znam = {});
    static QCoro::Task<Odpoved> pripraven(qint64 id);
    static QCoro::Task<Odpoved> odejit(qint64 id);
    static QCoro::Task<Odpoved> potvrdit(qint64 id);
    static QCoro::Task<Odpoved> hlas(qint64 id, QString volba);
    static QCoro::Task<Odpoved> mapa(qint64 id, QString mapa);
    static QCoro::Task<Odpoved> strana(qint64 id, QString tym);
    static QCoro::Task<Odpoved> vyber(qint64 id, QString hrac);
    // The code comes before the winner; both are strings, so swapped arguments would still
    // compile.
    static QCoro::Task<Odpoved> vysledek(qint64 id, QString kodVysledku, QString vitez);
    static QCoro::Task<Odpoved> vysledekPotvrdit(qint64 id);
    static QCoro::Task<Odpoved> vysledekSpor(qint64 id, QString duvod);
    static QCoro::Task<Odpoved> hodnoceni(QString cislo, int hodnota, QString kontext, qint64 zapasId = 0);
    // Here too the neighbouring integers kapacita and mod can be swapped unnoticed.
    static QCoro::Task<Odpoved> vypsat(QString rezim, qint64 kdy, int kapacita, int mod, QString poznamka = {});
    static QCoro::Task<Odpoved> duely();
    static QCoro::Task<Odpoved> duelyZebricek();
    static QCoro::Task<Odpoved> duelVyzvat(int body, QString souper, QString vzkaz = {});
    static QCoro::Task<Odpoved> duelOdpoved(qint64 id, bool prijmout);
    static QCoro::Task<Odpoved> duelVysledek(qint64 id, QString vitez);
    static QCoro::Task<Odpoved> deni(int limit);
    static QCoro::Task<Odpoved> deniHlas(qint64 id, int hodnota);
    static QCoro::Task<Odpoved> novinkyPrehled();
    static QCoro::Task<Odpoved> novinkyKomentare(QString id);
    static QCoro::Task<Odpoved> novinkaHlas(QString id, int hodnota);
};
