#pragma once
// Pieces shared by the app's long-poll loops (events, lobby, room): an interruptible pause and the back-off
// table. A loop awaits `Pauza::cekej`; stopping the loop calls `zrus`, which wakes it at once.
#include <QObject>
#include <QTimer>
#include <qcorotask.h>

class Pauza : public QObject
{
    Q_OBJECT

public:
    explicit Pauza(QObject *parent = nullptr);
    // Waits `ms` milliseconds unless cancelled; cancels any pause already running.
    QCoro::Task<> cekej(int ms);
    // Ends a running pause now.
    void zrus();
    bool bezi() const { return m_timer.isActive(); }

signals:
    void skoncila();

private:
    QTimer m_timer;
};

// Back-off after n failures in a row: 500 ms doubled per failure, capped at 10 s (500, 1000, 2000, 4000, 8000,
// then 10 000).
int odkladPoChybach(int n);
