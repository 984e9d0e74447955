pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The opponent picker, a sheet from the bottom: a search field, then the found players or the member's friends.
// A tap on a row closes the sheet with that number.
Drawer {
    id: vyber
    objectName: "duelyVyberSoupere"
    signal vybran(string cislo)
    edge: Qt.BottomEdge
    parent: Overlay.overlay
    width: parent ? parent.width : 400
    height: Math.min(parent ? parent.height * 0.8 : 520, obsah.implicitHeight + 24)
    background: Rectangle { color: Tema.povrch; border.color: Tema.okraj; radius: 16 }
    onOpened: { hledani.text = ""; stav.pis(""); stav.nacti() }

    VyberSoupere { id: stav }

    ColumnLayout {
        id: obsah
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
        spacing: 8
        Label { textFormat: Text.PlainText; text: qsTr("duel_vyber_koho"); color: Tema.text; font.pixelSize: 17; font.weight: Font.DemiBold }
        TextField {
            id: hledani
            objectName: "duelHledej"
            Layout.fillWidth: true
            placeholderText: qsTr("duel_hledej")
            onTextEdited: stav.pis(text)
        }
        Label {
            readonly property bool nalezeni: stav.nalezeni.length > 0
            visible: nalezeni || stav.pratele.length > 0
            textFormat: Text.PlainText
            text: nalezeni ? qsTr("duel_nalezeni") : qsTr("pratele")
            color: Tema.zlata
            font.pixelSize: 12
            font.weight: Font.Bold
        }
        Label {
            visible: stav.nalezeni.length === 0 && stav.pratele.length === 0
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: qsTr("duel_nikdo")
            color: Tema.textTlumeny
            wrapMode: Text.Wrap
        }
        ListView {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(330, contentHeight)
            clip: true
            model: stav.nalezeni.length > 0 ? stav.nalezeni : stav.pratele
            delegate: Polozka {
                id: radek
                required property var modelData
                objectName: "souper_" + modelData.cislo
                width: ListView.view.width
                onClicked: { vyber.close(); vyber.vybran(modelData.cislo) }
                contentItem: RowLayout {
                    spacing: 10
                    Iniciala { jmeno: radek.modelData.jmeno || radek.modelData.cislo; velikost: 30 }
                    Label { Layout.fillWidth: true; textFormat: Text.PlainText; text: radek.modelData.jmeno || radek.modelData.cislo; color: Tema.text; elide: Text.ElideRight }
                    Label { textFormat: Text.PlainText; text: radek.modelData.cislo; color: Tema.textTlumeny; font.pixelSize: 11 }
                }
            }
        }
        Button { text: qsTr("zavrit"); Layout.alignment: Qt.AlignRight; onClicked: vyber.close() }
    }
}
