pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Korvale

// The captains' draft on a match card: the two captains (the one on the clock in green), the pick's countdown and
// the groups still waiting, tappable when it is the member's pick and the group fits his side.
Column {
    id: draftBlok
    objectName: "draftBlok"
    required property KartaZapasu karta
    // The block's map, read untyped.
    readonly property var d: karta.draft
    readonly property color zelena: "#7BD88F"
    visible: d.ukazat === true
    spacing: 8

    DrukText {
        text: qsTr("draft_titul")
        color: Tema.zlataSvetla
        velikost: 14
        Accessible.role: Accessible.Heading
        Accessible.name: qsTr("draft_titul")
    }
    Row {
        spacing: 8
        Label {
            objectName: "draftKapitanA"
            textFormat: Text.PlainText
            text: draftBlok.d.kapitanA || ""
            color: draftBlok.d.naTahu === "a" ? draftBlok.zelena : Tema.text
            font.weight: Font.Bold
        }
        Label { textFormat: Text.PlainText; text: "vs"; color: Tema.textTlumeny }
        Label {
            objectName: "draftKapitanB"
            textFormat: Text.PlainText
            text: draftBlok.d.kapitanB || ""
            color: draftBlok.d.naTahu === "b" ? draftBlok.zelena : Tema.text
            font.weight: Font.Bold
        }
    }
    Label {
        objectName: "draftNaTahu"
        width: parent.width
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: draftBlok.d.naTahuText || ""
        color: Tema.textTlumeny
        font.pixelSize: 12
        Accessible.name: text
    }
    Flow {
        width: parent.width
        spacing: 6
        Repeater {
            model: draftBlok.d.cipy || []
            delegate: Button {
                id: cip
                required property var modelData
                objectName: "draft_" + modelData.id
                enabled: modelData.lze === true
                text: modelData.text
                Accessible.name: text
                Keys.onReturnPressed: clicked()
                onClicked: draftBlok.karta.vybratDraft(modelData.id)
                background: Rectangle {
                    radius: height / 2
                    color: cip.enabled ? "#1E2A1F" : "#15131A"
                    border.color: cip.enabled || cip.visualFocus ? draftBlok.zelena : Tema.okraj
                }
                contentItem: Text {
                    textFormat: Text.PlainText
                    text: cip.text
                    color: cip.enabled ? Tema.text : Tema.textTlumeny
                    font.pixelSize: 12
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }
    Label {
        objectName: "draftPrazdno"
        visible: draftBlok.d.prazdno === true
        textFormat: Text.PlainText
        text: qsTr("draft_prazdno")
        color: Tema.textTlumeny
    }
    Label {
        objectName: "draftCeka"
        visible: draftBlok.d.muzu === false
        width: parent.width
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: qsTr("draft_ceka_na_druheho")
        color: Tema.textTlumeny
        font.pixelSize: 12
    }
}
