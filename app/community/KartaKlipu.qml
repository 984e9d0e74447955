import QtQuick
import QtQuick.Controls
import Korvale

// One side of the clip duel: the label, the title, the author, play, "this one is better" and share.
Rectangle {
    id: karta
    property string stitek
    property var klip: ({})
    property TabZiveStav stav
    implicitHeight: sloupec.implicitHeight + 24
    radius: 14
    color: "#0E0D13"
    border.color: Tema.okraj

    Column {
        id: sloupec
        x: 12; y: 12
        width: parent.width - 24
        spacing: 6
        Row {
            spacing: 8
            Rectangle {
                width: 26; height: 26; radius: 13
                color: Qt.rgba(197 / 255, 160 / 255, 89 / 255, 0.18)
                border.color: Tema.zlata
                Text { anchors.centerIn: parent; textFormat: Text.PlainText; text: karta.stitek; color: Tema.zlata; font.weight: Font.Bold }
            }
            Text {
                objectName: "nazevKlipu"
                anchors.verticalCenter: parent.verticalCenter
                width: sloupec.width - 34
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: karta.klip.nazev || ""
                color: Tema.text
                font.weight: Font.DemiBold
            }
        }
        Text { textFormat: Text.PlainText; text: karta.klip.autor || ""; color: Tema.textTlumeny; font.pixelSize: 12 }
        Row {
            spacing: 8
            Button {
                objectName: "pustitKlip" + karta.stitek
                visible: (karta.klip.odkaz || "") !== ""
                text: qsTr("pustit")
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                // A member's link: the sheet that names its host asks first, as for links in chat.
                onClicked: Prohlizec.otevriOdClena(karta.klip.odkaz)
            }
            ToolButton {
                text: qsTr("sdilet")
                Accessible.name: qsTr("sdilet")
                onClicked: karta.stav.sdilejKlip(karta.klip.id, karta.klip.prazdnyNazev ? "" : karta.klip.nazev)
            }
        }
        ZlateTlacitko {
            objectName: "lepsi" + karta.stitek
            width: parent.width
            implicitHeight: 44
            text: qsTr("tenhle_je_lepsi")
            akce: karta.stav && !karta.stav.hlasuje ? () => karta.stav.hlasujKlip(karta.klip.id) : null
        }
    }
}
