import QtQuick
import Korvale

// The green "done" disc with a dark check that avatars carry at their bottom right.
Rectangle {
    property real strana: 40
    width: strana * 0.38
    height: width
    radius: width / 2
    color: "#4ADE80"
    border.width: Math.max(1, strana * 0.035)
    border.color: Tema.pozadi
    Accessible.role: Accessible.Graphic
    Accessible.name: qsTr("h_hotovo")

    Image {
        anchors.centerIn: parent
        width: parent.strana * 0.26
        height: width
        source: Qt.resolvedUrl("obrazky/fajfka.svg")
        sourceSize.width: width * 2
        sourceSize.height: height * 2
    }
}
