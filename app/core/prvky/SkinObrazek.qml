import QtQuick
import Korvale

// A player's skin picture on a dark fill, covering the space from the top centre, decoded at the given width.
// While it loads, when it fails and for an empty address the app's own silhouette stands in at 34 %.
// Dimmed: the picture or the silhouette at half strength.
Rectangle {
    id: skin
    property string adresa
    property int sirkaDekodovani: 256
    property bool ztlumeny: false
    property string popis
    readonly property bool nacteno: adresa !== "" && obrazek.status === Image.Ready
    color: "#0B0B10"
    implicitWidth: 64
    implicitHeight: 64
    Accessible.role: Accessible.Graphic
    Accessible.name: popis

    Image {
        id: obrazek
        anchors.fill: parent
        source: Prvky.jenWeb(skin.adresa)
        visible: skin.nacteno
        opacity: skin.ztlumeny ? 0.5 : 1
        asynchronous: true
        fillMode: Image.PreserveAspectCrop
        horizontalAlignment: Image.AlignHCenter
        verticalAlignment: Image.AlignTop
        sourceSize.width: skin.sirkaDekodovani
        smooth: true
        mipmap: false
    }
    // A picture that failed while the hub was away loads again when it answers.
    Connections {
        target: Navigace
        enabled: obrazek.status === Image.Error
        function onObnovit() {
            obrazek.source = ""
            obrazek.source = Qt.binding(() => Prvky.jenWeb(skin.adresa))
        }
    }
    Image {
        objectName: "silueta"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: parent.width * 0.86
        height: parent.height * 0.86
        visible: !skin.nacteno
        opacity: 0.34 * (skin.ztlumeny ? 0.5 : 1)
        source: Qt.resolvedUrl("obrazky/silueta.svg")
        fillMode: Image.PreserveAspectFit
        verticalAlignment: Image.AlignBottom
        sourceSize.height: Math.max(64, height * 2)
    }
}
