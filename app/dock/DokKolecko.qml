import QtQuick
import QtQuick.Controls
import Korvale

// A pinned room in the dock: its icon on a disc, a thicker ring while its voice is live, the microphone badge
// while the member is in that call, the unread badge, and a small "×" that unpins.
AbstractButton {
    id: kolecko
    property var mistnost: ({})
    property bool otevrena: false
    signal odepnout()
    signal najeto(string text)

    implicitWidth: 46
    implicitHeight: 46
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: mistnost.nazev + (mistnost.neprectenych > 0 ? " · " + mistnost.neprectenych : "")
    Accessible.onPressAction: clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    onHoveredChanged: najeto(hovered ? mistnost.nazev : "")

    background: Item {}
    contentItem: Item {
        Rectangle {
            anchors.centerIn: parent
            width: 40
            height: 40
            radius: 20
            color: kolecko.otevrena ? "#2A2214" : "#15131A"
            border.width: kolecko.mistnost.hlasZivy ? 3 : (kolecko.otevrena || kolecko.visualFocus ? 2 : 1)
            border.color: kolecko.mistnost.hlasZivy ? "#4CAF50" : kolecko.otevrena || kolecko.visualFocus || kolecko.hovered ? Tema.zlata : Tema.okraj
            Text {
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: kolecko.mistnost.ikona
                font.pixelSize: 18
            }
        }
        // Microphone badge: the member is in this room's call.
        Rectangle {
            visible: kolecko.mistnost.jaVHlasu === true
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            width: 18
            height: 18
            radius: 9
            color: "#2E7D32"
            Text {
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: Hlas.mikrofon ? "🎙" : "🔇"
                font.pixelSize: 10
            }
        }
        // Unread badge: red with mentions, gold otherwise.
        Text {
            objectName: "dokNeprectene"
            visible: kolecko.mistnost.neprectenych > 0
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 16
            width: Math.max(16, implicitWidth)
            leftPadding: 4
            rightPadding: 4
            textFormat: Text.PlainText
            text: kolecko.mistnost.neprectenych >= 100 ? "99+" : kolecko.mistnost.neprectenych
            color: kolecko.mistnost.zminky > 0 ? "white" : Tema.pozadi
            font.pixelSize: 9
            font.weight: Font.Bold
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Rectangle {
                z: -1
                anchors.fill: parent
                radius: 8
                color: kolecko.mistnost.zminky > 0 ? "#FF6B6B" : Tema.zlata
            }
        }
        AbstractButton {
            objectName: "dokOdepnout_" + kolecko.mistnost.id
            anchors.right: parent.right
            anchors.top: parent.top
            width: 16
            height: 16
            hoverEnabled: true
            visible: kolecko.hovered || hovered || kolecko.visualFocus
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("dok_odepnout") + " · " + kolecko.mistnost.nazev
            Accessible.onPressAction: clicked()
            onHoveredChanged: kolecko.najeto(hovered ? qsTr("dok_odepnout") : "")
            onClicked: kolecko.odepnout()
            background: Rectangle { radius: 8; color: "#2A2630"; border.color: Tema.okraj }
            contentItem: Text {
                textFormat: Text.PlainText
                text: "×"
                color: Tema.text
                font.pixelSize: 11
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
