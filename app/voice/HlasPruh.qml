import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The voice bar at the top of a room with voice: join, the call of others, or the member's own call with the
// microphone, hang-up, the participants and the subtitles. Nothing is shown for a room without voice.
Rectangle {
    id: pruh
    property int mistnost: 0

    readonly property bool vHovoru: stav.stav === "v_hovoru"
    readonly property color barva: stav.stav === "ticho" ? Tema.zlata : "#4CAF50"

    HlasPruhStav { id: stav; mistnost: pruh.mistnost }

    visible: stav.maHlas
    implicitHeight: visible ? obsah.implicitHeight + 16 : 0
    color: Tema.povrch
    border.color: Tema.okraj
    border.width: 1
    radius: 12

    ColumnLayout {
        id: obsah
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 8 }
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            Text {
                textFormat: Text.PlainText
                text: pruh.vHovoru ? "〰" : "🎙"
                color: pruh.barva
                font.pixelSize: 20
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Text {
                    textFormat: Text.PlainText
                    text: stav.titulek
                    color: pruh.barva
                    font.family: Tema.pismo
                    font.pixelSize: 13
                    font.bold: true
                }
                Text {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: stav.radek
                    color: Tema.textTlumeny
                    font.family: Tema.pismo
                    font.pixelSize: 12
                    elide: Text.ElideRight
                }
            }
            ZlateTlacitko {
                objectName: "hlasPripojit"
                visible: !pruh.vHovoru
                implicitWidth: 110
                implicitHeight: 36
                text: stav.tlacitko
                akce: Hlas.pripojuji ? null : function() { stav.pripoj() }
            }
            KulateTlacitko {
                objectName: "hlasMikrofon"
                visible: pruh.vHovoru
                znak: Hlas.mikrofon ? "🎙" : "🔇"
                barva: Hlas.mikrofon ? "#4CAF50" : Tema.chyba
                popis: qsTr(Hlas.mikrofon ? "hlas_ztlumit" : "hlas_zapnout")
                onClicked: Hlas.prepniMikrofon()
            }
            KulateTlacitko {
                objectName: "hlasOdejit"
                visible: pruh.vHovoru
                znak: "✆"
                barva: Tema.chyba
                popis: qsTr("hlas_odejdi")
                onClicked: Hlas.odejdi()
            }
        }

        Flow {
            visible: pruh.vHovoru
            Layout.fillWidth: true
            spacing: 6
            Repeater {
                model: pruh.vHovoru ? Hlas.lidi : []
                Rectangle {
                    id: ucastnik
                    required property var modelData
                    radius: 10
                    height: 22
                    width: jmeno.implicitWidth + 16
                    color: modelData.mluvi ? "#334CAF50" : "transparent"
                    border.color: modelData.mluvi ? "#4CAF50" : Tema.zlata
                    Text {
                        id: jmeno
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: (ucastnik.modelData.mluvi ? "● " : "") + ucastnik.modelData.jmeno
                        color: ucastnik.modelData.mluvi ? "#4CAF50" : Tema.text
                        font.family: Tema.pismo
                        font.pixelSize: 12
                    }
                }
            }
        }

        TitulkyBlok {
            visible: pruh.vHovoru && Hlas.maCoUkazat
            Layout.fillWidth: true
            n: 3
        }

        Text {
            visible: stav.chyba !== ""
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: stav.chyba
            color: Tema.chyba
            font.family: Tema.pismo
            font.pixelSize: 12
            wrapMode: Text.Wrap
        }
    }

    component KulateTlacitko: AbstractButton {
        id: kt
        property string znak
        property color barva
        property string popis
        implicitWidth: 36
        implicitHeight: 36
        hoverEnabled: true
        Accessible.role: Accessible.Button
        Accessible.name: popis
        ToolTip.visible: hovered
        ToolTip.text: popis
        background: Rectangle {
            radius: width / 2
            color: kt.hovered ? "#22FFFFFF" : "transparent"
            border.color: kt.barva
        }
        contentItem: Text {
            textFormat: Text.PlainText
            text: kt.znak
            color: kt.barva
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 16
        }
    }
}
