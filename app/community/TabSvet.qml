import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// Delegates here read the injected modelData/index (moving them to required properties is pending).
// qmllint disable unqualified

// The World tab: the leaderboards shortcut, the rooms that are open (full screen in the web window) and those
// still being built.
Flickable {
    id: tab
    objectName: "tabSvet"
    contentHeight: sloupec.implicitHeight + 48
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    // Built anew with the view, so the texts follow the language.
    readonly property var otevrene: { S.jazyk; return Svet.otevrene() }
    readonly property var stavi: { S.jazyk; return Svet.stavi() }

    ColumnLayout {
        id: sloupec
        x: (tab.width - width) / 2
        y: 20
        width: Math.min(tab.width - 32, 560)
        spacing: 16

        ZlatyText { text: qsTr("svet_titul"); velikost: 30 }
        CoJak { co: qsTr("svet_co"); jak: qsTr("svet_jak") }

        SkloPanel {
            Layout.fillWidth: true
            titul: qsTr("leaderboards").toUpperCase()
            CoJak { co: qsTr("zebricky_co"); jak: qsTr("zebricky_jak") }
            ZlateTlacitko {
                objectName: "celyZebricek"
                Layout.fillWidth: true
                text: qsTr("cely_zebricek")
                akce: function() { Navigace.pridej("ZebrickyObrazovka", {}) }
            }
        }

        SkloPanel {
            Layout.fillWidth: true
            titul: qsTr("svet_vstupy")
            CoJak { co: qsTr("svet_vstupy_co"); jak: qsTr("svet_vstupy_jak") }
            Label {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: qsTr("svet_nahled_veta")
                color: Tema.textTlumeny
                font.pixelSize: 12
                wrapMode: Text.Wrap
            }
            RadkyVRozvrzeni {
                model: tab.otevrene
                KartaDveri { objectName: "dvereOtevrene" + index; Layout.fillWidth: true; dvere: modelData }
            }
        }

        SkloPanel {
            Layout.fillWidth: true
            titul: qsTr("svet_stavi_se")
            RadkyVRozvrzeni {
                model: tab.stavi
                KartaDveri { objectName: "dvereStavi" + index; Layout.fillWidth: true; dvere: modelData }
            }
        }
    }
}
