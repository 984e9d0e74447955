import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// A panel of the dock above its strip: a title, a close button, the content.
Rectangle {
    id: panel
    property string titul
    default property alias obsah: misto.flickableData
    signal zavrit()
    radius: 14
    color: "#F20E0D12"
    border.color: Tema.okraj
    // Clicks inside stay inside.
    MouseArea { anchors.fill: parent }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8
        RowLayout {
            Layout.fillWidth: true
            Label {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: panel.titul
                elide: Text.ElideRight
                color: Tema.zlataSvetla
                font.pixelSize: 13
                font.weight: Font.Bold
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            ToolButton {
                objectName: "dokPanelZavrit"
                text: "✕"
                palette.buttonText: Tema.textTlumeny
                Accessible.name: qsTr("zavrit")
                onClicked: panel.zavrit()
            }
        }
        Flickable {
            id: misto
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: width
            contentHeight: contentItem.childrenRect.height
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
        }
    }
}
