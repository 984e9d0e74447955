pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The member's citizen panel: name, card number, rank and since when, and three figures; a tap opens the card.
// A visitor gets the reasons to get a card and the way to it.
SkloPanel {
    id: panel
    objectName: "panelObcan"
    property var staty: null
    property var akce: null
    readonly property var s: staty || ({})
    titul: qsTr("o_citizen")
    mezera: 8
    vpravo: Component { ZivyStitek { visible: Ja.obcan; text: qsTr("o_overeno") } }

    function cislo(a, b) {
        const v = panel.s[a] !== undefined ? panel.s[a] : panel.s[b]
        return typeof v === "number" ? String(v) : "—"
    }

    TapHandler {
        enabled: Ja.obcan && typeof panel.akce === "function"
        onTapped: { const a = panel.akce; a() }
    }
    function radky() {
        if (!Ja.obcan)
            return []
        const r = [[qsTr("o_r_jmeno"), Ja.jmeno], [qsTr("o_r_cislo"), Ja.cislo]]
        if (Ja.rank !== "")
            r.push([qsTr("rank_popisek"), S.zServeru(Ja.rank)])
        if (Ja.od !== "")
            r.push([qsTr("obcanem_od"), KancelarData.datum(Ja.od, true)])
        return r
    }
    RadkyVRozvrzeni {
        spacing: 8
        model: panel.radky()
        RowLayout {
            id: radek
            required property var modelData
            Layout.fillWidth: true
            Label { textFormat: Text.PlainText; text: radek.modelData[0]; color: Tema.textTlumeny; font.pixelSize: 12 }
            Label {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: radek.modelData[1]
                color: Tema.text
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideRight
                font.pixelSize: 12
                font.weight: Font.Bold
            }
        }
    }
    Rectangle { visible: Ja.obcan; Layout.fillWidth: true; implicitHeight: 1; color: Tema.okraj }
    RowLayout {
        visible: Ja.obcan
        Layout.fillWidth: true
        Layout.bottomMargin: 4
        CisloTabule { siroky: true; hodnota: panel.cislo("zapasy", "zapasu"); popisek: qsTr("o_st_zapasy") }
        CisloTabule { siroky: true; hodnota: panel.cislo("vyhry", "vyher"); popisek: qsTr("o_st_vyher") }
        CisloTabule {
            siroky: true
            hodnota: typeof panel.s.rating === "number" ? String(panel.s.rating)
                : (typeof panel.s.winrate === "number" ? Math.round(panel.s.winrate) + " %" : "—")
            popisek: typeof panel.s.rating === "number" ? qsTr("o_st_rating") : qsTr("o_st_uspech")
        }
    }
    Label {
        visible: !Ja.obcan
        Layout.fillWidth: true
        textFormat: Text.PlainText
        text: qsTr("o_empty_a") + " " + qsTr("o_empty_b") + " " + qsTr("o_empty_c")
        color: Tema.textTlumeny
        wrapMode: Text.Wrap
    }
    TlacitkoPas {
        visible: !Ja.obcan
        Layout.bottomMargin: 4
        primarni: true
        text: qsTr("vystavit_obcanku")
        akce: () => zamek.open()
    }
    ObcanskyZamek { id: zamek }
}
