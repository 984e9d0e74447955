import QtQuick
import QtQuick.Controls
import Korvale

// One emoji of the picker: its picture when there is one, else its glyph.
ItemDelegate {
    id: dlazdice
    property string nazev
    property string znak
    property string obrazek
    property bool obrazekSelhal: false
    signal vybrana()
    width: 40
    height: 40
    padding: 0
    Accessible.name: nazev
    onClicked: dlazdice.vybrana()
    Keys.onReturnPressed: clicked()
    background: Rectangle {
        radius: 8
        color: dlazdice.down ? Tema.okraj : dlazdice.hovered ? "#1D1A14" : "#15131A"
        border.color: dlazdice.visualFocus ? Tema.zlata : "transparent"
    }
    contentItem: Item {
        Label {
            anchors.centerIn: parent
            visible: dlazdice.obrazek === "" || dlazdice.obrazekSelhal
            textFormat: Text.PlainText
            text: dlazdice.znak
            color: Tema.zlataSvetla
            font.pixelSize: dlazdice.znak.length > 2 ? 13 : 22
        }
        Image {
            anchors.centerIn: parent
            width: 28
            height: 28
            visible: dlazdice.obrazek !== "" && status !== Image.Error
            onStatusChanged: dlazdice.obrazekSelhal = status === Image.Error
            source: Prvky.jenWeb(dlazdice.obrazek)
            sourceSize.width: Math.round(28 * Screen.devicePixelRatio)
            sourceSize.height: Math.round(28 * Screen.devicePixelRatio)
            fillMode: Image.PreserveAspectFit
            asynchronous: true
        }
    }
}
