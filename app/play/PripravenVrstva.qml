import QtQuick
import Korvale

// The ready-check layer over the whole app: nothing while there is no ready check, else the full-window screen.
Item {
    id: vrstva
    objectName: "pripravenVrstva"
    visible: ReadyCheck.faze !== 0
    // The screen is made with the first ready check and kept for the next ones.
    Loader {
        anchors.fill: parent
        visible: vrstva.visible
        active: vrstva.visible || postaven
        property bool postaven: false
        onLoaded: postaven = true
        source: "qrc:/Korvale/play/PripravenObrazovka.qml"
    }
}
