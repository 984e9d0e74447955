import QtQuick
import QtQuick.Controls
import Korvale

// A tappable row on the dark theme: no light panel behind it, a soft highlight while pointed at or pressed.
ItemDelegate {
    id: polozka
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: polozka.clicked()
    Keys.onReturnPressed: polozka.clicked()
    Keys.onEnterPressed: polozka.clicked()
    background: Rectangle {
        radius: 8
        color: polozka.down ? Tema.okraj : polozka.hovered || polozka.visualFocus ? "#17150F" : "transparent"
    }
}
