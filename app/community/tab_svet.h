#pragma once
// The world's rooms: the four that are open (each a page of the site, opened full screen in the web window) and
// the four still being built (shown, never entered). The lists are fixed and built anew for each view, so their
// texts follow the language of the moment.
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

struct Dvere
{
    Q_GADGET
    QML_VALUE_TYPE(dvere)
    Q_PROPERTY(QString nazev MEMBER nazev)
    Q_PROPERTY(QString popis MEMBER popis)
    Q_PROPERTY(QString cesta MEMBER cesta)
    Q_PROPERTY(QString obrazek MEMBER obrazek)
    Q_PROPERTY(bool otevrene READ otevrene)

public:
    QString nazev, popis;
    QString cesta; // the site base and the page path; empty while the room is being built
    QString obrazek; // full picture address
    bool otevrene() const { return !cesta.isEmpty(); }
};

class Svet : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit Svet(QObject *parent = nullptr) : QObject(parent) { }
    static QList<Dvere> otevreneDvere();
    static QList<Dvere> staviSe();
    Q_INVOKABLE static QVariantList otevrene();
    Q_INVOKABLE static QVariantList stavi();
    // The league door's picture.
    Q_INVOKABLE static QString obrazekLigy();
};
