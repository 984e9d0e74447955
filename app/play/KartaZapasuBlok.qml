pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Korvale

// The member's match card on the play tab: its state, the island and PIN to copy, signing the result, the second
// captain's confirmation, cancelling the meeting, the MVP crown, spectators' tips and the captains' draft.
Rectangle {
    id: blok
    objectName: "kartaZapasu"
    required property KartaZapasu karta
    readonly property string stav: karta.stav
    readonly property bool predZapasem: stav === "domluva" || stav === "sraz"
    // The blocks' maps, read untyped.
    readonly property var tipy: karta.tipy
    readonly property var mvp: karta.mvp
    readonly property var draft: karta.draft
    readonly property bool povysledku: stav === "jednopodpis" || stav === "podepsana" || stav === "sporna"
    visible: karta.maKartu
    implicitHeight: obsah.implicitHeight + 32
    radius: 16
    color: "#0F0E14"
    border.color: Tema.zlata

    Column {
        id: obsah
        x: 16
        y: 16
        width: blok.width - 32
        spacing: 10

        Row {
            spacing: 10
            DrukText {
                text: qsTr("karta_zapasu")
                color: Tema.zlata
                velikost: 16
                Accessible.role: Accessible.Heading
                Accessible.name: qsTr("karta_zapasu")
            }
            Rectangle {
                objectName: "stavKarty"
                anchors.verticalCenter: parent.verticalCenter
                height: 22
                width: stitek.implicitWidth + 16
                radius: 11
                color: blok.karta.stavBarva === "zelena" ? "#1E3B22" : blok.karta.stavBarva === "cervena" ? "#3B1E22"
                     : blok.karta.stavBarva === "seda" ? "#26242A" : "#2A2214"
                DrukText {
                    id: stitek
                    anchors.centerIn: parent
                    text: blok.karta.stavText
                    velikost: 11
                    color: blok.karta.stavBarva === "zelena" ? "#7BD88F" : blok.karta.stavBarva === "cervena" ? "#FF6B6B"
                         : blok.karta.stavBarva === "seda" ? Tema.textTlumeny : Tema.zlataSvetla
                    Accessible.name: blok.karta.stavText
                }
            }
        }

        // Before the match: the draft while it runs, what to do, the PIN, copy, sign, cancel; spectators tip.
        KartaZapasuDraft {
            width: parent.width
            karta: blok.karta
        }
        // The two teams, once they stand.
        Repeater {
            model: blok.predZapasem && blok.draft.ukazat !== true ? [["A", blok.karta.tymA], ["B", blok.karta.tymB]] : []
            delegate: Label {
                required property var modelData
                objectName: "tym" + modelData[0]
                width: obsah.width
                visible: modelData[1] !== ""
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: modelData[0] + ": " + modelData[1]
                color: Tema.text
                font.pixelSize: 13
                Accessible.name: text
            }
        }
        CoJak {
            width: parent.width
            visible: blok.predZapasem
            co: qsTr("karta_ceka_co")
            jak: qsTr("karta_ceka_jak")
        }
        Column {
            visible: blok.predZapasem && blok.karta.pin !== ""
            Label { textFormat: Text.PlainText; text: qsTr("pin_zapasu"); color: Tema.textTlumeny; font.pixelSize: 12 }
            Label {
                objectName: "pinKarty"
                textFormat: Text.PlainText
                text: blok.karta.pin
                color: Tema.zlataSvetla
                font.pixelSize: 30
                font.weight: Font.Black
                font.letterSpacing: 8
                Accessible.name: qsTr("pin_zapasu") + " " + text
            }
        }
        Flow {
            width: parent.width
            spacing: 8
            visible: blok.predZapasem
            ZlateTlacitko {
                objectName: "kopirovatHru"
                text: qsTr("kopirovat_hru")
                akce: function() { blok.karta.kopiruj() }
            }
            ProObcany {
                width: podepsat.implicitWidth
                height: podepsat.implicitHeight
                TlacitkoPas {
                    id: podepsat
                    objectName: "podepsatZapis"
                    text: qsTr("podepsat_zapis")
                    akce: blok.karta.pracuje ? null : function() { dialogPodpisu.open() }
                }
            }
            TlacitkoPas {
                objectName: "zrusitSraz"
                visible: blok.karta.jsemVRosteru
                text: blok.karta.pracuje ? "…" : qsTr("zrusit_sraz")
                akce: blok.karta.pracuje ? null : function() { dialogZruseni.open() }
            }
        }
        Column {
            width: parent.width
            objectName: "tipBlok"
            visible: blok.tipy.ukazat === true
            spacing: 6
            // Tipping is for citizens: a visitor sees the buttons locked.
            ProObcany {
                Row {
                    spacing: 8
                    Repeater {
                        model: ["A", "B"]
                        delegate: TlacitkoPas {
                            required property string modelData
                            objectName: "tip" + modelData
                            text: qsTr(modelData === "A" ? "tip_tym_a" : "tip_tym_b")
                            primarni: blok.tipy.muj === modelData
                            akce: blok.karta.hlasuje ? null : function() { blok.karta.tipni(modelData) }
                        }
                    }
                }
            }
            Label { textFormat: Text.PlainText; text: qsTr("tip_zdarma"); color: Tema.textTlumeny; font.pixelSize: 12 }
            Label {
                objectName: "pocetTipu"
                textFormat: Text.PlainText
                text: qsTr("tipu_n").replace("{n}", blok.tipy.pocet || 0)
                color: Tema.textTlumeny
                font.pixelSize: 12
            }
        }

        // After the match: the score and who won; the crown; the second signature.
        Label {
            objectName: "skoreKarty"
            visible: blok.povysledku
            textFormat: Text.PlainText
            text: blok.karta.skore
            color: Tema.zlata
            font.pixelSize: 40
            font.weight: Font.Black
            Accessible.name: text
        }
        Label {
            visible: blok.povysledku && blok.karta.vysledek !== ""
            textFormat: Text.PlainText
            text: blok.karta.vysledek
            color: Tema.text
            font.weight: Font.Bold
        }
        Column {
            objectName: "mvpBlok"
            width: parent.width
            visible: blok.mvp.ukazat === true
            spacing: 6
            Label {
                visible: blok.mvp.otevreno === true
                textFormat: Text.PlainText
                text: qsTr("korunuj_mvp")
                color: Tema.zlataSvetla
                font.weight: Font.Bold
            }
            Label {
                width: parent.width
                visible: blok.mvp.otevreno === true
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: qsTr("korunuj_mvp_jak")
                color: Tema.textTlumeny
                font.pixelSize: 12
            }
            Flow {
                width: parent.width
                spacing: 6
                visible: blok.mvp.otevreno === true
                Repeater {
                    model: blok.mvp.kandidati || []
                    delegate: Button {
                        id: cip
                        required property var modelData
                        objectName: "mvp_" + modelData.id
                        enabled: !blok.karta.hlasuje
                        text: modelData.jmeno + (modelData.hlasu > 0 ? " ×" + modelData.hlasu : "")
                        Accessible.name: text
                        Keys.onReturnPressed: clicked()
                        onClicked: blok.karta.hlasujMvp(modelData.id)
                        background: Rectangle {
                            radius: height / 2
                            color: cip.modelData.moje ? Qt.rgba(197 / 255, 160 / 255, 89 / 255, 0.3) : "#15131A"
                            border.color: cip.modelData.moje || cip.visualFocus ? Tema.zlata : Tema.okraj
                        }
                        contentItem: Text {
                            textFormat: Text.PlainText
                            text: cip.text
                            color: Tema.text
                            font.pixelSize: 12
                            horizontalAlignment: Text.AlignHCenter
                        }
                    }
                }
            }
            Label {
                objectName: "mvpKoruna"
                visible: blok.mvp.otevreno === false
                textFormat: Text.PlainText
                text: blok.mvp.koruna || ""
                color: Tema.zlata
                font.pixelSize: 16
                font.weight: Font.Bold
                Accessible.name: text
            }
        }
        CoJak {
            width: parent.width
            visible: blok.stav === "jednopodpis"
            co: qsTr("jednopodpis_co")
            jak: qsTr("jednopodpis_jak")
        }
        ProObcany {
            visible: blok.stav === "jednopodpis"
            width: potvrdit.implicitWidth
            height: potvrdit.implicitHeight
            TlacitkoPas {
                id: potvrdit
                objectName: "potvrditKapitan"
                text: qsTr("potvrdit_kapitan")
                akce: function() { blok.karta.potvrd() }
            }
        }
        CoJak {
            width: parent.width
            visible: blok.stav === "podepsana" || blok.stav === "sporna" || blok.stav === "zrusena"
            co: qsTr(blok.stav === "podepsana" ? "podepsana_co" : blok.stav === "sporna" ? "sporna_co" : "zrusena_co")
            jak: qsTr(blok.stav === "podepsana" ? "podepsana_jak" : blok.stav === "sporna" ? "sporna_jak" : "zrusena_jak")
        }
    }

    Dialog {
        id: dialogPodpisu
        objectName: "dialogPodpisu"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        title: qsTr("podepsat_zapis")
        width: Math.min(parent ? parent.width - 40 : 400, 420)
        onOpened: { kod.text = ""; my.text = ""; oni.text = ""; kod.forceActiveFocus() }
        Column {
            width: parent.width
            spacing: 10
            Label { width: parent.width; wrapMode: Text.WordWrap; textFormat: Text.PlainText; text: qsTr("podpis_co") + " " + qsTr("podpis_jak") }
            TextField {
                id: kod
                objectName: "kodVysledku"
                width: parent.width
                placeholderText: "75-XXXX-YYYY"
                Accessible.name: qsTr("podpis_co")
            }
            Row {
                spacing: 8
                TextField { id: my; objectName: "skoreMy"; width: 80; placeholderText: qsTr("my"); inputMethodHints: Qt.ImhDigitsOnly; Accessible.name: qsTr("my") }
                Label { anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; text: ":"; font.pixelSize: 20 }
                TextField { id: oni; objectName: "skoreOni"; width: 80; placeholderText: qsTr("oni"); inputMethodHints: Qt.ImhDigitsOnly; Accessible.name: qsTr("oni") }
            }
        }
        footer: DialogButtonBox {
            Button { text: qsTr("zpet"); DialogButtonBox.buttonRole: Dialog.RejectRole; Accessible.name: text }
            Button { objectName: "podepsat"; text: qsTr("podepsat"); DialogButtonBox.buttonRole: Dialog.AcceptRole; Accessible.name: text }
        }
        onAccepted: blok.karta.podepis(kod.text, my.text, oni.text)
    }

    Dialog {
        id: dialogZruseni
        objectName: "dialogZruseni"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        title: qsTr("zrusit_sraz_titul")
        width: Math.min(parent ? parent.width - 40 : 400, 420)
        Label { width: parent.width; wrapMode: Text.WordWrap; textFormat: Text.PlainText; text: qsTr("zrusit_sraz_text") }
        footer: DialogButtonBox {
            Button { text: qsTr("zpet"); DialogButtonBox.buttonRole: Dialog.RejectRole; Accessible.name: text }
            Button { objectName: "zrusitSrazAno"; text: qsTr("zrusit_sraz_ano"); DialogButtonBox.buttonRole: Dialog.AcceptRole; Accessible.name: text }
        }
        onAccepted: blok.karta.zrus()
    }
}
