pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// Emoji to put into the text: the club's reactions first, then faces, hands, game and hearts.
ArchChatu {
    id: panel
    objectName: "panelEmoji"
    titul: qsTr("chat_emoji")
    podil: 0.5
    signal vybrano(string emoji)

    readonly property var skupiny: [
        { klic: "chat_emoji_nase", emoji: [":kv_gold:", ":nyra:", ":koi:"] },
        { klic: "chat_emoji_tvare", emoji: ["😀", "😁", "😂", "🤣", "😊", "😍", "🥳", "😎", "🤔", "😐", "😴", "😢", "😭", "😡", "🤯", "🥲", "😅", "🙃", "😱", "🫡", "😤", "🤝", "🤩", "😬"] },
        { klic: "chat_emoji_ruce", emoji: ["👍", "👎", "👌", "✌️", "🤞", "👏", "🙏", "💪", "🤙", "👋", "🫶", "✊", "👊", "🖐️", "🤟", "👀"] },
        { klic: "chat_emoji_hra", emoji: ["🎮", "🕹️", "🏆", "🥇", "💣", "🛡️", "⚔️", "🎯", "🧠", "📡", "🎬", "🚀", "🔥", "⚡", "🌸", "💀"] },
        { klic: "chat_emoji_srdce", emoji: ["❤️", "🧡", "💛", "💚", "💙", "💜", "🖤", "🤍", "💔", "💯", "✨", "🌟"] }
    ]
    onOpened: Nalepky.zajisti()

    ScrollView {
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        Column {
            width: panel.availableWidth
            spacing: 6
            Repeater {
                model: panel.skupiny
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
                            delegate: ItemDelegate {
                                id: dlazdice
                                required property string modelData
                                readonly property string obrazek: dlazdice.modelData.startsWith(":") ? Nalepky.obrazekReakce(dlazdice.modelData) : ""
                                property bool obrazekSelhal: false
                                objectName: "emoji_" + modelData
                                width: 40
                                height: 40
                                padding: 0
                                Accessible.name: modelData
                                onClicked: {
                                    panel.vybrano(dlazdice.modelData)
                                    panel.close()
                                }
                                background: Rectangle {
                                    radius: 8
                                    color: dlazdice.down ? Tema.okraj : dlazdice.hovered ? "#1D1A14" : "#15131A"
                                }
                                contentItem: Item {
                                    Label {
                                        anchors.centerIn: parent
                                        visible: dlazdice.obrazek === "" || dlazdice.obrazekSelhal
                                        textFormat: Text.PlainText
                                        text: dlazdice.modelData.startsWith(":") ? Katalog.glyf(dlazdice.modelData) : dlazdice.modelData
                                        color: Tema.zlataSvetla
                                        font.pixelSize: 22
                                    }
                                    Image {
                                        anchors.centerIn: parent
                                        width: 28
                                        height: 28
                                        visible: dlazdice.obrazek !== "" && status !== Image.Error
                                        onStatusChanged: dlazdice.obrazekSelhal = status === Image.Error
                                        source: Prvky.jenWeb(dlazdice.obrazek)
                                        sourceSize.width: Math.round(28 * Screen.devicePixelRatio)
                                        sourceSize.height: Math.round(28 * Screen.devicePixelRatio)
                                        fillMode: Image.PreserveAspectFit
                                        asynchronous: true
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
