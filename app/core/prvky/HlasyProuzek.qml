import QtQuick
import QtQuick.Layouts
import Korvale

// A vote count ("1 VOTE", "3 VOTES") and a bar of the votes out of a total.
ColumnLayout {
    id: hlasy
    property int hlasu: 0
    property int celkem: 0
    property color barva: Tema.zlata
    readonly property string popis: hlasu + " " + (hlasu === 1 ? qsTr("h_hlas") : qsTr("h_hlasy"))
    spacing: 4
    Layout.fillWidth: true
    Accessible.role: Accessible.ProgressBar
    Accessible.name: popis

    Text {
        textFormat: Text.PlainText
        text: hlasy.popis
        color: hlasy.barva
        font.family: Pisma.text
        font.pixelSize: 11
        font.weight: Font.Bold
        font.letterSpacing: 1
    }
    Rectangle {
        Layout.fillWidth: true
        implicitWidth: 120
        implicitHeight: 4
        radius: 2
        color: Qt.rgba(1, 1, 1, 0.08)
        Rectangle {
            objectName: "plneni"
            width: parent.width * Prvky.podil(hlasy.hlasu, hlasy.celkem)
            height: parent.height
            radius: 2
            color: hlasy.barva
        }
    }
}
