/*
 * Takes in links, queues them until the listener collects them, and from then on emits each valid
 * one at once.
 */
#include "odkazy.h"

Odkazy *Odkazy::ja()
{
    static Odkazy *instance = new Odkazy;
    return instance;
}

void Odkazy::prijmi(const QString &odkaz)
{
    const QUrl adresa(odkaz, QUrl::TolerantMode);
    if (!adresa.isValid())
        return;
    if (m_posloucha)
        emit this->odkaz(adresa);
    else
        m_cekajici << adresa;
}

QList<QUrl> Odkazy::prevezmiCekajici()
{
    // From here on prijmi emits instead of queueing, so connect to the signal before calling this.
    m_posloucha = true;
    return std::exchange(m_cekajici, {});
}
