pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The dock's picker: how many are pinned, the member's rooms by section with a pin to toggle, the way to the
// effects settings, and whether pins follow the member to his other devices.
Column {
    id: vybirac
    required property DokVrstvaStav stav
    spacing: 6

    Label {
        objectName: "dokStropVeta"
        width: parent.width
        textFormat: Text.PlainText
        text: qsTr("dok_strop_veta").replace("{a}", DokPiny.piny.length).replace("{n}", DokPiny.strop)
        color: Tema.textTlumeny
        font.pixelSize: 12
    }

    Repeater {
        model: vybirac.stav.sekce
        delegate: Column {
            id: sekce
            required property var modelData
            width: vybirac.width
            spacing: 2
            Label {
                textFormat: Text.PlainText
                text: qsTr(sekce.modelData.titul)
                color: Tema.zlata
                font.pixelSize: 11
                font.weight: Font.Bold
                topPadding: 4
            }
            Repeater {
                model: sekce.modelData.mistnosti
                delegate: ItemDelegate {
                    id: radek
                    required property var modelData
                    objectName: "dokVyber_" + modelData.id
                    width: sekce.width
                    height: 36
                    padding: 6
                    Accessible.role: Accessible.CheckBox
                    Accessible.checkable: true
                    Accessible.checked: radek.modelData.pripnuto
                    Accessible.name: radek.modelData.nazev
                    Accessible.onPressAction: clicked()
                    Keys.onReturnPressed: clicked()
                    onClicked: vybirac.stav.prepniPin(radek.modelData.id)
                    background: Rectangle {
                        radius: 8
                        color: radek.hovered ? "#1D1A14" : "transparent"
                        border.color: radek.visualFocus ? Tema.zlata : "transparent"
                    }
                    contentItem: RowLayout {
                        spacing: 8
                        Text { textFormat: Text.PlainText; text: radek.modelData.ikona; font.pixelSize: 16 }
                        Text {
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: radek.modelData.nazev
                            elide: Text.ElideRight
                            color: Tema.text
                            font.pixelSize: 13
                        }
                        Text {
                            visible: radek.modelData.hlas
                            textFormat: Text.PlainText
                            text: "🔊"
                            font.pixelSize: 12
                        }
                        Text {
                            textFormat: Text.PlainText
                            text: "📌"
                            font.pixelSize: 14
                            opacity: radek.modelData.pripnuto ? 1 : 0.3
                        }
                    }
                }
            }
        }
    }

    ItemDelegate {
        id: nastaveni
        objectName: "dokNastaveniEfektu"
        width: parent.width
        height: 38
        text: qsTr("ef_nastaveni")
        Accessible.name: text
        Keys.onReturnPressed: clicked()
        onClicked: vybirac.stav.otevriNastaveni()
        background: Rectangle {
            radius: 8
            color: nastaveni.hovered ? "#1D1A14" : "#15131A"
            border.color: nastaveni.visualFocus ? Tema.zlata : Tema.okraj
        }
        contentItem: Text {
            textFormat: Text.PlainText
            text: "✨ " + nastaveni.text + "  →"
            color: Tema.zlataSvetla
            font.pixelSize: 12
            font.weight: Font.Bold
            verticalAlignment: Text.AlignVCenter
        }
    }

    Label {
        objectName: "dokSdilene"
        width: parent.width
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        text: qsTr(DokPiny.sdilene ? "dok_sdilene" : "dok_jen_zarizeni")
        color: Tema.textTlumeny
        font.pixelSize: 11
    }
}
