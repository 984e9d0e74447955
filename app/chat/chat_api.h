#pragma once
// Chat requests: rooms, messages, members, voice tokens, effects settings, emoji and stickers. The session's
// hub client adds the token.
#include "../core/hub_klient.h"

#include <QJsonArray>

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
    using Token = HubKlient::Token;
    static QCoro::Task<Odpoved> _get(QString cesta, Token token = Token::Vzdy,
                                     QPointer<QNetworkAccessManager> klient = {}, int casLimitMs = 0);
    static QCoro::Task<Odpoved> _post(QString cesta, QJsonObject telo);

    static QCoro::Task<Odpoved> mistnosti();
    static QCoro::Task<Odpoved> pritomnost(QString stav);
    static QCoro::Task<Odpoved> zpravy(qint64 mistnost, bool cekat = false, QPointer<QNetworkAccessManager> klient = {},
                                       qint64 od = 0);
    // A page of the room's older history, before the message `pred`.
    static QCoro::Task<Odpoved> starsi(qint64 mistnost, qint64 pred);
    static QCoro::Task<Odpoved> posli(qint64 mistnost, ZpravaVen zprava);
    static QCoro::Task<Odpoved> zpravaAkce(qint64 mistnost, qint64 zprava, QString akce, QString emoji = {},
                                           QString duvod = {}, int moznost = -1);
    static QCoro::Task<Odpoved> precteno(qint64 doId, qint64 mistnost);
    static QCoro::Task<Odpoved> preklad(QString doJazyka, qint64 mistnost, qint64 zprava);
    static QCoro::Task<Odpoved> clenove(qint64 mistnost);
    static QCoro::Task<Odpoved> clenoveAkce(QString akce, qint64 mistnost, QString obcan = {});
    static QCoro::Task<Odpoved> blokace(QString obcan);
    static QCoro::Task<Odpoved> zaloz(QString nazev, QString typ, QString jazyk, QString ikona);
    static QCoro::Task<Odpoved> vstupKodem(QString kod);
    static QCoro::Task<Odpoved> pripnute(QJsonArray seznam);
    static QCoro::Task<Odpoved> emojiKv();
    static QCoro::Task<Odpoved> efekty();
    static QCoro::Task<Odpoved> nalepky();
    static QCoro::Task<Odpoved> gify(QString q);
    static QCoro::Task<Odpoved> efektyNastaveni();
    static QCoro::Task<Odpoved> efektyNastav(QString prijimat);
    static QCoro::Task<Odpoved> hlasToken(qint64 mistnost);
    static QCoro::Task<Odpoved> hlasStav(qint64 mistnost);
    static QCoro::Task<Odpoved> hlasTitulky(qint64 mistnost);
};
