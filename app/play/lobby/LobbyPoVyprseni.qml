import QtQuick
import QtQuick.Layouts
import Korvale

// What happens when the phase's countdown ends.
RowLayout {
    id: poVyprseni
    property string faze
    Layout.fillWidth: true
    spacing: 8
    Text { textFormat: Text.PlainText; text: "⏳"; font.pixelSize: 14; color: Tema.textTlumeny }
    Text {
        objectName: "poVyprseni"
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: qsTr("h_po_vyprseni_" + poVyprseni.faze)
        color: Tema.textTlumeny
        font.pixelSize: 12
        Accessible.name: text
    }
}
