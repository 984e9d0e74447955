pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The people of a room: the room menu (members, mute, leave), the members panel with presence and the owner's
// crown, a member's menu (remove for the owner, block), inviting a friend and inviting by a one-use code.
Item {
    id: lide
    property MistnostStav stav
    // Run when the member left the room (the panel closes); none: the panel stays.
    property var zpet: null

    function otevriMenu() { menuMistnosti.open() }
    function otevriCleny() {
        stav.nactiClenyZnovu()
        panelClenu.open()
    }

    Connections {
        target: lide.stav
        function onOpusteno() {
            panelClenu.close()
            const z = lide.zpet
            if (typeof z === "function")
                z()
        }
        function onPozvanka(text) {
            pozvanka.text = text
            dialogPozvanky.open()
        }
    }

    Potvrzeni { id: potvrzeni; objectName: "potvrzeniClenu" }

    ArchChatu {
        id: menuMistnosti
        objectName: "menuMistnosti"
        podil: 0.4
        titul: lide.stav ? lide.stav.nazev : ""
        PolozkaMenu {
            objectName: "menuClenove"
            text: "👥 " + qsTr("chat_clenove")
            onClicked: { menuMistnosti.close(); lide.otevriCleny() }
        }
        PolozkaMenu {
            objectName: "menuZtlumit"
            text: lide.stav && lide.stav.ztlumena ? "🔔 " + qsTr("chat_odtlumit") : "🔕 " + qsTr("chat_ztlumit")
            onClicked: {
                menuMistnosti.close()
                lide.stav.clenAkce(lide.stav.ztlumena ? "odtlumit" : "ztlumit")
            }
        }
        PolozkaMenu {
            objectName: "menuOpustit"
            visible: lide.stav !== null && !lide.stav.verejna
            text: "🚪 " + qsTr("chat_opustit")
            onClicked: {
                menuMistnosti.close()
                potvrzeni.zeptej(qsTr("chat_opustit"),
                                 lide.stav.jsemMajitel ? qsTr("chat_opustit_majitel") : qsTr("chat_opustit"),
                                 () => lide.stav.clenAkce("opustit"))
            }
        }
        Item { Layout.fillHeight: true }
    }

    ArchChatu {
        id: panelClenu
        objectName: "panelClenu"
        podil: 0.6
        RowLayout {
            Layout.fillWidth: true
            Label {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: qsTr("chat_clenove")
                color: Tema.zlataSvetla
                font.pixelSize: 16
                font.weight: Font.Bold
            }
            Label {
                objectName: "pocetClenu"
                textFormat: Text.PlainText
                text: qsTr("chat_clenove") + " · " + (lide.stav ? lide.stav.clenove.pocet : 0)
                color: Tema.textTlumeny
            }
        }
        ListView {
            objectName: "seznamClenu"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: lide.stav ? lide.stav.clenove : null
            delegate: Polozka {
                id: clen
                required property string cislo
                required property string zobrazene
                required property bool majitel
                required property string barva
                required property string popis
                required property bool jsemJa
                objectName: "clen_" + cislo
                text: zobrazene
                width: ListView.view.width
                height: 52
                contentItem: RowLayout {
                    spacing: 10
                    Rectangle { width: 9; height: 9; radius: 4.5; color: clen.barva }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0
                        Label {
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: clen.zobrazene + (clen.majitel ? "  👑" : "")
                            elide: Text.ElideRight
                            color: clen.majitel ? Tema.zlataSvetla : Tema.text
                            font.weight: Font.Bold
                        }
                        Label {
                            textFormat: Text.PlainText
                            text: clen.cislo + " · " + clen.popis
                            color: Tema.textTlumeny
                            font.pixelSize: 11
                        }
                    }
                    ToolButton {
                        objectName: "menuClena"
                        palette.buttonText: Tema.zlataSvetla
                        visible: !clen.jsemJa
                        text: "⋮"
                        Accessible.name: qsTr("chat_clenove")
                        onClicked: {
                            menuClena.cislo = clen.cislo
                            menuClena.titul = clen.zobrazene
                            menuClena.open()
                        }
                    }
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            visible: lide.stav !== null && !lide.stav.verejna
            Button {
                objectName: "pozvatKamarada"
                Layout.fillWidth: true
                text: qsTr("chat_pozvat")
                onClicked: {
                    lide.stav.nactiKamaradyKPozvani()
                    kamaradi.open()
                }
            }
            Button {
                objectName: "pozvatOdkazem"
                Layout.fillWidth: true
                text: qsTr("chat_pozvanka_odkaz")
                onClicked: lide.stav.pozvankaOdkazem()
            }
        }
    }

    ArchChatu {
        id: menuClena
        objectName: "menuClenaArch"
        property string cislo: ""
        podil: 0.35
        PolozkaMenu {
            objectName: "odebratClena"
            visible: lide.stav !== null && lide.stav.jsemMajitel
            text: "➖ " + qsTr("chat_odebrat")
            onClicked: {
                menuClena.close()
                lide.stav.clenAkce("odebrat", menuClena.cislo)
            }
        }
        PolozkaMenu {
            objectName: "zablokovatClena"
            text: "⛔ " + qsTr("zablokovat")
            onClicked: {
                menuClena.close()
                const cislo = menuClena.cislo
                potvrzeni.zeptej(qsTr("zablokovat"), qsTr("chat_blokovat_pozor"), () => lide.stav.zablokuj(cislo))
            }
        }
        Item { Layout.fillHeight: true }
    }

    ArchChatu {
        id: kamaradi
        objectName: "pozvatKamaradaArch"
        podil: 0.5
        titul: qsTr("chat_pozvat")
        Label {
            visible: lide.stav !== null && lide.stav.kamaradiNacitam
            textFormat: Text.PlainText
            text: qsTr("nacitam")
            color: Tema.textTlumeny
        }
        Label {
            Layout.fillWidth: true
            visible: lide.stav !== null && !lide.stav.kamaradiNacitam && lide.stav.kamaradiKPozvani.pocet === 0
            textFormat: Text.PlainText
            text: qsTr("chat_zadny_kamarad")
            wrapMode: Text.Wrap
            color: Tema.textTlumeny
        }
        ListView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: lide.stav ? lide.stav.kamaradiKPozvani : null
            delegate: ItemDelegate {
                id: kamarad
                required property string cislo
                required property string zobrazene
                objectName: "pozvat_" + cislo
                width: ListView.view.width
                onClicked: {
                    kamaradi.close()
                    lide.stav.clenAkce("pozvat", kamarad.cislo)
                }
                contentItem: RowLayout {
                    Label { textFormat: Text.PlainText; text: "➕"; color: Tema.zlata }
                    ColumnLayout {
                        spacing: 0
                        Label { textFormat: Text.PlainText; text: kamarad.zobrazene; color: Tema.text; font.weight: Font.Bold }
                        Label { textFormat: Text.PlainText; text: kamarad.cislo; color: Tema.textTlumeny; font.pixelSize: 11 }
                    }
                }
            }
        }
    }

    Dialog {
        id: dialogPozvanky
        objectName: "dialogPozvanky"
        parent: Overlay.overlay
        modal: true
        anchors.centerIn: parent
        width: parent ? Math.min(parent.width - 24, 420) : 0
        title: qsTr("chat_pozvanka_odkaz")
        ColumnLayout {
            width: dialogPozvanky.availableWidth
            TextEdit {
                id: pozvanka
                objectName: "textPozvanky"
                Layout.fillWidth: true
                textFormat: TextEdit.PlainText
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.WrapAnywhere
                color: Tema.zlataSvetla
                font.pixelSize: 22
                font.weight: Font.Bold
                horizontalAlignment: TextEdit.AlignHCenter
            }
            Label {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: qsTr("chat_kod_jak")
                wrapMode: Text.Wrap
                color: Tema.textTlumeny
            }
        }
        footer: DialogButtonBox {
            Button { text: qsTr("zavrit"); DialogButtonBox.buttonRole: Dialog.RejectRole }
            // No share sheet on the desktop: copying is the way to pass it on.
            Button {
                objectName: "kopirovatPozvanku"
                text: qsTr("kopirovat")
                onClicked: {
                    lide.stav.kopiruj(pozvanka.text)
                    Navigace.zprava(qsTr("zkopirovano"))
                    dialogPozvanky.close()
                }
            }
        }
    }
}
