import QtQuick
import QtQuick.Controls
import Korvale

// The content of a message by its kind: text (club emoji and mentions drawn rich), a picture or animated GIF, a
// clip, a sticker, a poll, a challenge or the line of a sent effect. Only the parts the kind shows are built: a
// room's list makes one of these per row on screen, and most rows are plain text. (Loaders in Qt 6.4 cannot
// load components bound to their file, so the file stays unbound and its components reach `obsah` directly.)
Column {
    id: obsah
    property string typ: "text"
    property string text: ""
    property string mediaUrl: ""
    property string nalepkaId: ""
    property var anketa: null
    property var vyzva: null
    property string efektPopis: ""
    readonly property bool sTextem: typ === "text" || (typ !== "klip" && typ !== "efekt" && text !== "")
    readonly property bool bohaty: Katalog.jeBohaty(text)
    signal hlasuj(int moznost)
    signal prihlasit(bool ano)
    signal otevriMistnost(int id)
    spacing: 4

    // qmllint disable unqualified
    Loader {
        width: obsah.width
        active: obsah.sTextem
        visible: active
        sourceComponent: obsah.bohaty ? bohatyText : prostyText
    }
    Loader {
        width: obsah.width
        active: obsah.typ !== "text"
        visible: active
        sourceComponent: obsah.typ === "gif" || obsah.typ === "obrazek" ? obrazek
                       : obsah.typ === "klip" ? klip
                       : obsah.typ === "nalepka" ? nalepka
                       : obsah.typ === "anketa" && obsah.anketa !== null ? anketaBlok
                       : obsah.typ === "vyzva" && obsah.vyzva !== null ? vyzvaBlok
                       : obsah.typ === "efekt" ? efekt : null
    }

    Component {
        id: prostyText
        TextEdit {
            textFormat: TextEdit.PlainText
            text: obsah.text
            readOnly: true
            selectByMouse: true
            wrapMode: Text.Wrap
            color: Tema.text
            font.pixelSize: 14
        }
    }
    Component {
        id: bohatyText
        TextSEmoji {
            objectName: "textSEmoji"
            zdroj: obsah.text
        }
    }
    // A picture or GIF (its first frame), 220 wide; a dark box when it cannot be shown.
    Component {
        id: obrazek
        Item {
            implicitHeight: ramecek.height
            Rectangle {
                id: ramecek
                width: 220
                height: obr.status === Image.Ready ? obr.paintedHeight : 120
                radius: 8
                color: "#0E0D12"
                clip: true
                Image {
                    id: obr
                    objectName: "obrazekZpravy"
                    width: 220
                    fillMode: Image.PreserveAspectFit
                    source: Prvky.jenWeb(obsah.mediaUrl)
                    sourceSize.width: Math.round(width * Screen.devicePixelRatio)
                    asynchronous: true
                }
            }
        }
    }
    Component {
        id: klip
        Column {
            spacing: 4
            Label { textFormat: Text.PlainText; text: "🎬 " + (obsah.text !== "" ? obsah.text : obsah.mediaUrl); color: Tema.text; wrapMode: Text.Wrap; width: obsah.width - 10 }
            Button {
                objectName: "otevritKlip"
                visible: String(Prvky.jenWeb(obsah.mediaUrl)) !== ""
                text: qsTr("chat_klip_otevrit")
                // A member's link: its host is shown for confirmation before it opens.
                onClicked: Prohlizec.otevriOdClena(obsah.mediaUrl)
            }
        }
    }
    Component {
        id: nalepka
        NalepkaVeZprave {
            objectName: "nalepkaZpravy"
            nalepkaId: obsah.nalepkaId
        }
    }
    Component {
        id: anketaBlok
        BlokAnkety {
            objectName: "blokAnkety"
            anketa: obsah.anketa
            onHlasuj: (moznost) => obsah.hlasuj(moznost)
        }
    }
    Component {
        id: vyzvaBlok
        BlokVyzvy {
            objectName: "blokVyzvy"
            vyzva: obsah.vyzva
            onPrihlasit: (ano) => obsah.prihlasit(ano)
            onOtevriMistnost: (id) => obsah.otevriMistnost(id)
        }
    }
    Component {
        id: efekt
        Label {
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: obsah.efektPopis
            color: Tema.zlataSvetla
        }
    }
    // qmllint enable unqualified
}
