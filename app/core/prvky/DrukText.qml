import QtQuick
import Korvale

// A display text: capitals, heavy, in the wide display face; light by default. On one line in a width too small
// for it (a long word in German, Polish or Ukrainian) it gets smaller, down to 60 %, before it is cut.
Text {
    id: druk
    textFormat: Text.PlainText
    fontSizeMode: druk.wrapMode === Text.NoWrap ? Text.HorizontalFit : Text.FixedSize
    minimumPixelSize: Math.max(9, Math.round(druk.velikost * 0.6))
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
