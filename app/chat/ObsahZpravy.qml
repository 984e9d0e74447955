import QtQuick
import QtQuick.Controls
import Korvale

// The content of a message by its kind: text, a picture or GIF, a clip, a sticker, a poll, a challenge or the
// line of a sent effect.
Column {
    id: obsah
    property string typ: "text"
    property string text: ""
    property string mediaUrl: ""
    property string nalepkaId: ""
    property var anketa: null
    property var vyzva: null
    property string efektPopis: ""
    spacing: 4

    TextEdit {
        visible: obsah.typ === "text" || (obsah.typ !== "klip" && obsah.typ !== "efekt" && obsah.text !== "")
        width: parent.width
        textFormat: TextEdit.PlainText
        text: obsah.text
        readOnly: true
        selectByMouse: true
        wrapMode: Text.Wrap
        color: Tema.text
        font.pixelSize: 14
    }
    // A picture or GIF, 220 wide; a dark box when it cannot be shown.
    Rectangle {
        visible: obsah.typ === "gif" || obsah.typ === "obrazek"
        width: 220
        height: obrazek.status === Image.Ready ? obrazek.paintedHeight : 120
        radius: 8
        color: "#0E0D12"
        clip: true
        Image {
            id: obrazek
            width: 220
            fillMode: Image.PreserveAspectFit
            source: parent.visible ? Prvky.jenWeb(obsah.mediaUrl) : ""
            sourceSize.width: Math.round(width * Screen.devicePixelRatio)
            asynchronous: true
        }
    }
    Row {
        visible: obsah.typ === "klip"
        spacing: 6
        Label { textFormat: Text.PlainText; text: "🎬 " + (obsah.text !== "" ? obsah.text : obsah.mediaUrl); color: Tema.text; wrapMode: Text.Wrap; width: obsah.width - 10 }
    }
    Button {
        objectName: "otevritKlip"
        visible: obsah.typ === "klip" && String(Prvky.jenWeb(obsah.mediaUrl)) !== ""
        text: qsTr("chat_klip_otevrit")
        // A member's link: its host is shown for confirmation before it opens.
        onClicked: Prohlizec.otevriOdClena(obsah.mediaUrl)
    }
    Label {
        visible: obsah.typ === "nalepka"
        textFormat: Text.PlainText
        text: "🏷 " + obsah.nalepkaId
        color: Tema.textTlumeny
    }
    Column {
        visible: obsah.typ === "anketa" && obsah.anketa !== null
        width: parent.width
        spacing: 2
        Label { textFormat: Text.PlainText; text: obsah.anketa ? "📊 " + obsah.anketa.otazka : ""; color: Tema.zlataSvetla; wrapMode: Text.Wrap; width: parent.width }
        Repeater {
            model: obsah.anketa ? obsah.anketa.moznosti : []
            delegate: Label {
                required property var modelData
                textFormat: Text.PlainText
                text: (modelData.moje ? "● " : "○ ") + modelData.text + " · " + modelData.hlasy
                color: modelData.moje ? Tema.zlata : Tema.text
                font.pixelSize: 12
            }
        }
    }
    Label {
        visible: obsah.typ === "vyzva" && obsah.vyzva !== null
        width: parent.width
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: obsah.vyzva ? "⚔ " + obsah.vyzva.rezim + " · " + obsah.vyzva.kdy + " · " + obsah.vyzva.prihlaseni
                            + (obsah.vyzva.plna ? " · " + qsTr("chat_vyzva_hotova") : "") : ""
        color: Tema.text
    }
    Label {
        visible: obsah.typ === "efekt"
        width: parent.width
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: obsah.efektPopis
        color: Tema.zlataSvetla
    }
}
