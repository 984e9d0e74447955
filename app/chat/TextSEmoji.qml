import QtQuick
import Korvale

// A message text with club emoji drawn as pictures and mentions in gold. The rich text comes from
// Katalog.bohatyText, which escapes every piece of the member's text and adds only its own markup.
Text {
    id: t
    property string zdroj: ""
    property real velikost: 14
    textFormat: Text.RichText
    text: Katalog.bohatyText(zdroj, velikost)
    wrapMode: Text.Wrap
    color: Tema.text
    font.pixelSize: velikost
    // Links in rich text would open nothing: the markup carries none.
    onLinkActivated: {}
}
