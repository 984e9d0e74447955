pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The message menu, a sheet over the lower half of the window: quick reactions, the full emoji panel to react
// with, reply, translate, pin or unpin, delete, report. What it offers follows the message and the room (nothing
// but reporting in public rooms).
Item {
    id: menu
    property MistnostStav stav
    property Item panel
    property var zprava: ({})

    function otevri(z) {
        if (!z || !z.id)
            return
        zprava = z
        arch.open()
    }
    function proved(akce) {
        arch.close()
        stav.akce(zprava.id, akce)
    }

    Popup {
        id: arch
        objectName: "menuZpravy"
        parent: Overlay.overlay
        modal: true
        width: parent ? Math.min(parent.width, 520) : 0
        // As tall as what it offers, never more than most of the window.
        height: parent ? Math.min(implicitHeight, parent.height * 0.8) : 0
        x: parent ? (parent.width - width) / 2 : 0
        y: parent ? parent.height - height : 0
        padding: 16
        background: Rectangle { color: "#12111A"; radius: 16; border.color: Tema.okraj }

        ColumnLayout {
            width: parent.width
            spacing: 4
            Row {
                spacing: 6
                Repeater {
                    model: ["🔥", "👍", "😂", "❤️", "💯", ":kv_gold:"]
                    delegate: RoundButton {
                        id: rychla
                        required property string modelData
                        required property int index
                        objectName: "rychlaReakce" + index
                        // The club's reaction as its picture, like on the message.
                        contentItem: EmojiReakce { hodnota: rychla.modelData; velikost: 18 }
                        Accessible.name: modelData
                        onClicked: {
                            arch.close()
                            menu.stav.akce(menu.zprava.id, "reakce", modelData)
                        }
                    }
                }
            }
            PolozkaMenu {
                objectName: "menuReagovat"
                text: "☺ " + qsTr("chat_reagovat")
                onClicked: {
                    arch.close()
                    emojiReakce.open()
                }
            }
            PolozkaMenu {
                objectName: "menuOdpovedet"
                visible: menu.zprava.lzeOdpovedet === true
                text: "↩ " + qsTr("chat_odpovedet")
                onClicked: {
                    arch.close()
                    menu.panel.odpovedet(menu.zprava.id)
                }
            }
            PolozkaMenu {
                objectName: "menuPrelozit"
                visible: menu.zprava.lzePrelozit === true && menu.zprava.preklad === ""
                text: "🌐 " + qsTr("chat_prelozit")
                onClicked: {
                    arch.close()
                    menu.stav.prelozZpravu(menu.zprava.id)
                }
            }
            PolozkaMenu {
                objectName: "menuPripnout"
                visible: menu.zprava.lzePripnout === true
                text: "📌 " + (menu.zprava.pripnuta ? qsTr("chat_odepnout") : qsTr("chat_pripnout"))
                onClicked: menu.proved(menu.zprava.pripnuta ? "odepnout" : "pripnout")
            }
            PolozkaMenu {
                objectName: "menuSmazat"
                visible: menu.zprava.lzeSmazat === true
                text: "🗑 " + qsTr("chat_smazat")
                onClicked: menu.proved("smazat")
            }
            PolozkaMenu {
                objectName: "menuNahlasit"
                visible: menu.zprava.lzeNahlasit === true
                text: "⚑ " + qsTr("chat_nahlasit")
                onClicked: {
                    arch.close()
                    duvod.text = ""
                    nahlaseni.open()
                }
            }
        }
    }

    // The full emoji panel; what is picked there is sent as a reaction to the message.
    PanelSmajliku {
        id: emojiReakce
        objectName: "panelEmojiReakce"
        onEmoji: (emoji) => menu.reaguj(emoji)
        onKvEmoji: (kod) => menu.reaguj(kod)
    }
    function reaguj(emoji) {
        emojiReakce.close()
        stav.akce(zprava.id, "reakce", emoji)
    }

    Dialog {
        id: nahlaseni
        objectName: "dialogNahlasit"
        parent: Overlay.overlay
        modal: true
        anchors.centerIn: parent
        width: parent ? Math.min(parent.width - 32, 420) : 0
        title: qsTr("chat_nahlasit")
        Pole {
            id: duvod
            objectName: "duvodNahlaseni"
            width: parent.width
            placeholderText: qsTr("chat_nahlasit_duvod")
            Accessible.name: qsTr("chat_nahlasit_duvod")
        }
        footer: DialogButtonBox {
            Button {
                objectName: "zavritNahlaseni"
                text: qsTr("zavrit")
                DialogButtonBox.buttonRole: Dialog.RejectRole
            }
            Button {
                objectName: "potvrditNahlaseni"
                text: qsTr("chat_nahlasit")
                DialogButtonBox.buttonRole: Dialog.AcceptRole
            }
        }
        onAccepted: menu.stav.akce(menu.zprava.id, "nahlasit", "", duvod.text)
    }
}
