#pragma once
// An interruptible pause: a loop awaits `Pauza::cekej`; stopping the loop calls `zrus`, which wakes it at once.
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
