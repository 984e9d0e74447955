#pragma once
// The closing sheet of a running match: who won, the result code the map showed, and recording it.
#include <QObject>
#include <QQmlEngine>
#include <qcorotask.h>

class ListUzavreni : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int lobbyId MEMBER m_lobbyId NOTIFY zmena)
    Q_PROPERTY(QString mujTym READ mujTym WRITE setMujTym NOTIFY zmena)
    Q_PROPERTY(QString vitez READ vitez NOTIFY zmena)
    Q_PROPERTY(QString kod READ kod WRITE setKod NOTIFY zmena)
    Q_PROPERTY(bool odesila READ odesila NOTIFY zmena)
    Q_PROPERTY(QString chyba READ chyba NOTIFY zmena)
    Q_PROPERTY(bool vyhrali READ vyhrali NOTIFY zmena)

public:
    static constexpr int kDelkaKodu = 14;
    explicit ListUzavreni(QObject *parent = nullptr) : QObject(parent) { }

    QString mujTym() const { return m_mujTym; }
    // The member's team in capitals ("A"/"B", empty without a team); the winner starts as that team, else "A".
    void setMujTym(const QString &t);
    QString vitez() const { return m_vitez; }
    QString kod() const { return m_kod; }
    // What the field shows: capitals, at most 14 characters.
    void setKod(const QString &k);
    bool odesila() const { return m_odesila; }
    QString chyba() const { return m_chyba; }
    bool vyhrali() const { return m_vitez == (m_mujTym.isEmpty() ? QStringLiteral("A") : m_mujTym); }

    Q_INVOKABLE void vyhraliJsme();
    Q_INVOKABLE void prohraliJsme();
    // Checks the code and records the result; `hotovo` carries the winner when the hub took it.
    Q_INVOKABLE void zapis();

signals:
    void zmena();
    void hotovo(const QString &vitez);

private:
    QCoro::Task<> zapisTask();
    int m_lobbyId = 0;
    QString m_mujTym;
    QString m_vitez = QStringLiteral("A");
    QString m_kod;
    bool m_odesila = false;
    QString m_chyba;
};
