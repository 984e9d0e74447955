pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The member's rooms in sections (own, public, matches), from the chat state. A tap picks a room.
ListView {
    id: seznam
    objectName: "seznamMistnosti"
    property int vybrana: 0
    property bool kompaktni: false
    signal vybrano(int id)

    clip: true
    spacing: 4
    Component.onCompleted: ChatData.nacti(false)
    model: Ja.obcan && ChatData.nacteno ? ChatData.sekce : []

    header: Column {
        width: seznam.width
        spacing: 8
        bottomPadding: 8
        Label {
            visible: !seznam.kompaktni
            textFormat: Text.PlainText
            text: qsTr("chat_titul")
            color: Tema.zlata
            font.pixelSize: 22
            font.weight: Font.Bold
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Label {
            visible: !seznam.kompaktni
            width: parent.width
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: qsTr("chat_co") + " " + qsTr("chat_jak")
            color: Tema.textTlumeny
        }
        ProObcanyKarta {
            visible: !Ja.obcan
            width: parent.width
            vysvetleni: qsTr("chat_co")
        }
        Label {
            visible: Ja.obcan && !ChatData.nacteno
            textFormat: Text.PlainText
            text: qsTr("nacitam")
            color: Tema.textTlumeny
        }
    }

    delegate: Column {
        id: sekce
        required property var modelData
        width: seznam.width
        spacing: 4
        Rectangle {
            width: parent.width
            height: 24
            radius: 4
            color: Qt.rgba(0.77, 0.63, 0.35, 0.18)
            Label {
                anchors.verticalCenter: parent.verticalCenter
                x: 8
                textFormat: Text.PlainText
                text: qsTr(sekce.modelData.klic)
                color: Tema.zlata
                font.weight: Font.Bold
                font.pixelSize: 12
            }
        }
        Label {
            visible: sekce.modelData.mistnosti.length === 0
            width: parent.width
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: sekce.modelData.prazdno !== "" ? qsTr(sekce.modelData.prazdno) : ""
            color: Tema.textTlumeny
            font.pixelSize: 12
        }
        Repeater {
            model: sekce.modelData.mistnosti
            delegate: ItemDelegate {
                id: radek
                required property var modelData
                readonly property bool zminka: modelData.zminky >= 1
                objectName: "mistnost_" + modelData.id
                width: sekce.width
                height: seznam.kompaktni ? 52 : 62
                highlighted: seznam.vybrana === modelData.id
                Accessible.name: modelData.nazev
                onClicked: seznam.vybrano(modelData.id)
                background: Rectangle {
                    radius: 10
                    color: Tema.povrch
                    border.width: radek.highlighted ? 1.5 : 1
                    border.color: radek.highlighted ? Tema.zlata : Tema.okraj
                }
                contentItem: RowLayout {
                    spacing: 10
                    Label { textFormat: Text.PlainText; text: radek.modelData.ikona; font.pixelSize: 20 }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Label {
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: radek.modelData.nazev + (radek.modelData.ztlumena ? "  🔕" : "")
                            elide: Text.ElideRight
                            color: radek.highlighted ? Tema.zlataSvetla : Tema.text
                            font.weight: Font.Bold
                        }
                        Label {
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: radek.modelData.posledni
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            color: Tema.textTlumeny
                            font.pixelSize: 12
                        }
                    }
                    ColumnLayout {
                        spacing: 2
                        Label { Layout.alignment: Qt.AlignRight; textFormat: Text.PlainText; text: radek.modelData.kdy; color: Tema.textTlumeny; font.pixelSize: 10 }
                        Rectangle {
                            Layout.alignment: Qt.AlignRight
                            visible: radek.zminka || radek.modelData.neprectenych > 0
                            width: Math.max(20, children[0].implicitWidth + 10)   // the count below
                            height: 18
                            radius: 9
                            color: radek.zminka ? "#FF4D4D" : radek.modelData.ztlumena ? "#8D8878" : "#C5A059"
                            Label {
                                anchors.centerIn: parent
                                textFormat: Text.PlainText
                                text: radek.zminka ? "@" + radek.modelData.zminky : radek.modelData.neprectenych
                                color: radek.zminka ? "white" : "#0A0A0F"
                                font.pixelSize: 11
                                font.weight: Font.Bold
                            }
                        }
                    }
                }
            }
        }
    }
}
