import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The lobby screen: loading, the error panel, or the header with the phase's panel and the side column
// (side by side from 900 px, 62 : 38, else one under the other). Closes itself through `zavreno`
// (or `dalsiZapas`, to queue again).
Item {
    id: panel
    objectName: "lobbyPanel"
    property alias lobbyId: stav.lobbyId
    readonly property alias stav: stav
    readonly property bool siroke: width >= Tema.desktopOd
    signal zavreno()
    // Closed by "next match": the member wants to join the queue again.
    signal dalsiZapas()

    LobbyPanelStav {
        id: stav
        onZavrit: panel.zavreno()
        onDoFronty: panel.dalsiZapas()
    }
    Connections { target: S; function onJazykChanged() { stav.dotahni() } }

    BusyIndicator {
        objectName: "lobbyNacitam"
        anchors.centerIn: parent
        running: !stav.nacteno
        visible: running
    }

    // Loaded without a lobby.
    ColumnLayout {
        objectName: "lobbyChyba"
        visible: stav.nacteno && !stav.maLobby
        anchors.centerIn: parent
        width: Math.min(parent.width - 32, 420)
        spacing: 14
        DrukText { Layout.alignment: Qt.AlignHCenter; text: qsTr("h_lobby"); velikost: 22; color: Tema.zlata }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: stav.chyba !== "" ? stav.chyba : qsTr("nedovolano_co")
            color: Tema.text
            Accessible.name: text
        }
        ZlateTlacitko {
            objectName: "lobbyZpet"
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("h_zpet_na_hrat")
            akce: function() { panel.zavreno() }
        }
    }

    SledujFokus { flick: svitek }
    Flickable {
        id: svitek
        objectName: "lobbySvitek"
        visible: stav.maLobby
        anchors.fill: parent
        contentHeight: obsah.implicitHeight + 40
        boundsBehavior: Flickable.DragOverBounds
        clip: true
        // Pull down past the top to refresh.
        onDragEnded: if (contentY < -70) stav.dotahni()

        ColumnLayout {
            id: obsah
            x: panel.siroke ? 24 : 14
            y: 16
            width: svitek.width - 2 * x
            spacing: 16

            LobbyHlavicka { Layout.fillWidth: true; l: stav.l; kompaktni: !panel.siroke }

            GridLayout {
                Layout.fillWidth: true
                columns: panel.siroke ? 2 : 1
                columnSpacing: 18
                rowSpacing: 16
                LobbyHlavni {
                    Layout.fillWidth: true
                    Layout.preferredWidth: panel.siroke ? 62 : 1
                    Layout.alignment: Qt.AlignTop
                    stav: stav
                    siroke: panel.siroke
                }
                LobbyBok {
                    Layout.fillWidth: true
                    Layout.preferredWidth: panel.siroke ? 38 : 1
                    Layout.alignment: Qt.AlignTop
                    stav: stav
                }
            }
        }
    }
}
