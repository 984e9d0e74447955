import QtQuick
import QtQuick.Layouts
import Korvale

// One side of the score: the team and whether it won.
ColumnLayout {
    id: strana
    property string pismeno: "A"
    property bool vitez: false
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    spacing: 2
    DrukText { Layout.alignment: Qt.AlignHCenter; text: qsTr("h_tym") + " " + strana.pismeno; velikost: 13; color: strana.pismeno === "A" ? Tema.zlata : "#7DD3FC" }
    Text {
        Layout.alignment: Qt.AlignHCenter
        textFormat: Text.PlainText
        text: strana.vitez ? qsTr("h_vitez") : qsTr("h_porazeny")
        color: strana.vitez ? "#4ADE80" : Tema.textTlumeny
        font.pixelSize: 11
        Accessible.name: text
    }
}
