// Markup and addresses from the hub on real screens: a name, a message, a quote, a reaction, a pin, a translation
// and a poll holding an <img> tag that points at the test server and a <font> tag, and pictures with a file:
// address. The tags show as written, the server never gets the tag's picture request, and only the http picture
// loads.
#include "core/navigace.h"
#include "okno_aplikace.h"
#include "pomocnici.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(KorvalePlugin)

namespace {

QByteArray png()
{
    QImage obrazek(4, 4, QImage::Format_RGB32);
    obrazek.fill(Qt::darkYellow);
    QByteArray data;
    QBuffer b(&data);
    b.open(QIODevice::WriteOnly);
    obrazek.save(&b, "PNG");
    return data;
}

struct Prostredi : CisteProstredi
{
    QString zly; // a hostile name: a picture from the test server and a huge font

    Prostredi()
    {
        zly = QStringLiteral("<img src=\"%1/x.png\"><font size=7>X</font>").arg(server.adresa());
        Relace::ja()->nastavToken("tok");
        Ja::cislo = "KV-1001";
        Ja::oznamZmenu();
    }
    ~Prostredi() { Ja::cislo.clear(); }

    // Answers pictures itself (ok.png and x.png alike, so a request for x.png would succeed); everything else
    // from `data`, with long-polls held.
    void obsluhuj(std::function<QJsonObject(const ZaznamPozadavku &)> data)
    {
        server.nastavObsluhu([data](const ZaznamPozadavku &r) {
            if (r.cesta.endsWith(QLatin1String(".png")))
                return Odezva::data(png(), "image/png");
            if (r.dotaz.queryItemValue("cekat") == "1")
                return Odezva::drz();
            return Odezva::json(data(r));
        });
    }
    bool pozadovano(const QString &cesta) const { return !server.pozadavkyNa(cesta).isEmpty(); }
    // The tag's picture, in whatever case a screen turned the name into.
    bool obrazekZnacky() const
    {
        for (const auto &r : server.pozadavky())
            if (r.cesta.endsWith(QLatin1String("/x.png"), Qt::CaseInsensitive))
                return true;
        return false;
    }
};

// Every text item of the window that holds the hostile text.
QList<QQuickItem *> sTextem(QQuickItem *koren, const QString &text)
{
    QList<QQuickItem *> v;
    // Text, Label (a QML type of the style, derived from Text), TextEdit and TextArea.
    if ((koren->inherits("QQuickText") || koren->inherits("QQuickTextEdit")) &&
        koren->property("text").toString().contains(text, Qt::CaseInsensitive))
        v << koren;
    for (QQuickItem *d : koren->childItems())
        v << sTextem(d, text);
    return v;
}

void overProstyText(QQuickWindow *okno, const QString &zly, int nejmene)
{
    const QList<QQuickItem *> polozky = sTextem(okno->contentItem(), zly);
    EXPECT_GE(polozky.size(), nejmene);
    for (QQuickItem *p : polozky) {
        // Text.PlainText and TextEdit.PlainText are both 0.
        EXPECT_EQ(p->property("textFormat").toInt(), 0)
            << p->metaObject()->className() << " " << p->objectName().toStdString() << " "
            << p->property("text").toString().toStdString();
        if (p->property("length").isValid()) { // an edit counts the characters it shows: all of them
            EXPECT_GE(p->property("length").toInt(), zly.size());
        }
    }
}

QQuickItem *obrazekV(QQuickItem *koren)
{
    if (koren->inherits("QQuickImage") && koren->objectName() != QLatin1String("silueta"))
        return koren;
    for (QQuickItem *d : koren->childItems())
        if (QQuickItem *o = obrazekV(d))
            return o;
    return nullptr;
}

} // namespace

