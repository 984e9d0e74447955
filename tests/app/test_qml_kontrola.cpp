// The rules every QML file of the app keeps, checked on the sources: text elements state their text format
// (rich text only where the markup is built from escaped parts), pictures have a decode size and load remote
// addresses only through Prvky.jenWeb, links open only through Prohlizec. First on small samples, then on the app.
#include "qml_pravidla.h"

#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

using namespace QmlPravidla;

TEST(QmlKontrola, PravidlaNaUkazkach)
{
    const struct
    {
        const char *qml;
        int chyb;
    } pripady[] = {
        {"Label { text: jmeno }", 1},
        {"Label { textFormat: Text.PlainText; text: jmeno }", 0},
        {"QQC2.Label {\n    text: jmeno\n}", 1},
        {"TextEdit { text: t }\nTextArea { text: t }", 2},
        {"TextArea { textFormat: TextEdit.PlainText }", 0},
        {"Text { textFormat: Text.RichText; text: t }", 1},
        {"Text { textFormat: Text.AutoText }", 1},
        // Only the element's own bindings count: a nested element's format is not the outer one's.
        {"Text {\n  text: a\n  Label { textFormat: Text.PlainText }\n}", 1},
        {"Button { contentItem: Label { text: parent.text } }", 1},
        {"Rectangle { component Cip: Label { id: c } }", 1},
        // Strings, comments and script blocks are not elements.
        {"Item { property string s: \"Label { x }\"; Text { textFormat: Text.PlainText } }", 0},
        {"Item {\n  // Label { text: x }\n  /* Text {\n */ }", 0},
        {"Item { function f() { if (a) { return { b: 1 } } } Behavior on x { NumberAnimation {} } }", 0},
        {"Item { onClicked: { Text.foo() } }", 0},
        {"DrukText { text: jmeno }", 0}, // an element of the app's own: its root states the format
        // Pictures.
        {"Image { source: adresa }", 2},
        {"Image { source: Prvky.jenWeb(adresa); sourceSize.width: 100 }", 0},
        {"Image {\n  source: visible ? Prvky.jenWeb(a) : \"\"\n  sourceSize { width: 10; height: 10 }\n}", 0},
        {"Image { source: \"qrc:/Korvale/a.svg\"; sourceSize: Qt.size(20, 20) }", 0},
        {"Image { source: \"qrc:/a_\" + ikona + \".svg\"; sourceSize.height: 4 }", 0},
        {"Image { source: Qt.resolvedUrl(\"obrazky/a.svg\"); sourceSize.height: 4 }", 0},
        {"Image { source: \"http://example.com/a.png\"; sourceSize.width: 9 }", 1},
        {"AnimatedImage { source: Prvky.jenWeb(gif) }", 1},
        {"BorderImage { source: okraj; sourceSize.width: 9 }", 1},
        {"ToolButton { icon.source: \"qrc:/a.svg\" }", 0},
        // Links.
        {"MouseArea { onClicked: Qt.openUrlExternally(odkaz) }", 1},
        {"MouseArea { onClicked: Qt.openUrlExternally(Prvky.jenWeb(odkaz)) }", 1},
        {"MouseArea { onClicked: Qt.openUrlExternally (odkaz) }", 1},
        {"MouseArea { onClicked: Prohlizec.otevriOdClena(odkaz) }", 0},
    };
    for (const auto &p : pripady) {
        const QStringList c = chyby(QStringLiteral("core/Ukazka.qml"), QString::fromUtf8(p.qml));
        EXPECT_EQ(c.size(), p.chyb) << p.qml << "\n" << c.join(QLatin1Char('\n')).toStdString();
    }
    // The lines and types the messages name.
    EXPECT_EQ(chyby(QStringLiteral("core/Ukazka.qml"), QStringLiteral("Item {\n\n    Label { }\n}")),
              QStringList{QStringLiteral("core/Ukazka.qml:3 Label does not state its textFormat")});
    // Rich text is allowed only in the listed files, and pictures passing an icon property only where listed.
    EXPECT_TRUE(chyby(QStringLiteral("voice/TitulkyBlok.qml"), QStringLiteral("Text { textFormat: Text.StyledText }"))
                    .isEmpty());
    EXPECT_TRUE(chyby(QStringLiteral("core/prvky/TlacitkoPas.qml"),
                      QStringLiteral("Image { source: tlacitko.ikona; sourceSize: Qt.size(32, 32) }"))
                    .isEmpty());
    EXPECT_EQ(chyby(QStringLiteral("core/prvky/TlacitkoPas.qml"),
                    QStringLiteral("Image { source: tlacitko.obrazek; sourceSize: Qt.size(32, 32) }"))
                  .size(),
              1);
}

TEST(QmlKontrola, VsechnySouboryAplikace)
{
    const QString koren = QStringLiteral(KORVALE_APP_SRC "/");
    int souboru = 0;
    int textu = 0;
    int obrazku = 0;
    QStringList vsechnyChyby;
    QDirIterator it(koren, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        const QString zdroj = QString::fromUtf8(f.readAll());
        ++souboru;
        for (const Objekt &o : objekty(zdroj)) {
            textu += o.typ == QLatin1String("Text") || o.typ == QLatin1String("Label");
            obrazku += o.typ == QLatin1String("Image");
        }
        vsechnyChyby << chyby(f.fileName().mid(koren.size()), zdroj);
    }
    EXPECT_TRUE(vsechnyChyby.isEmpty()) << vsechnyChyby.join(QLatin1Char('\n')).toStdString();
    // The scan itself works: it sees the app's files and their elements.
    EXPECT_GT(souboru, 80);
    EXPECT_GT(textu, 200);
    EXPECT_GT(obrazku, 15);
}
