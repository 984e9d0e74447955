/*
 * Looks up interface texts by key in the current language, then in English, and returns the key
 * itself when both miss. The language, the rank names and their aliases sit in file-level
 * variables shared by the static methods; the single instance from ja() emits the signals that
 * make QML read them again. The plural helpers choose a key suffix before the lookup. zServeru
 * translates names from the hub, trying the rank names before the Czech room names.
 */
#include "slova.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>

namespace {
QString g_jazyk = QStringLiteral("en");
bool g_zvolen = false;
S::Ranky g_ranky;
QHash<QString, QString> g_alias;

// Language tables are read from the resources the first time a language is asked for. Reading a file may
// ask the translator for a Qt message; while a table loads, lookups see an empty table instead of recursing.
bool g_nacitam = false;

const QHash<QString, QString> &tabulka(const QString &kod)
{
    // Tables stay here once loaded. A language whose file can't be opened is kept as an empty
    // table, so its file isn't tried again.
    static QHash<QString, QHash<QString, QString>> nactene;
    static const QHash<QString, QString> prazdna;
    auto it = nactene.constFind(kod);
    if (it != nactene.constEnd())
        return *it;
    if (g_nacitam)
        return prazdna;
    g_nacitam = true;
    QHash<QString, QString> t;
    QFile f(QStringLiteral(":/slova/%1.json").arg(kod));
    if (f.open(QIODevice::ReadOnly)) {
        const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
        t.reserve(o.size());
        for (auto i = o.begin(); i != o.end(); ++i)
            if (i.value().isString())
                t.insert(i.key(), i.value().toString());
    }
    g_nacitam = false;
    return *nactene.insert(kod, std::move(t));
}

// Matching is exact and case-sensitive, which is why one name stands here in two spellings.
const QHash<QString, QString> kCeskeNazvy = {
    {QStringLiteral("NEZAŘAZEN"), QStringLiteral("hub_nezarazen")},
    {QStringLiteral("Nezařazen"), QStringLiteral("hub_nezarazen")},
    {QStringLiteral("Obecné"), QStringLiteral("hub_obecne")},
    {QStringLiteral("Náměstí"), QStringLiteral("hub_namesti")},
    {QStringLiteral("Hledám tým"), QStringLiteral("hub_hledam_tym")},
    {QStringLiteral("5v5 — z lobby"), QStringLiteral("hub_5v5_lobby")},
    {QStringLiteral("1v1 — složeno z fronty"), QStringLiteral("hub_1v1_fronta")},
    // the rooms of a lobby, "Zápas · #12" and so on (the number stays)
    {QStringLiteral("Zápas"), QStringLiteral("h_zapas")},
    {QStringLiteral("Tým A"), QStringLiteral("hub_tym_a")},
    {QStringLiteral("Tým B"), QStringLiteral("hub_tym_b")},
};
} // namespace

const QList<S::Jazyk> &S::jazyky()
{
    // English has to stay last: jazykNazev falls back to the last entry when the current code
    // isn't listed.
    static const QList<Jazyk> seznam = {
        {QStringLiteral("cs"), QStringLiteral("Čeština"), QStringLiteral("🇨🇿")},
        {QStringLiteral("pl"), QStringLiteral("Polski"), QStringLiteral("🇵🇱")},
        {QStringLiteral("de"), QStringLiteral("Deutsch"), QStringLiteral("🇩🇪")},
        {QStringLiteral("es"), QStringLiteral("Español"), QStringLiteral("🇪🇸")},
        {QStringLiteral("fr"), QStringLiteral("Français"), QStringLiteral("🇫🇷")},
        {QStringLiteral("uk"), QStringLiteral("Українська"), QStringLiteral("🇺🇦")},
        {QStringLiteral("en"), QStringLiteral("English"), QStringLiteral("🇬🇧")},
    };
    return seznam;
}

S *S::ja()
{
    static S *instance = new S;
    return instance;
}

S *S::create(QQmlEngine *, QJSEngine *)
{
    // The engine must not delete the object, because the static setters keep emitting signals
    // through the same pointer from ja().
    QJSEngine::setObjectOwnership(ja(), QJSEngine::CppOwnership);
    return ja();
}

QString S::jazyk() { return g_jazyk; }

void S::nastavJazyk(const QString &kod)
{
    if (g_jazyk == kod)
        return;
    g_jazyk = kod;
    emit ja()->jazykChanged();
}

bool S::jazykZvolen() { return g_zvolen; }

void S::nastavJazykZvolen(bool zvolen)
{
    if (g_zvolen == zvolen)
        return;
    g_zvolen = zvolen;
    emit ja()->jazykChanged();
}

QString S::t(const QString &klic)
{
    const auto &mistni = tabulka(g_jazyk);
    auto it = mistni.constFind(klic);
    if (it != mistni.constEnd())
        return *it;
    const auto &anglicky = tabulka(QStringLiteral("en"));
    it = anglicky.constFind(klic);
    return it != anglicky.constEnd() ? *it : klic;
}

bool S::ma(const QString &klic, const QString &jazyk) { return tabulka(jazyk).contains(klic); }

QString S::cas(const QString &klic, qint64 n)
{
    QString k = klic;
    // The singular key is used only if the English table has it; otherwise t() could end up
    // showing the bare key.
    if (n == 1 && ma(klic + QLatin1String("_1"), QStringLiteral("en")))
        k += QLatin1String("_1");
    return t(k).replace(QLatin1String("{n}"), QString::number(n));
}

