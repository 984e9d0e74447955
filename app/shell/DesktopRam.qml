pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The desktop frame: the top bar, then the navigation rail, a divider and the tab content.
Item {
    id: ram
    property int tab: 0
    property var ikony: []
    property var klice: []
    property bool rozbaleno: true
    // The tab content the home shell hands over: it is placed in the content area while the frame lives.
    property Item tabObsah: null
    Binding { target: ram.tabObsah; property: "parent"; value: oblast; when: ram.tabObsah !== null }
    signal vybrano(int index)
    // Count badges of the rail: live streams on the play destination, friends here now on the live one, the
    // chat's unread messages on the chat destination (red while a mention waits).
    readonly property var odznaky: ({
        2: KancelarData.liveNacteno ? KancelarData.streamy.length : 0,
        3: KancelarData.pratelTady,
        7: ChatData.neprectenych
    })
    Component.onCompleted: KancelarData.nacti(false)

    HorniPas {
        id: pas
        anchors { left: parent.left; right: parent.right; top: parent.top }
    }

    PasUdalosti {
        id: pasUdalosti
        anchors { left: parent.left; right: parent.right; top: pas.bottom }
    }

    RowLayout {
        anchors { left: parent.left; right: parent.right; top: pasUdalosti.bottom; bottom: parent.bottom }
        spacing: 0

        Flickable {
            id: kolejnice
            objectName: "kolejnice"
            Layout.fillHeight: true
            Layout.preferredWidth: ram.rozbaleno ? 196 : 76
            contentHeight: Math.max(height, ram.height - 120, sloupec.implicitHeight)
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            ColumnLayout {
                id: sloupec
                width: kolejnice.width
                height: kolejnice.contentHeight
                spacing: 2

                ToolButton {
                    objectName: "prepnoutKolejnici"
                    Layout.leftMargin: 14
                    Layout.topMargin: 8
                    icon.source: ram.rozbaleno ? "qrc:/Korvale/core/ikony/menu_otevrene.svg" : "qrc:/Korvale/core/ikony/menu.svg"
                    icon.color: "transparent"
                    ToolTip.visible: hovered
                    ToolTip.text: ram.rozbaleno ? qsTr("rail_sbalit") : qsTr("rail_rozbalit")
                    Accessible.name: ToolTip.text
                    onClicked: ram.rozbaleno = !ram.rozbaleno
                }

                Repeater {
                    model: 8
                    AbstractButton {
                        id: cil
                        required property int index
                        readonly property bool vybrany: ram.tab === index
                        objectName: "kolejnice" + index
                        Layout.fillWidth: true
                        Layout.leftMargin: 8
                        Layout.rightMargin: 8
                        Layout.preferredHeight: 48
                        text: qsTr(ram.klice[index])
                        Accessible.role: Accessible.PageTab
                        Accessible.name: text
                        Accessible.checked: vybrany
                        Accessible.onPressAction: cil.clicked()
                        Keys.onReturnPressed: cil.clicked()
                        Keys.onEnterPressed: cil.clicked()
                        onClicked: ram.vybrano(index)
                        background: Rectangle {
                            objectName: "pozadiCile"
                            radius: 12
                            color: cil.vybrany ? Qt.rgba(0.77, 0.63, 0.35, 0.18) : (cil.hovered ? "#111015" : "transparent")
                            // The keyboard's place is always visible.
                            border.width: cil.visualFocus ? 2 : 0
                            border.color: Tema.zlata
                        }
                        contentItem: RowLayout {
                            spacing: 14
                            Image {
                                Layout.leftMargin: ram.rozbaleno ? 12 : (cil.width - 22) / 2
                                Layout.preferredWidth: 22
                                Layout.preferredHeight: 22
                                sourceSize.width: 44
                                sourceSize.height: 44
                                source: "qrc:/Korvale/core/ikony/tab_" + ram.ikony[cil.index] + (cil.vybrany ? "_plna" : "") + ".svg"
                            }
                            Label {
                                visible: ram.rozbaleno
                                Layout.fillWidth: true
                                Accessible.ignored: true // the target itself carries the name
                                textFormat: Text.PlainText
                                text: cil.text
                                color: cil.vybrany ? Tema.zlata : Tema.text
                                font.pixelSize: 13
                                font.weight: Font.Bold
                                font.letterSpacing: 1.2
                                elide: Text.ElideRight
                            }
                            Label {
                                readonly property int pocet: ram.odznaky[cil.index] || 0
                                objectName: "odznakKolejnice" + cil.index
                                visible: pocet > 0
                                Layout.rightMargin: 10
                                Layout.minimumWidth: 20
                                leftPadding: 6
                                rightPadding: 6
                                topPadding: 2
                                bottomPadding: 2
                                horizontalAlignment: Text.AlignHCenter
                                textFormat: Text.PlainText
                                readonly property bool zminka: cil.index === 7 && ChatData.zminek > 0
                                text: pocet > 99 ? "99+" : String(pocet)
                                color: zminka ? "#FFFFFF" : Tema.pozadi
                                font.pixelSize: 11
                                font.weight: Font.Bold
                                Accessible.name: text
                                background: Rectangle { objectName: "pozadiOdznaku"; radius: 10; color: cil.index === 7 && ChatData.zminek > 0 ? "#FF4D4D" : Tema.zlata }
                            }
                        }
                    }
                }

                Item { Layout.fillHeight: true }

                // The AI guide lives on the live tab.
                AbstractButton {
                    objectName: "nyraDlazdice"
                    Layout.fillWidth: true
                    Layout.leftMargin: 10
                    Layout.rightMargin: 10
                    Layout.preferredHeight: ram.rozbaleno ? 116 : 48
                    text: qsTr("nyra")
                    Accessible.name: text
                    Accessible.description: qsTr("o_nyra_pod")
                    ToolTip.visible: !ram.rozbaleno && hovered
                    ToolTip.text: qsTr("nyra")
                    onClicked: ram.vybrano(3)
                    background: Rectangle {
                        radius: 14
                        visible: ram.rozbaleno
                        color: Tema.povrch
                        border.color: Tema.okraj
                    }
                    contentItem: Column {
                        spacing: 6
                        topPadding: ram.rozbaleno ? 18 : 10
                        Image {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 26; height: 26
                            sourceSize.width: 52
                            sourceSize.height: 52
                            source: "qrc:/Korvale/core/ikony/jiskra.svg"
                        }
                        Label {
                            visible: ram.rozbaleno
                            anchors.horizontalCenter: parent.horizontalCenter
                            Accessible.ignored: true // the tile carries the name
                            textFormat: Text.PlainText
                            text: qsTr("nyra")
                            color: Tema.zlataSvetla
                            font.weight: Font.Bold
                        }
                        Label {
                            visible: ram.rozbaleno
                            anchors.horizontalCenter: parent.horizontalCenter
                            Accessible.ignored: true // said as the tile's description
                            textFormat: Text.PlainText
                            text: qsTr("o_nyra_pod")
                            color: Tema.textTlumeny
                            font.pixelSize: 12
                        }
                    }
                }
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.bottomMargin: 10
                    textFormat: Text.PlainText
                    text: "v2.11.1"
                    color: Tema.textTlumeny
                    font.pixelSize: 11
                    Accessible.name: text
                }
            }
        }

        Rectangle { Layout.fillHeight: true; Layout.preferredWidth: 1; color: Tema.okraj }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Item {
                id: oblast
                objectName: "oblastObsahu"
                // The same width for every tab (tabs 3 to 6 keep to 760 px themselves): switching tabs resizes
                // none of them, not even those kept hidden.
                width: parent.width
                // The dock's strip keeps the bottom right corner: the content ends above it.
                height: parent.height - (Aplikace.dokViditelny && Ja.obcan ? 64 : 0)
            }
        }
    }
}
