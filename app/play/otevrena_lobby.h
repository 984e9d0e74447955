#pragma once
// Which lobby the play tab shows instead of its normal content: the member's own lobby from the play overview
// (reloaded every minute), a lobby asked for by an event or the ready check, or the lobby remembered from the
// last run. The lobby screen's close clears it.
#include <QObject>
#include <QQmlEngine>
#include <QTimer>
#include <qcorotask.h>

class OtevrenaLobby : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int lobby READ lobbyQml NOTIFY lobbyChanged)

public:
    static constexpr int kObnovaMs = 60 * 1000;
    explicit OtevrenaLobby(QObject *parent = nullptr);

    qint64 lobby() const { return m_lobby; }
    int lobbyQml() const { return int(m_lobby); }
    // Starts following: the play overview now and every minute, and the lobby requests.
    Q_INVOKABLE void otevri();
    Q_INVOKABLE void nactiHrat();
    // The lobby screen closed itself.
    Q_INVOKABLE void zavri();

signals:
    void lobbyChanged();

private:
    QCoro::Task<> nactiHratTask();
    QCoro::Task<> dohranaLobby();
    void nastav(qint64 lobby);
    void zChciLobby();
    QTimer m_obnova;
    qint64 m_lobby = 0;
};
