/*
 * Keeps one process-wide reduced-motion flag, read from the environment on first use; setting an
 * equal value emits nothing, and QML shares the C++-owned instance.
 */
#include "pohyb.h"

Pohyb::Pohyb(QObject *parent) : QObject(parent), m_omezeny(qgetenv("KORVALE_REDUCED_MOTION").trimmed() == "1") { }

Pohyb *Pohyb::ja()
{
    static Pohyb *instance = new Pohyb;
    return instance;
}

Pohyb *Pohyb::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(ja(), QJSEngine::CppOwnership);
    return ja();
}

void Pohyb::nastavOmezeny(bool omezeny)
{
    if (m_omezeny == omezeny)
        return;
    m_omezeny = omezeny;
    emit omezenyChanged();
}
