import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// A sticker in a message: its picture 116 × 116 (the id in grey when the sticker is unknown); a tap shows it
// at 260 × 260 until the next tap.
Item {
    id: nalepka
    property string nalepkaId: ""
    readonly property string adresa: Nalepky.nacteno ? Nalepky.obrazek(nalepkaId) : ""
    implicitWidth: adresa !== "" ? 116 : neznama.implicitWidth
    implicitHeight: adresa !== "" ? 116 : neznama.implicitHeight
    Component.onCompleted: Nalepky.zajisti()

    Label {
        id: neznama
        visible: nalepka.adresa === ""
        textFormat: Text.PlainText
        text: nalepka.nalepkaId
        color: Tema.textTlumeny
    }
    Image {
        objectName: "nalepkaObrazek"
        anchors.fill: parent
        visible: nalepka.adresa !== ""
        source: Prvky.jenWeb(nalepka.adresa)
        sourceSize.width: Math.round(116 * Screen.devicePixelRatio)
        sourceSize.height: Math.round(116 * Screen.devicePixelRatio)
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        TapHandler { onTapped: vetsi.open() }
    }
    Popup {
        id: vetsi
        parent: Overlay.overlay
        modal: true
        x: parent ? (parent.width - width) / 2 : 0
        y: parent ? (parent.height - height) / 2 : 0
        padding: 12
        background: Rectangle { color: "#12111A"; radius: 16; border.color: Tema.okraj }
        ColumnLayout {
            Image {
                Layout.preferredWidth: 260
                Layout.preferredHeight: 260
                source: vetsi.opened ? Prvky.jenWeb(nalepka.adresa) : ""
                sourceSize.width: Math.round(260 * Screen.devicePixelRatio)
                sourceSize.height: Math.round(260 * Screen.devicePixelRatio)
                fillMode: Image.PreserveAspectFit
                asynchronous: true
            }
            Label {
                Layout.alignment: Qt.AlignHCenter
                textFormat: Text.PlainText
                text: qsTr("chat_nalepka_vetsi")
                color: Tema.textTlumeny
            }
        }
        TapHandler { onTapped: vetsi.close() }
    }
}
