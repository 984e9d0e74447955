#pragma once
// Who is in the voice of the member's pinned rooms: one room polled per round, round-robin, so the dock, the
// office panel and the voice bar can show calls the member is not in. A singleton (`HlasStavy.ja`).
#include "../chat/chat_zaznamy.h"

#include <QHash>
#include <QObject>
#include <QQmlEngine>
#include <qcorotask.h>

class HlasStavy : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    struct Stav
    {
        qint64 pocet = 0;
        QString mluvi; // someone speaking there, "" when nobody
    };

    static HlasStavy *ja();
    static HlasStavy *create(QQmlEngine *, QJSEngine *);

    // Polls the next of the rooms that have voice; ignored while a poll runs or without a session.
    QCoro::Task<> dalsiKolo(QList<Mistnost> mistnosti);
    Q_INVOKABLE int pocet(qint64 mistnost) const { return int(m_stavy.value(mistnost).pocet); }
    Q_INVOKABLE QString mluvi(qint64 mistnost) const { return m_stavy.value(mistnost).mluvi; }
    bool bezi() const { return m_bezi; }
    int kolo() const { return m_kolo; }
    const QHash<qint64, Stav> &stavy() const { return m_stavy; }

    // A fresh state (tests).

signals:
    void zmena();

private:
    friend class Relace;
    explicit HlasStavy(QObject *parent = nullptr) : QObject(parent) { }

    QHash<qint64, Stav> m_stavy;
    int m_kolo = 0;
    bool m_bezi = false;
};
