/*
 * Shares one long-poll loop per lobby among its watchers. m_kdo maps each watcher to its lobby and
 * m_lobby maps each lobby to its loop; sleduj() starts a loop for the first watcher and pust()
 * ends it with the last. Answers go through oznam(), which stores the fingerprint for the next
 * request and then emits prevzato.
 */
#include "sledovani_lobby.h"
#include "hrat_api.h"
#include "../core/relace.h"

struct SledovaniLobby::Smycka
{
    qint64 id = 0;
    QString otisk;
    std::unique_ptr<DlouhyDotaz> smycka;
};

SledovaniLobby::SledovaniLobby(QObject *parent) : QObject(parent) { }

SledovaniLobby::~SledovaniLobby() { qDeleteAll(m_lobby); }

SledovaniLobby *SledovaniLobby::ja() { return Relace::ja()->sluzba<SledovaniLobby>(); }

void SledovaniLobby::sleduj(const QObject *kdo, qint64 id, const QString &otisk)
{
    if (id < 1)
        return pust(kdo);
    const auto bylo = m_kdo.constFind(kdo);
    if (bylo != m_kdo.constEnd() && *bylo == id)
        return;
    pust(kdo);
    m_kdo.insert(kdo, id);
    // Taken after pust(), which may remove an entry from this same hash.
    Smycka *&s = m_lobby[id];
    if (s) {
        // A running loop keeps its own fingerprint; the newcomer's is used just when the loop has
        // none yet.
        if (s->otisk.isEmpty())
            s->otisk = otisk;
        return;
    }
    s = new Smycka;
    s->id = id;
    s->otisk = otisk;
    DlouhyDotaz::Nastaveni n;
    n.tempoMs = kTempoMs;
    n.odklad = [](int) { return kOdkladMs; };
    // The callbacks hold the heap object's address, which stays valid when the hash grows and
    // moves its entries.
    Smycka *t = s;
    s->smycka = std::make_unique<DlouhyDotaz>(
        n,
        [t](QNetworkAccessManager *klient, bool rychle) {
            return Zapasy::lobby(t->id, !rychle || !t->otisk.isEmpty(), klient, t->otisk);
        },
        [this, t](const Odpoved &o) {
            // Copied first because pustLobby() below deletes the object behind t.
            const qint64 lobby = t->id;
            if (o.ok()) {
                oznam(lobby, o);
                return DlouhyDotaz::Krok::dal();
            }
            if (o.mapa.value(QLatin1String("kod")).toString() == QLatin1String("lobby_neni")) {
                // The loop ends here and nobody watches the lobby any more.
                m_kdo.removeIf([lobby](auto i) { return i.value() == lobby; });
                pustLobby(lobby);
                // Emitted after the clean-up, so in a listener sleduje(lobby) is already false and
                // a call to pust() finds nothing to do.
                emit zanikla(lobby, o.mapa);
                return DlouhyDotaz::Krok::konec();
            }
            return DlouhyDotaz::Krok::odklad();
        });
    s->smycka->start();
}

void SledovaniLobby::pust(const QObject *kdo)
{
    const auto it = m_kdo.constFind(kdo);
    if (it == m_kdo.constEnd())
        return;
    const qint64 id = *it;
    m_kdo.erase(it);
    for (qint64 jine : std::as_const(m_kdo))
        if (jine == id)
            return;
    pustLobby(id);
}

void SledovaniLobby::pustLobby(qint64 id)
{
    Smycka *s = m_lobby.take(id);
    if (!s)
        return;
    // The loop may be inside its own answer right now (a watcher lets go when it hears of it): it stops at once
    // and goes once control is back in the event loop.
    s->smycka->stop();
    // Released from the unique_ptr first, otherwise deleting s would destroy the loop on the spot.
    s->smycka.release()->deleteLater();
    delete s;
}

void SledovaniLobby::oznam(qint64 id, const Odpoved &o)
{
    if (!o.ok())
        return;
    if (Smycka *s = m_lobby.value(id)) {
        const QString otisk = o.mapa.value(QLatin1String("otisk")).toVariant().toString();
        // An answer without a fingerprint keeps the old one.
        if (!otisk.isEmpty())
            s->otisk = otisk;
    }
    emit prevzato(id, o);
}
