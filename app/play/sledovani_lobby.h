#pragma once
// Follows a lobby by long-poll for whoever watches it: the ready check and the lobby screen watch the same lobby
// through one loop (one request at a time, the lobby's fingerprint sent back so the hub answers only on a
// change, a round at least 1 s long, 5 s after a failure). Every answer about a lobby, from the loop or from a
// one-off request somebody publishes, reaches every listener through `prevzato`.
#include "../core/dlouhy_dotaz.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <memory>

class SledovaniLobby : public QObject
{
    Q_OBJECT

public:
    static constexpr int kTempoMs = 1000;
    static constexpr int kOdkladMs = 5000;

    explicit SledovaniLobby(QObject *parent = nullptr);
    ~SledovaniLobby() override;
    static SledovaniLobby *ja();

    // `kdo` watches lobby `id` (one lobby per watcher: a new id replaces the old). The loop of a lobby runs while
    // anybody watches it; `otisk` is the fingerprint the watcher already knows (the first request then waits).
    void sleduj(const QObject *kdo, qint64 id, const QString &otisk = {});
    void pust(const QObject *kdo);
    bool sleduje(qint64 id) const { return m_lobby.contains(id); }

    // Publishes an answer about lobby `id` that came by another way (a first load, a refresh, an action's reply).
    void oznam(qint64 id, const Odpoved &o);

signals:
    // An answer with `ok` true about lobby `id`.
    void prevzato(qint64 id, const Odpoved &o);
    // The hub says the lobby does not exist (any more); its loop has ended.
    void zanikla(qint64 id, const QJsonObject &odpoved);

private:
    struct Smycka;
    void pustLobby(qint64 id);

    QHash<qint64, Smycka *> m_lobby;
    QHash<const QObject *, qint64> m_kdo;
};
