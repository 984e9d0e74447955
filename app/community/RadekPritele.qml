import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// A friend: the name, how long ago he was active (green "here now"), and the "more" icon for the friend menu,
// which a long press on the row opens as well.
ItemDelegate {
    id: radek
    property var radek: ({})
    property PrateleStav stav
    signal menu(string cislo, string jmeno)
    objectName: "pritel_" + (radek.radek.cislo || "")
    implicitHeight: 48
    padding: 0
    onPressAndHold: radek.menu(radek.radek.cislo, radek.radek.jmeno)
    background: null
    contentItem: RowLayout {
        spacing: 8
        Iniciala { jmeno: radek.radek.jmeno || ""; velikost: 32 }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            Label {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: radek.radek.jmeno || ""
                color: Tema.text
                elide: Text.ElideRight
            }
            Row {
                visible: (radek.radek.aktivita || "") !== ""
                spacing: 5
                Rectangle {
                    visible: radek.radek.ted === true
                    anchors.verticalCenter: parent.verticalCenter
                    width: 7; height: 7; radius: 3.5
                    color: "#4ADE80"
                }
                Label {
                    objectName: "aktivita"
                    textFormat: Text.PlainText
                    text: radek.radek.aktivita || ""
                    color: radek.radek.ted === true ? "#4ADE80" : Tema.textTlumeny
                    font.pixelSize: 11
                }
            }
        }
        ToolButton {
            objectName: "vic_" + (radek.radek.cislo || "")
            text: "⋯"
            Accessible.name: qsTr("vyzvi")
            onClicked: radek.menu(radek.radek.cislo, radek.radek.jmeno)
        }
    }
}
