import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// Delegates here read the injected modelData/index (moving them to required properties is pending).
// qmllint disable unqualified

// The office's top three of the public leaderboard, with the way to the full leaderboards.
SkloPanel {
    id: panel
    objectName: "panelZebricek"
    property var radky: []          // maps of the public leaderboard: rank, name
    property var akce: null         // opens the full leaderboards
    titul: qsTr("o_lb_h")

    Label {
        textFormat: Text.PlainText
        text: qsTr("o_lb_tyden")
        color: Tema.textTlumeny
        font.pixelSize: 12
    }
    RadkyVRozvrzeni {
        model: (panel.radky || []).slice(0, 3)
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            Label {
                textFormat: Text.PlainText
                text: (modelData.rank !== undefined ? modelData.rank : index + 1) + "."
                color: Tema.zlata
                font.weight: Font.Bold
                Layout.preferredWidth: 24
            }
            Iniciala { jmeno: modelData.name || ""; velikost: 28 }
            Label {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: modelData.name || ""
                color: Tema.text
                elide: Text.ElideRight
            }
        }
    }
    Label {
        objectName: "celyZebricekOdkaz"
        textFormat: Text.PlainText
        text: qsTr("cely_zebricek") + " \u2192"
        color: Tema.zlata
        font.weight: Font.DemiBold
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: { const a = panel.akce; if (typeof a === "function") a() }
        }
    }
}
