/*
 * Finds a function in a library loaded at run time by trying the folders from slozky in order; the
 * first one that offers both the library and the symbol wins.
 */
#include "moduly.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace Moduly {

QStringList slozky()
{
    const QString program = QCoreApplication::applicationDirPath();
    QStringList v{program, QDir::cleanPath(program + QStringLiteral("/../lib/korvale"))};
#ifdef KORVALE_SESTAVENI
    // Tests and tools of the build run from its folders; an installed program never looks here.
    const QString sestaveni = QDir::cleanPath(QStringLiteral(KORVALE_SESTAVENI));
    // The added slash keeps a neighbour out: "/x/build2" does not start with "/x/build/".
    if (QDir::cleanPath(program).startsWith(sestaveni + QLatin1Char('/')) || QDir::cleanPath(program) == sestaveni)
        v << QDir::cleanPath(QStringLiteral(KORVALE_MODULY_SESTAVENI));
#endif
    v.removeDuplicates();
    return v;
}

QFunctionPointer funkce(const QString &nazev, const char *symbol, QString *chyba)
{
    QStringList duvody;
    for (const QString &slozka : slozky()) {
        // The name has no suffix, as QLibrary tries the platform's own. Its destructor does not
        // unload the library, so the returned pointer stays valid after this loop.
        QLibrary knihovna(slozka + QLatin1Char('/') + nazev);
        if (!knihovna.load()) {
            duvody << knihovna.errorString();
            continue;
        }
        if (QFunctionPointer f = knihovna.resolve(symbol))
            return f;
        // A library without the symbol does not end the search; the next folder may hold one that
        // has it.
        duvody << knihovna.errorString();
    }
    if (chyba)
        *chyba = nazev + QStringLiteral(" (") + duvody.join(QStringLiteral("; ")) + QLatin1Char(')');
    return nullptr;
}

} // namespace Moduly
