pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// One chat room kept live: header, pinned strip, the messages and the input area. Embeddable anywhere: give it
// the room id; `nazev` and `typ` name rooms the member's room list does not hold (a lobby's match rooms).
Rectangle {
    id: panel
    objectName: "mistnostPanel"
    property alias mistnost: stav.mistnost
    property alias nazev: stav.nazevZadany
    property alias typ: stav.typZadany
    // When set, the header shows a back arrow that runs it.
    property var zpet: null
    // Larger phrase chips, for full-width rooms.
    property bool velke: false
    // Controls appended at the right end of the header.
    property alias hlavickaNavic: navic.data
    readonly property alias stav: stav
    // A room to open from inside this one (a full challenge's match room).
    signal otevritMistnost(int id)

    color: Tema.povrch
    radius: 14
    Component.onCompleted: {
        Nalepky.zajisti()
        Katalog.zajisti()
    }
    border.color: Tema.okraj
    clip: true

    MistnostStav {
        id: stav
        // What the member sends he wants to see: back to the end.
        onOdeslano: {
            vstup.vycisti()
            seznam.drzetKonec = true
            naKonec.restart()
        }
        onMistnostChanged: seznam.drzetKonec = true
        onZprava: (text) => Navigace.zprava(text)
    }

    function otevriMenu(id) { menu.otevri(stav.model.zprava(id)) }
    function odpovedet(id) {
        stav.odpovedet(id)
        vstup.zamer()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 6

        // Header
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            ToolButton {
                objectName: "zpetMistnost"
                palette.buttonText: Tema.zlataSvetla
                visible: typeof panel.zpet === "function"
                text: "←"
                Accessible.name: qsTr("zavrit")
                onClicked: {
                    const zpet = panel.zpet   // through a local: a var property is no declared method
                    zpet()
                }
            }
            Label { textFormat: Text.PlainText; text: stav.ikona; font.pixelSize: 20 }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Label {
                    objectName: "nazevMistnosti"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: stav.nazev
                    elide: Text.ElideRight
                    color: Tema.zlataSvetla
                    font.weight: Font.Bold
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Label {
                    objectName: "clenuMistnosti"
                    textFormat: Text.PlainText
                    text: qsTr("chat_clenove") + " · " + stav.clenu
                    color: Tema.textTlumeny
                    font.pixelSize: 11
                }
            }
            ToolButton {
                id: autoPreklad
                objectName: "autoPreklad"
                text: "🌐"
                checkable: true
                checked: stav.autoPreklad
                opacity: stav.autoPreklad ? 1 : 0.45
                ToolTip.visible: hovered
                ToolTip.text: qsTr("chat_preklad_auto") + " · " + qsTr("chat_preklad_auto_jak")
                Accessible.name: qsTr("chat_preklad_auto")
                contentItem: Label {
                    textFormat: Text.PlainText
                    text: autoPreklad.text
                    horizontalAlignment: Text.AlignHCenter
                    color: stav.autoPreklad ? Tema.zlata : Tema.textTlumeny
                }
                onClicked: stav.prepniAutoPreklad()
            }
            Row { id: navic; spacing: 4 }
            ToolButton {
                objectName: "menuMistnostiTlacitko"
                palette.buttonText: Tema.zlataSvetla
                visible: Ja.obcan && panel.mistnost > 0
                text: "⋮"
                Accessible.name: qsTr("chat_clenove")
                onClicked: lide.otevriMenu()
            }
        }

        // The voice bar of a room with voice (nothing for the others).
        HlasPruh {
            objectName: "hlasPruh"
            Layout.fillWidth: true
            mistnost: panel.mistnost
        }

        // Pinned strip: the newest pinned message that is not deleted.
        Rectangle {
            objectName: "pripnutePruh"
            Layout.fillWidth: true
            visible: stav.pripnutaText !== ""
            implicitHeight: pripnuteText.implicitHeight + 10
            radius: 8
            color: "#15131A"
            Label {
                id: pripnuteText
                anchors { fill: parent; leftMargin: 8; rightMargin: 8; topMargin: 5 }
                textFormat: Text.PlainText
                text: "📌 " + qsTr("chat_pripnute") + ": " + stav.pripnutaText
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Tema.text
                font.pixelSize: 12
                Accessible.name: text
            }
        }

        // Body
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ListView {
                id: seznam
                objectName: "zpravy"
                anchors.fill: parent
                clip: true
                spacing: 6
                visible: stav.chyba === ""
                model: stav.model
                reuseItems: true
                cacheBuffer: 400
                // The list keeps to its end while the member is there: new messages and rows that settle
                // their height (pictures, translations) keep the newest in view. A member who scrolled up to
                // read stays where he is until he comes back down.
                property bool drzetKonec: true
                onMovementEnded: drzetKonec = atYEnd
                onCountChanged: if (drzetKonec) naKonec.restart()
                onContentHeightChanged: if (drzetKonec && !moving) naKonec.restart()
                onHeightChanged: if (drzetKonec) naKonec.restart()
                // Scrolling up near the first message loads the page before it; the rows in view stay put.
                onContentYChanged: if (moving && contentY - originY < 300) stav.nactiStarsi()
                header: Label {
                    objectName: "nacitamStarsi"
                    width: ListView.view.width
                    height: stav.nacitaStarsi ? implicitHeight + 12 : 0
                    visible: stav.nacitaStarsi
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    textFormat: Text.PlainText
                    text: qsTr("nacitam")
                    color: Tema.textTlumeny
                    font.pixelSize: 12
                }
                delegate: ZpravaRadek {
                    width: ListView.view.width
                    onMenu: (zprava) => panel.otevriMenu(zprava)
                    onPrelozit: (zprava) => stav.prelozZpravu(zprava)
                    onReaguj: (zprava, emoji) => stav.akce(zprava, "reakce", emoji)
                    onHlasuj: (zprava, moznost) => stav.hlasuj(zprava, moznost)
                    onPrihlasit: (zprava, ano) => stav.akce(zprava, ano ? "prihlasit" : "odhlasit")
                    onOtevriMistnost: (id) => panel.otevritMistnost(id)
                }
            }
            Timer {
                id: naKonec
                interval: 0
                onTriggered: seznam.positionViewAtEnd()
            }
            Label {
                objectName: "nacitamMistnost"
                anchors.centerIn: parent
                visible: !stav.nacteno && panel.mistnost > 0
                textFormat: Text.PlainText
                text: qsTr("nacitam")
                color: Tema.textTlumeny
            }
            Label {
                objectName: "chybaMistnosti"
                anchors.fill: parent
                anchors.margins: 12
                visible: stav.nacteno && stav.chyba !== ""
                textFormat: Text.PlainText
                text: stav.chyba
                color: Tema.chyba
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                Accessible.name: text
            }
            Label {
                objectName: "prazdnaMistnost"
                anchors.fill: parent
                anchors.margins: 12
                visible: stav.nacteno && stav.chyba === "" && stav.pocet === 0
                textFormat: Text.PlainText
                text: qsTr("chat_prazdna_mistnost")
                color: Tema.textTlumeny
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                Accessible.name: text
            }
        }

        VstupMistnosti {
            id: vstup
            Layout.fillWidth: true
            stav: stav
            velke: panel.velke
        }
    }

    PanelClenu {
        id: lide
        stav: stav
        zpet: panel.zpet
    }

    MenuZpravy {
        id: menu
        stav: stav
        panel: panel
    }
}
