import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The slim bar of a pushed page: back (with its label when given), the page's title, and room on the right.
ToolBar {
    id: pas
    property string titul
    property string zpetText
    default property alias vpravo: prava.data
    signal zpet()
    background: Rectangle { color: Tema.pozadi; Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Tema.okraj } }

    RowLayout {
        anchors.fill: parent
        spacing: 4
        ToolButton {
            objectName: "stranaZpet"
            icon.source: "qrc:/Korvale/core/ikony/zpet.svg"
            icon.color: "transparent"
            text: pas.zpetText
            display: pas.zpetText === "" ? AbstractButton.IconOnly : AbstractButton.TextBesideIcon
            Accessible.name: qsTr("zpet")
            onClicked: pas.zpet()
        }
        Label {
            objectName: "stranaTitul"
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: pas.titul
            elide: Text.ElideRight
            color: Tema.text
            font.pixelSize: 16
            font.weight: Font.DemiBold
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        RowLayout { id: prava; spacing: 0 }
    }
}
