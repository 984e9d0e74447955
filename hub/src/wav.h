#pragma once
#include <QByteArray>
#include <QList>

namespace hub {

// A WAV file holding 16-bit mono PCM samples at the given rate.
QByteArray wavMono16(const QList<qint16> &vzorky, int vzorkovani);

} // namespace hub
