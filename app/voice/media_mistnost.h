#pragma once
// The media-room client the voice controller talks to: one live voice room on the real-time media server, with
// its participants, speaking detection and data messages. The controller needs exactly these operations; the
// Janus implementation lives in janus_mistnost.h, tests use a fake.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

#include <qcorotask.h>

struct MediaUcastnik
{
    QString identita; // identity on the media server
    QString jmeno; // display name; may be empty
    bool operator==(const MediaUcastnik &) const = default;
};

class MediaMistnost : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Joins the room; "" once joined, else why it failed.
    virtual QCoro::Task<QString> pripoj(QString adresa, QString token) = 0;
    // Publishes or mutes the local microphone; "" on success, else why it failed (no device, no permission).
    virtual QCoro::Task<QString> nastavMikrofon(bool zapnuto) = 0;
    // Whether the others' audio already plays; `spustZvuk` starts it ("" on success).
    virtual bool zvukPovolen() const = 0;
    virtual QCoro::Task<QString> spustZvuk() = 0;
    virtual MediaUcastnik mistni() const = 0;
    virtual QList<MediaUcastnik> vzdaleni() const = 0;
    // Leaves the room; the object may be deleted afterwards.
    virtual void odpoj() = 0;

signals:
    // A data message. `od` is the sender as the media server reports him (identity and the display name he joined
    // with), never what the payload claims; empty for an announcement of the room's owner (the hub).
    void dataPrijata(const MediaUcastnik &od, const QString &tema, const QByteArray &obsah);
    void mluviciZmena(const QList<MediaUcastnik> &mluvici);
    void ucastnikPripojen(const MediaUcastnik &u);
    void ucastnikOdpojen(const MediaUcastnik &u);
    void odpojena(); // the server or the network ended the connection
};

// One subscriber's view of a room's events. Deleting the listener ends every subscription made through it, so a
// room that outlives its listener reaches nobody.
class MediaPosluchac : public QObject
{
    Q_OBJECT

public:
    explicit MediaPosluchac(MediaMistnost *mistnost);

signals:
    void dataPrijata(const MediaUcastnik &od, const QString &tema, const QByteArray &obsah);
    void mluviciZmena(const QList<MediaUcastnik> &mluvici);
    void ucastnikPripojen(const MediaUcastnik &u);
    void ucastnikOdpojen(const MediaUcastnik &u);
    void odpojena();
};

// Makes the media room the controller uses (the Janus client unless a test sets another).
using TovarnaMedia = std::function<MediaMistnost *()>;
