import QtQuick
import Korvale

// Reloads a screen: when the member asks for it (the refresh key or button), if the screen is on show; and when
// the hub answers again after an outage, whether on show or not, so nothing keeps what it failed to load.
Connections {
    id: obnova
    // The screen whose visibility decides a member's refresh.
    property Item obrazovka: null
    signal obnov()
    target: Navigace
    function onObnovit(vse: bool) {
        if (vse || (obnova.obrazovka !== null && obnova.obrazovka.visible))
            obnova.obnov()
    }
}
