import QtQuick
import QtQuick.Controls
import Korvale

// One row of the settings list: a symbol, a title and an optional subtitle; a switch or nothing at the right.
Polozka {
    id: radek
    property string symbol
    property string podtitul
    property bool cervene: false
    property bool maPrepinac: false
    property bool zapnuto: false
    signal prepnuto(bool hodnota)
    width: parent ? parent.width : 300
    implicitHeight: Math.max(52, obsah.implicitHeight + 16)
    Accessible.role: maPrepinac ? Accessible.CheckBox : Accessible.Button
    Accessible.checkable: maPrepinac
    Accessible.checked: zapnuto
    Accessible.description: podtitul

    contentItem: Item {}
    Item {
        id: obsah
        anchors.fill: parent
        anchors.leftMargin: radek.leftPadding
        anchors.rightMargin: radek.rightPadding
        implicitHeight: Math.max(sloupec.implicitHeight, 36)
        Label {
            id: ikona
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 28
            textFormat: Text.PlainText
            text: radek.symbol
            font.pixelSize: 18
            horizontalAlignment: Text.AlignHCenter
            color: radek.cervene ? Tema.chyba : Tema.zlata
        }
        Column {
            id: sloupec
            anchors.left: ikona.right
            anchors.leftMargin: 12
            anchors.right: prepinac.visible ? prepinac.left : parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Label {
                width: parent.width
                textFormat: Text.PlainText
                text: radek.text
                color: radek.cervene ? Tema.chyba : Tema.text
                font.pixelSize: 15
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
            }
            Label {
                width: parent.width
                visible: radek.podtitul !== ""
                textFormat: Text.PlainText
                text: radek.podtitul
                color: Tema.textTlumeny
                font.pixelSize: 12
                wrapMode: Text.Wrap
            }
        }
        Switch {
            id: prepinac
            objectName: radek.objectName + "_prepinac"
            visible: radek.maPrepinac
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            checked: radek.zapnuto
            enabled: radek.enabled
            Accessible.name: radek.text
            onToggled: {
                const nova = checked
                checked = Qt.binding(() => radek.zapnuto)   // the state decides, not the tap
                radek.prepnuto(nova)
            }
        }
    }
    onClicked: if (maPrepinac) prepnuto(!zapnuto)
}
