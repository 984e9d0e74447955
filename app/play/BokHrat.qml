import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The play tab's side block: the match board with the running matches, then the current moment and, without
// a match card, the button that arranges one.
ColumnLayout {
    id: bok
    objectName: "bok"
    required property TabuleStav tabule
    required property KartaZapasu karta
    required property bool lobbyOtevrena
    spacing: 12

    TabuleZapasu {
        Layout.fillWidth: true
        tabule: bok.tabule
    }
    Sklo {
        objectName: "praveTed"
        ZlatyText {
            Layout.fillWidth: true
            text: bok.tabule.praveTedNadpis
            velikost: 18
        }
        Label {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: bok.tabule.praveTedText
            color: Tema.textTlumeny
            wrapMode: Text.Wrap
        }
        ProObcany {
            visible: !bok.karta.maKartu && !bok.lobbyOtevrena
            Layout.preferredWidth: domluvit.implicitWidth
            Layout.preferredHeight: domluvit.implicitHeight
            TlacitkoPas {
                id: domluvit
                objectName: "domluvitZapas"
                text: bok.karta.pracuje ? "…" : qsTr("domluvit_zapas")
                akce: bok.karta.pracuje ? null : function() { bok.karta.zaloz() }
            }
        }
    }
}
