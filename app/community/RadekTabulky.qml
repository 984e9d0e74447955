import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// Delegates here read the injected modelData/index (moving them to required properties is pending).
// qmllint disable unqualified

// One line of a board: the place (gold for the first three), who (tappable with a citizen card) and the value.
RowLayout {
    id: r
    property var radek: ({})
    property string klic
    signal otevrit(string kdo)
    spacing: 10

    Label {
        Layout.preferredWidth: 34
        Layout.alignment: Qt.AlignTop
        textFormat: Text.PlainText
        text: r.radek.poradi + "."
        color: r.radek.poradi >= 1 && r.radek.poradi <= 3 ? Tema.zlata : Tema.textTlumeny
        font.weight: Font.Bold
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 1
        // A crew: each member with a card opens it.
        Flow {
            visible: r.klic === "crew" && r.radek.clenove.length > 0
            Layout.fillWidth: true
            spacing: 6
            Repeater {
                model: r.radek.clenove
                Label {
                    textFormat: Text.PlainText
                    text: modelData.jmeno
                    color: modelData.cislo !== "" ? Tema.zlata : Tema.text
                    font.weight: Font.DemiBold
                    MouseArea {
                        anchors.fill: parent
                        enabled: modelData.cislo !== ""
                        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                        onClicked: r.otevrit(modelData.cislo)
                    }
                }
            }
        }
        Label {
            objectName: "kdo"
            visible: !(r.klic === "crew" && r.radek.clenove.length > 0)
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: r.radek.jmeno
            color: r.radek.otevrit ? Tema.zlata : Tema.text
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            MouseArea {
                anchors.fill: parent
                enabled: r.radek.otevrit
                cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                onClicked: r.otevrit(r.radek.kdo)
            }
        }
        Label {
            visible: text !== ""
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: r.radek.podJmenem
            color: Tema.textTlumeny
            font.pixelSize: 11
            elide: Text.ElideRight
        }
        Label {
            visible: text !== ""
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: r.radek.chybi
            color: Tema.textTlumeny
            font.pixelSize: 11
            font.italic: true
        }
    }

    ColumnLayout {
        Layout.alignment: Qt.AlignTop | Qt.AlignRight
        spacing: 1
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Label {
                textFormat: Text.PlainText
                text: r.radek.hodnota
                color: Tema.text
                font.weight: Font.Bold
            }
            ToolButton {
                visible: r.radek.odkaz !== ""
                text: "\u25B6"
                implicitWidth: 28
                implicitHeight: 24
                onClicked: Prohlizec.otevriOdClena(r.radek.odkaz)   // a member's clip: its host is shown first
            }
        }
        Label {
            Layout.alignment: Qt.AlignRight
            textFormat: Text.PlainText
            text: r.radek.podHodnotou
            color: Tema.textTlumeny
            font.pixelSize: 11
        }
    }
}
