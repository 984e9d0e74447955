pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// A poll in a message: the question, one bar per option filled by its share, the member's own vote marked,
// and the number of votes. A tap on an option votes for it.
ColumnLayout {
    id: blok
    property var anketa: null
    signal hlasuj(int moznost)
    spacing: 4

    Label {
        textFormat: Text.PlainText
        text: "🗳 " + qsTr("chat_anketa")
        color: Tema.zlata
        font.pixelSize: 11
        font.weight: Font.Bold
    }
    Label {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        text: blok.anketa ? blok.anketa.otazka : ""
        wrapMode: Text.Wrap
        color: Tema.zlataSvetla
        font.weight: Font.Bold
    }
    RadkyVRozvrzeni {
        spacing: 4
        model: blok.anketa ? blok.anketa.moznosti : []
        delegate: ItemDelegate {
            id: moznost
            required property var modelData
            required property int index
            objectName: "moznost_" + index
            Layout.fillWidth: true
            implicitHeight: 34
            padding: 0
            Accessible.name: modelData.text + " " + modelData.podil + " %"
            onClicked: blok.hlasuj(index)
            background: Rectangle {
                radius: 8
                color: "#15131A"
                border.color: moznost.modelData.moje ? Tema.zlata : Tema.okraj
                Rectangle {
                    width: parent.width * moznost.modelData.podil / 100
                    height: parent.height
                    radius: 8
                    color: moznost.modelData.moje ? Qt.rgba(0.77, 0.63, 0.35, 0.45) : Qt.rgba(0.77, 0.63, 0.35, 0.18)
                }
            }
            contentItem: RowLayout {
                spacing: 6
                Label {
                    Layout.fillWidth: true
                    Layout.leftMargin: 8
                    textFormat: Text.PlainText
                    text: moznost.modelData.text
                    elide: Text.ElideRight
                    color: moznost.modelData.moje ? Tema.zlataSvetla : Tema.text
                    font.weight: moznost.modelData.moje ? Font.Bold : Font.Normal
                }
                Label {
                    visible: moznost.modelData.moje
                    textFormat: Text.PlainText
                    text: qsTr("chat_tvuj_hlas")
                    color: Tema.zlata
                    font.pixelSize: 10
                }
                Label {
                    objectName: "podil"
                    Layout.rightMargin: 8
                    textFormat: Text.PlainText
                    text: moznost.modelData.podil + " %"
                    color: Tema.text
                    font.weight: Font.Bold
                }
            }
        }
    }
    Label {
        textFormat: Text.PlainText
        text: qsTr("chat_hlasy_popisek") + " · " + (blok.anketa ? blok.anketa.celkem : 0)
        color: Tema.textTlumeny
        font.pixelSize: 11
    }
}
