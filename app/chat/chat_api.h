#pragma once
// Chat requests: rooms, messages, members, voice tokens, effects settings, emoji and stickers.
#include "../core/prenos.h"

#include <QJsonArray>
#include <memory>

// An outgoing message; empty or non-positive optional fields are left out of the body.
struct ZpravaVen
{
    QString text;
    qint64 odpovedNa = 0;
    QString prelozitDo;
    QString typ = QStringLiteral("text");
    QString mediaUrl, nahledUrl;
    int sirka = 0, vyska = 0;
    QString nalepkaId;
    QString otazka;
    QJsonArray moznosti;
    QString rezim;
    qint64 kdy = 0;
    int kapacita = 0;
};

class Chat
{
public:
    static QCoro::Task<Odpoved> _get(QString cesta, QPointer<QNetworkAccessManager> klient = {}, int casLimitMs = 0);
    static QCoro::Task<Odpoved> _post(QString cesta, QJsonObject telo);
    static std::unique_ptr<QNetworkAccessManager> novyKlient();

    static QCoro::Task<Odpoved> mistnosti(QString t);
    static QCoro::Task<Odpoved> pritomnost(QString stav, QString t);
    static QCoro::Task<Odpoved> zpravy(qint64 mistnost, QString t, bool cekat = false,
                                       QPointer<QNetworkAccessManager> klient = {}, qint64 od = 0);
    static QCoro::Task<Odpoved> posli(qint64 mistnost, QString t, ZpravaVen zprava);
    static QCoro::Task<Odpoved> zpravaAkce(qint64 mistnost, qint64 zprava, QString akce, QString t,
                                           QString emoji = {}, QString duvod = {}, int moznost = -1);
    static QCoro::Task<Odpoved> precteno(qint64 doId, qint64 mistnost, QString t);
    static QCoro::Task<Odpoved> preklad(QString doJazyka, qint64 mistnost, QString t, qint64 zprava);
    static QCoro::Task<Odpoved> clenove(qint64 mistnost, QString t);
    static QCoro::Task<Odpoved> clenoveAkce(QString akce, qint64 mistnost, QString t, QString obcan = {});
    static QCoro::Task<Odpoved> blokace(QString obcan, QString t);
    static QCoro::Task<Odpoved> zaloz(QString t, QString nazev, QString typ, QString jazyk, QString ikona);
    static QCoro::Task<Odpoved> vstupKodem(QString kod, QString t);
    static QCoro::Task<Odpoved> pripnute(QJsonArray seznam, QString t);
    static QCoro::Task<Odpoved> emojiKv();
    static QCoro::Task<Odpoved> efekty();
    static QCoro::Task<Odpoved> nalepky();
    static QCoro::Task<Odpoved> gify(QString q, QString t);
    static QCoro::Task<Odpoved> efektyNastaveni(QString t);
    static QCoro::Task<Odpoved> efektyNastav(bool prijimat, QString t);
    static QCoro::Task<Odpoved> hlasToken(qint64 mistnost, QString t);
    static QCoro::Task<Odpoved> hlasStav(qint64 mistnost, QString t);
    static QCoro::Task<Odpoved> hlasTitulky(qint64 mistnost, QString t);
};
