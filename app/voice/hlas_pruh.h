#pragma once
// What the voice bar of one room shows: in the call, a quiet room or a call of others, with its texts, and the
// last join error until the next attempt. Rebuilt on every change of `Hlas` and `HlasStavy`.
#include <QObject>
#include <QQmlEngine>
#include <qcorotask.h>

class HlasPruhStav : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int mistnost READ mistnost WRITE setMistnost NOTIFY zmena)
    Q_PROPERTY(bool maHlas READ maHlas NOTIFY zmena)
    Q_PROPERTY(QString stav READ stav NOTIFY zmena)
    Q_PROPERTY(QString titulek READ titulek NOTIFY zmena)
    Q_PROPERTY(QString radek READ radek NOTIFY zmena)
    Q_PROPERTY(QString tlacitko READ tlacitko NOTIFY zmena)
    Q_PROPERTY(QString chyba READ chyba NOTIFY zmena)

public:
    explicit HlasPruhStav(QObject *parent = nullptr);

    int mistnost() const { return int(m_mistnost); }
    void setMistnost(int id);
    // The room is one of the member's and its kind has voice.
    bool maHlas() const;
    // "v_hovoru" (the member is in this room's call), "bezi" (others are), "ticho" (nobody is).
    QString stav() const;
    QString titulek() const;
    QString radek() const;
    QString tlacitko() const;
    QString chyba() const { return m_chyba; }

    // The join button: nothing while a join runs; else clears the error line, joins and keeps the message.
    Q_INVOKABLE void pripoj();
    QCoro::Task<> pripojTask();

signals:
    void zmena();

private:
    qint64 m_mistnost = 0;
    QString m_chyba;
};
