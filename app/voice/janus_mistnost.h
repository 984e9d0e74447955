#pragma once
// The media room on a Janus server: JSON signalling over a WebSocket ("janus-protocol"), one session with two
// plugin handles: AudioBridge for the mixed call (participants, mute, "talking" events) and TextRoom for data
// messages. A data message travels as the TextRoom text {"tema": topic, "obsah": payload}; the server's echo of
// our own message is dropped. Both rooms admit only the tokens the hub allowed for them, so the join carries the
// token too.
//
// The address the hub gives is the WebSocket address with the room and who we are in its query:
// ws://HOST:PORT/?mistnost=ROOM&ja=IDENTITY&jmeno=NAME[&ice=ADDRESS] (ice: the only local address for media).
#include "media_mistnost.h"
#include "webrtc_spojeni.h"

#include <QHash>
#include <QSet>
#include <optional>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>
#include <functional>
#include <memory>

class JanusMistnost : public MediaMistnost
{
    Q_OBJECT

public:
    struct Volby
    {
        QString zdroj; // raw audio source fragment; empty = default input device
        QString vystup; // raw audio sink fragment; empty = default output device
        int limitMs = 20000; // longest wait for the server during a join
        int mikrofonMs = 3000; // longest wait for the first sound of the microphone
    };
    explicit JanusMistnost(QObject *parent = nullptr);
    explicit JanusMistnost(Volby volby, QObject *parent = nullptr);
    ~JanusMistnost() override;

    QCoro::Task<QString> pripoj(QString adresa, QString token) override;
    QCoro::Task<QString> nastavMikrofon(bool zapnuto) override;
    bool zvukPovolen() const override { return true; } // desktop playback needs no user gesture
    QCoro::Task<QString> spustZvuk() override;
    MediaUcastnik mistni() const override { return m_ja; }
    QList<MediaUcastnik> vzdaleni() const override;
    void odpoj() override;

    // Sends a data message to everybody else in the room; false when the data channel is not open.
    bool posliData(const QString &tema, const QByteArray &obsah);
    // Loudness of the others' mix arriving here, in dB; -200 before anything arrived.
    double hlasitostPrijmu() const;

signals:
    void _zmena(); // something a waiting join step may look at has changed

private:
    // Waits until the condition holds; false on time-out, on leaving or when the connection ended.
    QCoro::Task<bool> cekejNa(std::function<bool()> hotovo);
    // Sends a request and waits for its answer (the plugin event for asynchronous plugin requests); an empty
    // object on time-out.
    QCoro::Task<QJsonObject> posli(QJsonObject zprava, bool cekatNaUdalost = false);
    QCoro::Task<QJsonObject> posliDatum(QJsonObject zprava); // a TextRoom request over the data channel
    QCoro::Task<qint64> pripojPlugin(QString plugin);
    QCoro::Task<QString> pripojZvuk();
    QCoro::Task<QString> pripojData();
    void prijmi(const QString &text);
    void udalostZvuku(const QJsonObject &data, const QJsonObject &jsep);
    void udalostDat(const QString &text);
    void zapisOdesilatele(const QJsonObject &u); // a text-room participant {username, display}
    QString jmenoOdesilatele(const QString &identita) const;
    void nastavMluvi(const QString &id, bool mluvi);
    void konec();

    Volby m_volby;
    QWebSocket m_ws;
    QTimer m_keepalive;
    QString m_token, m_mistnost;
    QString m_ice;
    MediaUcastnik m_ja;
    qint64 m_relace = 0, m_zvukHandle = 0, m_dataHandle = 0;
    std::unique_ptr<WebRtcSpojeni> m_zvuk, m_data;
    QList<MediaUcastnik> m_ostatni; // in the order they joined
    QHash<QString, QString> m_odesilatele; // text-room username -> display name, as the server reports them
    QSet<QString> m_mluvi;
    bool m_pripojeno = false;
    bool m_odpojeno = false;
    quint64 m_transakce = 0;
    QHash<QString, bool> m_cekaNaUdalost; // transaction -> wants the plugin event, not only the ack
    QHash<QString, QJsonObject> m_odpovedi; // answers that arrived, by transaction
    std::optional<QPair<QString, QString>> m_popis; // the local description, once gathered
};
