#pragma once
// Clock helpers of the countdowns: the current unix second, seconds left until a moment, and the m:ss text.
// Static for C++; the same operations are invokable from QML on the singleton `Hodiny`.
#include <QObject>
#include <QQmlEngine>
#include <QString>

class Hodiny : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static Hodiny *ja();
    static Hodiny *create(QQmlEngine *, QJSEngine *);

    // The current time in whole unix seconds.
    Q_INVOKABLE static qint64 tedUnix();
    // Seconds left until the unix second t; 0 for an unset moment (t < 1) and for one in the past.
    Q_INVOKABLE static qint64 zbyvaDo(qint64 t);
    static qint64 zbyvaDo(qint64 t, qint64 ted);
    // Minutes, a colon and two-digit seconds: 245 -> "4:05"; negative counts as 0.
    Q_INVOKABLE static QString casOdpoctu(qint64 s);

private:
    explicit Hodiny(QObject *parent = nullptr) : QObject(parent) { }
};
