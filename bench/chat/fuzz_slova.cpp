// The two lookups the record readers use, without the translation tables: the fuzzer exercises the readers only.
#include "core/slova.h"

QString S::t(const QString &klic) { return klic; }
QString S::zServeru(const QString &nazev) { return nazev.trimmed().isEmpty() ? nazev : nazev.trimmed(); }
