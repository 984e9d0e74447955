import QtQuick
import Korvale

// The preview of the wardrobe: the large picture and the description; for a skin that is not the member's, the
// button that takes it (locked for whoever may not pick) and the reason why not under it.
Rectangle {
    id: nahled
    objectName: "nahledSkinu"
    property GalerieSkinuStav stav
    property bool lezici: false
    readonly property var skin: stav ? stav.nahled : ({})
    readonly property bool maSkin: skin && skin.id !== undefined
    implicitHeight: lezici ? Math.max(popis.implicitHeight, 150 / 0.78) + 24 : stojici.implicitHeight + 24
    radius: 16
    color: Qt.rgba(12 / 255, 12 / 255, 18 / 255, 0.88)
    border.color: Qt.rgba(197 / 255, 160 / 255, 89 / 255, 0.25)

    Text {
        visible: !nahled.maSkin
        anchors.centerIn: parent
        width: parent.width - 24
        textFormat: Text.PlainText
        text: qsTr("satnik_nahled_prazdno")
        color: Tema.textTlumeny
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }

    Column {
        id: stojici
        visible: nahled.maSkin && !nahled.lezici
        x: 12; y: 12
        width: parent.width - 24
        spacing: 10
        Text { textFormat: Text.PlainText; text: qsTr("satnik_nahled_h"); color: Tema.textTlumeny; font.pixelSize: 11; font.letterSpacing: 2 }
        Rectangle { width: parent.width; height: 1; color: Tema.okraj }
        SkinObrazek {
            width: parent.width
            height: width * 1.25
            radius: 12
            adresa: nahled.maSkin ? (nahled.skin.hero || nahled.skin.img || "") : ""
            sirkaDekodovani: 600
            popis: nahled.maSkin ? nahled.skin.nazev : ""
        }
        Loader { width: parent.width; active: !nahled.lezici; sourceComponent: popisKomponenta }
    }
    Row {
        visible: nahled.maSkin && nahled.lezici
        x: 12; y: 12
        spacing: 14
        SkinObrazek {
            width: 150
            height: width / 0.78
            radius: 12
            adresa: nahled.maSkin ? (nahled.skin.hero || nahled.skin.img || "") : ""
            sirkaDekodovani: 320
            popis: nahled.maSkin ? nahled.skin.nazev : ""
        }
        Loader { id: popis; width: nahled.width - 24 - 164; active: nahled.lezici; sourceComponent: popisKomponenta }
    }

    Component {
        id: popisKomponenta
        Column {
            spacing: 8
            Text {
                objectName: "nahledNazev"
                width: parent.width
                textFormat: Text.PlainText
                text: nahled.maSkin ? nahled.skin.nazev : "" // qmllint disable unqualified
                color: Tema.text
                font.family: Pisma.druk
                font.pixelSize: 22
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "nahledStav"
                width: parent.width
                textFormat: Text.PlainText
                text: !nahled.maSkin ? "" : nahled.skin.muj ? qsTr("satnik_muj") + " · " + qsTr("satnik_uz_muj") // qmllint disable unqualified
                      : qsTr("satnik_vybrany") + (nahled.stav.lzeVybrat ? "" : " · " + qsTr("satnik_zamceno"))
                color: nahled.maSkin && nahled.skin.muj ? Tema.zlata : Tema.textTlumeny // qmllint disable unqualified
                wrapMode: Text.Wrap
            }
            ZlateTlacitko {
                objectName: "vyzvednoutSkin"
                visible: nahled.maSkin && !nahled.skin.muj // qmllint disable unqualified
                width: parent.width
                text: (nahled.stav.lzeVybrat ? "" : "🔒 ") + qsTr("o_telo_vyzvednout") // qmllint disable unqualified
                akce: nahled.stav.vybira ? null : () => nahled.stav.vyber(nahled.skin.id) // qmllint disable unqualified
            }
            Text {
                objectName: "nahledProc"
                visible: text !== "" && nahled.maSkin && !nahled.skin.muj // qmllint disable unqualified
                width: parent.width
                textFormat: Text.PlainText
                text: nahled.stav.proc // qmllint disable unqualified
                color: Tema.textTlumeny
                font.pixelSize: 12
                wrapMode: Text.Wrap
            }
        }
    }
}