TEST(CiziText, MistnostUkazeZnackyJakoText)
{
    Prostredi p;
    const QString zly = p.zly;
    const QString soubor = QStringLiteral("file://") + p.profil.filePath("z.png");
    QFile(p.profil.filePath("z.png")).open(QIODevice::WriteOnly);
    p.obsluhuj([&](const ZaznamPozadavku &) {
        const QJsonObject autor{{"cislo", "KV-1002"}, {"jmeno", zly}};
        return QJsonObject{
            {"ok", true},
            {"dalsi_od", 6},
            {"zpravy",
             QJsonArray{
                 QJsonObject{{"id", 1},
                             {"autor", autor},
                             {"text", zly},
                             {"jazyk", "cs"},
                             {"pripnuta", true},
                             {"reakce", QJsonObject{{zly, 2}}},
                             {"preklady", QJsonObject{{"en", zly}}}},
                 QJsonObject{{"id", 2}, {"autor", autor}, {"text", "re"}, {"odpoved_na", 1}},
                 QJsonObject{
                     {"id", 3}, {"autor", autor}, {"typ", "obrazek"}, {"media_url", p.server.adresa() + "/ok.png"}},
                 QJsonObject{{"id", 4}, {"autor", autor}, {"typ", "obrazek"}, {"media_url", soubor}},
                 QJsonObject{{"id", 5},
                             {"autor", autor},
                             {"typ", "anketa"},
                             {"anketa", QJsonObject{{"otazka", zly}, {"moznosti", QJsonArray{zly, "b"}}}}},
             }}};
    });
    QQmlEngine engine;
    const auto okno = oknoZQml(engine, 1000, 1400, "MistnostPanel { anchors.fill: parent; mistnost: 5 }");
    ASSERT_TRUE(okno);
    // The http picture of message 3 loads: the screen has asked for its pictures by then.
    ASSERT_TRUE(pockejNa([&] { return p.pozadovano("/ok.png"); }));
    ASSERT_TRUE(pockejNa([&] { return OknoAplikace::najdiV(okno->contentItem(), "citace_2") != nullptr; }));
    QTest::qWait(300);
    EXPECT_FALSE(p.obrazekZnacky());
    // Name, text (and its measure), quote, reaction, pinned strip, translation, poll question and option.
    overProstyText(okno.get(), zly, 9);

    QQuickItem *bublina = OknoAplikace::najdiV(okno->contentItem(), "bublina_4");
    ASSERT_TRUE(bublina);
    QQuickItem *obrazek = obrazekV(bublina);
    ASSERT_TRUE(obrazek);
    EXPECT_TRUE(obrazek->property("source").toUrl().isEmpty())
        << obrazek->property("source").toUrl().toString().toStdString();
    QQuickItem *dobra = obrazekV(OknoAplikace::najdiV(okno->contentItem(), "bublina_3"));
    ASSERT_TRUE(dobra);
    EXPECT_TRUE(pockejNa([&] { return dobra->property("status").toInt() == 1; })); // Image.Ready
    // Decoded at the width it is shown at (220), not at the file's own 4 pixels.
    EXPECT_EQ(dobra->property("sourceSize").toSize().width(), qRound(220 * okno->devicePixelRatio()));
}

TEST(CiziText, LobbyUkazeJmenaJakoText)
{
    Prostredi p;
    const QString zly = p.zly;
    p.obsluhuj([&](const ZaznamPozadavku &) {
        QJsonArray hraci;
        for (int i = 1; i <= 4; ++i)
            hraci.append(QJsonObject{{"cislo", QStringLiteral("KV-100%1").arg(i)},
                                     {"jmeno", zly},
                                     {"tym", i % 2 ? "a" : "b"},
                                     {"skin_img", i == 1 ? p.server.adresa() + "/ok.png" : "file:///etc/hostname"}});
        return QJsonObject{{"ok", true},          {"lobby", 57},
                           {"stav", "hlasovani"}, {"krok", "hlasovani"},
                           {"otisk", "o1"},       {"muj_tym", "a"},
                           {"hraci", hraci},      {"hlasovani", QJsonObject{{"moje", ""}, {"z", 4}}}};
    });
    QQmlEngine engine;
    const auto okno = oknoZQml(engine, 1280, 1200, "LobbyPanel { anchors.fill: parent; lobbyId: 57 }");
    ASSERT_TRUE(okno);
    ASSERT_TRUE(pockejNa([&] { return p.pozadovano("/ok.png"); }));
    QTest::qWait(300);
    EXPECT_FALSE(p.obrazekZnacky());
    overProstyText(okno.get(), zly, 4);
    // The file: skins never reach an image's source.
    std::function<void(QQuickItem *)> projdi = [&](QQuickItem *i) {
        if (i->inherits("QQuickImage")) {
            EXPECT_NE(i->property("source").toUrl().scheme(), QLatin1String("file"));
        }
        for (QQuickItem *d : i->childItems())
            projdi(d);
    };
    projdi(okno->contentItem());
}
