pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// Members to mention, above the input while an "@" is open: a chip per member with a presence dot.
ColumnLayout {
    id: naseptavac
    property ClenoveModel kandidati
    signal vybrano(int radek)
    spacing: 4

    Label {
        textFormat: Text.PlainText
        text: qsTr("chat_zminka_kdo")
        color: Tema.textTlumeny
        font.pixelSize: 11
    }
    Flow {
        Layout.fillWidth: true
        spacing: 6
        Repeater {
            model: naseptavac.kandidati
            delegate: ItemDelegate {
                id: cip
                required property int index
                required property string zobrazene
                required property string barva
                objectName: "kandidat_" + index
                height: 28
                padding: 8
                Accessible.name: "@" + zobrazene
                onClicked: naseptavac.vybrano(cip.index)
                background: Rectangle {
                    radius: height / 2
                    color: cip.hovered ? Qt.rgba(0.77, 0.63, 0.35, 0.2) : "#15131A"
                    border.color: Qt.rgba(0.77, 0.63, 0.35, 0.45)
                }
                contentItem: Row {
                    spacing: 6
                    Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 6; height: 6; radius: 3; color: cip.barva }
                    Label {
                        textFormat: Text.PlainText
                        text: "@" + cip.zobrazene
                        color: Tema.zlataSvetla
                        font.weight: Font.Bold
                    }
                }
            }
        }
    }
}
