#pragma once
// The play tab's own numbers: matches, wins, win rate, rating, streak and this month's duel points, as the hub
// counts them for a signed-in member.
#include <QJsonObject>
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>
#include <qcorotask.h>

// The six figures of a statistics object: {klic (label key), hodnota (text, "—" when missing)}.
QVariantList cislaZeStatu(const QJsonObject &staty);

class MojeCisla : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList polozky READ polozky NOTIFY zmena)

public:
    explicit MojeCisla(QObject *parent = nullptr);
    QVariantList polozky() const { return cislaZeStatu(m_staty); }
    // Loads the member's figures (nothing for a visitor; a failed load keeps the last ones).
    Q_INVOKABLE void nacti();

signals:
    void zmena();

private:
    QCoro::Task<> nactiTask();
    QJsonObject m_staty;
};
