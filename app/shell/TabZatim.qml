import QtQuick
import QtQuick.Controls
import Korvale

// A tab whose screen has not been built yet: its name and an empty state.
Item {
    id: tab
    property string klic
    property bool prazdny: false

    Column {
        visible: !tab.prazdny
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        spacing: 10
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: qsTr(tab.klic)
            color: Tema.zlata
            font.pixelSize: 22
            font.weight: Font.Bold
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: qsTr("svet_stavi_se")
            color: Tema.textTlumeny
            Accessible.name: text
        }
    }
}
