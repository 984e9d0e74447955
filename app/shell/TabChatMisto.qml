import QtQuick
import Korvale

// The chat destination: the room list in wide windows, nothing in narrow ones (the friends tab offers it there).
Loader {
    id: misto
    property bool siroke: false
    sourceComponent: misto.siroke ? seznam : null
    Component { id: seznam; TabChat {} }
}
