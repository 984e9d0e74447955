pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The closing sheet: who won, the code from the end of the match, record. `hotovo` carries the winner.
Popup {
    id: list
    property alias lobbyId: stavListu.lobbyId
    property string mujTym
    signal hotovo(string vitez)
    parent: Overlay.overlay
    width: parent ? Math.min(parent.width, 560) : 400
    x: parent ? (parent.width - width) / 2 : 0
    // Never taller than the window: what does not fit scrolls inside the sheet.
    height: parent ? Math.min(implicitHeight, parent.height - 12) : implicitHeight
    y: parent ? parent.height - height : 0
    modal: true
    padding: 20
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onAboutToShow: { stavListu.mujTym = mujTym; stavListu.kod = "" }
    background: Rectangle { color: "#101016"; radius: 20; border.color: Tema.okraj }

    ListUzavreni {
        id: stavListu
        onHotovo: (vitez) => { list.close(); list.hotovo(vitez) }
    }

    // The one child sizes the sheet by its implicit height (no id inside a deferred content item).
    Flickable {
        anchors.fill: parent
        clip: true
        implicitHeight: sloupec.implicitHeight
        contentHeight: sloupec.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
    ColumnLayout {
        id: sloupec
        width: parent.width
        spacing: 12
        DrukText { Layout.fillWidth: true; text: qsTr("h_uzavrit_zapas"); velikost: 18; color: Tema.zlata; wrapMode: Text.Wrap }
        Label { Layout.fillWidth: true; wrapMode: Text.Wrap; textFormat: Text.PlainText; text: qsTr("h_uzavrit_list_pod"); color: Tema.text; Accessible.name: text }
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            Repeater {
                model: [{ jmeno: "vyhraliJsme", klic: "h_vyhrali_jsme", vyhra: true },
                        { jmeno: "prohraliJsme", klic: "h_prohrali_jsme", vyhra: false }]
                Button {
                    id: volbaVysledku
                    required property var modelData
                    objectName: modelData.jmeno
                    Layout.fillWidth: true
                    checkable: true
                    checked: stavListu.vyhrali === modelData.vyhra
                    text: qsTr(modelData.klic)
                    Accessible.name: text
                    onClicked: modelData.vyhra ? stavListu.vyhraliJsme() : stavListu.prohraliJsme()
                    palette.buttonText: Tema.text
                    background: Rectangle {
                        implicitHeight: 44
                        radius: 12
                        color: volbaVysledku.checked ? (volbaVysledku.modelData.vyhra ? "#1F5135" : "#5A2430") : "#15141A"
                        border.color: volbaVysledku.checked ? (volbaVysledku.modelData.vyhra ? "#4ADE80" : Tema.chyba) : Tema.okraj
                    }
                }
            }
        }
        Text { textFormat: Text.PlainText; text: qsTr("h_opsat_kod"); color: Tema.textTlumeny; font.pixelSize: 11; font.weight: Font.Bold; font.letterSpacing: 1.2 }
        Pole {
            objectName: "kodVysledku"
            Layout.fillWidth: true
            text: stavListu.kod
            placeholderText: "75-WCGE-D1UA"
            maximumLength: 14
            font.capitalization: Font.AllUppercase
            Accessible.name: qsTr("h_opsat_kod")
            onTextEdited: { stavListu.kod = text; if (text !== stavListu.kod) text = stavListu.kod }
        }
        Label {
            objectName: "chybaListu"
            visible: stavListu.chyba !== ""
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: stavListu.chyba
            color: Tema.chyba
            Accessible.name: text
        }
        ZlateTlacitko {
            objectName: "zapsatVysledek"
            Layout.fillWidth: true
            text: stavListu.odesila ? "…" : qsTr("h_zapsat_vysledek")
            enabled: !stavListu.odesila
            akce: function() { stavListu.zapis() }
        }
        Button {
            objectName: "zavritList"
            Layout.alignment: Qt.AlignHCenter
            flat: true
            text: qsTr("zavrit")
            Accessible.name: text
            onClicked: list.close()
            palette.buttonText: Tema.textTlumeny
        }
    }
    }
}
