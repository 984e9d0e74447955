import QtQuick
import Korvale

// A small muted label, used as a panel's trailing element.
Text {
    textFormat: Text.PlainText
    color: Tema.textTlumeny
    font.family: Pisma.text
    font.pixelSize: 11
    font.weight: Font.Medium
    elide: Text.ElideRight
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
