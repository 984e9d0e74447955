import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The duels page over the office backdrop: a back arrow, the title and the duels panel. Whoever opens it (the play
// tab's duel card, the friends tab) gives `zpet`, which closes it.
Page {
    id: obrazovka
    objectName: "duelyObrazovka"
    property var zpet: null
    background: ScenaKancelare { ztmaveni: 0.55 }
    header: RowLayout {
        spacing: 8
        ToolButton {
            objectName: "duelyZpet"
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
        ZlatyText {
            Layout.fillWidth: true
            text: qsTr("duel_titul")
            velikost: 22
        }
    }
    DuelyPanel { anchors.fill: parent }
}
