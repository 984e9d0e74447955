/*
 * Passes navigation requests, short messages and the offline state on as signals. A true result
 * means only that the signal was sent while a view was attached, not that the screen opened. The
 * setters stay silent when the value does not change.
 */
#include "navigace.h"

Navigace *Navigace::ja()
{
    static Navigace *instance = new Navigace;
    return instance;
}

Navigace *Navigace::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(ja(), QJSEngine::CppOwnership);
    return ja();
}

void Navigace::setOffline(bool o)
{
    if (m_offline == o)
        return;
    m_offline = o;
    emit offlineChanged();
}

void Navigace::setPripojena(bool p)
{
    if (m_pripojena == p)
        return;
    m_pripojena = p;
    emit pripojenaChanged();
}

bool Navigace::nahradVse(const QString &obrazovka, const QVariantMap &vlastnosti)
{
    if (!m_pripojena)
        return false;
    // Recorded before the signal, so that a slot reading posledniObrazovka() gets the new name.
    m_posledni = obrazovka;
    emit nahraditVse(obrazovka, vlastnosti);
    return true;
}

bool Navigace::pridej(const QString &obrazovka, const QVariantMap &vlastnosti)
{
    if (!m_pripojena)
        return false;
    m_posledni = obrazovka;
    emit pridat(obrazovka, vlastnosti);
    return true;
}

bool Navigace::zprava(const QString &text)
{
    if (!m_pripojena)
        return false;
    // Recorded before the blank check, so posledniZprava() may return a text that was never shown.
    m_posledniZprava = text;
    // A reply with nothing to say (an empty "hlaska") shows no empty bar.
    if (text.trimmed().isEmpty())
        return false;
    emit ukazatZpravu(text);
    return true;
}
