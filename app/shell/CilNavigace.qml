import QtQuick
import QtQuick.Controls
import Korvale

// One destination of the bottom bar: icon and label, a translucent gold indicator when selected.
AbstractButton {
    id: cil
    property string ikona
    property bool vybrany: false
    // A count badge at the icon's top right (none below 1): gold, red with white text when `zminka`.
    property int pocet: 0
    property bool zminka: false
    Accessible.role: Accessible.PageTab
    Accessible.name: text
    Accessible.checked: vybrany
    // A press through the accessibility interface, Enter and Return do what a click does.
    Accessible.onPressAction: cil.clicked()
    Keys.onReturnPressed: cil.clicked()
    Keys.onEnterPressed: cil.clicked()

    // The keyboard's place is always visible.
    background: Rectangle {
        objectName: "pozadiCile"
        color: "transparent"
        radius: 12
        border.width: cil.visualFocus ? 2 : 0
        border.color: Tema.zlata
    }
    // Laid out by numbers: ids inside a control's content would make it load eagerly.
    contentItem: Item {
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            width: 46; height: 26; radius: 13
            color: Qt.rgba(0.77, 0.63, 0.35, 0.22)
            visible: cil.vybrany
        }
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8 + (26 - height) / 2
            width: 20; height: 20
            sourceSize.width: 40
            sourceSize.height: 40
            source: "qrc:/Korvale/core/ikony/tab_" + cil.ikona + (cil.vybrany ? "_plna" : "") + ".svg"
        }
        Rectangle {
            objectName: "odznakCile"
            visible: cil.pocet > 0
            x: parent.width / 2 + 6
            y: 2
            height: 18
            width: Math.max(18, children[0].implicitWidth + 8)
            radius: 9
            color: cil.zminka ? "#FF4D4D" : Tema.zlata
            Label {
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: cil.pocet > 99 ? "99+" : String(cil.pocet)
                color: cil.zminka ? "#FFFFFF" : Tema.pozadi
                font.pixelSize: 10
                font.weight: Font.Bold
            }
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            Accessible.ignored: true // the target itself carries the name
            y: 8 + 26 + 4
            width: parent.width - 2
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: cil.text
            font.pointSize: 7.875   // 10.5 px at 96 dpi
            font.weight: cil.vybrany ? Font.Bold : Font.Normal
            color: cil.vybrany ? Tema.zlata : Tema.textTlumeny
        }
    }
}
