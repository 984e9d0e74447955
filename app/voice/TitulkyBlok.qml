pragma ComponentBehavior: Bound
import QtQuick
import Korvale

// Live subtitles of the member's call: the last `n` lines, finished ones upright, running ones in italics.
// A floating block is drawn over other content and shows nothing while it is quiet; the block inside the
// voice bar says that it is quiet.
Rectangle {
    id: blok
    property int n: 3
    property bool plovouci: false
    property var radky: Hlas.radky(n)
    readonly property bool prazdny: radky.length === 0

    visible: !(plovouci && prazdny)
    implicitWidth: 320
    implicitHeight: sloupec.implicitHeight + 16
    radius: 10
    color: plovouci ? "#E6050507" : "#B30A0A0F"
    border.color: Tema.okraj
    border.width: 1

    Connections {
        target: Hlas
        function onZmena() { blok.radky = Hlas.radky(blok.n) }
    }
    onNChanged: radky = Hlas.radky(n)

    Column {
        id: sloupec
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 8 }
        spacing: 4

        Text {
            visible: blok.prazdny
            width: parent.width
            textFormat: Text.PlainText
            text: qsTr("hlas_titulky_ticho")
            color: Tema.textTlumeny
            font.family: Tema.pismo
            font.pixelSize: 13
            wrapMode: Text.Wrap
        }
        Repeater {
            model: blok.radky
            Text {
                required property var modelData
                width: sloupec.width
                text: modelData.text
                textFormat: Text.StyledText
                color: modelData.konec ? Tema.text : Tema.textTlumeny
                font.italic: !modelData.konec
                font.family: Tema.pismo
                font.pixelSize: 14
                wrapMode: Text.Wrap
            }
        }
    }
}
