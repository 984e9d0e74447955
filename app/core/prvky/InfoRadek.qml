import QtQuick
import QtQuick.Layouts
import Korvale

// A numbered info row: the number in a small box, a title and a text.
RowLayout {
    id: info
    property int cislo: 1
    property string titul
    property string text
    spacing: 12
    Layout.fillWidth: true
    Accessible.role: Accessible.StaticText
    Accessible.name: cislo + ". " + titul + (text !== "" ? ". " + text : "")

    Rectangle {
        Layout.alignment: Qt.AlignTop
        implicitWidth: 26
        implicitHeight: 26
        radius: 7
        color: Qt.rgba(197 / 255, 160 / 255, 89 / 255, 0.12)
        border.width: 1
        border.color: Qt.rgba(197 / 255, 160 / 255, 89 / 255, 0.45)
        DrukText {
            anchors.centerIn: parent
            text: info.cislo
            velikost: 12
            color: Tema.zlata
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2
        Text {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: info.titul
            color: Tema.text
            font.family: Pisma.text
            font.pixelSize: 14
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
        }
        Text {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: info.text
            visible: text !== ""
            color: Tema.textTlumeny
            font.family: Pisma.text
            font.pixelSize: 13
            wrapMode: Text.Wrap
        }
    }
}
