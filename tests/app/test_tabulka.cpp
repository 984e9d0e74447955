// The translation table stays complete: every key of the key list in all seven languages with one placeholder
// set, nothing outside the list, the quoted rows word for word, and every key the code names is there.
#include "core/slova.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {
QJsonObject nactiJson(const QString &cesta)
{
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

QStringList klice()
{
    QFile f(QStringLiteral(KORVALE_DATA "/klice.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QSet<QString> zastupne(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("\\{[a-z]+\\}"));
    QSet<QString> mnozina;
    for (auto it = re.globalMatch(text); it.hasNext();)
        mnozina.insert(it.next().captured());
    return mnozina;
}

QStringList kody()
{
    QStringList k;
    for (const auto &j : S::jazyky())
        k << j.kod;
    return k;
}
} // namespace

TEST(Tabulka, KazdyKlicVeVsechJazycichSeStejnymiZastupnymi)
{
    const QStringList seznam = klice();
    // The list only grows; a short list means it was cut.
    ASSERT_GE(seznam.size(), 1288);
    ASSERT_EQ(QSet<QString>(seznam.begin(), seznam.end()).size(), seznam.size()) << "a key is listed twice";
    const QJsonObject en = nactiJson(QStringLiteral(":/slova/en.json"));
    for (const QString &kod : kody()) {
        const QJsonObject t = nactiJson(QStringLiteral(":/slova/%1.json").arg(kod));
        ASSERT_FALSE(t.isEmpty()) << kod.toStdString();
        for (const QString &k : seznam) {
            ASSERT_TRUE(t.value(k).isString()) << kod.toStdString() << " lacks " << k.toStdString();
            EXPECT_FALSE(t.value(k).toString().trimmed().isEmpty()) << kod.toStdString() << " " << k.toStdString();
            EXPECT_EQ(zastupne(t.value(k).toString()), zastupne(en.value(k).toString()))
                << kod.toStdString() << " " << k.toStdString();
        }
        EXPECT_EQ(t.size(), seznam.size()) << kod.toStdString() << " has keys outside the list";
    }
}

TEST(Tabulka, CitovaneRadkyDoslova)
{
    const QJsonObject citace = nactiJson(QStringLiteral(KORVALE_DATA "/citovane_texty.json"));
    ASSERT_FALSE(citace.isEmpty());
    for (auto it = citace.begin(); it != citace.end(); ++it) {
        const QJsonObject jazyky = it.value().toObject();
        for (auto j = jazyky.begin(); j != jazyky.end(); ++j) {
            S::nastavJazyk(j.key());
            EXPECT_EQ(S::t(it.key()), j.value().toString()) << j.key().toStdString() << " " << it.key().toStdString();
        }
    }
    S::nastavJazyk(QStringLiteral("en"));
}

TEST(Tabulka, KlicePouziteVKoduExistuji)
{
    // Literal keys handed to the lookup in C++ (S::t("..."), S::t(QStringLiteral("..."))) and QML (qsTr("...")).
    static const QRegularExpression re(
        QStringLiteral(R"((?:S::t|S\.t|qsTr)\(\s*(?:QStringLiteral\(|QLatin1String\()?\s*"([a-z0-9_]+)\")"));
    const QStringList vsechny = klice();
    const QSet<QString> seznam(vsechny.cbegin(), vsechny.cend());
    int nalezeno = 0;
    QDirIterator it(QStringLiteral(KORVALE_APP_SRC),
                    {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.qml")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString obsah = QString::fromUtf8(f.readAll());
        for (auto m = re.globalMatch(obsah); m.hasNext();) {
            const QString klic = m.next().captured(1);
            ++nalezeno;
            // A literal ending in "_" is the prefix of a key family ("chat_typ_" + kind): some key must have it.
            const bool znamy = klic.endsWith(QLatin1Char('_'))
                ? std::any_of(vsechny.cbegin(), vsechny.cend(), [&](const QString &k) { return k.startsWith(klic); })
                : seznam.contains(klic);
            EXPECT_TRUE(znamy) << f.fileName().toStdString() << " uses " << klic.toStdString();
        }
    }
    EXPECT_GT(nalezeno, 10); // the scan itself works
}
