#include "predvolby.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

std::unique_ptr<QSettings> Predvolby::s_store;
QString Predvolby::s_profil;

void Predvolby::nastavProfil(const QString &slozka)
{
    s_profil = slozka;
    s_store.reset();
}

QString Predvolby::profil() { return s_profil; }

QString Predvolby::datovaSlozka()
{
    if (!s_profil.isEmpty())
        return s_profil;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

namespace {
// Creates the folder and any missing folder above it for this user alone (0700); folders already there are
// left as they are.
bool vytvorSoukrome(const QString &slozka)
{
    const QFileInfo info(slozka);
    if (info.exists())
        return info.isDir();
    const QString nad = info.absolutePath();
    if (nad != info.absoluteFilePath() && !vytvorSoukrome(nad))
        return false;
    return QDir().mkdir(info.absoluteFilePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The file may hold the session token (when no credential store answers), so only this user may read it. It
// is made before the first write because the store keeps the mode of the file it replaces; a file left with a
// looser mode is tightened.
void jenProVlastnika(const QString &soubor)
{
    QFile f(soubor);
    const QFile::Permissions jen = QFile::ReadOwner | QFile::WriteOwner;
    // Created exclusively and private from its first moment (never through a link planted in its place).
    if (!f.exists() && !f.open(QIODevice::WriteOnly | QIODevice::NewOnly, jen))
        return;
    if ((f.permissions() & ~(jen | QFile::ReadUser | QFile::WriteUser)) != 0)
        f.setPermissions(jen);
}
} // namespace

QSettings &Predvolby::store()
{
    if (!s_store) {
        const QString slozka =
            s_profil.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) : s_profil;
        vytvorSoukrome(slozka);
        const QString soubor = QDir(slozka).filePath(QStringLiteral("korvale.ini"));
        jenProVlastnika(soubor);
        s_store = std::make_unique<QSettings>(soubor, QSettings::IniFormat);
        // The store is written and closed while the application object still exists, not among the process's
        // last destructors where what it refers to may be gone already.
        static bool zavreniPripraveno = false;
        if (!zavreniPripraveno && QCoreApplication::instance()) {
            zavreniPripraveno = true;
            qAddPostRoutine(&Predvolby::zavri);
        }
    }
    return *s_store;
}

void Predvolby::zavri()
{
    if (!s_store)
        return;
    s_store->sync();
    s_store.reset();
}

bool Predvolby::uloz()
{
    QSettings &s = store();
    s.sync();
    jenProVlastnika(s.fileName());
    return s.status() == QSettings::NoError;
}
