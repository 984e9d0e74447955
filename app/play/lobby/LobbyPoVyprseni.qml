import QtQuick
import QtQuick.Layouts
import Korvale

// What happens when the phase's countdown ends.
RowLayout {
    property string faze
    Layout.fillWidth: true
    spacing: 8
    Text { text: "⏳"; font.pixelSize: 14; color: Tema.textTlumeny }
    Text {
        objectName: "poVyprseni"
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: qsTr("h_po_vyprseni_" + parent.faze)
        color: Tema.textTlumeny
        font.pixelSize: 12
        Accessible.name: text
    }
}
