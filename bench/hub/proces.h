#pragma once
// What the benchmark reads about a process from /proc, and the descriptor limit it needs for itself.
#include <QtGlobal>

double rssMiB(qint64 pid); // resident memory now
qint64 cpuMs(qint64 pid); // user + system time so far
void zvedniLimitSouboru(); // the soft descriptor limit up to the hard one (one descriptor per held request)
