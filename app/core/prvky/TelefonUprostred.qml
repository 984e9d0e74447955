import QtQuick
import Korvale

// The phone frame. Placed over the whole window: up to 700 px of width the child fills it as it is; wider,
// the child sits centred on a dark background in a frame 480 x (height - 28) with rounded corners, a thin gold
// border and a soft shadow. Children fill the screen area; `sirkaObrazovky` / `vyskaObrazovky` tell its size.
Item {
    id: telefon
    default property alias obsah: obrazovka.data
    // Off: the child always fills the whole area (wide windows have their own desktop layouts).
    property bool aktivni: true
    readonly property rect ramecekRect: aktivni ? Prvky.ramecekTelefonu(width, height) : Qt.rect(0, 0, 0, 0)
    readonly property bool ramecek: ramecekRect.width > 0
    readonly property real sirkaObrazovky: obrazovka.width
    readonly property real vyskaObrazovky: obrazovka.height

    function roztahni() {
        for (let i = 0; i < obrazovka.children.length; ++i)
            obrazovka.children[i].anchors.fill = obrazovka
    }

    Rectangle {
        anchors.fill: parent
        visible: telefon.ramecek
        color: Tema.pozadi
    }
    Zare {
        visible: telefon.ramecek
        x: telefon.ramecekRect.x
        y: telefon.ramecekRect.y + 6
        width: telefon.ramecekRect.width
        height: telefon.ramecekRect.height
        glowRadius: 26
        spread: 0.08
        cornerRadius: 24 + glowRadius
        color: Qt.rgba(0, 0, 0, 0.85)
    }
    Item {
        id: obrazovka
        objectName: "obrazovka"
        x: telefon.ramecek ? telefon.ramecekRect.x : 0
        y: telefon.ramecek ? telefon.ramecekRect.y : 0
        width: telefon.ramecek ? telefon.ramecekRect.width : telefon.width
        height: telefon.ramecek ? telefon.ramecekRect.height : telefon.height
        clip: telefon.ramecek
        onChildrenChanged: telefon.roztahni()
    }
    // Rounds the screen against the dark background (no offscreen layer for the whole screen).
    Rohy {
        visible: telefon.ramecek
        x: obrazovka.x
        y: obrazovka.y
        width: obrazovka.width
        height: obrazovka.height
        polomer: 24
        barva: Tema.pozadi
    }
    Rectangle {
        objectName: "ramecek"
        visible: telefon.ramecek
        x: obrazovka.x
        y: obrazovka.y
        width: obrazovka.width
        height: obrazovka.height
        radius: 24
        color: "transparent"
        border.width: 1
        border.color: Qt.rgba(197 / 255, 160 / 255, 89 / 255, 0.38)
    }
    Component.onCompleted: roztahni()
}
