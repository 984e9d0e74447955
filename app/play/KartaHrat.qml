import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// A mode card of the play tab: the mode's picture strip with its tag, the title, the text, the queue pill and
// a button; the whole card is tappable when it has an action, and lifts under the mouse.
Zvednuti {
    id: karta
    property string obrazek
    property string stitek
    property string titul
    property string text
    property string tlacitko
    property string veFronte
    property int vyskaObrazku: 82
    property var akce: null
    // More lines under the text (a count, a badge).
    default property alias navic: dalsi.data
    property alias vpravo: pas.vpravo
    enabled: typeof akce === "function"
    Component.onCompleted: roztahni()

    Rectangle {
        objectName: karta.objectName + "Telo"
        implicitHeight: sloupec.implicitHeight
        radius: 16
        color: Tema.povrch
        border.color: Qt.rgba(0.77, 0.63, 0.35, 0.25)
        clip: true

        // Under the content: a tap anywhere but on the button is the card's action.
        MouseArea {
            anchors.fill: parent
            enabled: karta.enabled
            cursorShape: Qt.PointingHandCursor
            onClicked: { const a = karta.akce; a() }
        }
        ColumnLayout {
            id: sloupec
            width: parent.width
            spacing: 8
            ObrazekPas {
                id: pas
                Layout.fillWidth: true
                Layout.preferredHeight: karta.vyskaObrazku
                adresa: karta.obrazek
                popis: karta.titul
                stitekVlevo: karta.stitek
            }
            ColumnLayout {
                Layout.fillWidth: true
                // The text wraps at the card's width even when the button is wider than a narrow card.
                Layout.maximumWidth: karta.width - 28
                Layout.leftMargin: 14
                Layout.rightMargin: 14
                Layout.bottomMargin: 14
                spacing: 6
                DrukText {
                    Layout.fillWidth: true
                    text: karta.titul
                    color: Tema.zlataSvetla
                    velikost: 15
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.Heading
                    Accessible.name: karta.titul
                }
                Label {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: karta.text
                    color: Tema.textTlumeny
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                }
                StitekHrat {
                    visible: karta.veFronte !== ""
                    text: karta.veFronte
                    aktivni: true
                    kompaktni: true
                }
                ColumnLayout {
                    id: dalsi
                    Layout.fillWidth: true
                    spacing: 4
                }
                TlacitkoPas {
                    objectName: karta.objectName + "Tlacitko"
                    nejvetsiSirka: karta.width - 28
                    visible: karta.tlacitko !== ""
                    text: karta.tlacitko
                    akce: karta.akce
                }
            }
        }
    }
}
