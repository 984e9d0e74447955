pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// A friend: the name, how long ago he was active (green "here now"), and the "more" icon for the friend menu,
// which a long press on the row opens as well.
ItemDelegate {
    id: koren
    property var radek: ({})
    property PrateleStav stav
    signal menu(string cislo, string jmeno)
    objectName: "pritel_" + (koren.radek.cislo || "")
    implicitHeight: 48
    padding: 0
    onPressAndHold: koren.menu(koren.radek.cislo, koren.radek.jmeno)
    background: null
    contentItem: RowLayout {
        spacing: 8
        Iniciala { jmeno: koren.radek.jmeno || ""; velikost: 32 }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            Label {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: koren.radek.jmeno || ""
                color: Tema.text
                elide: Text.ElideRight
            }
            Row {
                visible: (koren.radek.aktivita || "") !== ""
                spacing: 5
                Rectangle {
                    visible: koren.radek.ted === true
                    anchors.verticalCenter: parent.verticalCenter
                    width: 7; height: 7; radius: 3.5
                    color: "#4ADE80"
                }
                Label {
                    objectName: "aktivita"
                    textFormat: Text.PlainText
                    text: koren.radek.aktivita || ""
                    color: koren.radek.ted === true ? "#4ADE80" : Tema.textTlumeny
                    font.pixelSize: 11
                }
            }
        }
        ToolButton {
            objectName: "vic_" + (koren.radek.cislo || "")
            text: "⋯"
            Accessible.name: qsTr("vyzvi")
            onClicked: koren.menu(koren.radek.cislo, koren.radek.jmeno)
        }
    }
}
