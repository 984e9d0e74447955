#pragma once
// Match requests: the lobby (with long-poll support), duels, the match feed and the match board.
#include "../core/prenos.h"

#include <memory>

class Zapasy
{
public:
    // GET with the language parameter: 35 s when `cekat`, else 15 s; a caller's client is left open.
    static QCoro::Task<Odpoved> _get(QString cesta, bool cekat = false, QPointer<QNetworkAccessManager> klient = {});
    static QCoro::Task<Odpoved> _post(QString cesta, QJsonObject telo);
    static std::unique_ptr<QNetworkAccessManager> novyKlient();

    static QCoro::Task<Odpoved> lobby(qint64 id, QString t, bool cekat = false,
                                      QPointer<QNetworkAccessManager> klient = {}, QString znam = {});
    static QCoro::Task<Odpoved> pripraven(qint64 id, QString t);
    static QCoro::Task<Odpoved> odejit(qint64 id, QString t);
    static QCoro::Task<Odpoved> potvrdit(qint64 id, QString t);
    static QCoro::Task<Odpoved> hlas(qint64 id, QString t, QString volba);
    static QCoro::Task<Odpoved> mapa(qint64 id, QString mapa, QString t);
    static QCoro::Task<Odpoved> strana(qint64 id, QString t, QString tym);
    static QCoro::Task<Odpoved> vyber(qint64 id, QString hrac, QString t);
    static QCoro::Task<Odpoved> vysledek(qint64 id, QString kodVysledku, QString t, QString vitez);
    static QCoro::Task<Odpoved> vysledekPotvrdit(qint64 id, QString t);
    static QCoro::Task<Odpoved> vysledekSpor(qint64 id, QString duvod, QString t);
    static QCoro::Task<Odpoved> hodnoceni(QString cislo, int hodnota, QString kontext, QString t, qint64 zapasId = 0);
    static QCoro::Task<Odpoved> vypsat(QString t, QString rezim, qint64 kdy, int kapacita, QString mod, QString poznamka = {});
    static QCoro::Task<Odpoved> duely(QString t);
    static QCoro::Task<Odpoved> duelyZebricek(QString t = {});
    static QCoro::Task<Odpoved> duelVyzvat(int body, QString souper, QString t, QString vzkaz = {});
    static QCoro::Task<Odpoved> duelOdpoved(qint64 id, bool prijmout, QString t);
    static QCoro::Task<Odpoved> duelVysledek(qint64 id, QString t, QString vitez);
    static QCoro::Task<Odpoved> deni(int limit, QString t = {});
    static QCoro::Task<Odpoved> deniHlas(qint64 id, int hodnota, QString t);
    static QCoro::Task<Odpoved> novinkyPrehled();
    static QCoro::Task<Odpoved> novinkyKomentare(qint64 id, QString t = {});
    static QCoro::Task<Odpoved> novinkaHlas(qint64 id, int hodnota, QString t);
};
