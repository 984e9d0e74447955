/*
 * Walks a table of font faces on the first call and keeps the outcome, a success flag and a list
 * of families, in a function-local static that later calls only read. Faces the system can supply
 * count as loaded; the rest are registered from the program's resources. Creating the QML
 * singleton triggers the same walk, so it is done before QML reads a family name. The first call
 * needs an existing QGuiApplication, as QFontDatabase does.
 */
#include "pisma.h"

#include <QFont>
#include <QFontDatabase>
#include <QResource>
#include <algorithm>

namespace {
struct Tvar
{
    const char *soubor;
    const char *rodina;
    int vaha; // QFont::Weight
};
const Tvar tvary[] = {
    {"Inter-Regular.otf", "Inter", QFont::Normal},     {"Inter-Medium.otf", "Inter", QFont::Medium},
    {"Inter-SemiBold.otf", "Inter", QFont::DemiBold},  {"Inter-Bold.otf", "Inter", QFont::Bold},
    {"Inter-Black.otf", "Inter", QFont::Black},        {"LeagueSpartan-Black.otf", "League Spartan", QFont::Black},
};

// Whether the system's fonts already have this family in this upright weight: then the embedded copy is not
// registered, which spares parsing it and keeping its pages in memory.
bool systemMa(const QStringList &rodinySystemu, const QString &rodina, int vaha)
{
    if (!rodinySystemu.contains(rodina))
        return false;
    const QStringList styly = QFontDatabase::styles(rodina);
    return std::any_of(styly.begin(), styly.end(), [&](const QString &styl) {
        // The weight must match exactly: a system with only Inter Regular still gets the embedded
        // Medium, SemiBold, Bold and Black.
        return !QFontDatabase::italic(rodina, styl) && QFontDatabase::weight(rodina, styl) == vaha;
    });
}

struct Nactena
{
    bool ok = true;
    QStringList rodiny;
};

const Nactena &nactena()
{
    static const Nactena n = [] {
        Nactena v;
        const QStringList rodinySystemu = QFontDatabase::families();
        for (const Tvar &tvar : tvary) {
            const QString rodina = QLatin1String(tvar.rodina);
            if (systemMa(rodinySystemu, rodina, tvar.vaha)) {
                if (!v.rodiny.contains(rodina))
                    v.rodiny << rodina;
                continue;
            }
            const QString cesta = QStringLiteral(":/Korvale/core/prvky/pisma/") + QLatin1String(tvar.soubor);
            // An uncompressed font is handed over where it lies in the program, without a copy on the heap.
            const QResource zdroj(cesta);
            const int id = zdroj.isValid() && zdroj.compressionAlgorithm() == QResource::NoCompression
                               ? QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                                     reinterpret_cast<const char *>(zdroj.data()), zdroj.size()))
                               : QFontDatabase::addApplicationFont(cesta);
            if (id < 0) {
                qWarning("Font %s could not be loaded", tvar.soubor);
                // One bad file clears the flag for the whole set, but the loop goes on so that the
                // remaining faces are still registered.
                v.ok = false;
                continue;
            }
            for (const QString &r : QFontDatabase::applicationFontFamilies(id))
                if (!v.rodiny.contains(r))
                    v.rodiny << r;
        }
        return v;
    }();
    return n;
}
} // namespace

bool nactiPisma() { return nactena().ok; }

QStringList nactenaPisma() { return nactena().rodiny; }

Pisma *Pisma::ja()
{
    static Pisma *instance = new Pisma;
    return instance;
}

Pisma *Pisma::create(QQmlEngine *, QJSEngine *)
{
    nactiPisma();
    QJSEngine::setObjectOwnership(ja(), QJSEngine::CppOwnership);
    return ja();
}

QString Pisma::druk() { return QStringLiteral("League Spartan"); }

QString Pisma::text() { return QStringLiteral("Inter"); }
