#include "pisma.h"

#include <QFontDatabase>
#include <QResource>

namespace {
const char *const souboryPisem[] = {
    "Inter-Regular.otf", "Inter-Medium.otf", "Inter-SemiBold.otf",
    "Inter-Bold.otf",    "Inter-Black.otf",  "LeagueSpartan-Black.otf",
};
}

namespace {
struct Nactena
{
    bool ok = true;
    QStringList rodiny;
};

const Nactena &nactena()
{
    static const Nactena n = [] {
        Nactena v;
        for (const char *soubor : souboryPisem) {
            const QString cesta = QStringLiteral(":/Korvale/core/prvky/pisma/") + QLatin1String(soubor);
            // An uncompressed font is handed over where it lies in the program, without a copy on the heap.
            const QResource zdroj(cesta);
            const int id = zdroj.isValid() && zdroj.compressionAlgorithm() == QResource::NoCompression
                               ? QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                                     reinterpret_cast<const char *>(zdroj.data()), zdroj.size()))
                               : QFontDatabase::addApplicationFont(cesta);
            if (id < 0) {
                qWarning("Font %s could not be loaded", soubor);
                v.ok = false;
                continue;
            }
            for (const QString &rodina : QFontDatabase::applicationFontFamilies(id))
                if (!v.rodiny.contains(rodina))
                    v.rodiny << rodina;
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
