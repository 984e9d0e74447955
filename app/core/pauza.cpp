/*
 * Both the timer running out and a cancel emit `skoncila`, so an awaiting coroutine resumes alike
 * and cannot tell which happened.
 */
#include "pauza.h"

#include <algorithm>
#include <qcorosignal.h>

Pauza::Pauza(QObject *parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &Pauza::skoncila);
}

QCoro::Task<> Pauza::cekej(int ms)
{
    zrus();
    m_timer.start(std::max(0, ms));
    co_await qCoro(this, &Pauza::skoncila);
}

void Pauza::zrus()
{
    if (!m_timer.isActive())
        return;
    m_timer.stop();
    emit skoncila();
}
