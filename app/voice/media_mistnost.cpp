/*
 * Re-emits each of the room's five signals, arguments unchanged, as the listener's signal of the
 * same name, through signal-to-signal connections made in the constructor.
 */
#include "media_mistnost.h"

MediaPosluchac::MediaPosluchac(MediaMistnost *m)
{
    connect(m, &MediaMistnost::dataPrijata, this, &MediaPosluchac::dataPrijata);
    connect(m, &MediaMistnost::mluviciZmena, this, &MediaPosluchac::mluviciZmena);
    connect(m, &MediaMistnost::ucastnikPripojen, this, &MediaPosluchac::ucastnikPripojen);
    connect(m, &MediaMistnost::ucastnikOdpojen, this, &MediaPosluchac::ucastnikOdpojen);
    connect(m, &MediaMistnost::odpojena, this, &MediaPosluchac::odpojena);
}
