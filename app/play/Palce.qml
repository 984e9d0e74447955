pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Korvale

// Thumbs up and down with their counts (shown above 0) and the member's own vote highlighted; a tap calls
// `akce` with 1 or -1. While a vote is in flight (`hlasuje`) the buttons are inert. Without a session token it is
// drawn locked.
Zamceno {
    id: palce
    property int like: 0
    property int dislike: 0
    property int muj: 0
    property var akce: null
    property bool kompaktni: false
    property bool hlasuje: false
    readonly property int ikona: kompaktni ? 12 : 15
    readonly property int pismo: kompaktni ? 10 : 12
    zamceno: !Ja.obcan

    Row {
        spacing: 6
        Repeater {
            model: [{ hodnota: 1, znak: "👍", pocet: palce.like, barva: "#4ADE80", jmeno: "palecNahoru", popis: qsTr("palec_nahoru") },
                    { hodnota: -1, znak: "👎", pocet: palce.dislike, barva: "#FF6B6B", jmeno: "palecDolu", popis: qsTr("palec_dolu") }]
            AbstractButton {
                id: palec
                required property var modelData
                readonly property bool muj: palce.muj === modelData.hodnota
                objectName: modelData.jmeno
                enabled: typeof palce.akce === "function" && !palce.hlasuje
                implicitWidth: implicitContentWidth + 14
                implicitHeight: palce.ikona + 14
                Accessible.role: Accessible.Button
                Accessible.name: modelData.popis + " · " + modelData.pocet
                onClicked: palce.akce(modelData.hodnota)
                background: Rectangle {
                    radius: height / 2
                    color: palec.muj ? Qt.rgba(1, 1, 1, 0.06) : "transparent"
                    border.color: palec.muj ? palec.modelData.barva : Tema.okraj
                }
                contentItem: Row {
                    spacing: 4
                    Text {
                        textFormat: Text.PlainText
                        text: palec.modelData.znak
                        font.pixelSize: palce.ikona
                        color: palec.muj ? palec.modelData.barva : Tema.textTlumeny
                        opacity: palec.muj ? 1 : 0.6
                    }
                    Text {
                        visible: palec.modelData.pocet > 0
                        textFormat: Text.PlainText
                        text: palec.modelData.pocet
                        font.pixelSize: palce.pismo
                        color: palec.muj ? palec.modelData.barva : Tema.textTlumeny
                    }
                }
            }
        }
    }
}
