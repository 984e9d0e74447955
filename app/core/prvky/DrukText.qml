import QtQuick
import Korvale

// A display text: capitals, heavy, in the wide display face; light by default.
Text {
    textFormat: Text.PlainText
    property real velikost: 16
    property real rozestup: 1
    color: Tema.text
    font.family: Pisma.druk
    font.weight: Font.Black
    font.pixelSize: velikost
    font.letterSpacing: rozestup
    font.capitalization: Font.AllUppercase
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
