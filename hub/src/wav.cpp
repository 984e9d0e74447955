/*
 * Builds a complete WAV file in memory: a 44-byte header, then the samples, all numbers
 * little-endian.
 */
#include "wav.h"

#include <QDataStream>
#include <QIODevice>

namespace hub {

QByteArray wavMono16(const QList<qint16> &vzorky, int vzorkovani)
{
    const quint32 data = quint32(vzorky.size()) * 2;
    QByteArray wav;
    QDataStream s(&wav, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    s.writeRawData("RIFF", 4);
    // Counts what follows this field: 36 header bytes plus the samples, so 100 samples give 236.
    s << quint32(36 + data);
    s.writeRawData("WAVEfmt ", 8);
    s << quint32(16) << quint16(1) /* PCM */ << quint16(1) /* mono */ << quint32(vzorkovani)
      << quint32(vzorkovani * 2) /* bytes a second */ << quint16(2) /* bytes a frame */ << quint16(16);
    s.writeRawData("data", 4);
    s << data;
    for (qint16 v : vzorky)
        s << v;
    return wav;
}

} // namespace hub
