import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// A sheet rising from the bottom of the window, `podil` of its height, with a title line. Content goes inside.
Popup {
    id: arch
    property real podil: 0.5
    property string titul: ""
    default property alias obsah: sloupec.data

    parent: Overlay.overlay
    modal: true
    focus: true // Escape closes the sheet
    width: parent ? Math.min(parent.width, 560) : 0
    height: parent ? parent.height * podil : 0
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height : 0
    padding: 16
    background: Rectangle { color: "#12111A"; radius: 16; border.color: Tema.okraj }

    ColumnLayout {
        id: sloupec
        anchors.fill: parent
        spacing: 8
        Label {
            Layout.fillWidth: true
            visible: arch.titul !== ""
            textFormat: Text.PlainText
            text: arch.titul
            elide: Text.ElideRight
            color: Tema.zlataSvetla
            font.pixelSize: 16
            font.weight: Font.Bold
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }
}
