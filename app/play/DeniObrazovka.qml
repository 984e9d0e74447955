import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The full club feed as a page over the office backdrop; `zpet` closes it.
Page {
    id: obrazovka
    objectName: "deniObrazovka"
    property var zpet: null
    background: ScenaKancelare { ztmaveni: 0.55 }
    header: RowLayout {
        ToolButton {
            text: "←"
            Accessible.name: qsTr("zpet")
            onClicked: {
                const zpet = obrazovka.zpet
                if (typeof zpet === "function")
                    zpet()
                else if (obrazovka.StackView.view)
                    obrazovka.StackView.view.pop()
            }
        }
        ZlatyText { Layout.fillWidth: true; text: qsTr("deni_titul"); velikost: 20 }
    }
    Flickable {
        anchors.fill: parent
        contentHeight: panel.implicitHeight + 32
        clip: true
        PanelDeni {
            id: panel
            x: 16
            y: 16
            width: parent.width - 32
            plny: true
        }
    }
}