int S::tvar(const QString &jazyk, qint64 n)
{
    const qint64 a = n < 0 ? -n : n;
    const qint64 d = a % 10, s = a % 100;
    // True for last digits 2 to 4 except 12 to 14: 22 passes, while 112 has s = 12 and doesn't.
    // Polish and Ukrainian use it; Czech takes only 2, 3 and 4 themselves, so 22 is form 0 there.
    const bool dvaAzCtyri = d >= 2 && d <= 4 && !(s >= 12 && s <= 14);
    if (jazyk == QLatin1String("fr"))
        return a <= 1 ? 1 : 0;
    if (jazyk == QLatin1String("cs"))
        return a == 1 ? 1 : a >= 2 && a <= 4 ? 2 : 0;
    if (jazyk == QLatin1String("pl"))
        return a == 1 ? 1 : dvaAzCtyri ? 2 : 0;
    if (jazyk == QLatin1String("uk"))
        return d == 1 && s != 11 ? 1 : dvaAzCtyri ? 2 : 0;
    return a == 1 ? 1 : 0;
}

QString S::pocet(const QString &klic, qint64 n)
{
    QString k = klic;
    const int f = tvar(g_jazyk, n);
    const QString pripona = f == 1 ? QStringLiteral("_1") : f == 2 ? QStringLiteral("_2") : QString();
    // The English table decides whether a form exists, even "_2", which English never picks. Czech
    // with n = 3 asks for "_2"; if English lacks that key, the plain key is used.
    if (!pripona.isEmpty() && ma(klic + pripona, QStringLiteral("en")))
        k += pripona;
    return t(k).replace(QLatin1String("{n}"), QString::number(n));
}

QString S::zServeru(const QString &nazev)
{
    const QString orez = nazev.trimmed();
    if (orez.isEmpty())
        return nazev;
    const QString rank = g_alias.value(orez, orez);
    const auto entry = g_ranky.constFind(rank);
    if (entry != g_ranky.constEnd()) {
        QString text = entry->value(g_jazyk);
        // Null means the entry lacks this language, so English steps in. A text of only spaces
        // isn't null: it skips English and falls through to the room names.
        if (text.isNull())
            text = entry->value(QStringLiteral("en"));
        if (!text.trimmed().isEmpty())
            return text;
    }
    if (g_jazyk != QLatin1String("cs")) {
        const auto klic = kCeskeNazvy.constFind(orez);
        if (klic != kCeskeNazvy.constEnd())
            return t(*klic);
        // A known name with the number of what it belongs to: "Tým B · #7".
        const qsizetype cislo = orez.lastIndexOf(QStringLiteral(" · #"));
        // For "Tým B · #7" the separator is at 5: left(5) is the name to translate and mid(5) puts
        // " · #7" back unchanged.
        if (cislo > 0) {
            const auto zaklad = kCeskeNazvy.constFind(orez.left(cislo));
            if (zaklad != kCeskeNazvy.constEnd())
                return t(*zaklad) + orez.mid(cislo);
        }
    }
    return nazev;
}

QString S::jmenoJazyka(const QString &kod)
{
    const QString klic = QLatin1String("jaz_v_") + kod;
    // t() can't report a miss, so both tables it would search are asked first; a nameless code is
    // shown in capitals.
    if (ma(klic, g_jazyk) || ma(klic, QStringLiteral("en")))
        return t(klic);
    return kod.toUpper();
}

QString S::odhadZ(const QString &nazevLocale)
{
    // Only the language subtag counts; deprecated subtags become their preferred values first.
    static const QHash<QString, QString> zastarale = {
        {QStringLiteral("in"), QStringLiteral("id")}, {QStringLiteral("iw"), QStringLiteral("he")},
        {QStringLiteral("ji"), QStringLiteral("yi")}, {QStringLiteral("jw"), QStringLiteral("jv")},
        {QStringLiteral("mo"), QStringLiteral("ro")},
    };
    // "cs_CZ.UTF-8" is cut to "cs"; "iw_IL" becomes "he", which isn't listed, and so ends as
    // English.
    QString kod = nazevLocale.section(QRegularExpression(QStringLiteral("[-_.@]")), 0, 0).toLower();
    kod = zastarale.value(kod, kod);
    for (const Jazyk &j : jazyky())
        if (j.kod == kod)
            return kod;
    return QStringLiteral("en");
}

QString S::odhad() { return odhadZ(QLocale::system().name()); }

QString S::jazykNazev()
{
    for (const Jazyk &j : jazyky())
        if (j.kod == g_jazyk)
            return j.nazev;
    return jazyky().constLast().nazev;
}

QStringList S::novinkyVerze()
{
    QStringList radky;
    // The bound has to match the number of verze_novinka_ keys, because a missing one would appear
    // as its bare key.
    for (int i = 1; i <= 7; ++i)
        radky << t(QStringLiteral("verze_novinka_%1").arg(i));
    return radky;
}

QVariantList S::seznamJazyku()
{
    QVariantList seznam;
    for (const Jazyk &j : jazyky())
        seznam << QVariantMap{
            {QStringLiteral("kod"), j.kod}, {QStringLiteral("nazev"), j.nazev}, {QStringLiteral("vlajka"), j.vlajka}};
    return seznam;
}

const S::Ranky &S::zeServeruRanky() { return g_ranky; }
const QHash<QString, QString> &S::zeServeruAlias() { return g_alias; }

void S::prevezmiRanky(const Ranky &ranky, const QHash<QString, QString> &alias)
{
    // An empty map leaves the earlier one in place, so a call without ranks doesn't wipe them; the
    // signal goes out either way.
    if (!ranky.isEmpty())
        g_ranky = ranky;
    if (!alias.isEmpty())
        g_alias = alias;
    emit ja()->rankyChanged();
}

void S::zapomenRanky()
{
    g_ranky.clear();
    g_alias.clear();
}
