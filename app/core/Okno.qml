import QtQuick
import QtQuick.Controls
import Korvale

// The program's one window.
ApplicationWindow {
    id: okno
    title: "Korvale"
    width: 440
    height: 860
    minimumWidth: 360
    minimumHeight: 600
    visible: true
    color: Tema.pozadi
    font.family: Tema.pismo

    KvApp {
        anchors.fill: parent
    }
}
