pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// GIF search: the hub's picks at first, a search field (gone when the hub has no GIF service), a grid of the
// results; a tap sends one.
ArchChatu {
    id: panel
    objectName: "panelGify"
    titul: qsTr("chat_gify")
    podil: 0.55
    signal vybrano(string url, string nahled, int sirka, int vyska)
    onOpened: hledani.hledej("")

    HledaniGifu { id: hledani }

    TextField {
        objectName: "hledatGify"
        Layout.fillWidth: true
        visible: !hledani.bezSluzby
        placeholderText: qsTr("chat_gify_hledat")
        inputMethodHints: Qt.ImhNoPredictiveText
        onAccepted: hledani.hledej(text)
    }
    Label {
        visible: hledani.nacitam
        textFormat: Text.PlainText
        text: qsTr("nacitam")
        color: Tema.textTlumeny
    }
    Label {
        objectName: "chybaGifu"
        Layout.fillWidth: true
        visible: !hledani.nacitam && hledani.chyba !== ""
        textFormat: Text.PlainText
        text: hledani.chyba
        wrapMode: Text.Wrap
        color: Tema.textTlumeny
    }
    Label {
        Layout.fillWidth: true
        visible: hledani.prazdne
        textFormat: Text.PlainText
        text: qsTr("chat_gify_nic")
        wrapMode: Text.Wrap
        color: Tema.textTlumeny
    }
    // Without the grid (no GIF service, an error) the texts stay at the top and the panel keeps its height.
    Item {
        visible: !mrizka.visible
        Layout.fillWidth: true
        Layout.fillHeight: true
    }
    GridView {
        id: mrizka
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        visible: !hledani.nacitam && hledani.chyba === ""
        readonly property int sloupcu: Math.max(1, Math.ceil(width / 128))
        cellWidth: width / sloupcu
        cellHeight: (cellWidth - 8) / 1.2 + 8
        model: hledani.gify
        delegate: ItemDelegate {
            id: dlazdice
            required property var modelData
            readonly property string url: modelData.url
            readonly property string nahled: modelData.nahled
            readonly property int sirka: modelData.sirka
            readonly property int vyska: modelData.vyska
            width: mrizka.cellWidth - 8
            height: mrizka.cellHeight - 8
            padding: 0
            onClicked: {
                panel.vybrano(dlazdice.url, dlazdice.nahled, dlazdice.sirka, dlazdice.vyska)
                panel.close()
            }
            background: Rectangle {
                radius: 8
                color: dlazdice.down ? Tema.okraj : dlazdice.hovered ? "#1D1A14" : "#15131A"
            }
            contentItem: Image {
                source: Prvky.jenWeb(dlazdice.nahled)
                sourceSize.width: Math.round(dlazdice.width * Screen.devicePixelRatio)
                sourceSize.height: Math.round(dlazdice.height * Screen.devicePixelRatio)
                fillMode: Image.PreserveAspectCrop
                clip: true
                asynchronous: true
            }
        }
    }
}
