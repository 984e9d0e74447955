#pragma once
// The player card's state: a member's statistics from the hub and his behaviour rating, with the member's own
// thumb (one vote in flight, none on his own card) and the message line of the last vote.
#include <QObject>
#include <QQmlEngine>
#include <QVariantMap>
#include <qcorotask.h>

class KartaHraceStav : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString cislo READ cislo WRITE setCislo NOTIFY zmena)
    Q_PROPERTY(int stav READ stav NOTIFY zmena) // 0 loading, 1 loaded, 2 unreachable
    Q_PROPERTY(QVariant staty READ statyQml NOTIFY zmena)
    Q_PROPERTY(bool hlasuje READ hlasuje NOTIFY zmena)
    Q_PROPERTY(bool vlastni READ vlastni NOTIFY zmena) // the member's own card: thumbs inert
    Q_PROPERTY(QString zprava READ zprava NOTIFY zmena)

public:
    explicit KartaHraceStav(QObject *parent = nullptr) : QObject(parent) { }
    QString cislo() const { return m_cislo; }
    void setCislo(const QString &c); // loads the card
    int stav() const { return m_stav; }
    QVariantMap staty() const { return m_staty; }
    QVariant statyQml() const { return m_staty; } // untyped in QML: keys come from the hub
    bool hlasuje() const { return m_hlasuje; }
    bool vlastni() const;
    QString zprava() const { return m_zprava; }

    Q_INVOKABLE void palec(int hodnota);

signals:
    void zmena();

private:
    QCoro::Task<> nactiTask();
    QCoro::Task<> palecTask(int hodnota);
    QString m_cislo;
    int m_stav = 0;
    QVariantMap m_staty;
    bool m_hlasuje = false;
    QString m_zprava;
};
