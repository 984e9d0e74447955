import QtQuick

// A soft glow around a rounded rectangle of this item's size: rings of the colour, each a little larger and
// rounder, fading outwards. Plain rectangles only, so it draws with every scene-graph backend and needs no
// shader effects (and none of their start-up cost).
Item {
    id: zare
    property color color: "black"
    property real glowRadius: 10
    property real cornerRadius: 0
    // Share of the glow's width that keeps the full colour before it fades.
    property real spread: 0
    readonly property int kroku: 8

    // The delegates reach the glow's own properties by its id.
    // qmllint disable unqualified
    Repeater {
        model: zare.glowRadius > 0 ? zare.kroku : 0
        Rectangle {
            id: kruh
            required property int index
            // Ring i reaches out (i + 1) / n of the glow; all overlapping, the colour thins towards the edge.
            readonly property real okraj: zare.glowRadius * (zare.spread + (1 - zare.spread) * (kruh.index + 1) / zare.kroku)
            x: -kruh.okraj
            y: -kruh.okraj
            width: zare.width + 2 * kruh.okraj
            height: zare.height + 2 * kruh.okraj
            radius: Math.max(0, zare.cornerRadius - zare.glowRadius) + kruh.okraj
            color: Qt.rgba(zare.color.r, zare.color.g, zare.color.b,
                           1 - Math.pow(1 - zare.color.a, 1 / zare.kroku))
        }
    }
    // qmllint enable unqualified
}
