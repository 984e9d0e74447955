import QtQuick
import Korvale

// A control shown locked: faded, deaf to input, with a lock at its right edge; a tap explains why.
Item {
    id: zamceno
    default property alias obsah: nosic.data
    property bool zamceno: true

    implicitWidth: nosic.childrenRect.width
    implicitHeight: nosic.childrenRect.height

    Item {
        id: nosic
        anchors.fill: parent
        opacity: zamceno.zamceno ? 0.45 : 1
    }
    Image {
        visible: zamceno.zamceno
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 15
        height: 15
        source: "qrc:/Korvale/core/ikony/zamek.svg"
        sourceSize.width: 30
        sourceSize.height: 30
    }
    MouseArea {
        objectName: "zamcenoPlocha"
        visible: zamceno.zamceno
        anchors.fill: parent
        // Absorbs every input to the control; a tap opens the citizens-only sheet.
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onClicked: sheet.open()
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("pro_obcany_titulek")
        Accessible.onPressAction: sheet.open()
        Accessible.ignored: !visible // a lock on a screen not shown is no button to a screen reader
    }
    ObcanskyZamek { id: sheet }
}
