import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// One queue mode: who plays, how teams are made, what it brings, the choices, the status and the button.
Rectangle {
    id: karta
    property var data_: ({})
    property bool pracuje: false
    property bool trest: false
    signal vyber(string co, var hodnota)
    signal akce()

    objectName: "rezim_" + (data_.klic || "")
    implicitHeight: obsah.implicitHeight + 32
    radius: 16
    color: Tema.povrch
    border.width: data_.veFronteTady || data_.hori ? 1.5 : 1
    border.color: data_.veFronteTady ? "#4ADE80" : data_.hori ? Tema.zlata : Qt.rgba(0.77, 0.63, 0.35, 0.25)

    ColumnLayout {
        id: obsah
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8

        ObrazekPas {
            Layout.fillWidth: true
            Layout.preferredHeight: 82
            adresa: data_.obrazek || ""
            popis: data_.nazev || ""
        }
        Label {
            text: data_.nazev || ""
            color: data_.veFronteTady ? "#4ADE80" : Tema.zlataSvetla
            font.pixelSize: 18
            font.weight: Font.Black
            font.letterSpacing: 1.2
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Repeater {
            model: [["👤", data_.kdo], ["⚖", data_.jak], ["🏆", data_.nese]]
            Label { required property var modelData; Layout.fillWidth: true; wrapMode: Text.Wrap; text: modelData[0] + "  " + (modelData[1] || ""); color: Tema.text; Accessible.name: modelData[1] || "" }
        }

        Volba {
            popis: qsTr("kolik_nas_popis")
            moznosti: { const m = []; for (let i = 1; i <= (data_.velikost || 1); ++i) m.push([String(i), i]); return m }
            vybrano: data_.nas
            onZvoleno: (h) => karta.vyber("nas", h)
        }
        Volba {
            visible: !data_.vyzva
            popis: qsTr("strana_popis")
            moznosti: [["A", "a"], ["?", ""], ["B", "b"]]
            vybrano: data_.strana
            onZvoleno: (h) => karta.vyber("strana", h)
        }
        Volba {
            visible: !data_.vyzva
            popis: qsTr("deleni_popis")
            moznosti: [[qsTr("deleni_sami"), ""], [qsTr("deleni_los"), "los"], [qsTr("deleni_vyvazene"), "vyvazene"], [qsTr("deleni_draft"), "draft"]]
            vybrano: data_.deleni
            onZvoleno: (h) => karta.vyber("deleni", h)
        }
        Label {
            visible: !data_.vyzva && data_.deleni === "vyvazene"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: qsTr("deleni_vyvazene_varovani")
            color: Tema.textTlumeny
            font.pixelSize: 12
            Accessible.name: text
        }
        Volba {
            popis: qsTr("typ_popis")
            moznosti: [[qsTr("typ_fronta"), false], [qsTr("typ_vyzva"), true]]
            vybrano: !!data_.vyzva
            onZvoleno: (h) => karta.vyber("vyzva", h)
        }
        Volba {
            visible: (data_.velikosti || []).length > 0
            popis: ""
            moznosti: (data_.velikosti || []).map(v => [v.n + "v" + v.n + (v.lidi > 0 ? " · " + v.lidi : ""), v.n])
            vybrano: data_.velikost
            onZvoleno: (h) => karta.vyber("velikost", h)
        }

        Label {
            objectName: "stavRadek"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: data_.stavRadek || ""
            color: data_.hori ? "#4ADE80" : Tema.textTlumeny
            font.weight: data_.hori ? Font.Bold : Font.Normal
            Accessible.name: text
        }
        ProObcany {
            Layout.fillWidth: true
            Layout.preferredHeight: 52
            ZlateTlacitko {
                objectName: "akce_" + (data_.klic || "")
                width: parent.width
                obrysove: !!data_.veFronteTady
                text: karta.pracuje ? "…" : (data_.tlacitko || "")
                enabled: !karta.pracuje && !karta.trest
                akce: function() { karta.akce() }
            }
        }
    }

    component Volba: ColumnLayout {
        id: volba
        property string popis
        property var moznosti: []
        property var vybrano
        signal zvoleno(var hodnota)
        Layout.fillWidth: true
        spacing: 4
        Label { visible: volba.popis !== ""; Layout.fillWidth: true; wrapMode: Text.Wrap; text: volba.popis; color: Tema.textTlumeny; font.pixelSize: 12; Accessible.name: text }
        Flow {
            Layout.fillWidth: true
            spacing: 6
            Repeater {
                model: volba.moznosti
                Button {
                    required property var modelData
                    readonly property bool zvolena: volba.vybrano === modelData[1]
                    text: modelData[0]
                    Accessible.name: volba.popis + " " + text
                    Accessible.checked: zvolena
                    checkable: false
                    leftPadding: 14
                    rightPadding: 14
                    topPadding: 7
                    bottomPadding: 7
                    onClicked: if (!karta.pracuje) volba.zvoleno(modelData[1])
                    palette.buttonText: zvolena ? Tema.pozadi : Tema.text
                    background: Rectangle { radius: 14; color: parent.zvolena ? Tema.zlata : "#15131A"; border.color: Tema.okraj }
                }
            }
        }
    }
}
