import QtQuick
import QtQuick.Controls
import Korvale

// One message of a room: own messages right in a gold-tinted bubble, others left under the author's name; a
// quote of the answered message, the content for its kind, a translation and the reactions. A right click or a
// long press opens the message menu. The parts most rows lack (placeholder, quote, translation, reactions) are
// built only for the rows that show them. (Loaders in Qt 6.4 cannot load components bound to their file, so the
// file stays unbound and its components reach `radek` directly.)
Item {
    id: radek
    required property int index
    required property int id
    required property string jmeno
    required property string cas
    required property bool moje
    required property bool smazana
    required property bool skryta
    required property bool pripnuta
    required property string typ
    required property string text
    required property string citaceAutor
    required property string citaceText
    required property string preklad
    required property bool prekladaSe
    required property bool lzePrelozit
    required property var reakce
    required property string mediaUrl
    required property string nalepkaId
    required property var anketa
    required property var vyzva
    required property string efektPopis
    // What the row asks of its room: the message menu, a translation, a reaction toggled.
    signal menu(int zprava)
    signal prelozit(int zprava)
    signal reaguj(int zprava, string emoji)
    signal hlasuj(int zprava, int moznost)
    signal prihlasit(int zprava, bool ano)
    signal otevriMistnost(int id)
    readonly property bool zastupna: smazana || skryta
    readonly property string zastupnyText: skryta ? qsTr("chat_skryta") : smazana ? qsTr("chat_smazana") : ""

    objectName: "zprava_" + id
    height: bublina.height

    // The widest line of the message text as the content draws it.
    Text {
        id: mereni
        visible: false
        textFormat: Text.PlainText
        text: radek.text
        font.pixelSize: 14
        readonly property real sirka: implicitWidth + 4
    }

    Rectangle {
        id: bublina
        objectName: "bublina_" + radek.id
        // Placed by x, not by an anchor: a reused row whose anchor is unset would keep the old x, and another
        // member's message would stand on the right and run past the edge.
        x: radek.moje ? parent.width - width : 0
        // As wide as the content wants (the longest text line, or 240 for pictures, polls and the like), at most
        // 85 % of the row; the column inside takes this width, so its own implicit width cannot drive it.
        readonly property real prirozena: Math.max(60, hlavickaZpravy.implicitWidth,
                                                   radek.typ === "text" ? mereni.sirka : 240,
                                                   radek.citaceAutor !== "" ? 180 : 0,
                                                   radek.preklad !== "" ? 180 : 0)
        width: Math.min(radek.width * 0.85, prirozena + 20)
        height: obsah.implicitHeight + 14
        radius: 10
        color: radek.moje ? Qt.rgba(0.77, 0.63, 0.35, 0.2) : "#15131A"
        Accessible.role: Accessible.StaticText
        Accessible.name: radek.jmeno + ": " + (radek.zastupna ? radek.zastupnyText : radek.text)

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.RightButton | Qt.LeftButton
            onClicked: (m) => { if (m.button === Qt.RightButton && !radek.zastupna) radek.menu(radek.id) }
            onPressAndHold: if (!radek.zastupna) radek.menu(radek.id)
        }

        Column {
            id: obsah
            x: 10
            y: 7
            width: bublina.width - 20
            spacing: 4

            Label {
                id: hlavickaZpravy
                visible: !radek.zastupna
                textFormat: Text.PlainText
                text: (radek.moje ? "" : radek.jmeno + "  ·  ") + radek.cas + (radek.pripnuta ? "  📌" : "")
                color: Tema.textTlumeny
                font.pixelSize: 11
            }
            // qmllint disable unqualified
            Loader {
                active: radek.zastupna
                visible: active
                sourceComponent: Label {
                    textFormat: Text.PlainText
                    text: radek.zastupnyText
                    color: Tema.textTlumeny
                    font.italic: true
                }
            }
            // The answered message.
            Loader {
                width: parent.width
                active: !radek.zastupna && radek.citaceAutor !== ""
                visible: active
                sourceComponent: Rectangle {
                    height: citace.implicitHeight + 8
                    radius: 6
                    color: "#0E0D12"
                    border.color: Tema.okraj
                    Label {
                        id: citace
                        objectName: "citace_" + radek.id
                        x: 6; y: 4
                        width: parent.width - 12
                        textFormat: Text.PlainText
                        text: radek.citaceAutor + ": " + radek.citaceText
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        wrapMode: Text.Wrap
                        color: Tema.textTlumeny
                        font.pixelSize: 11
                    }
                }
            }
            ObsahZpravy {
                visible: !radek.zastupna
                width: parent.width
                typ: radek.typ
                text: radek.text
                mediaUrl: radek.mediaUrl
                nalepkaId: radek.nalepkaId
                anketa: radek.anketa
                vyzva: radek.vyzva
                efektPopis: radek.efektPopis
                onHlasuj: (moznost) => radek.hlasuj(radek.id, moznost)
                onPrihlasit: (ano) => radek.prihlasit(radek.id, ano)
                onOtevriMistnost: (id) => radek.otevriMistnost(id)
            }
            // Translation into the interface language, or the way to ask for one.
            Loader {
                width: parent.width
                active: !radek.zastupna && radek.preklad !== ""
                visible: active
                sourceComponent: Rectangle {
                    objectName: "preklad_" + radek.id
                    height: prekladText.implicitHeight + 20
                    radius: 6
                    color: "#101A14"
                    Column {
                        x: 6; y: 4
                        width: parent.width - 12
                        Label {
                            id: prekladText
                            width: parent.width
                            textFormat: Text.PlainText
                            text: radek.preklad
                            wrapMode: Text.Wrap
                            color: Tema.text
                        }
                        Label { textFormat: Text.PlainText; text: qsTr("chat_prelozeno"); color: Tema.textTlumeny; font.pixelSize: 10 }
                    }
                }
            }
            Loader {
                active: !radek.zastupna && radek.preklad === "" && radek.prekladaSe
                visible: active
                sourceComponent: Label {
                    objectName: "prekladCeka_" + radek.id
                    textFormat: Text.PlainText
                    text: qsTr("chat_preklad_ceka")
                    color: Tema.textTlumeny
                    font.pixelSize: 11
                }
            }
            Loader {
                active: !radek.zastupna && radek.preklad === "" && !radek.prekladaSe && radek.lzePrelozit
                visible: active
                sourceComponent: Label {
                    objectName: "prelozit_" + radek.id
                    textFormat: Text.PlainText
                    text: "🌐 " + qsTr("chat_prelozit")
                    color: Tema.zlata
                    font.pixelSize: 11
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("chat_prelozit")
                    MouseArea { anchors.fill: parent; onClicked: radek.prelozit(radek.id) }
                }
            }
            // Reactions: a chip per emoji; the member's own highlighted; a tap toggles it.
            Loader {
                width: parent.width
                active: !radek.zastupna && radek.reakce.length > 0
                visible: active
                sourceComponent: Flow {
                    spacing: 4
                    Repeater {
                        model: radek.reakce
                        delegate: Rectangle {
                            id: reakceCip
                            required property var modelData
                            required property int index
                            objectName: "reakce_" + radek.id + "_" + index
                            width: cip.implicitWidth + 12
                            height: 22
                            radius: 11
                            color: modelData.moje ? Qt.rgba(0.77, 0.63, 0.35, 0.35) : "#1E1C22"
                            border.color: modelData.moje ? Tema.zlata : Tema.okraj
                            Row {
                                id: cip
                                anchors.centerIn: parent
                                spacing: 3
                                EmojiReakce { anchors.verticalCenter: parent.verticalCenter; hodnota: reakceCip.modelData.emoji }
                                Label {
                                    anchors.verticalCenter: parent.verticalCenter
                                    textFormat: Text.PlainText
                                    text: reakceCip.modelData.pocet
                                    color: Tema.text
                                    font.pixelSize: 11
                                }
                            }
                            Accessible.role: Accessible.Button
                            Accessible.name: reakceCip.modelData.emoji + " " + reakceCip.modelData.pocet
                            MouseArea {
                                anchors.fill: parent
                                onClicked: radek.reaguj(radek.id, reakceCip.modelData.emoji)
                            }
                        }
                    }
                }
            }
        // qmllint enable unqualified
        }
    }
}
