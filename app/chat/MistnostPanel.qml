import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// One chat room: its messages kept live, and the input to write.
Rectangle {
    id: panel
    objectName: "mistnostPanel"
    property alias mistnost: stav.mistnost
    property string nazev: ""
    color: Tema.povrch
    radius: 14
    border.color: Tema.okraj

    MistnostStav {
        id: stav
        onOdeslano: pole.text = ""
        onZprava: (text) => Navigace.zprava(text)
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        Label {
            visible: panel.nazev !== ""
            text: panel.nazev
            color: Tema.zlataSvetla
            font.weight: Font.Bold
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        ListView {
            id: seznam
            objectName: "zpravy"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 6
            model: stav.seznam
            onCountChanged: Qt.callLater(positionViewAtEnd)
            delegate: Item {
                required property var modelData
                width: ListView.view.width
                height: bublina.height
                Rectangle {
                    id: bublina
                    anchors.right: modelData.moje ? parent.right : undefined
                    width: Math.min(parent.width * 0.8, obsah.implicitWidth + 20)
                    height: obsah.implicitHeight + 14
                    radius: 10
                    color: modelData.moje ? Qt.rgba(0.77, 0.63, 0.35, 0.2) : "#15131A"
                    Accessible.role: Accessible.StaticText
                    Accessible.name: modelData.jmeno + ": " + modelData.text
                    Column {
                        id: obsah
                        x: 10
                        y: 7
                        width: bublina.width - 20
                        Label { text: modelData.jmeno + "  ·  " + modelData.cas; color: Tema.textTlumeny; font.pixelSize: 11 }
                        Label {
                            width: parent.width
                            text: modelData.text
                            wrapMode: Text.Wrap
                            color: modelData.tlumena ? Tema.textTlumeny : Tema.text
                            font.italic: modelData.tlumena
                        }
                    }
                }
            }
            Label {
                anchors.centerIn: parent
                visible: stav.nacteno && seznam.count === 0 && stav.chyba === ""
                text: qsTr("chat_prazdna_mistnost")
                color: Tema.textTlumeny
                Accessible.name: text
            }
            BusyIndicator { anchors.centerIn: parent; running: !stav.nacteno && panel.mistnost > 0 }
        }

        Label {
            objectName: "chybaMistnosti"
            Layout.fillWidth: true
            visible: stav.chyba !== ""
            text: stav.chyba
            color: Tema.chyba
            wrapMode: Text.Wrap
            Accessible.name: text
        }

        RowLayout {
            Layout.fillWidth: true
            ProObcany {
                Layout.fillWidth: true
                Layout.preferredHeight: 44
                Pole {
                    id: pole
                    objectName: "napis"
                    width: parent.width
                    placeholderText: qsTr("napis_zpravu")
                    Accessible.name: qsTr("napis_zpravu")
                    onAccepted: stav.posli(text)
                }
            }
            ZlateTlacitko {
                objectName: "poslat"
                text: qsTr("poslat")
                implicitWidth: 110
                enabled: Ja.obcan && !stav.posilam && pole.text.trim() !== ""
                akce: function() { stav.posli(pole.text) }
            }
        }
    }
}
