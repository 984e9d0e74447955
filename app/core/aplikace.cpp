/*
 * Holds the interface state that C++ and QML share in one object. The setters skip a value already
 * held, and otherwise store it before they signal, so listeners read the new value. The message
 * fields' reports are merged into one maximum.
 */
#include "aplikace.h"

Aplikace *Aplikace::ja()
{
    static Aplikace *instance = new Aplikace;
    return instance;
}

Aplikace *Aplikace::create(QQmlEngine *, QJSEngine *)
{
    // Without this the QML engine could delete the object that C++ still reaches through ja().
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

// Keeps one reach per field and publishes the largest: with 80 and 120 reported it is 120, and
// once the second reports 0 it drops to 80.
void Aplikace::nastavVstup(QObject *kdo, double odSpodu)
{
    if (!kdo)
        return;
    if (odSpodu > 0 && kdo != this) {
        // One destroyed connection per field, however often it reports. Passing this with 0 from
        // there stores nothing and only recomputes the maximum.
        if (!m_hlidane.contains(kdo)) {
            m_hlidane.insert(kdo);
            connect(kdo, &QObject::destroyed, this, [this, kdo] {
                m_hlidane.remove(kdo);
                m_vstupy.remove(kdo);
                nastavVstup(this, 0);
            });
        }
        m_vstupy.insert(kdo, odSpodu);
    } else {
        m_vstupy.remove(kdo);
    }
    double nejvys = 0;
    for (double v : std::as_const(m_vstupy))
        nejvys = std::max(nejvys, v);
    // The comparison is relative and useless near 0, hence the + 1 on both sides.
    if (qFuzzyCompare(nejvys + 1, m_vstupOdSpodu + 1))
        return;
    m_vstupOdSpodu = nejvys;
    emit vstupOdSpoduChanged();
}
