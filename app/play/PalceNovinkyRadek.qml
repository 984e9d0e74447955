import QtQuick
import QtQuick.Controls
import Korvale

// The thumbs and the comment link of one news item, from the shared news overview; placed on news rows.
Row {
    id: radek
    property alias novinka: stav.novinka
    spacing: 12
    PalceNovinky {
        id: stav
        onOtevrit: (mistnost) => komentare.otevri(mistnost, qsTr("deni_komentare"))
    }
    Palce {
        objectName: "palceNovinky"
        kompaktni: true
        like: stav.like
        dislike: stav.dislike
        muj: stav.muj
        hlasuje: stav.hlasuje
        akce: (hodnota) => stav.hlas(hodnota)
    }
    Label {
        objectName: "komentareNovinky"
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        text: "💬 " + (stav.komentaru > 0 ? stav.komentaru : qsTr("deni_komentovat"))
        color: Tema.textTlumeny
        font.pixelSize: 11
        TapHandler { onTapped: stav.komentare() }
    }
    KomentareDeni { id: komentare }
}
