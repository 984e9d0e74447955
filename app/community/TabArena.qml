pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Korvale

// The Arena tab: the island poster. Heading, the island code with copy and share, the play button and five tiles.
Flickable {
    id: tab
    objectName: "tabArena"
    property alias stav: stav
    readonly property bool siroky: width >= 700
    contentHeight: sloupec.implicitHeight + 48
    clip: true
    boundsBehavior: Flickable.DragOverBounds
    onDragEnded: if (contentY < -70) stav.nacti()
    ScrollBar.vertical: ScrollBar {}

    TabArenaStav {
        id: stav
        objectName: "arenaStav"
        Component.onCompleted: nacti()
        onUkazJak: jak.otevri()
    }
    PriObnove { obrazovka: tab; onObnov: stav.nacti() }

    Column {
        id: sloupec
        x: Math.max(16, (tab.width - width) / 2)
        y: 20
        width: Math.min(tab.width - 32, 760)
        spacing: 16

        Item {
            width: parent.width
            height: nadpis.implicitHeight
            Text {
                x: 2; y: 3
                width: parent.width
                textFormat: Text.PlainText
                text: nadpis.text
                font: nadpis.font
                color: "#3A2A10"
                horizontalAlignment: Text.AlignHCenter
            }
            Text {
                id: nadpis
                objectName: "arenaNadpis"
                width: parent.width
                textFormat: Text.PlainText
                text: stav.a("ready")
                font.family: Pisma.druk
                font.pixelSize: tab.width >= 480 ? 64 : 52
                font.italic: true
                font.weight: Font.Black
                color: Tema.zlata
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 28
            }
        }
        Text {
            width: parent.width
            textFormat: Text.PlainText
            text: stav.a("tag")
            color: Tema.textTlumeny
            font.pixelSize: 13
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }

        Rectangle {
            objectName: "kodBox"
            width: parent.width
            height: kodSloupec.implicitHeight + 28
            radius: 18
            color: Qt.rgba(12 / 255, 12 / 255, 18 / 255, 0.88)
            border.color: Qt.rgba(197 / 255, 160 / 255, 89 / 255, 0.35)
            Column {
                id: kodSloupec
                x: 16; y: 14
                width: parent.width - 32
                spacing: 6
                Text {
                    textFormat: Text.PlainText
                    text: stav.a("code")
                    color: Tema.textTlumeny
                    font.pixelSize: 11
                    font.letterSpacing: 2
                }
                Item {
                    width: parent.width
                    height: Math.max(kod.implicitHeight, 44)
                    AbstractButton {
                        id: kod
                        objectName: "kodOstrova"
                        anchors.left: parent.left
                        anchors.right: tlacitka.left
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        implicitHeight: implicitContentHeight
                        Accessible.role: Accessible.Button
                        Accessible.name: stav.a("copy") + " " + stav.kodOstrova
                        Keys.onReturnPressed: clicked()
                        Keys.onEnterPressed: clicked()
                        onClicked: stav.kopiruj()
                        contentItem: Text {
                            textFormat: Text.PlainText
                            text: stav.kodOstrova
                            color: Tema.text
                            font.family: Pisma.druk
                            font.pixelSize: tab.width >= 480 ? 30 : 24
                            font.letterSpacing: 1
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 16
                        }
                    }
                    Row {
                        id: tlacitka
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        Button {
                            objectName: "kopirovatKod"
                            text: stav.zkopirovano ? "✓" : stav.a("copy")
                            palette.buttonText: stav.zkopirovano ? "#66BB6A" : Tema.text
                            Accessible.name: stav.a("copy")
                            Keys.onReturnPressed: clicked()
                            Keys.onEnterPressed: clicked()
                            onClicked: stav.kopiruj()
                        }
                        Button {
                            objectName: "sdiletKod"
                            text: stav.a("share")
                            Accessible.name: stav.a("share")
                            Keys.onReturnPressed: clicked()
                            Keys.onEnterPressed: clicked()
                            onClicked: stav.sdilej()
                        }
                    }
                }
                Row {
                    spacing: 10
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: stav.a("code_hint")
                        color: Tema.textTlumeny
                        font.pixelSize: 12
                    }
                    AbstractButton {
                        objectName: "jakSePripojit"
                        anchors.verticalCenter: parent.verticalCenter
                        implicitHeight: 28
                        implicitWidth: implicitContentWidth
                        Accessible.role: Accessible.Link
                        Accessible.name: stav.a("how")
                        Keys.onReturnPressed: clicked()
                        Keys.onEnterPressed: clicked()
                        onClicked: jak.otevri()
                        contentItem: Text {
                            textFormat: Text.PlainText
                            text: stav.a("how")
                            color: Tema.zlata
                            font.pixelSize: 12
                            font.underline: true
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                }
            }
        }

        ZlateTlacitko {
            objectName: "hrajNaOstrove"
            width: parent.width
            implicitHeight: 78
            text: stav.a("play")
            Accessible.description: stav.a("play_sub")
            akce: () => stav.hraj()
            contentItem: Column {
                spacing: 2
                DrukText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    Accessible.ignored: true // the button itself carries the name
                    text: stav.a("play")
                    velikost: 30
                    color: "#15120C"
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    textFormat: Text.PlainText
                    Accessible.ignored: true
                    text: stav.a("play_sub") + " · PC"
                    color: "#2A2212"
                    font.pixelSize: 11
                    font.letterSpacing: 1.5
                }
            }
        }

        Grid {
            id: mrizka
            width: parent.width
            columns: tab.siroky ? 2 : 1
            spacing: 12
            Repeater {
                model: stav.dlazdice
                DlazdiceAreny {
                    required property var modelData
                    width: mrizka.columns === 2 ? (mrizka.width - mrizka.spacing) / 2 : mrizka.width
                    dlazdice: modelData
                    onClicked: {
                        switch (modelData.klic) {
                        case "party": Aplikace.chciTab = Tab.Hrat; break
                        case "tour": Brany.otevriBranu("/tourneys/", stav.a("tour")); break
                        case "live": Aplikace.chciTab = Tab.Zive; break
                        case "board": Brany.otevriBranu("/party/#ranked", stav.a("board")); break
                        case "league": Navigace.pridej("TabLeague", {}); break
                        }
                    }
                }
            }
        }
    }

    // The how-to sheet is made the first time it is asked for (by address: a Loader of Qt 6.4 cannot make a
    // component bound to this file).
    Loader {
        id: jak
        active: false
        source: "qrc:/Korvale/community/JakSePripojit.qml"
        function otevri() {
            active = true;
            item.stav = stav
            item.open()
        }
    }
}
