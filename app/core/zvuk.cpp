/*
 * Forwards play and stop to a player that a separately loaded module creates on first use, and
 * passes the player's callbacks on as signals.
 */
#include "zvuk.h"
#include "moduly.h"
#include "zvuk_jadro.h"

Zvuk::Zvuk(QObject *parent) : QObject(parent) { }

Zvuk::~Zvuk() = default;

bool Zvuk::zajisti()
{
    if (m_jadro)
        return true;
    QString proc;
    const auto novy = reinterpret_cast<NovyZvuk>(Moduly::funkce(QStringLiteral("korvale_zvuk"), kNovyZvuk, &proc));
    // A failed load leaves m_jadro empty, so the next sound tries again.
    if (!novy) {
        emit chyba(QStringLiteral("sound module missing: ") + proc);
        return false;
    }
    m_jadro.reset(novy());
    m_jadro->zastaveno = [this] { emit zastaveno(); };
    m_jadro->chyba = [this](const QString &popis) { emit chyba(popis); };
    return true;
}

void Zvuk::prehraj(const QUrl &adresa)
{
    if (zajisti())
        m_jadro->prehraj(adresa);
}

void Zvuk::zastav()
{
    if (m_jadro)
        m_jadro->zastav();
}
