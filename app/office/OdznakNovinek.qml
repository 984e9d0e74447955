import QtQuick
import Korvale

// A bar button with the count of unread news at its top right ("9+" from 10 on); none below 1.
TlacitkoPas {
    id: tlacitko
    property int pocet: 0
    Accessible.description: pocet > 0 ? pocet + " " + qsTr("news_neprectene") : ""
    Rectangle {
        objectName: "odznakNovinek"
        visible: tlacitko.pocet > 0
        x: tlacitko.width - width / 2 - 4
        y: -height / 2 + 4
        width: Math.max(20, cislo.implicitWidth + 10)
        height: 20
        radius: 10
        color: "#FF6B6B"
        Text {
            id: cislo
            objectName: "odznakNovinekText"
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: tlacitko.pocet >= 10 ? "9+" : String(tlacitko.pocet)
            color: "white"
            font.pixelSize: 11
            font.weight: Font.Bold
        }
    }
}
