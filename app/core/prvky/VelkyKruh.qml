import QtQuick
import Korvale

// A countdown ring: the share of the round still left, 6 units thick with round ends; light gold while more
// than 5 seconds are left and red from 5 down; the time left in the middle and an optional label under it.
Item {
    id: kruh
    property real zbyva: 0
    property real celkem: 0
    property real prumer: 160
    property string popisek
    property color barvaKlidu: Tema.zlataSvetla
    // False while the end of the round is not known yet: a full quiet ring and "–:––", never a red 0:00.
    property bool znamy: true
    readonly property real podil: znamy ? Prvky.podil(zbyva, celkem) : 1
    readonly property color barva: znamy ? Prvky.barvaOdpoctu(zbyva, barvaKlidu) : barvaKlidu
    implicitWidth: prumer
    implicitHeight: prumer
    Accessible.role: Accessible.ProgressBar
    Accessible.name: (popisek !== "" ? popisek + " " : "") + cas.text

    Prstenec {
        objectName: "prstenec"
        anchors.fill: parent
        podil: kruh.podil
        barva: kruh.barva
        tloustka: 6
        barvaStopy: Qt.rgba(1, 1, 1, 0.08)
    }
    Column {
        anchors.centerIn: parent
        spacing: 2
        DrukText {
            id: cas
            anchors.horizontalCenter: parent.horizontalCenter
            objectName: "casKruhu"
            text: kruh.znamy ? Hodiny.casOdpoctu(Math.floor(kruh.zbyva)) : "–:––"
            velikost: kruh.prumer * 0.24
            rozestup: 0.5
            color: kruh.barva
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: kruh.popisek !== ""
            textFormat: Text.PlainText
            text: kruh.popisek
            color: Tema.textTlumeny
            font.family: Pisma.text
            font.pixelSize: Math.max(9, kruh.prumer * 0.065)
            font.weight: Font.DemiBold
            font.letterSpacing: 1.4
            font.capitalization: Font.AllUppercase
        }
    }
}
