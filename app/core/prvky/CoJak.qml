import QtQuick
import QtQuick.Layouts
import Korvale

// A message and its explanation: a short gold bar, the message line and the explanation line.
ColumnLayout {
    id: cojak
    property string co
    property string jak
    spacing: 6
    Layout.fillWidth: true
    Accessible.role: Accessible.StaticText
    Accessible.name: co + ". " + jak

    Rectangle {
        implicitWidth: 28
        implicitHeight: 3
        radius: 1.5
        color: Tema.zlata
    }
    Text {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        text: cojak.co
        visible: text !== ""
        color: Tema.text
        font.family: Pisma.text
        font.pixelSize: 15
        font.weight: Font.DemiBold
        wrapMode: Text.Wrap
        Accessible.name: text
    }
    Text {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        text: cojak.jak
        visible: text !== ""
        color: Tema.textTlumeny
        font.family: Pisma.text
        font.pixelSize: 13
        lineHeight: 1.15
        wrapMode: Text.Wrap
        Accessible.name: text
    }
}
