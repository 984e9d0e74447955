import QtQuick
import Korvale

// A message text with club emoji drawn as pictures, mentions in gold and web addresses as links. The rich text
// comes from Katalog.bohatyText, which escapes every piece of the member's text and adds only its own markup.
Text {
    id: t
    property string zdroj: ""
    property real velikost: 14
    textFormat: Text.RichText
    text: Katalog.bohatyText(zdroj, velikost)
    wrapMode: Text.Wrap
    color: Tema.text
    font.pixelSize: velikost
    // A link is another member's: the sheet that names its host asks before anything opens.
    onLinkActivated: (odkaz) => Prohlizec.otevriOdClena(odkaz)
    HoverHandler {
        cursorShape: t.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
