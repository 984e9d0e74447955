import QtQuick
import Korvale

// The ready-check layer over the whole app: nothing while there is no ready check, else the full-window screen.
Item {
    id: vrstva
    objectName: "pripravenVrstva"
    visible: ReadyCheck.faze !== 0
    PripravenObrazovka {
        anchors.fill: parent
        visible: vrstva.visible
    }
}
