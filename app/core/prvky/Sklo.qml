import QtQuick
import QtQuick.Layouts

// A glass panel: full width, a nearly opaque dark fill, a faint gold frame, rounded corners. Its children are
// laid out in a column.
Rectangle {
    id: sklo
    default property alias obsah: telo.data
    property real odsazeni: 16
    property alias mezera: telo.spacing
    implicitWidth: parent ? parent.width : 320
    implicitHeight: telo.implicitHeight + 2 * odsazeni
    Layout.fillWidth: true
    radius: 16
    color: Qt.rgba(10 / 255, 10 / 255, 15 / 255, 0.92)
    border.width: 1
    border.color: Qt.rgba(197 / 255, 160 / 255, 89 / 255, 0.22)

    ColumnLayout {
        id: telo
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: sklo.odsazeni
        spacing: 10
    }
}
