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
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <functional>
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

// The message list of a room panel once it holds `pocet` rows; null when it never does.
QQuickItem *seznamSRadky(QQuickWindow *okno, int pocet)
{
    QQuickItem *seznam = nullptr;
    const bool je = pockejNa([&] {
        seznam = OknoAplikace::najdiV(okno->contentItem(), "zpravy");
        return seznam && seznam->property("count").toInt() == pocet;
    });
    return je ? seznam : nullptr;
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

TEST(CiziText, CiziZpravyZustavajiVlevoIPoPosunu)
{
    // Rows are reused as the list scrolls: every other member's message stays on the left and within the panel,
    // every own message on the right, whatever the row showed before.
    Prostredi p;
    QJsonArray zpravy;
    for (int id = 1; id <= 120; ++id) {
        const bool moje = id % 3 == 0;
        const QString text = id % 2 ? QStringLiteral("kratka %1").arg(id) : QString(180, QLatin1Char('w')) + QString::number(id);
        zpravy.append(QJsonObject{{"id", id},
                                  {"autor", QJsonObject{{"cislo", moje ? "KV-1001" : "KV-1002"}, {"jmeno", moje ? "Ja" : "Bara"}}},
                                  {"text", text}});
    }
    p.obsluhuj([&](const ZaznamPozadavku &) { return QJsonObject{{"ok", true}, {"dalsi_od", 120}, {"zpravy", zpravy}}; });
    QQmlEngine engine;
    const auto okno = oknoZQml(engine, 600, 500, "MistnostPanel { anchors.fill: parent; mistnost: 5 }");
    ASSERT_TRUE(okno);
    QQuickItem *seznam = seznamSRadky(okno.get(), 120);
    ASSERT_TRUE(seznam) << "the room's messages did not all arrive";
    int overeno = 0;
    // From the newest to the oldest and back, five rows at a time: rows are reused both ways.
    QList<int> poradi;
    for (int i = 119; i >= 0; i -= 5)
        poradi << i;
    for (int i = 0; i < 120; i += 5)
        poradi << i;
    for (const int radek : std::as_const(poradi)) {
        QMetaObject::invokeMethod(seznam, "positionViewAtIndex", Q_ARG(int, radek), Q_ARG(int, 1)); // Center
        QTest::qWait(20);
        QList<QQuickItem *> bubliny;
        std::function<void(QQuickItem *)> sber = [&](QQuickItem *i) {
            for (QQuickItem *d : i->childItems()) {
                if (d->objectName().startsWith(QLatin1String("bublina_")) && d->isVisible() && d->parentItem() &&
                    d->parentItem()->isVisible())
                    bubliny << d;
                sber(d);
            }
        };
        sber(seznam);
        for (QQuickItem *b : std::as_const(bubliny)) {
            const int id = b->objectName().mid(8).toInt();
            SCOPED_TRACE(id);
            const qreal sirkaRadku = b->parentItem()->width();
            if (id % 3 == 0) {
                EXPECT_NEAR(b->x() + b->width(), sirkaRadku, 0.5) << "own message not on the right";
            } else {
                EXPECT_NEAR(b->x(), 0, 0.5) << "another member's message not on the left";
                EXPECT_LE(b->x() + b->width(), sirkaRadku + 0.5) << "runs past the panel's edge";
            }
            ++overeno;
        }
    }
    EXPECT_GT(overeno, 120) << "the walk showed too few rows";
}

TEST(CiziText, MistnostOteviraNaNejnovejsiACteniNepretrhne)
{
    // A room opens on its newest message (rows of different heights settle after the first move to the end);
    // a member who scrolled up to read older messages is not pulled down when a new one comes.
    Prostredi p;
    QJsonArray zpravy;
    for (int id = 1; id <= 60; ++id)
        zpravy.append(QJsonObject{{"id", id},
                                  {"autor", QJsonObject{{"cislo", "KV-1002"}, {"jmeno", "Bara"}}},
                                  {"text", id % 4 ? QStringLiteral("radek %1").arg(id)
                                                  : QString(400, QLatin1Char('w')).replace(QLatin1String("ww"), "w ") +
                                                        QString::number(id)}});
    int dlouhych = 0;
    p.server.nastavObsluhu([&](const ZaznamPozadavku &r) {
        if (r.dotaz.queryItemValue("cekat") == "1") {
            if (++dlouhych > 1)
                return Odezva::drz();
            Odezva o = Odezva::json({{"ok", true},
                                     {"dalsi_od", 61},
                                     {"zpravy", QJsonArray{QJsonObject{{"id", 61},
                                                                       {"autor", QJsonObject{{"cislo", "KV-1002"}, {"jmeno", "Bara"}}},
                                                                       {"text", "nova"}}}}});
            o.zpozdeniMs = 2500;
            return o;
        }
        if (r.cesta.contains("/zpravy"))
            return Odezva::json({{"ok", true}, {"dalsi_od", 60}, {"zpravy", zpravy}});
        return Odezva::json({{"ok", true}});
    });
    QQmlEngine engine;
    const auto okno = oknoZQml(engine, 600, 500, "MistnostPanel { anchors.fill: parent; mistnost: 5 }");
    ASSERT_TRUE(okno);
    QQuickItem *seznam = seznamSRadky(okno.get(), 60);
    ASSERT_TRUE(seznam) << "the room's messages did not all arrive";
    // The newest message is in view, whole.
    ASSERT_TRUE(pockejNa([&] {
        QQuickItem *b = OknoAplikace::najdiV(seznam, "bublina_60");
        if (!b || !b->isVisible())
            return false;
        const QRectF r = b->mapRectToItem(seznam, QRectF(0, 0, b->width(), b->height()));
        return r.top() >= 0 && r.bottom() <= seznam->height() + 1;
    })) << "the room did not open on its newest message";

    // The member drags the list down to read older messages.
    const QPoint stred(300, 200);
    QTest::mousePress(okno.get(), Qt::LeftButton, {}, stred);
    for (int i = 1; i <= 10; ++i)
        QTest::mouseMove(okno.get(), stred + QPoint(0, 30 * i), 10);
    QTest::mouseRelease(okno.get(), Qt::LeftButton, {}, stred + QPoint(0, 300));
    ASSERT_TRUE(pockejNa([&] { return !seznam->property("moving").toBool(); }));
    ASSERT_FALSE(seznam->property("atYEnd").toBool());
    const qreal ctu = seznam->property("contentY").toReal();
    // The new message comes by the long-poll: the list stays where the member reads.
    ASSERT_TRUE(pockejNa([&] { return seznam->property("count").toInt() == 61; }, 10000));
    QTest::qWait(200);
    EXPECT_NEAR(seznam->property("contentY").toReal(), ctu, 1) << "a new message pulled the reader down";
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
