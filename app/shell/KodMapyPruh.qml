import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The island-code strip of the office's narrow layout: the same code, copy and play, as a full-width strip.
Rectangle {
    id: pruh
    signal hrat()
    implicitHeight: 64
    radius: 14
    color: Tema.povrch
    border.color: Tema.okraj
    KodOstrova { id: kod }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 10
        Column {
            Layout.fillWidth: true
            Label { textFormat: Text.PlainText; text: qsTr("kod_mapy_popis"); color: Tema.textTlumeny; font.pixelSize: 10; Accessible.name: text }
            Label { textFormat: Text.PlainText; text: kod.kod; color: Tema.zlataSvetla; font.pixelSize: 17; font.weight: Font.Bold; Accessible.name: text }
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
            onClicked: {
                kod.jdeHrat()
                pruh.hrat()
            }
            background: Rectangle { radius: 8; color: Tema.zlata }
            palette.buttonText: Tema.pozadi
        }
    }
}
