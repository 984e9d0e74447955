#include "aplikace.h"

Aplikace *Aplikace::ja()
{
    static Aplikace *instance = new Aplikace;
    return instance;
}

Aplikace *Aplikace::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(ja(), QJSEngine::CppOwnership);
    return ja();
}

void Aplikace::zvysJazykVerze()
{
    ++m_jazykVerze;
    emit jazykVerzeChanged();
}

void Aplikace::setAktivniTab(int tab)
{
    if (m_aktivniTab == tab)
        return;
    m_aktivniTab = tab;
    emit aktivniTabChanged();
}

void Aplikace::setChciTab(int tab)
{
    if (m_chciTab == tab)
        return;
    m_chciTab = tab;
    emit chciTabChanged();
}

void Aplikace::setChciLobby(qint64 lobby)
{
    if (m_chciLobby == lobby)
        return;
    m_chciLobby = lobby;
    emit chciLobbyChanged();
}

void Aplikace::setDokViditelny(bool v)
{
    if (m_dokViditelny == v)
        return;
    m_dokViditelny = v;
    emit dokViditelnyChanged();
}

void Aplikace::setPrateleZalozka(int z)
{
    if (m_prateleZalozka == z)
        return;
    m_prateleZalozka = z;
    emit prateleZalozkaChanged();
}

void Aplikace::setChciDok(int id)
{
    if (m_chciDok == id)
        return;
    m_chciDok = id;
    emit chciDokChanged();
}

void Aplikace::setChciDokVybirac(int n)
{
    if (m_chciDokVybirac == n)
        return;
    m_chciDokVybirac = n;
    emit chciDokVybiracChanged();
}

void Aplikace::setChciSatnik(bool v)
{
    if (m_chciSatnik == v)
        return;
    m_chciSatnik = v;
    emit chciSatnikChanged();
}
