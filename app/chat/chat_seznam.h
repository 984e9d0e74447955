#pragma once
// The room list as the screens show it: one row per room in its section (own, public, matches), with a row of
// the section's empty text where a section has no rooms (the public section is left out when empty); and the
// list screen's state: creating a room and joining one by code, each opening the room once the reloaded list
// holds it.
#include "chat_zaznamy.h"
#include "../core/prenos.h"

#include <QAbstractListModel>
#include <QJsonValue>
#include <functional>
#include <qcorotask.h>
#include <QQmlEngine>

class MistnostiModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the chat state")

public:
    enum Role { Sekce = Qt::UserRole + 1, Prazdno, Id, Nazev, Ikona, Ztlumena, Zminky, Neprectenych, Posledni, Kdy };
    struct Radek
    {
        QString sekce, prazdno; // section title key; the empty text key for a placeholder row
        Mistnost mistnost;
    };

    explicit MistnostiModel(QObject *parent = nullptr) : QAbstractListModel(parent) { }
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_radky.size()); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    void nastav(const QList<Mistnost> &mistnosti);
    const QList<Radek> &radky() const { return m_radky; }

private:
    QList<Radek> m_radky;
};

class SeznamMistnostiStav : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool pracuji READ pracuji NOTIFY pracujiChanged)

public:
    explicit SeznamMistnostiStav(QObject *parent = nullptr) : QObject(parent) { }
    bool pracuji() const { return m_pracuji; }

    // What the new-room dialog offers.
    Q_INVOKABLE static QStringList ikony();
    Q_INVOKABLE static QStringList typy();
    Q_INVOKABLE static QStringList jazyky();
    Q_INVOKABLE static QString vlajka(const QString &jazyk); // "🇨🇿 CS"
    Q_INVOKABLE static bool lzeZalozit(const QString &nazev); // the trimmed name has at least 2 characters

    Q_INVOKABLE void zaloz(const QString &nazev, const QString &ikona, const QString &typ, const QString &jazyk);
    Q_INVOKABLE void vstupKodem(const QString &kod);

signals:
    void pracujiChanged();
    void otevri(int id); // a room to open (it is in the member's list)
    void zprava(const QString &text);

private:
    // Creating and joining: the request, then (when it went through) the reloaded room list and the room the
    // reply names, opened; `mistnost` reads its id from the reply (0 = nothing to open).
    QCoro::Task<> aOtevri(std::function<QCoro::Task<Odpoved>()> dotaz,
                          std::function<qint64(const QJsonValue &)> mistnost);
    void nastavPracuji(bool p);
    bool m_pracuji = false;
};
