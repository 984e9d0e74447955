import QtQuick
import QtQuick.Controls
import Korvale

// A small rounded label of a door: gold for an open door, grey for one being built.
Label {
    id: stitek
    property bool otevrene: true
    textFormat: Text.PlainText
    color: otevrene ? Tema.zlataSvetla : "#8A8A8A"
    font.pixelSize: 10
    font.weight: Font.Bold
    font.letterSpacing: 1
    leftPadding: 8
    rightPadding: 8
    topPadding: 3
    bottomPadding: 3
    background: Rectangle {
        radius: height / 2
        color: stitek.otevrene ? Qt.rgba(0.77, 0.63, 0.35, 0.18) : Qt.rgba(0.5, 0.5, 0.5, 0.14)
        border.color: stitek.otevrene ? Tema.zlata : Qt.rgba(0.6, 0.6, 0.6, 0.3)
        border.width: 1
    }
}
