import QtQuick
import QtQuick.Controls
import Korvale

// A bar button: primary ones gold with a shadow, the others dark. Without an action it is not clickable.
// The icon is a picture or a text glyph.
AbstractButton {
    id: tlacitko
    property var akce: null
    property bool primarni: false
    property url ikona
    property string znak
    readonly property bool maAkci: typeof akce === "function"
    readonly property color barvaTextu: primarni ? Tema.pozadi : Tema.text
    // The widest the button may be (0: as wide as its text); a longer text ends in "…" instead of overflowing.
    property real nejvetsiSirka: 0
    implicitWidth: nejvetsiSirka > 0 ? Math.min(implicitContentWidth + 32, nejvetsiSirka) : implicitContentWidth + 32
    enabled: maAkci
    hoverEnabled: maAkci
    implicitHeight: 40
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: if (enabled) clicked()
    Keys.onReturnPressed: if (enabled) clicked()
    Keys.onEnterPressed: if (enabled) clicked()
    onClicked: {
        const akce = tlacitko.akce   // through a local: a var property is no declared method
        if (tlacitko.maAkci)
            akce()
    }
    // Background and content carry no ids (an id there would make them load eagerly): the shared radius and
    // the gold gradient live here.
    readonly property real polomer: 11
    readonly property Gradient zlato: Gradient {
        GradientStop { position: 0.0; color: tlacitko.down ? Tema.zlata : Tema.zlataSvetla }
        GradientStop { position: 1.0; color: Tema.zlata }
    }

    background: Item {
        Zare {
            anchors.fill: parent
            anchors.topMargin: 4
            visible: tlacitko.primarni
            glowRadius: 8
            spread: 0.1
            cornerRadius: tlacitko.polomer + glowRadius
            color: Qt.rgba(197 / 255, 160 / 255, 89 / 255, tlacitko.hovered ? 0.45 : 0.28)
        }
        Rectangle {
            anchors.fill: parent
            radius: tlacitko.polomer
            color: tlacitko.primarni ? Tema.zlata : (tlacitko.hovered ? "#17161C" : "#111015")
            border.width: tlacitko.primarni ? 0 : 1
            border.color: tlacitko.hovered ? Qt.rgba(197 / 255, 160 / 255, 89 / 255, 0.5) : Tema.okraj
            gradient: tlacitko.primarni ? tlacitko.zlato : null
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: -3
            radius: tlacitko.polomer + 3
            color: "transparent"
            border.width: 1.5
            border.color: Tema.zlataSvetla
            visible: tlacitko.visualFocus
        }
    }
    contentItem: Item {
        // The row's own size (its position follows this item's, so childrenRect would loop).
        implicitWidth: children[0].implicitWidth
        implicitHeight: children[0].implicitHeight
        Row {
            anchors.centerIn: parent
            spacing: 8
            Image {
                anchors.verticalCenter: parent.verticalCenter
                visible: tlacitko.znak === "" && String(tlacitko.ikona) !== ""
                source: tlacitko.ikona
                width: 16
                height: 16
                sourceSize.width: 32
                sourceSize.height: 32
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                visible: tlacitko.znak !== ""
                textFormat: Text.PlainText
                text: tlacitko.znak
                color: tlacitko.primarni ? Tema.pozadi : Tema.zlata
                font.family: Pisma.text
                font.pixelSize: 14
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                // Within the widest the button may be, less its padding and the sign or icon before the text.
                width: tlacitko.nejvetsiSirka > 0
                       ? Math.min(implicitWidth, Math.max(0, tlacitko.nejvetsiSirka - 32 - (parent.children[0].visible || parent.children[1].visible ? 24 : 0)))
                       : implicitWidth
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: tlacitko.text
                color: tlacitko.barvaTextu
                font.family: Pisma.text
                font.pixelSize: 12
                font.weight: Font.Bold
                font.letterSpacing: 1.2
                font.capitalization: Font.AllUppercase
            }
        }
    }
}
