import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The dock over every screen: the pinned rooms as a strip at the bottom right, a room's window (floating and
// draggable in wide windows, a bottom panel in narrow ones), the picker, the effects settings and the call's
// subtitles. Nothing of it takes clicks outside what it draws. Not a bound component: Qt 6.4 refuses to make
// this file's inner components when it is bound, so the few places inside them that reach the state say so.
Item {
    id: vrstva
    objectName: "dokVrstva"
    readonly property bool siroke: dokStav.siroke(width)
    readonly property alias stav: dokStav

    DokVrstvaStav {
        id: dokStav
        onZprava: (text) => Navigace.zprava(text)
    }
    Component.onCompleted: {
        Katalog.zajisti()
        EfektyNastaveni.zajisti()
    }

    // The room's window.
    Rectangle {
        id: okno
        objectName: "dokOkno"
        visible: dokStav.oknoViditelne
        readonly property rect obdelnik: dokStav.oknoObdelnik(vrstva.width, vrstva.height)
        x: vrstva.siroke ? obdelnik.x : 0
        y: vrstva.siroke ? obdelnik.y : vrstva.height - height
        width: vrstva.siroke ? obdelnik.width : vrstva.width
        height: vrstva.siroke ? obdelnik.height : vrstva.height * 0.56
        radius: 16
        color: Tema.povrch
        border.color: Tema.zlata
        border.width: 1

        MouseArea { anchors.fill: parent } // clicks in the window stay in it

        // The grab bar: drags the wide window, marks the narrow panel's top.
        Item {
            id: uchyt
            objectName: "dokUchyt"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: 18
            Rectangle {
                anchors.centerIn: parent
                width: 44
                height: 4
                radius: 2
                color: Tema.okraj
            }
            MouseArea {
                anchors.fill: parent
                enabled: vrstva.siroke
                cursorShape: vrstva.siroke ? Qt.SizeAllCursor : Qt.ArrowCursor
                property point start
                onPressed: (mouse) => start = mapToItem(vrstva, mouse.x, mouse.y)
                onPositionChanged: (mouse) => {
                    const p = mapToItem(vrstva, mouse.x, mouse.y)
                    dokStav.posun(p.x - start.x, p.y - start.y, vrstva.width, vrstva.height)
                    start = p
                }
            }
        }

        Loader {
            anchors.fill: parent
            anchors.topMargin: uchyt.height
            anchors.margins: 4
            active: okno.visible
            sourceComponent: MistnostPanel {
                mistnost: dokStav.otevrena // qmllint disable unqualified
                hlavickaNavic: [
                    ToolButton {
                        objectName: "dokCele"
                        text: "⤢"
                        palette.buttonText: Tema.zlataSvetla
                        Accessible.name: qsTr("dok_cele")
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("dok_cele")
                        onClicked: Navigace.pridej("MistnostObrazovka", { mistnost: dokStav.naCelouObrazovku() }) // qmllint disable unqualified
                    },
                    ToolButton {
                        objectName: "dokSbalit"
                        text: "–"
                        palette.buttonText: Tema.zlataSvetla
                        Accessible.name: qsTr("dok_sbalit")
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("dok_sbalit")
                        onClicked: dokStav.sbal() // qmllint disable unqualified
                    },
                    ToolButton {
                        objectName: "dokZavrit"
                        text: "✕"
                        palette.buttonText: Tema.zlataSvetla
                        Accessible.name: qsTr("zavrit")
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("zavrit")
                        onClicked: dokStav.zavri() // qmllint disable unqualified
                    }
                ]
            }
        }
    }

    // In narrow windows the strip also stays above a message field on show (a room in the chat tab), which it
    // would otherwise cover; the field's reach is counted from the window's bottom, the layer may end above it.
    readonly property real okrajOkna: Window.window ? Math.max(0, Window.window.height - mapToItem(null, 0, height).y) : 0
    readonly property real nadVstupem: !siroke && !dokStav.oknoViditelne && Aplikace.vstupOdSpodu > 0
        ? Math.min(Aplikace.vstupOdSpodu - okrajOkna + 8, height * 0.6) : 0
    readonly property real spodek: Math.max(dokStav.spodek(width, height, 0, dokStav.oknoViditelne), nadVstupem)
    readonly property real sirkaPanelu: siroke ? 330 : width - 20
    readonly property real vyskaPanelu: Math.max(260, Math.min(460, height * 0.5))

    DokPanel {
        objectName: "dokVybirac"
        visible: dokStav.vybirac
        titul: qsTr("dok_pripnout_dalsi")
        anchors.right: parent.right
        anchors.rightMargin: vrstva.siroke ? 16 : 10
        anchors.bottom: pas.top
        anchors.bottomMargin: 8
        width: vrstva.sirkaPanelu
        height: vrstva.vyskaPanelu
        onZavrit: dokStav.zavriPanely()
        DokVybirac {
            width: vrstva.sirkaPanelu - 24
            stav: dokStav
        }
    }

    DokPanel {
        objectName: "dokNastaveni"
        visible: dokStav.nastaveni
        titul: qsTr("ef_nastaveni")
        anchors.right: parent.right
        anchors.rightMargin: vrstva.siroke ? 16 : 10
        anchors.bottom: pas.top
        anchors.bottomMargin: 8
        width: vrstva.sirkaPanelu
        height: vrstva.vyskaPanelu
        onZavrit: dokStav.zavriPanely()
        Loader {
            width: vrstva.sirkaPanelu - 24
            active: dokStav.nastaveni
            sourceComponent: PanelNastaveniEfektu {}
        }
    }

    // The call's subtitles while its room's window is not in view.
    TitulkyBlok {
        objectName: "dokTitulky"
        visible: dokStav.titulky && !prazdny
        n: 2
        plovouci: true
        enabled: false
        anchors.bottom: pas.top
        anchors.bottomMargin: 8
        anchors.right: parent.right
        anchors.rightMargin: vrstva.siroke ? 16 : 10
        width: vrstva.siroke ? 380 : vrstva.width - 20
    }

    // The strip.
    RowLayout {
        id: pas
        objectName: "dokPas"
        anchors.right: parent.right
        anchors.rightMargin: vrstva.siroke ? 16 : 10
        anchors.bottom: parent.bottom
        anchors.bottomMargin: vrstva.spodek
        spacing: 6

        Column {
            visible: vrstva.siroke
            Layout.alignment: Qt.AlignVCenter
            Label {
                anchors.right: parent.right
                textFormat: Text.PlainText
                text: dokStav.napoveda !== "" ? dokStav.napoveda : qsTr("dok_titul")
                color: Tema.zlataSvetla
                font.pixelSize: 11
                font.weight: Font.Bold
            }
            Label {
                anchors.right: parent.right
                textFormat: Text.PlainText
                text: qsTr("dok_podtitul")
                color: Tema.textTlumeny
                font.pixelSize: 10
            }
        }

        // The bubbles in a Row of their own: pinning and unpinning replace them, which the layout must not see
        // mid-pass (see RadkyVRozvrzeni).
        Row {
            spacing: pas.spacing
            Layout.alignment: Qt.AlignVCenter
            Repeater {
                model: dokStav.kolecka
                delegate: DokKolecko {
                    required property var modelData
                    objectName: "dokKolecko_" + modelData.id
                    mistnost: modelData
                    otevrena: dokStav.otevrena === modelData.id && !dokStav.sbaleno // qmllint disable unqualified
                    onClicked: dokStav.klepni(modelData.id) // qmllint disable unqualified
                    onOdepnout: dokStav.odepni(modelData.id) // qmllint disable unqualified
                    onNajeto: (text) => dokStav.napoveda = text
                }
            }
        }

        AbstractButton {
            id: plus
            objectName: "dokPlus"
            implicitWidth: 46
            implicitHeight: 46
            hoverEnabled: true
            focusPolicy: Qt.StrongFocus
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("dok_pripnout_dalsi")
            Accessible.onPressAction: clicked()
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onHoveredChanged: dokStav.napoveda = hovered ? qsTr("dok_pripnout_dalsi") : ""
            onClicked: dokStav.plus()
            background: Rectangle {
                anchors.centerIn: parent
                width: 40
                height: 40
                radius: 20
                color: plus.hovered ? "#1D1A14" : "#15131A"
                border.color: plus.visualFocus || dokStav.vybirac ? Tema.zlata : Tema.okraj
                border.width: plus.visualFocus ? 2 : 1
            }
            contentItem: Text {
                textFormat: Text.PlainText
                text: dokStav.vybirac ? "×" : "+"
                color: Tema.zlata
                font.pixelSize: 20
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
