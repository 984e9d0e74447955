#pragma once
// The start's steps on the "korvale.start" logging category, off unless asked for
// (QT_LOGGING_RULES="korvale.start.info=true"): each line says how long after the process began the step came.
// Benchmarks and anyone chasing a slow start read them; the app itself never depends on them.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(kvStart)

// Milliseconds since the process began (its start time in /proc where there is one, else since first asked).
double msOdStartu();
