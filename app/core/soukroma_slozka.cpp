#include "soukroma_slozka.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace SoukromaSlozka {

#ifdef Q_OS_UNIX
namespace {
// lstat, so a link in the folder's place is seen as a link and not followed.
bool stav(const QString &cesta, struct stat &st) { return ::lstat(QFile::encodeName(cesta).constData(), &st) == 0; }

bool nasFolder(const struct stat &st) { return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid(); }

bool vejdeSe(const QString &slozka, int delkaNazvu)
{
    // The folder, a slash, the name and the closing zero byte.
    return QFile::encodeName(slozka).size() + 1 + delkaNazvu < qsizetype(sizeof(sockaddr_un::sun_path));
}
} // namespace

bool jeSoukroma(const QString &cesta)
{
    struct stat st
    { };
    return !cesta.isEmpty() && stav(cesta, st) && nasFolder(st) && (st.st_mode & 077) == 0;
}

bool zajisti(const QString &cesta)
{
    if (cesta.isEmpty())
        return false;
    const QByteArray c = QFile::encodeName(cesta);
    if (::mkdir(c.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st
    { };
    if (!stav(cesta, st) || !nasFolder(st))
        return false;
    if ((st.st_mode & 077) != 0 && ::chmod(c.constData(), 0700) != 0)
        return false;
    return jeSoukroma(cesta);
}

QString proSokety(int delkaNazvu)
{
    const QString behova = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(behova) && vejdeSe(behova, delkaNazvu) && jeSoukroma(behova))
        return QDir::cleanPath(behova);

    const QString vlastni = QStringLiteral("korvale-%1").arg(::geteuid());
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    const QStringList kandidati{QDir(QDir::tempPath()).filePath(vlastni), QStringLiteral("/tmp/") + vlastni,
                                cache.isEmpty() ? QString() : QDir(cache).filePath(QStringLiteral("korvale"))};
    for (const QString &k : kandidati) {
        const QString slozka = QDir::cleanPath(k);
        if (k.isEmpty() || !vejdeSe(slozka, delkaNazvu))
            continue;
        QDir().mkpath(QFileInfo(slozka).path()); // the user's cache folder may not be there yet
        if (zajisti(slozka))
            return slozka;
    }
    return {};
}

QString proSoubory()
{
    const QString behova = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    for (const QString &koren : {QDir::isAbsolutePath(behova) && jeSoukroma(behova) ? behova : QString(), cache}) {
        if (koren.isEmpty())
            continue;
        const QString slozka = QDir::cleanPath(QDir(koren).filePath(QStringLiteral("korvale")));
        QDir().mkpath(koren); // the user's cache folder may not be there yet
        if (zajisti(slozka))
            return slozka;
    }
    return {};
}
#else
bool jeSoukroma(const QString &) { return false; }
bool zajisti(const QString &) { return false; }
QString proSokety(int) { return {}; }
// The user's own cache folder: other users have no access to it on these systems.
QString proSoubory()
{
    const QString slozka = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return !slozka.isEmpty() && QDir().mkpath(slozka) ? slozka : QString();
}
#endif

} // namespace SoukromaSlozka
