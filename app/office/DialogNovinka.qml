import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The newest news item as a pop-up: picture, title and body, the "always inform me" choice (saved at once),
// close (the item stays unread) and read.
Dialog {
    id: dialog
    property var polozka: ({})
    signal precist()
    modal: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(parent ? parent.width - 24 : 420, (parent && parent.width >= 460) ? 444 : 10000)
    padding: 12
    background: Rectangle { color: Tema.povrch; radius: 18; border.color: Tema.okraj }
    header: RowLayout {
        spacing: 8
        Label {
            Layout.fillWidth: true
            Layout.margins: 14
            textFormat: Text.PlainText
            text: qsTr("news_pop_titul")
            color: Tema.zlata
            font.weight: Font.Bold
            font.letterSpacing: 1.5
        }
        Label {
            Layout.margins: 14
            textFormat: Text.PlainText
            text: KancelarData.datum(dialog.polozka.datum || "")
            color: Tema.textTlumeny
            font.pixelSize: 12
        }
    }
    Flickable {
        objectName: "dialogNovinka"
        anchors.fill: parent
        implicitWidth: dialog.availableWidth
        implicitHeight: Math.min(obsah.implicitHeight, (dialog.parent ? dialog.parent.height : 600) * 0.6)
        contentHeight: obsah.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: obsah
            width: parent.width
            spacing: 10
            Image {
                visible: !!dialog.polozka.obrazek
                width: parent.width
                height: visible ? 150 : 0
                source: Prvky.jenWeb(dialog.polozka.obrazek ? KancelarData.obrazek(dialog.polozka.obrazek) : "")
                fillMode: Image.PreserveAspectCrop
                sourceSize.width: 840
                asynchronous: true
                clip: true
            }
            Label {
                objectName: "novinkaTitulek"
                width: parent.width
                textFormat: Text.PlainText
                text: NovinkyStav.text(dialog.polozka.titulek)
                color: Tema.text
                font.pixelSize: 17
                font.weight: Font.Bold
                wrapMode: Text.Wrap
            }
            Label {
                width: parent.width
                textFormat: Text.PlainText
                text: NovinkyStav.text(dialog.polozka.text)
                color: Tema.textTlumeny
                wrapMode: Text.Wrap
            }
            CheckBox {
                objectName: "novinkyVzdy"
                text: qsTr("news_pop_vzdy")
                checked: NovinkyStav.vzdyInformovat
                onToggled: NovinkyStav.nastavVzdy(checked)
                Accessible.name: text
            }
        }
    }
    footer: RowLayout {
        spacing: 10
        Item { Layout.fillWidth: true }
        TlacitkoPas {
            objectName: "novinkaZavrit"
            Layout.bottomMargin: 14
            text: qsTr("news_pop_zavrit")
            akce: () => dialog.close()
        }
        TlacitkoPas {
            objectName: "novinkaPrecist"
            Layout.bottomMargin: 14
            Layout.rightMargin: 14
            primarni: true
            text: qsTr("news_pop_precist")
            akce: () => { dialog.close(); dialog.precist() }
        }
    }
}
