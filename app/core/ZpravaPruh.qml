import QtQuick
import QtQuick.Controls
import Korvale

// A short message bar at the bottom that hides by itself.
Rectangle {
    id: pruh
    objectName: "zpravaPruh"
    property string text: ""
    function ukaz(t) {
        text = t
        opacity = 1
        skryti.restart()
    }

    height: popisek.implicitHeight + 28
    radius: 10
    color: "#1C1A16"
    border.color: Tema.okraj
    opacity: 0
    visible: opacity > 0
    Behavior on opacity { NumberAnimation { duration: Tema.animace } }

    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    Label {
        id: popisek
        anchors.fill: parent
        anchors.margins: 14
        textFormat: Text.PlainText
        text: pruh.text
        color: Tema.text
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
    }
    Timer {
        id: skryti
        interval: 4000
        onTriggered: pruh.opacity = 0
    }
}
