import QtQuick
import QtQuick.Controls
import Korvale

// The body of a gate window: a gold ring while the engine starts, the page once it loads, the outside panel
// when the engine is missing or fails. The engine's view lives in its own file so that a missing engine module
// is one more failed start, never a broken screen.
Rectangle {
    id: telo
    objectName: "webTelo"
    property string adresa
    property int klic
    readonly property alias stav: stav
    signal zpet()
    color: Tema.pozadi

    WebPohled {
        id: stav
        objectName: "webPohled"
        adresa: telo.adresa
        klic: telo.klic
        onZpetDoKancelare: telo.zpet()
    }
    Component.onCompleted: stav.start()
    Component.onDestruction: stav.zavri()

    Loader {
        id: jadro
        anchors.fill: parent
        active: stav.vytvaret && !stav.zavreno
        asynchronous: true
        visible: stav.zobrazeno
        source: "WebJadro.qml"
        onStatusChanged: if (status === Loader.Error) stav.selhal()
        onLoaded: {
            item.stav = stav
            if (stav.pripraven()) {
                item.url = stav.adresa
                stav.zobraz()
            }
        }
    }

    BusyIndicator {
        anchors.centerIn: parent
        running: !stav.zobrazeno && !stav.selhalo
        visible: running
        palette.dark: Tema.zlata
    }

    PanelVenku {
        anchors.fill: parent
        visible: stav.selhalo
        adresa: telo.adresa
    }
}
