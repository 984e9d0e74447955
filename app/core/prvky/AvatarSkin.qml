pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Window
import Qt5Compat.GraphicalEffects
import Korvale

// A player's avatar: the skin picture in a rounded square with a ring when the player has a skin, else the
// initials badge. `hrac` carries `skinImg`, `maSkin` and `znacka` (a lobby player or a plain map).
Item {
    id: avatar
    property var hrac
    property real strana: 56
    property color barvaKruhu: "transparent"
    property bool fajfka: false
    property bool ztlumeny: false
    readonly property bool maSkin: {
        if (!hrac)
            return false
        if (typeof hrac.maSkin === "function")
            return hrac.maSkin()
        if (hrac.maSkin !== undefined)
            return !!hrac.maSkin
        return !!hrac.skinImg
    }
    readonly property string znacka: hrac && hrac.znacka ? String(hrac.znacka) : "??"
    readonly property int sirkaDekodovani: Prvky.sirkaSkinu(strana, Screen.devicePixelRatio)
    readonly property color kruh: barvaKruhu.a > 0 ? barvaKruhu
                                : Qt.rgba(197 / 255, 160 / 255, 89 / 255, ztlumeny ? 0.22 : 0.55)
    // Rounded clipping is a shader effect; a renderer without shaders clips square.
    readonly property bool efekty: GraphicsInfo.api !== GraphicsInfo.Software
    implicitWidth: strana + (fajfka ? 4 : 0)
    implicitHeight: implicitWidth
    Accessible.role: Accessible.Graphic
    Accessible.name: znacka

    AvatarKV {
        visible: !avatar.maSkin
        znacka: avatar.znacka
        velikost: avatar.strana
        barvaKruhu: avatar.barvaKruhu
        fajfka: avatar.fajfka
        ztlumeny: avatar.ztlumeny
    }

    Item {
        id: ctverec
        visible: avatar.maSkin
        width: avatar.strana
        height: avatar.strana
        // Without the rounded clip the picture moves in until its corners stay inside the ring.
        readonly property real okraj: avatar.strana * (avatar.efekty ? 0.04 : 0.085)

        SkinObrazek {
            id: skin
            objectName: "skin"
            x: ctverec.okraj
            y: ctverec.okraj
            width: avatar.strana - 2 * ctverec.okraj
            height: width
            adresa: avatar.maSkin && avatar.hrac.skinImg ? String(avatar.hrac.skinImg) : ""
            sirkaDekodovani: avatar.sirkaDekodovani
            ztlumeny: avatar.ztlumeny
            layer.enabled: avatar.efekty
            layer.effect: OpacityMask { maskSource: maska }
        }
        Rectangle {
            id: maska
            width: skin.width
            height: skin.height
            radius: avatar.strana * 0.24
            visible: false
        }
        Rectangle {
            anchors.fill: parent
            radius: avatar.strana * 0.28
            color: "transparent"
            border.width: 1.4
            border.color: avatar.kruh
        }
    }
    FajfkaOdznak {
        visible: avatar.maSkin && avatar.fajfka
        strana: avatar.strana
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
