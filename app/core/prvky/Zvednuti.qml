import QtQuick
import Korvale

// The hover lift of clickable cards: under the mouse the child rises by 3 px and gets a soft gold shadow
// (150 ms, ease-out); it returns when the mouse leaves. With reduced motion it does not move or animate.
Item {
    id: zvednuti
    default property alias obsah: nosic.data
    property real radius: 16
    readonly property Item dite: nosic.children.length > 0 ? nosic.children[0] : null
    readonly property bool zvednuto: hover.hovered && enabled
    readonly property bool animovat: !Pohyb.omezeny
    implicitWidth: dite ? dite.implicitWidth : 0
    implicitHeight: dite ? dite.implicitHeight : 0

    function roztahni() {
        for (let i = 0; i < nosic.children.length; ++i)
            nosic.children[i].anchors.fill = nosic
    }

    HoverHandler { id: hover }

    Zare {
        x: nosic.x
        y: nosic.y + 8
        width: nosic.width
        height: nosic.height
        glowRadius: 12
        spread: 0.05
        cornerRadius: zvednuti.radius + glowRadius
        color: Qt.rgba(197 / 255, 160 / 255, 89 / 255, 0.26)
        opacity: zvednuti.zvednuto && zvednuti.animovat ? 1 : 0
        Behavior on opacity {
            enabled: zvednuti.animovat
            NumberAnimation { duration: 150; easing.type: Easing.OutCubic }
        }
    }
    Item {
        id: nosic
        objectName: "nosic"
        width: zvednuti.width
        height: zvednuti.height
        y: zvednuti.zvednuto && zvednuti.animovat ? -3 : 0
        Behavior on y {
            enabled: zvednuti.animovat
            NumberAnimation { duration: 150; easing.type: Easing.OutCubic }
        }
        onChildrenChanged: zvednuti.roztahni()
    }
    Component.onCompleted: roztahni()
}
