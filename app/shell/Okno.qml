import QtQuick
import QtQuick.Controls
import Korvale

// The program's one window. The program gives it its title, place and size and shows it.
ApplicationWindow {
    id: okno
    visible: false
    color: Tema.pozadi
    font.family: Tema.pismo

    KvApp {
        anchors.fill: parent
    }
}
