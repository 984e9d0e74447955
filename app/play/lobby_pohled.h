#pragma once
// Everything the lobby screen draws, read from one lobby state for the member with citizen number `ja`.
#include "lobby.h"

#include <QVariantMap>

QVariantMap pohledLobby(const Lobby &l, const QString &ja);
