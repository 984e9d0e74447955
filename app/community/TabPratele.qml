import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The Friends tab. Where the home shell has no chat tab of its own (narrow windows), a switch above the body
// chooses between the friends and the chat room list, whose button carries the unread count.
Item {
    id: tab
    objectName: "tabPratele"
    property bool sChatem: (Window.window ? Window.window.width : width) < Tema.desktopOd
    readonly property bool chat: sChatem && Aplikace.prateleZalozka === 1
    property bool duely: false      // the duels page over the tab
    property bool deni: false       // the full club feed over the tab

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        RowLayout {
            objectName: "prepinacPratele"
            visible: tab.sChatem
            Layout.fillWidth: true
            Layout.margins: 12
            Layout.bottomMargin: 4
            spacing: 8
            Repeater {
                model: [{ hodnota: 0, klic: "chat_kamaradi_zalozka" }, { hodnota: 1, klic: "tab_chat" }]
                AbstractButton {
                    id: volba
                    required property var modelData
                    readonly property bool vybrana: Aplikace.prateleZalozka === modelData.hodnota
                    objectName: "zalozka_" + modelData.hodnota
                    Layout.fillWidth: true
                    implicitHeight: 40
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr(modelData.klic)
                    onClicked: Aplikace.prateleZalozka = modelData.hodnota
                    background: Rectangle {
                        radius: 12
                        color: volba.vybrana ? Qt.rgba(197 / 255, 160 / 255, 89 / 255, 0.18) : "transparent"
                        border.color: volba.vybrana ? Tema.zlata : Tema.okraj
                    }
                    contentItem: Row {
                        spacing: 6
                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            text: qsTr(volba.modelData.klic)
                            color: volba.vybrana ? Tema.zlata : Tema.textTlumeny
                            font.weight: Font.DemiBold
                        }
                        Rectangle {
                            objectName: "pilulkaNeprectenych"
                            anchors.verticalCenter: parent.verticalCenter
                            visible: volba.modelData.hodnota === 1 && ChatData.neprectenych > 0
                            radius: height / 2
                            height: 18
                            width: Math.max(18, childrenRect.width + 10)
                            color: ChatData.zminek > 0 ? "#E53935" : Tema.zlata
                            Label {
                                anchors.centerIn: parent
                                textFormat: Text.PlainText
                                text: ChatData.neprectenych
                                color: ChatData.zminek > 0 ? "white" : "#15120C"
                                font.pixelSize: 11
                                font.weight: Font.Bold
                            }
                        }
                    }
                }
            }
        }
        PrateleObsah {
            visible: !tab.chat
            onDuely: tab.duely = true
            onDeni: tab.deni = true
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
        Loader {
            visible: tab.chat
            active: tab.chat
            Layout.fillWidth: true
            Layout.fillHeight: true
            sourceComponent: TabChat {}
        }
    }

    Loader {
        anchors.fill: parent
        active: tab.duely
        z: 2
        sourceComponent: DuelyObrazovka { zpet: () => tab.duely = false }
    }
    Loader {
        anchors.fill: parent
        active: tab.deni
        z: 2
        sourceComponent: DeniObrazovka { zpet: () => tab.deni = false }
    }
}
