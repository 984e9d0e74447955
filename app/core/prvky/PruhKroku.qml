pragma ComponentBehavior: Bound
import QtQuick
import Korvale

// The seven-step bar of a lobby: done steps show a green check, the current one a filled gold circle with its
// number, later ones a grey number; short lines join them; labels under the steps unless compact.
Item {
    id: pruh
    property int krok: 0
    property bool kompaktni: false
    readonly property var klice: ["h_krok_fronta", "h_krok_hlasovani", "h_krok_draft", "h_krok_mapa",
                                  "h_krok_pin", "h_krok_zapas", "h_krok_vysledek"]
    readonly property real kruh: kompaktni ? 20 : 24
    readonly property color zelena: "#4ADE80"
    implicitWidth: 7 * (kompaktni ? 34 : 56)
    implicitHeight: kompaktni ? kruh : kruh + 30
    Accessible.role: Accessible.ProgressBar
    Accessible.name: qsTr("h_krok_ze").replace("{n}", krok + 1).replace("{z}", 7) + ": " + qsTr(klice[Math.max(0, Math.min(6, krok))])

    Repeater {
        model: 7
        delegate: Item {
            id: krokBox
            required property int index
            readonly property int stav: Prvky.stavKroku(index, pruh.krok)
            objectName: "krok" + index
            x: index * pruh.width / 7
            width: pruh.width / 7
            height: pruh.height
            Accessible.role: Accessible.StaticText
            Accessible.name: (index + 1) + ". " + qsTr(pruh.klice[index])

            // The line to the next step.
            Rectangle {
                visible: krokBox.index < 6
                x: krokBox.width / 2 + pruh.kruh / 2 + 4
                width: krokBox.width - pruh.kruh - 8
                y: pruh.kruh / 2 - height / 2
                height: 2
                radius: 1
                color: krokBox.stav === Prvky.Hotovo ? Qt.rgba(0.29, 0.87, 0.5, 0.55) : Qt.rgba(1, 1, 1, 0.12)
            }
            Rectangle {
                id: kolecko
                anchors.horizontalCenter: parent.horizontalCenter
                width: pruh.kruh
                height: pruh.kruh
                radius: width / 2
                color: krokBox.stav === Prvky.Aktualni ? Tema.zlata
                     : krokBox.stav === Prvky.Hotovo ? Qt.rgba(0.29, 0.87, 0.5, 0.14) : "transparent"
                border.width: krokBox.stav === Prvky.Aktualni ? 0 : 1.2
                border.color: krokBox.stav === Prvky.Hotovo ? pruh.zelena : Qt.rgba(1, 1, 1, 0.22)
                Text {
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: krokBox.stav === Prvky.Hotovo ? "✓" : String(krokBox.index + 1)
                    color: krokBox.stav === Prvky.Aktualni ? Tema.pozadi
                         : krokBox.stav === Prvky.Hotovo ? pruh.zelena : Tema.textTlumeny
                    font.family: Pisma.text
                    font.pixelSize: pruh.kruh * 0.5
                    font.weight: Font.Bold
                }
            }
            // Words are never broken: a label wraps between words and a word too long for its step shrinks.
            Text {
                objectName: "krokText" + krokBox.index
                visible: !pruh.kompaktni
                anchors.top: kolecko.bottom
                anchors.topMargin: 5
                width: krokBox.width - 4
                height: 22 // two lines at the full size
                x: 2
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                fontSizeMode: Text.Fit
                minimumPixelSize: 6
                textFormat: Text.PlainText
                text: qsTr(pruh.klice[krokBox.index])
                color: krokBox.stav === Prvky.Aktualni ? Tema.zlata : Tema.textTlumeny
                font.family: Pisma.text
                font.pixelSize: 9
                font.weight: krokBox.stav === Prvky.Aktualni ? Font.Bold : Font.DemiBold
                font.letterSpacing: 0.6
                font.capitalization: Font.AllUppercase
                lineHeight: 0.95
            }
        }
    }
}
