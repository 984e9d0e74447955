pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The lobby chat: the team room and the match room, switchable, in a box of its own height.
Item {
    id: chat
    property LobbyPanelStav stav
    readonly property var l: stav.l
    readonly property int tymova: l.mistnostTym || 0
    readonly property int zapasova: l.mistnostZapas || 0
    readonly property bool zapasovaVybrana: stav.mistnost === zapasova
    Layout.fillWidth: true
    implicitHeight: stav.mistnost > 0 ? 460 : prazdno.implicitHeight

    SkloPanel {
        id: prazdno
        objectName: "chatCeka"
        visible: chat.stav.mistnost <= 0
        width: parent.width
        titul: qsTr("h_tymovy_chat")
        Label { Layout.fillWidth: true; wrapMode: Text.Wrap; textFormat: Text.PlainText; text: qsTr("h_chat_ceka"); color: Tema.textTlumeny; Accessible.name: text }
    }

    Rectangle {
        visible: chat.stav.mistnost > 0
        anchors.fill: parent
        radius: 18
        color: Qt.rgba(12 / 255, 12 / 255, 18 / 255, 0.88)
        border.color: Qt.rgba(197 / 255, 160 / 255, 89 / 255, 0.18)
        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 10
            spacing: 8
            RowLayout {
                Layout.fillWidth: true
                Text { Layout.fillWidth: true; textFormat: Text.PlainText; text: qsTr("h_tymovy_chat"); color: Tema.zlata; font.pixelSize: 11; font.weight: Font.Bold; font.letterSpacing: 2 }
                // A Row of its own: the buttons change with the data, which a layout must not see mid-pass.
                Row {
                    spacing: 6
                    Repeater {
                        model: [{ jmeno: "chatMujTym", klic: "h_muj_tym", id: chat.tymova, ukazat: chat.tymova >= 1 },
                                { jmeno: "chatVsichni", klic: "h_vsichni", id: chat.zapasova, ukazat: chat.zapasova > 0 }]
                        AbstractButton {
                            id: prepinac
                            required property var modelData
                            readonly property bool vybrana: chat.stav.mistnost === modelData.id
                            objectName: modelData.jmeno
                            visible: modelData.ukazat
                            implicitWidth: implicitContentWidth + 20
                            implicitHeight: 28
                            text: qsTr(modelData.klic)
                            Accessible.role: Accessible.Button
                            Accessible.name: text
                            onClicked: chat.stav.mistnost = modelData.id
                            background: Rectangle {
                                radius: 14
                                color: prepinac.vybrana ? Qt.rgba(197 / 255, 160 / 255, 89 / 255, 0.22) : "transparent"
                                border.color: prepinac.vybrana ? Tema.zlata : Tema.okraj
                            }
                            contentItem: Text {
                                textFormat: Text.PlainText
                                text: prepinac.text
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                color: prepinac.vybrana ? Tema.zlata : Tema.textTlumeny
                                font.pixelSize: 11
                                font.weight: Font.Bold
                            }
                        }
                    }
                }
            }
            MistnostPanel {
                objectName: "lobbyMistnost"
                Layout.fillWidth: true
                Layout.fillHeight: true
                mistnost: chat.stav.mistnost
                nazev: chat.zapasovaVybrana ? qsTr("h_mistnost_zapas") : qsTr("h_mistnost_tym")
                typ: chat.zapasovaVybrana ? "zapas" : "tym"
            }
        }
    }
}
