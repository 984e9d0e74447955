import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The home shell: the eight tabs in one stack, each kept alive once visited; a bottom bar in narrow windows,
// the desktop frame in wide ones.
Page {
    id: domov
    objectName: "domov"
    property int tab: 0
    property string rezim: "domov"
    readonly property bool siroke: width >= Tema.desktopOd

    background: Rectangle { color: Tema.pozadi }

    DomovStav {
        id: stav
        siroke: domov.siroke
        Component.onCompleted: tab = domov.tab
    }
    Component.onCompleted: stav.zacni()
    Component.onDestruction: stav.skonci()
    Connections {
        target: domov.Window.window
        enabled: domov.Window.window !== null
        function onFrameSwapped() { stav.poPrvnimSnimku() }
    }

    // Ctrl+1 … Ctrl+8 open the tabs in the rail's order (in a narrow window the chat opens under friends).
    // qmllint disable unqualified
    Repeater {
        model: 8
        Item {
            id: zkratka
            required property int index
            Shortcut {
                sequence: "Ctrl+" + (zkratka.index + 1)
                onActivated: stav.tab = zkratka.index
            }
        }
    }
    // qmllint enable unqualified

    readonly property var tabyKlice: ["tab_arena", "tab_office", "tab_hrat", "tab_zive", "tab_pratele", "tab_odmeny", "tab_svet", "tab_chat"]
    readonly property var tabyIkony: ["arena", "office", "hrat", "zive", "pratele", "odmeny", "svet", "chat"]

    // The tab screens, each created on its first visit and kept alive while the shell lives.
    StackLayout {
        id: taby
        objectName: "taby"
        // Its place is the content area of the layout in use, which takes it in (see below).
        anchors.fill: parent
        currentIndex: stav.zobrazenyTab
        // The file's components go to Loaders, which in Qt 6.4 cannot load components bound to their file; so
        // the file stays unbound and its delegates and components reach the page's ids directly.
        // qmllint disable unqualified
        Repeater {
            model: 8
            Loader {
                id: misto
                required property int index
                objectName: "tab" + index
                // In the desktop frame, tabs 3 to 6 read better in a column of at most 760 px, top left.
                Layout.maximumWidth: domov.siroke && index >= 3 && index <= 6 ? 760 : Number.POSITIVE_INFINITY
                // A tab is built when first shown and stays from then on: the first frame carries one tab only,
                // and memory holds the tabs the member has visited.
                active: index === taby.currentIndex || postaven
                property bool postaven: false
                onLoaded: postaven = true
                source: "qrc:/Korvale/" + domov.obrazovky[index]
                // The chat room list lives in the wide layout only.
                Binding {
                    target: misto.item
                    property: "siroke"
                    value: domov.siroke
                    when: misto.index === 7 && misto.item !== null
                }
            }
        }
        // qmllint enable unqualified
    }

    // Each tab's screen lives with its feature, by address: its types are read when the tab is first built.
    readonly property var obrazovky: ["community/TabArena.qml", "office/TabKancelar.qml", "play/TabHrat.qml",
        "community/TabZive.qml", "community/TabPratele.qml", "community/TabOdmeny.qml", "community/TabSvet.qml",
        "shell/TabChatMisto.qml"]

    // Narrow: content and a bottom bar with the seven destinations; built only while the window is narrow.
    Loader {
        id: uzky
        anchors.fill: parent
        active: !domov.siroke
        // qmllint disable unqualified
        sourceComponent: Item {
            PasUdalosti {
                id: pasUzky
                anchors { left: parent.left; right: parent.right; top: parent.top }
            }
            // The hub out of reach: a strip of its own above the content, which moves down for it (a pill over the
            // top would cover the tabs' own sub-tabs).
            Rectangle {
                id: offlineUzky
                objectName: "offlineUzky"
                anchors { left: parent.left; right: parent.right; top: pasUzky.bottom }
                height: Navigace.offline ? offlineText.implicitHeight + 8 : 0
                visible: Navigace.offline
                color: "#2A2630"
                Accessible.role: Accessible.StaticText
                Accessible.name: offlineText.text
                Label {
                    id: offlineText
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: "● " + qsTr("bez_spojeni")
                    color: Tema.textTlumeny
                    font.pixelSize: 12
                }
            }
            Item {
                id: uzkyObsah
                anchors { left: parent.left; right: parent.right; top: offlineUzky.bottom; bottom: lista.top }
            }
            // The tabs move in here.
            Binding { target: taby; property: "parent"; value: uzkyObsah }
            Rectangle {
                id: lista
                objectName: "dolniLista"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 62
                color: Tema.povrch
                Rectangle { width: parent.width; height: 1; color: Tema.okraj }
                RowLayout {
                    anchors.fill: parent
                    spacing: 0
                    Repeater {
                        model: 7
                        CilNavigace {
                            required property int index
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            objectName: "cil" + index
                            text: qsTr(domov.tabyKlice[index])
                            ikona: domov.tabyIkony[index]
                            vybrany: stav.zobrazenyTab === index
                            // The chat lives under friends here: its unread count goes on that destination.
                            pocet: index === 4 ? ChatData.neprectenych : 0
                            zminka: index === 4 && ChatData.zminek > 0
                            onClicked: stav.tab = index
                        }
                    }
                }
            }
        }
        // qmllint enable unqualified
    }

    // Wide: the desktop frame, by address: a narrow window neither reads nor builds it.
    Loader {
        id: ram
        anchors.fill: parent
        active: domov.siroke
        // The destinations are the frame's from its first build (they are kept for every later one).
        Component.onCompleted: setSource("qrc:/Korvale/shell/DesktopRam.qml",
                                         { ikony: domov.tabyIkony, klice: domov.tabyKlice, tab: stav.tab })
        // The frame takes the tabs into its content area itself.
        Binding { target: ram.item; property: "tabObsah"; value: taby; when: ram.item !== null }
        Binding { target: ram.item; property: "tab"; value: stav.tab; when: ram.item !== null }
        Connections {
            target: ram.item
            ignoreUnknownSignals: true
            function onVybrano(index: int) { stav.tab = index }
        }
    }
}
