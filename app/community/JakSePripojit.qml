pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Korvale

// The how-to sheet: the island code, three steps, the platforms, and copy (which closes it) or close.
Drawer {
    id: jak
    objectName: "jakSheet"
    property TabArenaStav stav
    edge: Qt.BottomEdge
    width: parent ? Math.min(parent.width, 560) : 400
    x: parent ? (parent.width - width) / 2 : 0
    height: Math.min(sloupec.implicitHeight + 48, parent ? parent.height - 40 : 600)
    parent: Overlay.overlay
    modal: true
    focus: true // the keyboard goes to the sheet: Escape closes it
    background: Rectangle { color: Tema.povrch; radius: 18; border.color: Tema.okraj }

    Column {
        id: sloupec
        x: 24; y: 24
        width: jak.width - 48
        spacing: 10
        Text { textFormat: Text.PlainText; text: jak.stav ? jak.stav.a("code") : ""; color: Tema.textTlumeny; font.pixelSize: 11; font.letterSpacing: 2 }
        Text {
            objectName: "jakKod"
            textFormat: Text.PlainText
            text: jak.stav ? jak.stav.kodOstrova : ""
            color: Tema.zlata
            font.family: Pisma.druk
            font.pixelSize: 30
        }
        Text { textFormat: Text.PlainText; text: jak.stav ? jak.stav.a("how") : ""; color: Tema.text; font.pixelSize: 15; font.weight: Font.Bold }
        Repeater {
            model: ["how1", "how2", "how3"]
            Text {
                required property string modelData
                required property int index
                width: sloupec.width
                textFormat: Text.PlainText
                text: (index + 1) + ".  " + (jak.stav ? jak.stav.a(modelData) : "")
                color: Tema.text
                wrapMode: Text.Wrap
            }
        }
        Text { width: sloupec.width; textFormat: Text.PlainText; text: jak.stav ? jak.stav.a("plat") : ""; color: Tema.textTlumeny; font.pixelSize: 12; wrapMode: Text.Wrap }
        Row {
            spacing: 10
            Button {
                objectName: "jakKopirovat"
                text: jak.stav ? jak.stav.a("copy") : ""
                highlighted: true
                palette.highlight: "#1E88E5"
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: { jak.stav.kopiruj(); jak.close() }
            }
            Button {
                text: jak.stav ? jak.stav.a("close") : ""
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: jak.close()
            }
        }
    }
}
