import QtQuick
import Korvale

// A stream on air: a red dot, the name, the title on one line and the viewers; it opens the channel.
Polozka {
    id: radek
    property var stream: ({})
    text: stream.jmeno || ""
    implicitHeight: 52
    Accessible.description: (stream.titulek || "") + " · " + (stream.divaku || "")
    enabled: (stream.login || "") !== ""
    onClicked: Prohlizec.otevri(stream.adresa)
    contentItem: Row {
        spacing: 10
        Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 8; height: 8; radius: 4; color: "#E53935" }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: radek.width - 40
            Text { textFormat: Text.PlainText; text: radek.stream.jmeno || ""; color: Tema.text; font.weight: Font.DemiBold }
            Text { visible: text !== ""; width: parent.width; elide: Text.ElideRight; textFormat: Text.PlainText; text: radek.stream.titulek || ""; color: Tema.textTlumeny; font.pixelSize: 12 }
            Text { textFormat: Text.PlainText; text: radek.stream.divaku || ""; color: Tema.textTlumeny; font.pixelSize: 11 }
        }
    }
}
