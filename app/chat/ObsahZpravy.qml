import QtQuick
import QtQuick.Controls
import Korvale

// The content of a message by its kind: text, a picture or GIF, a clip, a sticker, a poll, a challenge or the
// line of a sent effect. Only the parts the kind shows are built: a room's list makes one of these per row on
// screen, and most rows are plain text. (Loaders in Qt 6.4 cannot load components bound to their file, so the
// file stays unbound and its components reach `obsah` directly.)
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
    spacing: 4

    // qmllint disable unqualified
    Loader {
        width: obsah.width
        active: obsah.sTextem
        visible: active
        sourceComponent: TextEdit {
            textFormat: TextEdit.PlainText
            text: obsah.text
            readOnly: true
            selectByMouse: true
            wrapMode: Text.Wrap
            color: Tema.text
            font.pixelSize: 14
        }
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

    // A picture or GIF, 220 wide; a dark box when it cannot be shown.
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
        Label {
            textFormat: Text.PlainText
            text: "🏷 " + obsah.nalepkaId
            color: Tema.textTlumeny
        }
    }
    Component {
        id: anketaBlok
        Column {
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
    }
    Component {
        id: vyzvaBlok
        Label {
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: obsah.vyzva ? "⚔ " + obsah.vyzva.rezim + " · " + obsah.vyzva.kdy + " · " + obsah.vyzva.prihlaseni
                                + (obsah.vyzva.plna ? " · " + qsTr("chat_vyzva_hotova") : "") : ""
            color: Tema.text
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
