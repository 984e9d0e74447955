pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The input area of a room: the message being answered, the quick phrases, the text (1 to 4 lines, at most 800
// characters, Enter sends, Shift+Enter breaks the line), sending with a translation into the room's language,
// and sending.
ColumnLayout {
    id: vstup
    property MistnostStav stav
    property bool velke: false
    readonly property int delka: 800
    // Text past the limit (pasted) was cut off: the member is told before he sends.
    property bool oriznuto: false
    spacing: 6

    // The dock's bubbles keep clear of the message field: it tells how far from the window's bottom it reaches.
    function hlasPolohu() {
        const okno = vstup.Window.window
        Aplikace.nastavVstup(vstup, vstup.visible && okno ? okno.height - vstup.mapToItem(null, 0, 0).y : 0)
    }
    // Reported once the layout settled (a turn later), however many changes came together.
    Timer { id: poloha; interval: 0; onTriggered: vstup.hlasPolohu() }
    onVisibleChanged: poloha.restart()
    onYChanged: poloha.restart()
    onHeightChanged: poloha.restart()
    Connections {
        target: vstup.Window.window
        enabled: vstup.Window.window !== null
        function onHeightChanged() { poloha.restart() }
    }
    Component.onCompleted: poloha.restart()
    Component.onDestruction: Aplikace.nastavVstup(vstup, 0)

    function vycisti() { pole.text = "" }
    function uprav(u) {
        if (!u.platna)
            return
        pole.text = u.text
        pole.cursorPosition = u.kurzor
        pole.forceActiveFocus()
    }
    function zamer() { pole.forceActiveFocus() }
    function posli(prelozitDo) {
        if (Ja.obcan && !stav.posilam)
            stav.posli(pole.text, prelozitDo)
    }

    Rectangle {
        objectName: "odpovedPruh"
        Layout.fillWidth: true
        visible: vstup.stav.odpovedNa > 0
        implicitHeight: 30
        radius: 8
        color: "#15131A"
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 8
            Label {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: "↩ " + qsTr("chat_odpoved") + ": " + vstup.stav.odpovedNaText
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Tema.textTlumeny
                font.pixelSize: 12
            }
            ToolButton {
                objectName: "zrusOdpoved"
                text: "✕"
                Accessible.name: qsTr("zavrit")
                onClicked: vstup.stav.zrusOdpoved()
            }
        }
    }

    NaseptavacZminek {
        objectName: "naseptavacZminek"
        Layout.fillWidth: true
        visible: vstup.stav.zminkaOtevrena && vstup.stav.kandidati.pocet > 0
        kandidati: vstup.stav.kandidati
        onVybrano: (radek) => vstup.uprav(vstup.stav.dosad(radek, pole.text, pole.cursorPosition))
    }

    // Emoji, stickers, GIFs, a mention; polls and challenges outside public rooms.
    Row {
        objectName: "nastrojeVstupu"
        visible: Ja.obcan
        spacing: 2
        palette.buttonText: Tema.zlataSvetla
        ToolButton { objectName: "otevritEmoji"; text: "😀"; Accessible.name: qsTr("chat_emoji"); onClicked: panelEmoji.open() }
        ToolButton { objectName: "otevritNalepky"; text: "🏷"; Accessible.name: qsTr("chat_nalepky"); onClicked: panelNalepky.open() }
        ToolButton { objectName: "otevritGify"; text: "GIF"; Accessible.name: qsTr("chat_gify"); onClicked: panelGify.open() }
        ToolButton { objectName: "zacitZminku"; text: "@"; Accessible.name: qsTr("chat_zminka"); onClicked: vstup.uprav(vstup.stav.zacniZminku(pole.text)) }
        ToolButton {
            objectName: "otevritAnketu"
            visible: !vstup.stav.verejna
            text: "🗳"
            Accessible.name: qsTr("chat_anketa")
            onClicked: tvorbaAnkety.otevri()
        }
        ToolButton {
            objectName: "otevritVyzvu"
            visible: !vstup.stav.verejna
            text: "🎮"
            Accessible.name: qsTr("chat_vyzva")
            onClicked: tvorbaVyzvy.otevri()
        }
    }
    PanelSmajliku {
        id: panelEmoji
        maZminku: vstup.stav.maZminku
        maEfekty: vstup.stav.maEfekty
        // A club reaction is for reacting to a message, not for the text.
        onEmoji: (emoji) => emoji.startsWith(":") ? Navigace.zprava(qsTr("chat_reagovat"))
                                                  : vstup.uprav(vstup.stav.pripoj(pole.text, emoji))
        onKvEmoji: (kod) => vstup.uprav(vstup.stav.pripoj(pole.text, kod))
        onEfekt: (znacka) => vstup.uprav(vstup.stav.pripoj(pole.text, znacka))
        onZminka: vstup.uprav(vstup.stav.zacniZminku(pole.text))
    }
    PanelNalepky { id: panelNalepky; onVybrano: (id) => vstup.stav.posliNalepku(id) }
    PanelGify { id: panelGify; onVybrano: (url, nahled, sirka, vyska) => vstup.stav.posliGif(url, nahled, sirka, vyska) }
    TvorbaAnkety { id: tvorbaAnkety; stav: vstup.stav; onHotovo: (otazka, moznosti) => vstup.stav.posliAnketu(otazka, moznosti) }
    TvorbaVyzvy { id: tvorbaVyzvy; stav: vstup.stav; onHotovo: (rezim, hodin, kapacita) => vstup.stav.posliVyzvu(rezim, hodin, kapacita) }

    // Quick phrases, sent at once in the member's language (and in the room's, when it has another).
    ListView {
        id: fraze
        objectName: "fraze"
        Layout.fillWidth: true
        implicitHeight: vstup.velke ? 36 : 30
        orientation: ListView.Horizontal
        spacing: 6
        clip: true
        model: vstup.stav.frazeQml()
        delegate: ProObcany {
            id: polozkaFraze
            required property string modelData
            width: cip.width
            height: fraze.height
            Button {
                id: cip
                objectName: "fraze_" + polozkaFraze.modelData
                height: fraze.height
                padding: 8
                enabled: !vstup.stav.posilam
                text: qsTr(polozkaFraze.modelData)
                font.pixelSize: vstup.velke ? 8.4 * 1.4 : 7.6 * 1.4
                font.weight: Font.Bold
                Accessible.name: text
                onClicked: vstup.stav.posliFrazi(polozkaFraze.modelData)
                background: Rectangle {
                    radius: height / 2
                    color: cip.down ? Qt.rgba(197 / 255, 160 / 255, 89 / 255, 0.3)
                                    : cip.hovered ? Qt.rgba(197 / 255, 160 / 255, 89 / 255, 0.16) : "#15131A"
                    border.color: Qt.rgba(197 / 255, 160 / 255, 89 / 255, 0.45)
                    opacity: cip.enabled ? 1 : 0.5
                }
                contentItem: Text {
                    textFormat: Text.PlainText
                    text: cip.text
                    font: cip.font
                    color: Tema.zlataSvetla
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 6
        ProObcany {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(Math.max(44, pole.implicitHeight), 4 * 20 + 24)
            TextArea {
                id: pole
                textFormat: TextEdit.PlainText
                objectName: "napis"
                anchors.fill: parent
                placeholderText: qsTr("napis_zpravu")
                placeholderTextColor: "#6F6A62"
                Accessible.name: qsTr("napis_zpravu")
                wrapMode: TextEdit.Wrap
                color: Tema.text
                selectionColor: Tema.zlata
                selectedTextColor: Tema.pozadi
                leftPadding: 12
                rightPadding: 12
                topPadding: 12
                bottomPadding: 12
                background: Rectangle {
                    radius: 10
                    color: "#0E0D12"
                    border.width: pole.activeFocus ? 1.5 : 1
                    border.color: pole.activeFocus ? Tema.zlata : Tema.okraj
                }
                // Tab moves on, as in any form; a message has no use for tab characters.
                Keys.onTabPressed: (e) => {
                    const dalsi = pole.nextItemInFocusChain(true)
                    if (dalsi)
                        dalsi.forceActiveFocus(Qt.TabFocusReason)
                    e.accepted = true
                }
                Keys.onBacktabPressed: (e) => {
                    const predchozi = pole.nextItemInFocusChain(false)
                    if (predchozi)
                        predchozi.forceActiveFocus(Qt.BacktabFocusReason)
                    e.accepted = true
                }
                onTextChanged: {
                    if (length > vstup.delka) {
                        remove(vstup.delka, length)
                        vstup.oriznuto = true
                    } else if (length < vstup.delka) {
                        vstup.oriznuto = false
                    }
                    vstup.stav.hlidejZminku(text, cursorPosition)
                }
                onCursorPositionChanged: vstup.stav.hlidejZminku(text, cursorPosition)
                ZvyrazneniZminek { dokument: pole.textDocument }
                Keys.onReturnPressed: (e) => {
                    if (e.modifiers & Qt.ShiftModifier)
                        e.accepted = false
                    else
                        vstup.posli("")
                }
                Keys.onEnterPressed: vstup.posli("")
            }
        }
        RoundButton {
            objectName: "poslatSPrekladem"
            visible: vstup.stav.cizijazyk !== ""
            enabled: Ja.obcan && !vstup.stav.posilam && pole.text.trim() !== ""
            text: "🌐"
            ToolTip.visible: hovered
            ToolTip.text: qsTr("chat_poslat_s_prekladem").replace("{j}", S.jmenoJazyka(vstup.stav.cizijazyk))
            Accessible.name: ToolTip.text
            Accessible.ignored: !visible // no other language: no button
            onClicked: vstup.posli(vstup.stav.cizijazyk)
        }
        RoundButton {
            objectName: "poslat"
            enabled: Ja.obcan && !vstup.stav.posilam && pole.text.trim() !== ""
            text: "➤"
            Accessible.name: qsTr("poslat")
            onClicked: vstup.posli("")
        }
    }
    // Near the limit, how many characters are left; past it, that the rest was cut off.
    Label {
        objectName: "delkaZpravy"
        visible: pole.length >= vstup.delka - 100
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignRight
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        text: (vstup.oriznuto ? qsTr("chat_zprava_dlouha").replace("{n}", vstup.delka) + " · " : "") + pole.length + " / " + vstup.delka
        color: pole.length >= vstup.delka ? "#FF6B6B" : Tema.textTlumeny
        font.pixelSize: 11
        Accessible.name: text
    }
}
