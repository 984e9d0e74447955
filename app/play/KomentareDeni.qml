pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Korvale

// The comment room of a feed entry or a news item, over the whole window: the room screen for a public room
// built on the spot; its back arrow closes it.
Popup {
    id: komentare
    objectName: "komentareDeni"
    property int mistnost: 0
    property string nazev
    parent: Overlay.overlay
    width: parent ? parent.width : 400
    height: parent ? parent.height : 600
    padding: 0
    modal: true
    background: Rectangle { color: Tema.pozadi }
    function otevri(mid, titulek) {
        if (mid <= 0)
            return
        komentare.mistnost = mid
        komentare.nazev = titulek
        komentare.open()
    }
    contentItem: Loader {
        active: komentare.opened && komentare.mistnost > 0
        sourceComponent: MistnostPanel {
            mistnost: komentare.mistnost
            nazev: komentare.nazev
            typ: "verejna"
            zpet: () => komentare.close()
        }
    }
}
