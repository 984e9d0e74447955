// The app's folders are floors (docs/architecture.md): every #include of app/ stays on its own floor or goes
// down, and folders sharing a floor do not include each other. Reads the sources as they are in the checkout.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

const QHash<QString, int> &patra()
{
    static const QHash<QString, int> p{{QStringLiteral("core"), 0},      {QStringLiteral("chat"), 1},
                                       {QStringLiteral("events"), 2},    {QStringLiteral("voice"), 2},
                                       {QStringLiteral("office"), 2},    {QStringLiteral("play"), 3},
                                       {QStringLiteral("community"), 4}, {QStringLiteral("dock"), 5},
                                       {QStringLiteral("shell"), 6}};
    return p;
}

// The top folder under app/ of a path relative to app/ ("play/lobby/x.h" -> "play").
QString slozka(const QString &relativni)
{
    return relativni.section(QLatin1Char('/'), 0, 0);
}

// Where an include of `soubor` (relative to app/) lands, relative to app/; empty when it is not the app's.
QString kam(const QDir &app, const QString &soubor, const QString &include)
{
    const QString vedle = QFileInfo(app.filePath(soubor)).dir().filePath(include);
    if (QFileInfo::exists(vedle))
        return app.relativeFilePath(QFileInfo(vedle).canonicalFilePath());
    if (QFileInfo::exists(app.filePath(include)))
        return QDir::cleanPath(include);
    // A bare name found through the folders' include paths.
    for (auto it = patra().cbegin(); it != patra().cend(); ++it)
        if (QFileInfo::exists(app.filePath(it.key() + QLatin1Char('/') + include)))
            return it.key() + QLatin1Char('/') + include;
    return {};
}

struct Schod
{
    QString soubor, include, odkud, kam;
};

QList<Schod> schody(const QDir &app)
{
    static const QRegularExpression re(QStringLiteral(R"re(^\s*#\s*include\s+"([^"]+)")re"),
                                       QRegularExpression::MultilineOption);
    QList<Schod> vysledek;
    QDirIterator it(app.path(), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString soubor = app.relativeFilePath(it.next());
        QFile f(app.filePath(soubor));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        for (auto m = re.globalMatch(text); m.hasNext();) {
            const QString include = m.next().captured(1);
            const QString cil = kam(app, soubor, include);
            if (!cil.isEmpty())
                vysledek.append({soubor, include, slozka(soubor), slozka(cil)});
        }
    }
    return vysledek;
}

} // namespace

TEST(Patra, KazdaSlozkaMaPatro)
{
    const QDir app(QStringLiteral(KORVALE_APP_SRC));
    for (const QString &s : app.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        EXPECT_TRUE(patra().contains(s)) << "app/" << s.toStdString() << " is on no floor of docs/architecture.md";
}

TEST(Patra, ZadneIncludeNevedeNahoru)
{
    const QDir app(QStringLiteral(KORVALE_APP_SRC));
    const QList<Schod> vse = schody(app);
    // The reader must see the includes at all, and the ones across folders.
    ASSERT_GT(vse.size(), 300);
    ASSERT_TRUE(std::any_of(vse.cbegin(), vse.cend(), [](const Schod &s) { return s.odkud != s.kam; }));
    for (const Schod &s : vse) {
        if (s.odkud == s.kam || !patra().contains(s.odkud) || !patra().contains(s.kam))
            continue;
        const int z = patra().value(s.odkud), na = patra().value(s.kam);
        EXPECT_LT(na, z) << s.soubor.toStdString() << " includes \"" << s.include.toStdString() << "\": "
                         << s.odkud.toStdString() << " (floor " << z << ") -> " << s.kam.toStdString()
                         << " (floor " << na << ")";
    }
}

// The reader itself: an include that climbs, one across a floor and a bare name found in another folder.
TEST(Patra, CteniNajdeSchodyVeVzorku)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QDir app(tmp.path());
    const auto zapis = [&](const QString &cesta, const QByteArray &obsah) {
        app.mkpath(QFileInfo(cesta).path());
        QFile f(app.filePath(cesta));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
    };
    zapis(QStringLiteral("core/a.h"), "#include \"../play/b.h\"\n");
    zapis(QStringLiteral("play/b.h"), "#include \"c.h\"\n#include <QString>\n");
    zapis(QStringLiteral("office/c.h"), "#pragma once\n");
    zapis(QStringLiteral("play/lobby/d.cpp"), "  #include \"chat/e.h\"\n#include \"../b.h\"\n");
    zapis(QStringLiteral("chat/e.h"), "");
    QStringList nalez;
    for (const Schod &s : schody(app))
        nalez << s.odkud + QStringLiteral("->") + s.kam;
    nalez.sort();
    EXPECT_EQ(nalez, (QStringList{QStringLiteral("core->play"), QStringLiteral("play->chat"),
                                  QStringLiteral("play->office"), QStringLiteral("play->play")}));
}
