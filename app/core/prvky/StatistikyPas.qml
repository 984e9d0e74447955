import QtQuick
import QtQuick.Layouts
import Korvale

// The statistics strip: a title and three figures (matches, wins, and the rating or the win rate) from a
// statistics map.
ColumnLayout {
    id: pas
    property var staty: ({})
    readonly property var cisla: Prvky.statistiky(staty || {})
    spacing: 8
    Layout.fillWidth: true
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("o_st_h")

    Text {
        textFormat: Text.PlainText
        text: qsTr("o_st_h")
        color: Tema.zlata
        font.family: Pisma.text
        font.pixelSize: 11
        font.weight: Font.Bold
        font.letterSpacing: 2
        font.capitalization: Font.AllUppercase
        Accessible.name: text
    }
    // A Row, not a RowLayout: the figures change with the data, and a Repeater's items replaced while a layout
    // is being laid out can be left in it destroyed (see RadkyVRozvrzeni).
    Row {
        Layout.fillWidth: true
        spacing: 8
        Repeater {
            model: pas.cisla
            delegate: CisloTabule {
                required property var modelData
                hodnota: modelData.hodnota
                popisek: qsTr(modelData.klic)
                siroky: true
            }
        }
    }
}
