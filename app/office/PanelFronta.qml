pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The queue right now: how many wait and how many are missing, the four steps, and the ways in.
SkloPanel {
    id: panel
    objectName: "panelFronta"
    property var prehled: null
    property var doFronty: null
    property var primo: null
    readonly property var vefronte: panel.prehled ? panel.prehled.vefronte : undefined
    readonly property bool znamo: typeof vefronte === "number"
    titul: qsTr("o_q_h")
    mezera: 10
    vpravo: Component {
        ZivyStitek { visible: panel.znamo && panel.vefronte > 0; text: qsTr("o_q_run") }
    }
    DrukText {
        objectName: "frontaCislo"
        text: panel.znamo ? panel.vefronte + "/" + (panel.vefronte + (panel.prehled.doStartu || 0)) : "—"
        velikost: 30
        color: Tema.zlata
    }
    Label {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        text: !panel.znamo ? qsTr("nacitam")
            : panel.vefronte > 0 ? qsTr("o_q_miss").replace("{n}", panel.prehled.doStartu || 0)
            : qsTr("o_q_none_a") + " — " + qsTr("o_q_none_b")
        color: Tema.textTlumeny
        wrapMode: Text.Wrap
    }
    RadkyVRozvrzeni {
        model: [qsTr("o_step1"), qsTr("o_step2"), qsTr("o_step3"), qsTr("o_step4")]
        Row {
            id: krok
            required property int index
            required property string modelData
            Layout.fillWidth: true
            spacing: 10
            Rectangle {
                width: 22; height: 22; radius: 11
                color: "transparent"
                border.color: Tema.zlata
                Label { anchors.centerIn: parent; textFormat: Text.PlainText; text: krok.index + 1; color: Tema.zlata; font.pixelSize: 11 }
            }
            Label {
                width: panel.width - 64
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: krok.modelData
                color: Tema.text
                font.pixelSize: 12
                wrapMode: Text.Wrap
            }
        }
    }
    Flow {
        Layout.fillWidth: true
        Layout.bottomMargin: 4
        spacing: 8
        TlacitkoPas { objectName: "frontaDoHry"; primarni: true; text: qsTr("o_btn_queue"); akce: panel.doFronty }
        TlacitkoPas { objectName: "frontaPrimo"; text: qsTr("o_btn_direct"); akce: panel.primo }
    }
}
