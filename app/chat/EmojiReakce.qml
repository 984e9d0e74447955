import QtQuick
import QtQuick.Controls
import Korvale

// A reaction: an ordinary emoji as text; a club reaction (":nyra:") as its picture, or its glyph in a small box
// when it has none or the picture fails.
Item {
    id: reakce
    property string hodnota: ""
    property real velikost: 11
    readonly property bool klubova: hodnota.startsWith(":")
    readonly property string adresa: klubova && Nalepky.nacteno ? Nalepky.obrazekReakce(hodnota) : ""
    readonly property bool sObrazkem: adresa !== "" && obrazek.status !== Image.Error
    implicitWidth: sObrazkem ? velikost + 4 : glyf.implicitWidth + (klubova ? 4 : 0)
    implicitHeight: sObrazkem ? velikost + 4 : glyf.implicitHeight

    Image {
        id: obrazek
        anchors.fill: parent
        visible: reakce.sObrazkem
        source: reakce.adresa !== "" ? Prvky.jenWeb(reakce.adresa) : ""
        sourceSize.width: Math.round((reakce.velikost + 4) * Screen.devicePixelRatio)
        sourceSize.height: Math.round((reakce.velikost + 4) * Screen.devicePixelRatio)
        fillMode: Image.PreserveAspectFit
        asynchronous: true
    }
    Rectangle {
        anchors.fill: parent
        visible: reakce.klubova && !reakce.sObrazkem
        radius: 3
        color: Qt.rgba(0.77, 0.63, 0.35, 0.2)
    }
    Label {
        id: glyf
        anchors.centerIn: parent
        visible: !reakce.sObrazkem
        textFormat: Text.PlainText
        text: reakce.klubova ? Katalog.glyf(reakce.hodnota) : reakce.hodnota
        color: Tema.zlataSvetla
        font.pixelSize: reakce.klubova ? reakce.velikost - 2 : reakce.velikost
    }
}
