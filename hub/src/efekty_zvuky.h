#pragma once
#include "brana.h"

#include <QHash>

namespace hub {

// The effects' sounds at /assets/zvuk/efekty/<id>.wav: a short rising two-tone chime per effect, its pitch
// the effect's own, drawn once when the hub starts.
class ZvukyEfektu
{
public:
    static constexpr int VZORKOVANI = 22050;
    static constexpr int DELKA_MS = 800;

    explicit ZvukyEfektu(Brana &brana);
    static QByteArray cinknuti(double tonHz); // the WAV file

private:
    QHash<QString, QByteArray> zvuky_; // effect id -> WAV
};

} // namespace hub
