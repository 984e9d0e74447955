import QtQuick
import QtQuick.Controls
import Korvale

// One destination of the bottom bar: icon and label, a translucent gold indicator when selected.
AbstractButton {
    id: cil
    property string ikona
    property bool vybrany: false
    Accessible.role: Accessible.PageTab
    Accessible.name: text
    Accessible.checked: vybrany

    contentItem: Item {
        Rectangle {
            id: indikator
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            width: 46; height: 26; radius: 13
            color: Qt.rgba(0.77, 0.63, 0.35, 0.22)
            visible: cil.vybrany
        }
        Image {
            anchors.centerIn: indikator
            width: 20; height: 20
            sourceSize: Qt.size(40, 40)
            source: "qrc:/Korvale/core/ikony/tab_" + cil.ikona + (cil.vybrany ? "_plna" : "") + ".svg"
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: indikator.bottom
            anchors.topMargin: 4
            width: parent.width - 2
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: cil.text
            font.pointSize: 7.875   // 10.5 px at 96 dpi
            font.weight: cil.vybrany ? Font.Bold : Font.Normal
            color: cil.vybrany ? Tema.zlata : Tema.textTlumeny
        }
    }
}
