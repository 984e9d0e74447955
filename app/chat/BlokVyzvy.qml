import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// A match challenge in a message: the mode, when, how many signed up of how many, and signing up or leaving;
// once full, the way to the match room.
ColumnLayout {
    id: blok
    property var vyzva: null
    signal prihlasit(bool ano)
    signal otevriMistnost(int id)
    spacing: 4

    Label {
        textFormat: Text.PlainText
        text: "🎮 " + qsTr("chat_vyzva")
        color: Tema.zlata
        font.pixelSize: 11
        font.weight: Font.Bold
    }
    Label {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        text: blok.vyzva ? blok.vyzva.rezim : ""
        wrapMode: Text.Wrap
        color: Tema.zlataSvetla
        font.weight: Font.Bold
    }
    Label {
        objectName: "kdyVyzvy"
        textFormat: Text.PlainText
        text: blok.vyzva ? "⏱ " + blok.vyzva.kdy : ""
        color: Tema.text
    }
    Label {
        objectName: "prihlasenych"
        textFormat: Text.PlainText
        text: blok.vyzva ? blok.vyzva.prihlaseni : ""
        color: Tema.textTlumeny
    }
    Label {
        visible: blok.vyzva !== null && blok.vyzva.plna
        textFormat: Text.PlainText
        text: qsTr("chat_vyzva_hotova")
        color: "#4ADE80"
    }
    Button {
        objectName: "doMistnostiVyzvy"
        visible: blok.vyzva !== null && blok.vyzva.plna && blok.vyzva.zapasMistnost > 0
        text: qsTr("chat_vyzva_do_mistnosti")
        onClicked: blok.otevriMistnost(blok.vyzva.zapasMistnost)
    }
    Button {
        objectName: "prihlasitVyzva"
        visible: blok.vyzva !== null && !blok.vyzva.plna
        text: blok.vyzva && blok.vyzva.prihlasen ? qsTr("chat_vyzva_odhlasit") : qsTr("chat_vyzva_prihlasit")
        onClicked: blok.prihlasit(!blok.vyzva.prihlasen)
    }
}
