pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// Today's challenge: its tasks with a tick when done, and a thin bar of the progress.
SkloPanel {
    id: panel
    objectName: "panelVyzva"
    property var vyzva: ({})
    readonly property var ukoly: (vyzva && vyzva.ukoly) ? vyzva.ukoly : []
    readonly property int hotovo: ukoly.filter(u => u && u.hotovo === true).length
    titul: qsTr("o_vyzva_h")
    mezera: 8

    RadkyVRozvrzeni {
        spacing: 8
        model: panel.ukoly
        Row {
            id: ukol
            required property var modelData
            Layout.fillWidth: true
            spacing: 10
            Rectangle {
                width: 18; height: 18; radius: 5
                color: ukol.modelData.hotovo === true ? "#4ADE80" : "transparent"
                border.color: ukol.modelData.hotovo === true ? "#4ADE80" : Tema.okraj
                Label { anchors.centerIn: parent; visible: ukol.modelData.hotovo === true; textFormat: Text.PlainText; text: "✓"; color: Tema.pozadi; font.pixelSize: 12 }
            }
            Label {
                width: panel.width - 60
                textFormat: Text.PlainText
                text: NovinkyStav.text(ukol.modelData.text !== undefined ? ukol.modelData.text : ukol.modelData.nazev)
                color: Tema.text
                font.pixelSize: 13
                wrapMode: Text.Wrap
            }
        }
    }
    Rectangle {
        visible: (panel.vyzva.celkem || 0) > 0
        Layout.fillWidth: true
        Layout.bottomMargin: 6
        implicitHeight: 4
        radius: 2
        color: "#22ffffff"
        Rectangle {
            objectName: "vyzvaPostup"
            height: parent.height
            radius: 2
            width: parent.width * Math.min(1, panel.hotovo / Math.max(1, panel.ukoly.length))
            color: Tema.zlata
        }
    }
}
