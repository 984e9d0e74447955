pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The tournament at the bottom of the play tab: state, sign-up and check-in, the member's next round, the
// rounds with their matches, and the champion's ceremony.
SkloPanel {
    id: blok
    objectName: "turnajBlok"
    required property TurnajStav turnaj
    readonly property var b: turnaj.blok
    mezera: 10
    odsazeni: 16

    Prazdno {
        objectName: "turnajZadny"
        visible: !blok.b.ma
        text: qsTr("turnaj_zadny")
        text2: qsTr("turnaj_zadny_jak")
        znak: "🏆"
    }

    ColumnLayout {
        visible: blok.b.ma === true
        Layout.fillWidth: true
        Layout.topMargin: 14
        Layout.bottomMargin: 14
        spacing: 8
        RowLayout {
            spacing: 10
            DrukText { text: qsTr("turnaj"); color: Tema.zlata; velikost: 16; Accessible.role: Accessible.Heading }
            StitekHrat {
                objectName: "turnajStav"
                text: blok.b.stavText || ""
                aktivni: blok.b.stav === "vypsan" || blok.b.stav === "losovan"
                kompaktni: true
            }
        }
        Label {
            objectName: "turnajNazev"
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: blok.b.nazev || ""
            color: Tema.text
            font.pixelSize: 18
            font.weight: Font.Bold
            wrapMode: Text.Wrap
            Accessible.name: text
        }
        Label { textFormat: Text.PlainText; text: blok.b.tymu || ""; color: Tema.textTlumeny; Accessible.name: text }

        ProObcany {
            visible: blok.b.tlacitko === "prihlasit"
            Layout.preferredWidth: prihlasit.implicitWidth
            Layout.preferredHeight: prihlasit.implicitHeight
            TlacitkoPas {
                id: prihlasit
                objectName: "turnajPrihlasit"
                primarni: true
                text: qsTr("turnaj_prihlasit")
                akce: blok.turnaj.pracuje ? null : () => blok.turnaj.prihlasit()
            }
        }
        TlacitkoPas {
            objectName: "turnajCheckin"
            visible: blok.b.tlacitko === "checkin"
            primarni: true
            text: qsTr("turnaj_checkin")
            akce: blok.turnaj.pracuje ? null : () => blok.turnaj.checkin()
        }
        Label {
            objectName: "turnajPrihlaseno"
            visible: blok.b.prihlaseno === true
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: qsTr("turnaj_prihlaseno")
            color: Tema.zlataSvetla
            wrapMode: Text.Wrap
            Accessible.name: text
        }
        DrukText {
            objectName: "turnajMoje"
            visible: (blok.b.moje || "") !== ""
            text: blok.b.moje || ""
            color: "#4ADE80"
            velikost: 14
        }
        DrukText {
            objectName: "turnajVitez"
            visible: (blok.b.vitezText || "") !== ""
            Layout.fillWidth: true
            text: blok.b.vitezText || ""
            color: Tema.zlata
            velikost: 18
            wrapMode: Text.Wrap
        }

        // The ceremony of a finished tournament.
        Label {
            objectName: "ceremonieNacitam"
            visible: !blok.turnaj.maCeremonii && blok.turnaj.ceremonieNacita
            textFormat: Text.PlainText
            text: qsTr("ceremonie_nacitam")
            color: Tema.textTlumeny
            Accessible.name: text
        }
        ColumnLayout {
            objectName: "ceremonie"
            visible: blok.turnaj.maCeremonii && (blok.b.vitez || "") !== ""
            Layout.fillWidth: true
            spacing: 8
            DrukText { text: qsTr("ceremonie"); color: Tema.zlata; velikost: 14; Accessible.role: Accessible.Heading }
            Image {
                objectName: "plakat"
                visible: blok.turnaj.plakat !== ""
                Layout.preferredWidth: Math.min(blok.width - 32, 320)
                Layout.preferredHeight: Layout.preferredWidth / 0.8
                source: Prvky.jenWeb(blok.turnaj.plakat)
                fillMode: Image.PreserveAspectFit
                asynchronous: true
                sourceSize.width: 640
                Accessible.role: Accessible.Graphic
                Accessible.name: qsTr("ceremonie")
            }
            Label {
                objectName: "laudatio"
                visible: blok.turnaj.laudatio !== ""
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: blok.turnaj.laudatio
                color: Tema.text
                wrapMode: Text.Wrap
                font.italic: true
                Accessible.name: text
            }
            Flow {
                Layout.fillWidth: true
                spacing: 8
                TlacitkoPas {
                    objectName: "prehratLaudatio"
                    visible: blok.turnaj.audio !== ""
                    znak: blok.turnaj.hraje ? "■" : "▶"
                    text: blok.turnaj.hraje ? qsTr("zastavit") : qsTr("prehrat_laudatio")
                    akce: () => blok.turnaj.prehrajLaudatio()
                }
                TlacitkoPas {
                    objectName: "sdiletPlakat"
                    text: blok.turnaj.sdili ? "…" : qsTr("sdilet")
                    akce: blok.turnaj.plakat !== "" && !blok.turnaj.sdili ? () => blok.turnaj.sdilejPlakat() : null
                }
            }
        }

        RadkyVRozvrzeni {
            Layout.topMargin: 6
            spacing: 10
            model: blok.b.kola || []
            delegate: ColumnLayout {
                id: kolo
                required property var modelData
                required property int index
                objectName: "turnajKolo" + index
                spacing: 4
                DrukText { text: kolo.modelData.nadpis; color: Tema.textTlumeny; velikost: 12 }
                RadkyVRozvrzeni {
                    spacing: 4
                    model: kolo.modelData.zapasy
                    delegate: RowLayout {
                        id: zapas
                        required property var modelData
                        Layout.fillWidth: true
                        Label {
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: zapas.modelData.text
                            color: Tema.text
                            elide: Text.ElideRight
                            Accessible.name: text
                        }
                        Rectangle {
                            visible: zapas.modelData.bezi
                            width: 8; height: 8; radius: 4
                            color: "#4ADE80"
                            Accessible.role: Accessible.StaticText
                            Accessible.name: qsTr("h_zive_stitek")
                        }
                        Label {
                            visible: !zapas.modelData.bezi
                            textFormat: Text.PlainText
                            text: zapas.modelData.vpravo
                            color: Tema.zlataSvetla
                            font.weight: Font.Bold
                            Accessible.name: text
                        }
                    }
                }
            }
        }
    }
}
