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
    readonly property bool maText: obsah.typ === "text" || (obsah.typ !== "klip" && obsah.typ !== "efekt" && obsah.text !== "")
    readonly property bool bohaty: Katalog.jeBohaty(obsah.text)
    signal hlasuj(int moznost)
    signal prihlasit(bool ano)
    signal otevriMistnost(int id)
    spacing: 4

    // Club emoji and mentions drawn rich; anything else stays plain, selectable text.
    TextSEmoji {
        objectName: "textSEmoji"
        visible: obsah.maText && obsah.bohaty
        width: parent.width
        zdroj: visible ? obsah.text : ""
    }
    TextEdit {
        visible: obsah.maText && !obsah.bohaty
        width: parent.width
        textFormat: TextEdit.PlainText
        text: obsah.text
        readOnly: true
        selectByMouse: true
        wrapMode: Text.Wrap
        color: Tema.text
        font.pixelSize: 14
    }
    // A picture or GIF (its first frame), 220 wide; a dark box when it cannot be shown.
    Rectangle {
        visible: obsah.typ === "gif" || obsah.typ === "obrazek"
        width: 220
        height: obrazek.status === Image.Ready ? obrazek.paintedHeight : 120
        radius: 8
        color: "#0E0D12"
        clip: true
        Image {
            id: obrazek
            objectName: "obrazekZpravy"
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
    NalepkaVeZprave {
        objectName: "nalepkaZpravy"
        visible: obsah.typ === "nalepka"
        nalepkaId: obsah.nalepkaId
    }
    BlokAnkety {
        objectName: "blokAnkety"
        visible: obsah.typ === "anketa" && obsah.anketa !== null
        width: parent.width
        anketa: obsah.anketa
        onHlasuj: (moznost) => obsah.hlasuj(moznost)
    }
    BlokVyzvy {
        objectName: "blokVyzvy"
        visible: obsah.typ === "vyzva" && obsah.vyzva !== null
        width: parent.width
        vyzva: obsah.vyzva
        onPrihlasit: (ano) => obsah.prihlasit(ano)
        onOtevriMistnost: (id) => obsah.otevriMistnost(id)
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
