pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Korvale

// One queue mode: who plays, how teams are made, what it brings, the choices, the status and the button.
Rectangle {
    id: karta
    property var data_: ({})
    property bool pracuje: false
    property bool trest: false
    signal vyber(string co, var hodnota)
    signal akce()
    // A choice counts only while nothing is on the way.
    function zvol(co, hodnota) {
        if (!karta.pracuje)
            karta.vyber(co, hodnota)
    }

    objectName: "rezim_" + (karta.data_.klic || "")
    implicitHeight: obsah.height + 32
    radius: 16
    color: Tema.povrch
    border.width: karta.data_.veFronteTady || karta.data_.hori ? 1.5 : 1
    border.color: karta.data_.veFronteTady ? "#4ADE80" : karta.data_.hori ? Tema.zlata : Qt.rgba(0.77, 0.63, 0.35, 0.25)

    // Plain columns: each row is placed by its real height once its width is known, so wrapped text and chip
    // rows can never overlap whatever order the sizes arrive in.
    Column {
        id: obsah
        objectName: "obsahKarty"
        x: 16
        y: 16
        width: karta.width - 32
        spacing: 8

        ObrazekPas {
            width: obsah.width
            height: 82
            adresa: karta.data_.obrazek || ""
            popis: karta.data_.nazev || ""
        }
        Label {
            textFormat: Text.PlainText
            text: karta.data_.nazev || ""
            color: karta.data_.veFronteTady ? "#4ADE80" : Tema.zlataSvetla
            font.pixelSize: 18
            font.weight: Font.Black
            font.letterSpacing: 1.2
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        // The prize fund of the mode's season table.
        Label {
            objectName: "fondRezimu"
            visible: text !== ""
            textFormat: Text.PlainText
            text: { SezonaFondy.verze; return SezonaFondy.fondRezimu(karta.data_.klic || "") }
            color: Tema.zlata
            font.weight: Font.Bold
            Accessible.name: text
        }
        Repeater {
            model: [["👤", karta.data_.kdo], ["⚖", karta.data_.jak], ["🏆", karta.data_.nese]]
            Label { required property var modelData; width: obsah.width; wrapMode: Text.Wrap; textFormat: Text.PlainText; text: modelData[0] + "  " + (modelData[1] || ""); color: Tema.text; Accessible.name: modelData[1] || "" }
        }

        Volba {
            visible: (karta.data_.nasMoznosti || []).length > 1
            popis: qsTr("kolik_nas_popis")
            moznosti: (karta.data_.nasMoznosti || []).map(n => [String(n), n])
            vybrano: karta.data_.nas
            onZvoleno: (h) => karta.zvol("nas", h)
        }
        Volba {
            visible: !karta.data_.vyzva
            popis: qsTr("strana_popis")
            moznosti: [["A", "a"], ["?", ""], ["B", "b"]]
            vybrano: karta.data_.strana
            onZvoleno: (h) => karta.zvol("strana", h)
        }
        Volba {
            visible: !karta.data_.vyzva
            popis: qsTr("deleni_popis")
            moznosti: [[qsTr("deleni_sami"), ""], [qsTr("deleni_los"), "los"], [qsTr("deleni_vyvazene"), "vyvazene"], [qsTr("deleni_draft"), "draft"]]
            vybrano: karta.data_.deleni
            onZvoleno: (h) => karta.zvol("deleni", h)
        }
        Label {
            visible: !karta.data_.vyzva && karta.data_.deleni === "vyvazene"
            width: obsah.width
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: qsTr("deleni_vyvazene_varovani")
            color: Tema.textTlumeny
            font.pixelSize: 12
            Accessible.name: text
        }
        Volba {
            popis: qsTr("typ_popis")
            moznosti: [[qsTr("typ_fronta"), false], [qsTr("typ_vyzva"), true]]
            vybrano: !!karta.data_.vyzva
            onZvoleno: (h) => karta.zvol("vyzva", h)
        }
        Volba {
            visible: (karta.data_.velikosti || []).length > 0
            popis: ""
            moznosti: (karta.data_.velikosti || []).map(v => [v.n + "v" + v.n + (v.lidi > 0 ? " · " + v.lidi : ""), v.n])
            vybrano: karta.data_.velikost
            onZvoleno: (h) => karta.zvol("velikost", h)
        }

        Label {
            objectName: "stavRadek"
            width: obsah.width
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: karta.data_.stavRadek || ""
            color: karta.data_.hori ? "#4ADE80" : Tema.textTlumeny
            font.weight: karta.data_.hori ? Font.Bold : Font.Normal
            Accessible.name: text
        }
        ProObcany {
            width: obsah.width
            height: 52
            ZlateTlacitko {
                objectName: "akce_" + (karta.data_.klic || "")
                width: parent.width
                obrysove: !!karta.data_.veFronteTady
                text: karta.pracuje ? "…" : (karta.data_.tlacitko || "")
                enabled: !karta.pracuje && !karta.trest
                akce: function() { karta.akce() }
            }
        }
    }

    component Volba: Column {
        id: volba
        property string popis
        property var moznosti: []
        property var vybrano
        signal zvoleno(var hodnota)
        width: parent ? parent.width : 0
        spacing: 4
        Label { visible: volba.popis !== ""; width: volba.width; wrapMode: Text.Wrap; textFormat: Text.PlainText; text: volba.popis; color: Tema.textTlumeny; font.pixelSize: 12; Accessible.name: text }
        Flow {
            width: volba.width
            spacing: 6
            Repeater {
                model: volba.moznosti
                Button {
                    id: moznost
                    required property var modelData
                    readonly property bool zvolena: volba.vybrano === modelData[1]
                    text: modelData[0]
                    Accessible.name: volba.popis !== "" ? volba.popis + " " + text : text
                    Accessible.checked: zvolena
                    checkable: false
                    leftPadding: 14
                    rightPadding: 14
                    topPadding: 7
                    bottomPadding: 7
                    onClicked: volba.zvoleno(modelData[1])
                    palette.buttonText: zvolena ? Tema.pozadi : Tema.text
                    background: Rectangle {
                        radius: 14
                        color: moznost.zvolena ? Tema.zlata : "#15131A"
                        // The keyboard's place is always visible.
                        border.width: moznost.visualFocus ? 2 : 1
                        border.color: moznost.visualFocus ? Tema.zlataSvetla : Tema.okraj
                    }
                }
            }
        }
    }
}
