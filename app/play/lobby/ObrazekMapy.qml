import QtQuick
import Korvale

// A map picture (an illustration, tagged so); empty space without an address.
Item {
    id: o
    property string adresa
    clip: true
    Rectangle { anchors.fill: parent; color: "#15141A" }
    Image {
        anchors.fill: parent
        visible: o.adresa !== ""
        source: Prvky.jenWeb(o.adresa)
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        sourceSize.width: Prvky.sirkaPasu(width * Screen.devicePixelRatio)
    }
    Text {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 6
        textFormat: Text.PlainText
        text: qsTr("h_ilustracni")
        color: Tema.text
        font.pixelSize: 9
        padding: 3
        Rectangle { anchors.fill: parent; z: -1; radius: 4; color: Qt.rgba(0, 0, 0, 0.6) }
    }
}
