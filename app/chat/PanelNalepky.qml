pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The ready stickers as a grid; a tap sends one. While the packs load: "Loading…"; with none ready: a note.
ArchChatu {
    id: panel
    objectName: "panelNalepky"
    titul: qsTr("chat_nalepky")
    podil: 0.45
    signal vybrano(string id)
    onOpened: Nalepky.zajisti()

    Label {
        visible: !Nalepky.nacteno
        textFormat: Text.PlainText
        text: qsTr("nacitam")
        color: Tema.textTlumeny
    }
    Label {
        Layout.fillWidth: true
        visible: Nalepky.nacteno && Nalepky.hotove.length === 0
        textFormat: Text.PlainText
        text: qsTr("chat_nalepky_delaji")
        wrapMode: Text.Wrap
        color: Tema.textTlumeny
    }
    GridView {
        id: mrizka
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        visible: Nalepky.nacteno && Nalepky.hotove.length > 0
        readonly property int sloupcu: Math.max(1, Math.ceil(width / 104))
        cellWidth: width / sloupcu
        cellHeight: cellWidth
        model: Nalepky.hotove
        delegate: ItemDelegate {
            id: dlazdice
            required property var modelData
            property bool obrazekSelhal: false
            objectName: "nalepka_" + modelData.id
            width: mrizka.cellWidth - 8
            height: width
            padding: 4
            Accessible.name: modelData.nazev
            onClicked: {
                panel.vybrano(dlazdice.modelData.id)
                panel.close()
            }
            background: Rectangle {
                radius: 8
                color: dlazdice.down ? Tema.okraj : dlazdice.hovered ? "#1D1A14" : "#15131A"
            }
            contentItem: Item {
                Image {
                    anchors.fill: parent
                    onStatusChanged: dlazdice.obrazekSelhal = status === Image.Error
                    source: Prvky.jenWeb(dlazdice.modelData.nahled)
                    sourceSize.width: Math.round(96 * Screen.devicePixelRatio)
                    sourceSize.height: Math.round(96 * Screen.devicePixelRatio)
                    fillMode: Image.PreserveAspectFit
                    asynchronous: true
                }
                Label {
                    anchors.centerIn: parent
                    visible: dlazdice.obrazekSelhal
                    textFormat: Text.PlainText
                    text: "🖼"
                    font.pixelSize: 24
                }
            }
        }
    }
}
