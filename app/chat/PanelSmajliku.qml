pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The picker of the message field: plain emoji (the club's reactions first), the club's animated emoji and the
// full-screen effects, each on its tab; the tab row shows only when there is more than one.
ArchChatu {
    id: panel
    objectName: "panelEmoji"
    titul: qsTr("chat_emoji")
    podil: 0.6
    // The text being written already mentions someone; the room allows effects.
    property bool maZminku: false
    property bool maEfekty: false
    signal emoji(string emoji)
    signal kvEmoji(string kod)
    signal efekt(string znacka)
    signal zminka()

    readonly property bool kvZalozka: Katalog.kvEmoji.length > 0 || Katalog.kvSeVyrabi
    readonly property bool efektyZalozka: panel.maEfekty && Katalog.maEfekty
    readonly property var zalozky: kvZalozka && efektyZalozka ? ["emoji", "kv", "3d"]
                                   : kvZalozka ? ["emoji", "kv"] : efektyZalozka ? ["emoji", "3d"] : ["emoji"]
    property string zalozka: "emoji"
    readonly property string ukazana: zalozky.indexOf(zalozka) >= 0 ? zalozka : "emoji"

    readonly property var skupiny: [
        { klic: "chat_emoji_nase", emoji: [":kv_gold:", ":nyra:", ":koi:"] },
        { klic: "chat_emoji_tvare", emoji: ["😀", "😁", "😂", "🤣", "😊", "😍", "🥳", "😎", "🤔", "😐", "😴", "😢", "😭", "😡", "🤯", "🥲", "😅", "🙃", "😱", "🫡", "😤", "🤝", "🤩", "😬"] },
        { klic: "chat_emoji_ruce", emoji: ["👍", "👎", "👌", "✌️", "🤞", "👏", "🙏", "💪", "🤙", "👋", "🫶", "✊", "👊", "🖐️", "🤟", "👀"] },
        { klic: "chat_emoji_hra", emoji: ["🎮", "🕹️", "🏆", "🥇", "💣", "🛡️", "⚔️", "🎯", "🧠", "📡", "🎬", "🚀", "🔥", "⚡", "🌸", "💀"] },
        { klic: "chat_emoji_srdce", emoji: ["❤️", "🧡", "💛", "💚", "💙", "💜", "🖤", "🤍", "💔", "💯", "✨", "🌟"] }
    ]
    onOpened: {
        Nalepky.zajisti()
        Katalog.zajisti()
    }

    Label {
        visible: !Katalog.nacteno
        textFormat: Text.PlainText
        text: qsTr("nacitam")
        color: Tema.textTlumeny
        font.pixelSize: 12
    }

    Row {
        objectName: "zalozkySmajliku"
        visible: panel.zalozky.length > 1
        spacing: 6
        Repeater {
            model: panel.zalozky
            delegate: Button {
                id: cip
                required property string modelData
                objectName: "zalozka_" + modelData
                text: qsTr(modelData === "emoji" ? "chat_emoji" : modelData === "kv" ? "ef_zal_kv" : "ef_zal_3d")
                checkable: true
                checked: panel.ukazana === modelData
                Accessible.role: Accessible.PageTab
                Accessible.name: text
                onClicked: panel.zalozka = cip.modelData
                Keys.onReturnPressed: clicked()
                background: Rectangle {
                    radius: height / 2
                    color: cip.checked ? Qt.rgba(197 / 255, 160 / 255, 89 / 255, 0.22) : "#15131A"
                    border.color: cip.checked || cip.visualFocus ? Tema.zlata : Tema.okraj
                }
                contentItem: Text {
                    textFormat: Text.PlainText
                    text: cip.text
                    color: cip.checked ? Tema.zlataSvetla : Tema.textTlumeny
                    font.pixelSize: 12
                    font.weight: Font.Bold
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }

    ScrollView {
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true

        Column {
            width: panel.availableWidth
            spacing: 6

            // Plain emoji and the club's reactions.
            Repeater {
                model: panel.ukazana === "emoji" ? panel.skupiny : []
                delegate: Column {
                    id: skupina
                    required property var modelData
                    width: parent.width
                    spacing: 4
                    Label {
                        textFormat: Text.PlainText
                        text: qsTr(skupina.modelData.klic)
                        color: Tema.zlata
                        font.pixelSize: 12
                        font.weight: Font.Bold
                    }
                    Flow {
                        width: parent.width
                        spacing: 4
                        Repeater {
                            model: skupina.modelData.emoji
                            delegate: DlazdiceSmajliku {
                                required property string modelData
                                objectName: "emoji_" + modelData
                                nazev: modelData
                                // The club's reactions: their pictures once the stickers are in, their glyphs till then.
                                znak: modelData.startsWith(":") ? Katalog.glyfReakce(modelData) : modelData
                                obrazek: modelData.startsWith(":") && Nalepky.nacteno ? Nalepky.obrazekReakce(modelData) : ""
                                onVybrana: {
                                    panel.emoji(modelData)
                                    panel.close()
                                }
                            }
                        }
                    }
                }
            }

            // The club's animated emoji.
            Label {
                width: parent.width
                visible: panel.ukazana === "kv"
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                text: qsTr(Katalog.kvEmoji.length > 0 ? "ef_kv_veta" : "ef_kv_vyrabi")
                color: Tema.textTlumeny
                font.pixelSize: 12
            }
            Flow {
                width: parent.width
                visible: panel.ukazana === "kv"
                spacing: 4
                Repeater {
                    model: panel.ukazana === "kv" ? Katalog.kvEmoji : []
                    delegate: DlazdiceSmajliku {
                        required property var modelData
                        objectName: "kv_" + modelData.kod
                        nazev: modelData.nazev || modelData.kod
                        znak: modelData.znak
                        obrazek: modelData.url
                        onVybrana: {
                            panel.kvEmoji(modelData.kod)
                            panel.close()
                        }
                    }
                }
            }

            // Full-screen effects: one person, mentioned first.
            Label {
                width: parent.width
                visible: panel.ukazana === "3d"
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                text: qsTr("ef_3d_veta")
                color: Tema.textTlumeny
                font.pixelSize: 12
            }
            Button {
                id: nejdrivZminka
                objectName: "nejdrivZminka"
                width: parent.width
                visible: panel.ukazana === "3d" && !panel.maZminku
                text: qsTr("ef_nejdriv_zminka")
                Accessible.name: text
                Keys.onReturnPressed: clicked()
                onClicked: {
                    panel.zminka()
                    panel.close()
                }
                background: Rectangle {
                    radius: 10
                    color: Qt.rgba(197 / 255, 160 / 255, 89 / 255, 0.16)
                    border.color: nejdrivZminka.visualFocus ? Tema.zlataSvetla : Tema.zlata
                }
                contentItem: Text {
                    textFormat: Text.PlainText
                    text: nejdrivZminka.text
                    wrapMode: Text.WordWrap
                    color: Tema.zlataSvetla
                    font.pixelSize: 13
                    font.weight: Font.Bold
                }
            }
            Flow {
                width: parent.width
                visible: panel.ukazana === "3d"
                spacing: 6
                Repeater {
                    model: panel.ukazana === "3d" ? Katalog.efektyZdarma : []
                    delegate: DlazdiceEfektu {
                        required property var modelData
                        objectName: "efekt_" + modelData.id
                        efekt: modelData
                        onVybrana: {
                            if (panel.maZminku)
                                panel.efekt(modelData.znacka)
                            else
                                panel.zminka()
                            panel.close()
                        }
                    }
                }
            }
            Label {
                width: parent.width
                visible: panel.ukazana === "3d"
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                text: qsTr("ef_limity").replace("{h}", Katalog.stropHodina).replace("{d}", Katalog.stropDen)
                color: Tema.textTlumeny
                font.pixelSize: 11
            }
        }
    }
}
