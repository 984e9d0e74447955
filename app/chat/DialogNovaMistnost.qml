pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// A new room: its name (2–32 characters), one of 16 icons, who gets in, and the room's language.
Dialog {
    id: dialog
    objectName: "dialogNovaMistnost"
    property SeznamMistnostiStav stav
    property string ikona: "💬"
    property string typ: "soukroma"
    property string jazyk: S.jazyk
    signal hotovo(string nazev, string ikona, string typ, string jazyk)
    parent: Overlay.overlay
    modal: true
    anchors.centerIn: parent
    width: parent ? Math.min(parent.width - 24, 440) : 0
    height: parent ? Math.min(parent.height - 24, implicitHeight) : 0
    title: qsTr("chat_nova")

    function otevri() {
        nazev.text = ""
        ikona = "💬"
        typ = "soukroma"
        jazyk = S.jazyk
        open()
        nazev.forceActiveFocus()
    }

    ScrollView {
        anchors.fill: parent
        clip: true
        ColumnLayout {
            width: dialog.availableWidth
            spacing: 6
            Label { textFormat: Text.PlainText; text: qsTr("chat_nova_nazev"); color: Tema.textTlumeny }
            TextField {
                id: nazev
                objectName: "nazevNoveMistnosti"
                Layout.fillWidth: true
                placeholderText: qsTr("chat_nova_nazev_hint")
                maximumLength: 32
                focus: true
            }
            Label { textFormat: Text.PlainText; text: qsTr("chat_nova_ikona"); color: Tema.textTlumeny }
            Flow {
                Layout.fillWidth: true
                spacing: 4
                Repeater {
                    model: dialog.stav ? dialog.stav.ikony() : []
                    delegate: ItemDelegate {
                        id: dlazdice
                        required property string modelData
                        width: 40
                        height: 40
                        padding: 0
                        Accessible.name: modelData
                        onClicked: dialog.ikona = dlazdice.modelData
                        background: Rectangle {
                            radius: 8
                            color: dialog.ikona === dlazdice.modelData ? Qt.rgba(0.77, 0.63, 0.35, 0.3) : "#15131A"
                            border.color: dialog.ikona === dlazdice.modelData ? Tema.zlata : Tema.okraj
                        }
                        contentItem: Label {
                            textFormat: Text.PlainText
                            text: dlazdice.modelData
                            font.pixelSize: 20
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                }
            }
            Label { textFormat: Text.PlainText; text: qsTr("chat_nova_typ"); color: Tema.textTlumeny }
            RadkyVRozvrzeni {
                spacing: 6
                model: dialog.stav ? dialog.stav.typy() : []
                delegate: RadioButton {
                    id: volbaTypu
                    required property string modelData
                    objectName: "typ_" + modelData
                    text: qsTr("chat_typ_" + modelData)
                    checked: dialog.typ === modelData
                    onClicked: dialog.typ = volbaTypu.modelData
                }
            }
            Label { textFormat: Text.PlainText; text: qsTr("chat_nova_jazyk"); color: Tema.textTlumeny }
            Flow {
                Layout.fillWidth: true
                spacing: 4
                Repeater {
                    model: dialog.stav ? dialog.stav.jazyky() : []
                    delegate: ItemDelegate {
                        id: volbaJazyka
                        required property string modelData
                        objectName: "jazyk_" + modelData
                        height: 32
                        padding: 8
                        onClicked: dialog.jazyk = volbaJazyka.modelData
                        background: Rectangle {
                            radius: height / 2
                            color: dialog.jazyk === volbaJazyka.modelData ? Tema.zlata : "#15131A"
                            border.color: dialog.jazyk === volbaJazyka.modelData ? Tema.zlata : Tema.okraj
                        }
                        contentItem: Label { textFormat: Text.PlainText; text: dialog.stav.vlajka(volbaJazyka.modelData); color: dialog.jazyk === volbaJazyka.modelData ? "#0A0A0F" : Tema.text }
                    }
                }
            }
            Label {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: qsTr("chat_jazyk_pozn")
                wrapMode: Text.Wrap
                color: Tema.textTlumeny
                font.pixelSize: 11
            }
        }
    }
    footer: DialogButtonBox {
        Button { text: qsTr("zavrit"); DialogButtonBox.buttonRole: Dialog.RejectRole }
        Button {
            objectName: "zalozitMistnost"
            text: qsTr("chat_zalozit")
            onClicked: {
                if (!dialog.stav.lzeZalozit(nazev.text))
                    return
                dialog.hotovo(nazev.text.trim(), dialog.ikona, dialog.typ, dialog.jazyk)
                dialog.close()
            }
        }
    }
}
