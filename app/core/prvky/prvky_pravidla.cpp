/*
 * Holds no state of its own: the singleton exists so that QML can call these functions, and C++
 * uses them directly. Unusable input, such as an empty name, a total of zero or a missing figure,
 * gets a fixed fallback instead of an error. The ring colour builds on the warning rule, and the
 * statistics strip on the dash rule, so each threshold or placeholder test has one home.
 */
#include "prvky_pravidla.h"
#include "adresy.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

Prvky *Prvky::ja()
{
    static Prvky *instance = new Prvky;
    return instance;
}

Prvky *Prvky::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(ja(), QJSEngine::CppOwnership);
    return ja();
}

QString Prvky::iniciala(const QString &jmeno)
{
    const QString t = jmeno.trimmed();
    if (t.isEmpty())
        return QStringLiteral("?");
    // A letter outside the basic plane is two UTF-16 units; keep it whole.
    const int delka = (t.at(0).isHighSurrogate() && t.size() > 1) ? 2 : 1;
    return t.left(delka).toUpper();
}

int Prvky::stavKroku(int krok, int aktualni)
{
    if (krok < aktualni)
        return Hotovo;
    return krok == aktualni ? Aktualni : Dalsi;
}

double Prvky::podil(double cast, double celek)
{
    // Written as a negated comparison so that a NaN total gives 0 too; a NaN part is tested apart
    // because std::clamp would pass it on.
    if (!(celek > 0) || std::isnan(cast))
        return 0;
    return std::clamp(cast / celek, 0.0, 1.0);
}

bool Prvky::varovani(double zbyva) { return zbyva <= 5; }

QColor Prvky::barvaOdpoctu(double zbyva, const QColor &klid) { return varovani(zbyva) ? cervenaOdpoctu() : klid; }

int Prvky::sirkaPasu(double pozadovana)
{
    if (!(pozadovana > 0))
        return 720;
    return std::clamp(qRound(pozadovana), 320, 1280);
}

int Prvky::sirkaSkinu(double strana, double pomerPixelu)
{
    const double pomer = pomerPixelu > 0 ? pomerPixelu : 2.0;
    // A side of 40 at ratio 1.5 gives 120; a side of 100 at ratio 2 gives 400, cut to 320.
    return std::clamp(qRound(strana * 2 * pomer), 64, 320);
}

int Prvky::sirkaSceny(double sirka, double pomerPixelu)
{
    const double pomer = pomerPixelu > 0 ? pomerPixelu : 1.0;
    return std::clamp(qRound(sirka * pomer), 480, 1920);
}

QString Prvky::obrazekSceny() { return Adresy::site() + QStringLiteral("/assets/img/office/satnik_hero.webp"); }

QUrl Prvky::jenWeb(const QString &adresa)
{
    const QUrl url(adresa.trimmed());
    const QString schema = url.scheme(); // QUrl keeps schemes in lower case
    if (!url.isValid() || url.host().isEmpty() || (schema != QLatin1String("http") && schema != QLatin1String("https")))
        return {};
    return url;
}

QRectF Prvky::ramecekTelefonu(double sirkaOkna, double vyskaOkna)
{
    if (sirkaOkna <= 700)
        return {};
    const double sirka = 480;
    // A window lower than 28 gets height 0, not a negative one. A 1000 x 800 window gives 480 x
    // 772 at (260, 14).
    const double vyska = std::max(0.0, vyskaOkna - 28);
    return {(sirkaOkna - sirka) / 2, (vyskaOkna - vyska) / 2, sirka, vyska};
}

QRectF Prvky::pokryti(const QSizeF &oblast, const QSizeF &obrazek, double zarovnaniY)
{
    if (obrazek.width() <= 0 || obrazek.height() <= 0)
        return {QPointF(0, 0), oblast};
    // The larger ratio fills both directions and lets one overflow: a 200 x 100 picture in a 400 x
    // 300 area is scaled by 3 to 600 x 300, with x = -100.
    const double meritko = std::max(oblast.width() / obrazek.width(), oblast.height() / obrazek.height());
    const QSizeF velikost = obrazek * meritko;
    const double x = (oblast.width() - velikost.width()) / 2;
    // The alignment decides how much of the overflow is cut at the top: for a picture 100 too
    // tall, -1, 0 and 1 give y = 0, -50 and -100.
    const double y = (oblast.height() - velikost.height()) * (1 + zarovnaniY) / 2;
    return {QPointF(x, y), velikost};
}

QString Prvky::cisloNeboPomlcka(const QVariant &hodnota)
{
    if (!hodnota.isValid() || hodnota.isNull())
        return QStringLiteral("—");
    const QString text = hodnota.toString().trimmed();
    return text.isEmpty() ? QStringLiteral("—") : text;
}

namespace {
QVariant prvniZ(const QVariantMap &m, const char *a, const char *b)
{
    const QVariant v = m.value(QLatin1String(a));
    // Only an absent or null first key falls back to the second; an empty string under the first
    // is kept and later shows as a dash.
    return (v.isValid() && !v.isNull()) ? v : m.value(QLatin1String(b));
}

QVariantMap cislo(const char *klic, const QString &hodnota)
{
    return {{QStringLiteral("klic"), QLatin1String(klic)}, {QStringLiteral("hodnota"), hodnota}};
}
} // namespace

QVariantList Prvky::statistiky(const QVariantMap &staty)
{
    QVariantList vysledek{
        cislo("o_st_zapasy", cisloNeboPomlcka(prvniZ(staty, "zapasy", "zapasu"))),
        cislo("o_st_vyher", cisloNeboPomlcka(prvniZ(staty, "vyhry", "vyher"))),
    };
    const QVariant rating = staty.value(QStringLiteral("rating"));
    // Testing the formatted text makes a blank rating count as missing too, while a rating of 0
    // stays a figure.
    if (cisloNeboPomlcka(rating) != QStringLiteral("—")) {
        vysledek.append(cislo("o_st_rating", cisloNeboPomlcka(rating)));
    } else {
        const QVariant winrate = staty.value(QStringLiteral("winrate"));
        bool ok = false;
        const double w = winrate.toDouble(&ok);
        vysledek.append(
            cislo("o_st_uspech", ok ? QString::number(qRound(w)) + QStringLiteral(" %") : QStringLiteral("—")));
    }
    return vysledek;
}
