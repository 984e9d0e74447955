import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The island code in the top bar: caption, code, copy and play.
RowLayout {
    id: blok
    spacing: 10
    KodOstrova { id: kod }

    Column {
        Label {
            textFormat: Text.PlainText
            text: qsTr("kod_mapy_popis")
            color: Tema.textTlumeny
            font.pixelSize: 10
            font.letterSpacing: 1.2
            Accessible.name: text
        }
        Label {
            textFormat: Text.PlainText
            text: kod.kod
            color: Tema.zlataSvetla
            font.pixelSize: 15
            font.weight: Font.Bold
            font.family: "DejaVu Sans Mono"
            Accessible.name: text
        }
    }
    Button {
        objectName: "kopirovatKod"
        flat: true
        text: kod.zkopirovano ? qsTr("kod_zkopirovano") : qsTr("kod_kopirovat")
        Accessible.name: text
        onClicked: kod.kopiruj()
        palette.buttonText: Tema.zlata
    }
    Button {
        objectName: "hratKod"
        text: "▸ " + qsTr("kod_hrat")
        Accessible.name: qsTr("h_otevrit_fortnite").replace("▶", "").trim()
        onClicked: kod.hraj()
        background: Rectangle { radius: 8; color: Tema.zlata }
        palette.buttonText: Tema.pozadi
    }
}
