import QtQuick
import QtQuick.Controls
import Korvale

// The main button. Without an action it is disabled. Outlined: dark with a gold frame and gold text;
// otherwise a gold gradient with dark text.
AbstractButton {
    id: tlacitko
    property var akce: null
    property bool obrysove: false
    readonly property bool maAkci: typeof akce === "function"
    enabled: maAkci
    implicitHeight: 52
    implicitWidth: Math.max(160, implicitContentWidth + 48)
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: if (enabled) clicked()
    // Enter and Return do what Space does, as on the desktop's own buttons.
    Keys.onReturnPressed: if (enabled) clicked()
    Keys.onEnterPressed: if (enabled) clicked()
    // A light haptic pulse belongs to the tap; desktops have none.
    onClicked: {
        const akce = tlacitko.akce   // through a local: a var property is no declared method
        if (tlacitko.maAkci)
            akce()
    }
    // Outside the background: an id inside a control's background would make it load eagerly.
    readonly property Gradient zlato: Gradient {
        GradientStop { position: 0.0; color: tlacitko.down ? Tema.zlata : Tema.zlataSvetla }
        GradientStop { position: 0.5; color: Tema.zlata }
        GradientStop { position: 1.0; color: "#A8843F" }
    }

    background: Rectangle {
        radius: 14
        opacity: tlacitko.enabled ? 1 : 0.45
        color: Tema.povrch
        border.width: tlacitko.obrysove ? 1.2 : 0
        border.color: tlacitko.hovered ? Tema.zlataSvetla : Tema.zlata
        gradient: tlacitko.obrysove ? null : tlacitko.zlato
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: "white"
            opacity: tlacitko.hovered && tlacitko.enabled ? 0.08 : 0
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: -3
            radius: parent.radius + 3
            color: "transparent"
            border.width: 1.5
            border.color: Tema.zlataSvetla
            visible: tlacitko.visualFocus
        }
    }
    contentItem: DrukText {
        text: tlacitko.text
        velikost: 14
        rozestup: 1.6
        opacity: tlacitko.enabled ? 1 : 0.6
        color: tlacitko.obrysove ? Tema.zlata : Tema.pozadi
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
