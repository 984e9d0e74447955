/*
 * Builds the picture addresses by appending fixed paths to whatever Adresy::site() returns.
 */
#include "uvitani_adresy.h"
#include "adresy.h"

QString UvitaniAdresy::arena() const { return Adresy::site() + QStringLiteral("/assets/img/app/uvitani_arena.webp"); }

QString UvitaniAdresy::nyra() const { return Adresy::site() + QStringLiteral("/assets/img/app/nyra_uvitani.webp"); }
