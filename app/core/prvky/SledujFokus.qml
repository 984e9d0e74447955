import QtQuick

// Keeps the keyboard's place in view: when the focus moves to something inside the flickable that lies outside
// its visible part (Tab onto a button further down), the flickable scrolls just enough to show it.
Item {
    id: sleduj
    property Flickable flick
    property real okraj: 12
    readonly property Item aktivni: sleduj.Window.window ? sleduj.Window.window.activeFocusItem : null
    onAktivniChanged: ukaz(aktivni)

    function ukaz(polozka) {
        if (!polozka || !flick || !flick.visible)
            return
        let p = polozka
        while (p && p !== flick.contentItem)
            p = p.parent
        if (!p)
            return
        const r = polozka.mapToItem(flick.contentItem, 0, 0)
        const dole = Math.max(0, flick.contentHeight - flick.height)
        if (r.y < flick.contentY + okraj)
            flick.contentY = Math.max(0, r.y - okraj)
        else if (r.y + polozka.height > flick.contentY + flick.height - okraj)
            flick.contentY = Math.min(dole, r.y + polozka.height - flick.height + okraj)
    }
}
