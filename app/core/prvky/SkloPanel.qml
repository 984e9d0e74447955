import QtQuick
import QtQuick.Layouts
import Korvale

// A dark glass card. With a title: a header row with the title in small spaced capitals and the trailing
// element at the right, a thin divider, then the body. `hlavicka` replaces the whole header row.
Rectangle {
    id: panel
    default property alias obsah: telo.data
    property string titul
    property Component vpravo
    property Component hlavicka
    property real odsazeni: 16
    property alias mezera: telo.spacing
    readonly property bool maHlavicku: titul !== "" || hlavicka !== null
    implicitWidth: parent ? parent.width : 320
    implicitHeight: sloupec.implicitHeight
    Layout.fillWidth: true
    radius: 18
    color: Qt.rgba(12 / 255, 12 / 255, 18 / 255, 0.88)
    border.width: 1
    border.color: Qt.rgba(197 / 255, 160 / 255, 89 / 255, 0.18)
    Accessible.role: Accessible.Grouping
    Accessible.name: titul

    ColumnLayout {
        id: sloupec
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 0

        // The header and the trailing element are made by Repeaters, which create a component in its own
        // context: screens may pass components bound to their file, which a Loader of Qt 6.4 cannot load.
        Item {
            id: mistoHlavicky
            Layout.fillWidth: true
            Layout.leftMargin: panel.odsazeni
            Layout.rightMargin: panel.odsazeni
            Layout.topMargin: 12
            Layout.bottomMargin: 10
            visible: panel.hlavicka !== null
            implicitHeight: hlavicky.count > 0 ? hlavicky.itemAt(0).implicitHeight : 0
            Repeater {
                id: hlavicky
                model: panel.hlavicka !== null ? 1 : 0
                delegate: panel.hlavicka
                onItemAdded: (index, polozka) => polozka.width = Qt.binding(() => mistoHlavicky.width)
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: panel.odsazeni
            Layout.rightMargin: panel.odsazeni
            Layout.topMargin: 14
            Layout.bottomMargin: 12
            visible: panel.hlavicka === null && panel.titul !== ""
            spacing: 10
            Text {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: panel.titul
                color: Tema.zlata
                elide: Text.ElideRight
                font.family: Pisma.text
                font.pixelSize: 11
                font.weight: Font.Bold
                font.letterSpacing: 2.2
                font.capitalization: Font.AllUppercase
                Accessible.name: text
            }
            Repeater {
                model: panel.vpravo !== null ? 1 : 0
                delegate: panel.vpravo
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            visible: panel.maHlavicku
            color: Qt.rgba(197 / 255, 160 / 255, 89 / 255, 0.14)
        }
        ColumnLayout {
            id: telo
            Layout.fillWidth: true
            Layout.margins: panel.odsazeni
            spacing: 10
        }
    }
}
