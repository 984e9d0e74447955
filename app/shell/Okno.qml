import QtQuick
import Korvale

// The program's one window. The program gives it its title, place and size and shows it.
TmaveOkno {
    id: okno
    visible: false

    KvApp {
        anchors.fill: parent
    }
}
