#pragma once
#include <QDateTime>

namespace hub {

// Wall clock of the hub. Tests move it forward to reach expiry times without waiting.
class Hodiny
{
public:
    qint64 ms() const { return QDateTime::currentMSecsSinceEpoch() + posunMs_; }
    qint64 s() const { return ms() / 1000; }
    void posun(qint64 ms) { posunMs_ += ms; }

private:
    qint64 posunMs_ = 0;
};

} // namespace hub
