import QtQuick
import Korvale

// A round badge with up to two characters (a player's badge), an optional ring colour, an optional check mark
// and a dimmed variant. With the check mark it sits at the top left of a box 4 larger.
Item {
    id: avatar
    property string znacka
    property real velikost: 40
    property color barvaKruhu: "transparent"
    property bool fajfka: false
    property bool ztlumeny: false
    readonly property color kruh: barvaKruhu.a > 0 ? barvaKruhu
                                : Qt.rgba(197 / 255, 160 / 255, 89 / 255, ztlumeny ? 0.22 : 0.55)
    implicitWidth: velikost + (fajfka ? 4 : 0)
    implicitHeight: implicitWidth
    Accessible.role: Accessible.Graphic
    Accessible.name: znacka

    Rectangle {
        width: avatar.velikost
        height: avatar.velikost
        radius: width / 2
        color: "#15141A"
        border.width: 1.4
        border.color: avatar.kruh
        opacity: avatar.ztlumeny ? 0.5 : 1
        DrukText {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: avatar.velikost * 0.03
            text: avatar.znacka.substring(0, 2)
            velikost: avatar.velikost * 0.34
            rozestup: 0.5
            color: Tema.zlataSvetla
        }
    }
    FajfkaOdznak {
        visible: avatar.fajfka
        strana: avatar.velikost
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
