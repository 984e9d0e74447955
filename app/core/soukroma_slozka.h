#pragma once
// Folders that only this user may enter, for what other local users must not reach (the single-instance
// socket and its lock, files the app writes for a moment). Such a folder is a real folder, not a link, owned by
// this user, with no access for the group or others. Elsewhere than Unix the platform keeps named pipes per
// user, and files go to the user's own cache folder.
#include <QString>

namespace SoukromaSlozka {

// Whether the folder is private as it stands; creates and changes nothing (for folders the system made).
bool jeSoukroma(const QString &cesta);

// Makes the folder private: creates it with mode 0700 when missing, tightens a folder of this user with a
// looser mode to 0700, and refuses a link, a file or a folder of another user. True when it can be used.
bool zajisti(const QString &cesta);

// The folder for the program's sockets: XDG_RUNTIME_DIR when it is private; else "korvale-<uid>" in the
// temporary folder, then in /tmp, then "korvale" in the user's cache folder, each made private. A folder is
// passed over when a socket address of `delkaNazvu` more bytes would not fit in it. Empty when none will do.
QString proSokety(int delkaNazvu);

// The folder for files the app writes for a while (a picture handed to the clipboard): "korvale" in
// XDG_RUNTIME_DIR when that is private, else "korvale" in the user's cache folder, made private. Files go in
// it created exclusively (QTemporaryFile: a fresh name, 0600, never an existing file or link). Empty when
// neither will do.
QString proSoubory();

} // namespace SoukromaSlozka
