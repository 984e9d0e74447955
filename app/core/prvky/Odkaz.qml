import QtQuick
import QtQuick.Controls
import Korvale

// Underlined text that acts as a link: the pointer, Tab and Enter or Return, and a screen reader's press all
// reach `clicked`.
AbstractButton {
    id: odkaz
    property color barva: Tema.zlata
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    padding: 2
    font.underline: true
    Accessible.role: Accessible.Link
    Accessible.name: text
    Accessible.onPressAction: odkaz.clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    HoverHandler { cursorShape: Qt.PointingHandCursor }
    contentItem: Text {
        textFormat: Text.PlainText
        text: odkaz.text
        font: odkaz.font
        color: odkaz.barva
    }
    // The keyboard's place is always visible.
    background: Rectangle {
        color: "transparent"
        radius: 4
        border.width: odkaz.visualFocus ? 1.5 : 0
        border.color: Tema.zlataSvetla
    }
}
