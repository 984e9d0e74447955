import QtQuick
import Korvale

// A "live" label: a small glowing dot in the colour, then the text.
Row {
    id: zivy
    property string text
    property color barva: "#4ADE80"
    spacing: 7
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Item {
        width: 8
        height: 8
        anchors.verticalCenter: parent.verticalCenter
        Rectangle {
            anchors.centerIn: parent
            width: 16
            height: 16
            radius: 8
            color: zivy.barva
            opacity: 0.22
        }
        Rectangle {
            anchors.fill: parent
            radius: 4
            color: zivy.barva
        }
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        text: zivy.text
        color: zivy.barva
        font.family: Pisma.text
        font.pixelSize: 11
        font.weight: Font.Bold
        font.letterSpacing: 1.2
        font.capitalization: Font.AllUppercase
    }
}
