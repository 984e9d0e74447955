#pragma once
#include "lobby.h"

#include <QHash>

namespace hub {

// The lobby as one member sees it: the reply of GET /lobby/{id}, with its fingerprint `otisk`
// (the same state gives the same fingerprint; the running countdowns do not count).
QJsonObject pohledLobby(const Lobby &l, const QString &cislo, qint64 tedMs, const QString &zakladObrazku,
                        const QHash<QString, int> &mojeHodnoceni);

} // namespace hub
