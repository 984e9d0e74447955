#pragma once
// The preferences store: one QSettings in INI format. With a profile folder it is DIR/korvale.ini, otherwise
// the standard per-user location. Keys are the plain names the rest of the app uses ("jazyk", "token", ...).
// The file can hold the session token, so it is readable by its owner alone (0600), and folders made for it
// are 0700.
#include <QSettings>
#include <QString>
#include <memory>

class Predvolby
{
public:
    // Chooses where the preferences live; call before the first use. An empty folder means the per-user default.
    static void nastavProfil(const QString &slozka);
    static QString profil();
    // The folder for other local data (the profile folder, or the per-user data location).
    static QString datovaSlozka();
    static QSettings &store();
    // Writes pending changes; returns false when the store cannot be written.
    static bool uloz();
    // Writes and closes the store (the next use opens it again); runs when the application object goes.
    static void zavri();

private:
    static std::unique_ptr<QSettings> s_store;
    static QString s_profil;
};
