import QtQuick
import QtQuick.Controls
import Korvale

// One skin on the wardrobe wall: its picture, a thicker glowing frame for the member's skin or the one in the
// preview, the "mine" or "selected" badge, a lock when the member may not pick, and the name.
AbstractButton {
    id: karta
    property var skin: ({})
    property bool zamceno: false
    property bool sNahledem: true // the page has a preview: the skin in it is marked
    objectName: "skin_" + (skin.id || "")
    readonly property bool zvyraznena: skin.muj === true || (sNahledem && skin.vNahledu === true)
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: (skin.nazev || "") + (skin.muj === true ? ", " + qsTr("satnik_muj") : "")
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Rectangle {
        radius: 14
        color: "#0B0B10"
        border.width: karta.zvyraznena ? 3 : 1.5
        border.color: karta.zvyraznena || karta.visualFocus ? Tema.zlata : karta.hovered ? "#4A4232" : Tema.okraj
        Rectangle {
            visible: karta.zvyraznena
            anchors.fill: parent
            anchors.margins: -4
            radius: parent.radius + 4
            color: "transparent"
            border.width: 3
            border.color: Qt.rgba(197 / 255, 160 / 255, 89 / 255, 0.25)
        }
    }
    contentItem: Item {}
    Item {
        anchors.fill: parent
        SkinObrazek {
            id: obrazek
            x: 4; y: 4
            width: parent.width - 8
            height: parent.height - jmeno.height - 14
            radius: 10
            adresa: karta.skin.img || ""
            sirkaDekodovani: 420
            popis: karta.skin.nazev || ""
        }
        Rectangle {
            objectName: "odznakSkinu"
            visible: karta.zvyraznena
            x: 10; y: 10
            height: 22
            width: odznak.implicitWidth + 14
            radius: 11
            color: karta.skin.muj === true ? Tema.zlata : "#2A2620"
            Text {
                id: odznak
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: karta.skin.muj === true ? qsTr("satnik_muj") : qsTr("satnik_vybrany")
                color: karta.skin.muj === true ? "#15120C" : Tema.zlataSvetla
                font.pixelSize: 11
                font.weight: Font.Bold
            }
        }
        Image {
            visible: karta.zamceno
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 10
            width: 16; height: 16
            source: "qrc:/Korvale/core/ikony/zamek.svg"
            sourceSize.width: 32
            sourceSize.height: 32
        }
        Text {
            id: jmeno
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 6
            width: parent.width
            textFormat: Text.PlainText
            text: karta.skin.nazev || ""
            color: Tema.text
            font.pixelSize: 13
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }
    }
}
