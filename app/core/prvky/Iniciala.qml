import QtQuick
import Korvale

// A round initial: the first character of the trimmed name in capitals, "?" for an empty name.
Rectangle {
    id: iniciala
    property string jmeno
    property real velikost: 36
    readonly property string znak: Prvky.iniciala(jmeno)
    implicitWidth: velikost
    implicitHeight: velikost
    radius: width / 2
    color: Qt.rgba(197 / 255, 160 / 255, 89 / 255, 0.16)
    border.width: 1.2
    border.color: Qt.rgba(197 / 255, 160 / 255, 89 / 255, 0.6)
    Accessible.role: Accessible.Graphic
    Accessible.name: jmeno !== "" ? jmeno : znak

    DrukText {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: iniciala.velikost * 0.03
        text: iniciala.znak
        velikost: iniciala.velikost * 0.42
        rozestup: 0
        color: Tema.zlataSvetla
    }
}
