import QtQuick
import QtQuick.Window
import Korvale

// A picture strip from an address, darkened towards the bottom, with optional tags at the top left and right
// (texts, or any items placed in `vlevo` / `vpravo`). A dark fill stands in while loading and on error.
Item {
    id: pas
    property string adresa
    property string popis
    property string stitekVlevo
    property string stitekVpravo
    property alias vlevo: radVlevo.data
    property alias vpravo: radVpravo.data
    readonly property bool nacteno: obrazek.status === Image.Ready
    implicitHeight: 120
    implicitWidth: 320
    clip: true
    Accessible.role: Accessible.Graphic
    Accessible.name: popis

    Rectangle {
        anchors.fill: parent
        color: "#0B0B10"
    }
    Image {
        id: obrazek
        anchors.fill: parent
        source: Prvky.jenWeb(pas.adresa)
        visible: status === Image.Ready
        asynchronous: true
        fillMode: Image.PreserveAspectCrop
        sourceSize.width: Prvky.sirkaPasu(pas.width * Screen.devicePixelRatio)
    }
    // A picture that failed while the hub was away loads again when it answers.
    Connections {
        target: Navigace
        enabled: obrazek.status === Image.Error
        function onObnovit() {
            obrazek.source = ""
            obrazek.source = Qt.binding(() => Prvky.jenWeb(pas.adresa))
        }
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.rgba(0, 0, 0, 0.05) }
            GradientStop { position: 0.55; color: Qt.rgba(0, 0, 0, 0.35) }
            GradientStop { position: 1.0; color: Qt.rgba(5 / 255, 5 / 255, 7 / 255, 0.85) }
        }
    }
    Row {
        id: radVlevo
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 10
        spacing: 6
        StitekHrat { text: pas.stitekVlevo; visible: text !== ""; tmavy: true; aktivni: true }
    }
    Row {
        id: radVpravo
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 10
        spacing: 6
        layoutDirection: Qt.RightToLeft
        StitekHrat { text: pas.stitekVpravo; visible: text !== ""; tmavy: true }
    }
}
