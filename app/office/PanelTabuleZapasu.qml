pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The office's compact match board: the first three posted matches with their places and a join or leave
// button.
SkloPanel {
    id: panel
    objectName: "panelTabuleZapasu"
    titul: qsTr("o_tz_h")
    mezera: 10
    // Only while matches are posted.
    visible: stav.zapasy.length > 0
    TabulePanelStav {
        id: stav
        onChciZamek: zamek.open()
    }
    Label {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        text: qsTr("o_tz_pod")
        color: Tema.textTlumeny
        font.pixelSize: 12
    }
    RadkyVRozvrzeni {
        spacing: 16
        model: stav.zapasy
        delegate: ColumnLayout {
            id: polozka
            required property var modelData
            required property int index
            objectName: "panelZapas" + index
            spacing: 3
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                DrukText {
                    visible: polozka.modelData.cas !== ""
                    text: polozka.modelData.cas
                    color: Tema.zlata
                    velikost: 15
                }
                Label {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: polozka.modelData.radek
                    color: Tema.text
                    font.pixelSize: 12
                    font.weight: Font.Bold
                    elide: Text.ElideRight
                    Accessible.name: text
                }
                Label {
                    textFormat: Text.PlainText
                    text: polozka.modelData.obsazeno
                    color: Tema.zlataSvetla
                    font.pixelSize: 12
                    Accessible.name: text
                }
            }
            Label {
                visible: polozka.modelData.poznamka !== ""
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: polozka.modelData.poznamka
                color: Tema.textTlumeny
                font.pixelSize: 12
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                Accessible.name: text
            }
            TlacitkoPas {
                objectName: "panelZapasAkce" + polozka.index
                primarni: !polozka.modelData.prihlasen
                text: stav.posila === polozka.modelData.id ? qsTr("nacitam")
                    : polozka.modelData.prihlasen ? qsTr("o_tz_odhlasit") : qsTr("o_pridat_se")
                akce: stav.posila !== 0 ? null : () => stav.akce(polozka.modelData.id)
            }
        }
    }
    ObcanskyZamek { id: zamek }
}
