import QtQuick
import Korvale

// The program's one window. The program gives it its title, place and size and shows it. Its first frame
// carries the start mark only, so the window is there at once; the root view is built right after that frame
// and takes the mark's place.
TmaveOkno {
    id: okno
    visible: false

    Text {
        objectName: "startZnak"
        anchors.centerIn: parent
        visible: obsah.status !== Loader.Ready
        textFormat: Text.PlainText
        text: "KORVALE"
        color: Tema.zlata
        font.family: Pisma.druk
        font.pixelSize: 30
        font.letterSpacing: 6
        Accessible.ignored: true
    }

    Loader {
        id: obsah
        objectName: "obsahOkna"
        anchors.fill: parent
        active: KvAppStav.sestaveno
        source: "qrc:/Korvale/shell/KvApp.qml"
    }
}
