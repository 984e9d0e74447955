pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The member's rooms in sections (own, public, matches), from the chat state, with creating a room and joining
// one by code. A tap picks a room; pulling the list down reloads it.
// The title and buttons sit above the list and section captions inside the rows: Qt 6.4's list view creates its
// header and section components in a context of its own, which components bound to this file refuse.
Item {
    id: koren
    objectName: "seznamMistnosti"
    property int vybrana: 0
    property bool kompaktni: false
    signal vybrano(int id)

    SeznamMistnostiStav {
        id: seznamStav
        onOtevri: (id) => koren.vybrano(id)
        onZprava: (text) => Navigace.zprava(text)
    }
    DialogNovaMistnost {
        id: novaMistnost
        stav: seznamStav
        onHotovo: (nazev, ikona, typ, jazyk) => seznamStav.zaloz(nazev, ikona, typ, jazyk)
    }
    DialogKod { id: dialogKod; onHotovo: (kod) => seznamStav.vstupKodem(kod) }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        Column {
            Layout.fillWidth: true
            spacing: 8
            bottomPadding: 8
            Label {
                visible: !koren.kompaktni
                textFormat: Text.PlainText
                text: qsTr("chat_titul")
                color: Tema.zlata
                font.pixelSize: 22
                font.weight: Font.Bold
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Label {
                visible: !koren.kompaktni
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: qsTr("chat_co") + " " + qsTr("chat_jak")
                color: Tema.textTlumeny
            }
            ProObcanyKarta {
                visible: !Ja.obcan
                width: parent.width
                vysvetleni: qsTr("chat_co")
            }
            RowLayout {
                visible: Ja.obcan
                width: parent.width
                spacing: 6
                Button {
                    objectName: "novaMistnost"
                    Layout.fillWidth: true
                    enabled: !seznamStav.pracuji
                    text: qsTr("chat_nova")
                    onClicked: novaMistnost.otevri()
                }
                Button {
                    objectName: "vstoupitKodemTlacitko"
                    Layout.fillWidth: true
                    enabled: !seznamStav.pracuji
                    text: qsTr("chat_vstoupit_kodem")
                    onClicked: dialogKod.otevri()
                }
            }
            Label {
                visible: Ja.obcan && !ChatData.nacteno
                textFormat: Text.PlainText
                text: qsTr("nacitam")
                color: Tema.textTlumeny
            }
        }
        ListView {
            id: seznam
            Layout.fillWidth: true
            Layout.fillHeight: true

            clip: true
            spacing: 4
            Component.onCompleted: {
                ChatData.nacti(false)
                Katalog.zajisti()
            }
            model: Ja.obcan && ChatData.nacteno ? ChatData.seznam : null
            onDragEnded: if (contentY < originY - 60) ChatData.nacti(true)
            PriObnove { obrazovka: koren; onObnov: ChatData.nacti(true) }

            section.property: "sekce"
            delegate: Item {
                id: polozka
                required property string prazdno
                required property int mistnostId
                required property string nazev
                required property string ikona
                required property bool ztlumena
                required property int zminky
                required property int neprectenych
                required property string posledni
                required property string kdy
                required property string sekce
                // A section's first row carries its caption.
                readonly property bool prvniVSekci: ListView.section !== ListView.previousSection
                width: seznam.width
                height: obsahRadku.y + (prazdno !== "" ? prazdnoText.implicitHeight + 6 : radek.height)

                Rectangle {
                    visible: polozka.prvniVSekci
                    width: parent.width
                    height: 24
                    radius: 4
                    color: Qt.rgba(0.77, 0.63, 0.35, 0.18)
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        x: 8
                        textFormat: Text.PlainText
                        text: qsTr(polozka.sekce)
                        color: Tema.zlata
                        font.weight: Font.Bold
                        font.pixelSize: 12
                    }
                }
                Item {
                    id: obsahRadku
                    y: polozka.prvniVSekci ? 30 : 0
                    width: parent.width
                    height: parent.height - y

                    Label {
                        id: prazdnoText
                        visible: polozka.prazdno !== ""
                        width: parent.width
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                        text: polozka.prazdno !== "" ? qsTr(polozka.prazdno) : ""
                        color: Tema.textTlumeny
                        font.pixelSize: 12
                    }
                    ItemDelegate {
                        id: radek
                        readonly property bool zminka: polozka.zminky >= 1
                        visible: polozka.prazdno === ""
                        objectName: "mistnost_" + polozka.mistnostId
                        width: parent.width
                        height: koren.kompaktni ? 52 : 62
                        highlighted: koren.vybrana === polozka.mistnostId
                        Accessible.name: polozka.nazev
                        onClicked: koren.vybrano(polozka.mistnostId)
                        background: Rectangle {
                            radius: 10
                            color: Tema.povrch
                            border.width: radek.highlighted ? 1.5 : 1
                            border.color: radek.highlighted ? Tema.zlata : Tema.okraj
                        }
                        contentItem: RowLayout {
                            spacing: 10
                            Label { textFormat: Text.PlainText; text: polozka.ikona; font.pixelSize: 20 }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 2
                                Label {
                                    Layout.fillWidth: true
                                    textFormat: Text.PlainText
                                    text: polozka.nazev + (polozka.ztlumena ? "  🔕" : "")
                                    elide: Text.ElideRight
                                    color: radek.highlighted ? Tema.zlataSvetla : Tema.text
                                    font.weight: Font.Bold
                                }
                                Label {
                                    objectName: "nahled"
                                    Layout.fillWidth: true
                                    textFormat: Text.PlainText
                                    text: polozka.posledni
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                    color: Tema.textTlumeny
                                    font.pixelSize: 12
                                }
                            }
                            ColumnLayout {
                                spacing: 2
                                Label { Layout.alignment: Qt.AlignRight; textFormat: Text.PlainText; text: polozka.kdy; color: Tema.textTlumeny; font.pixelSize: 10 }
                                Rectangle {
                                    objectName: "bublina"
                                    Layout.alignment: Qt.AlignRight
                                    visible: radek.zminka || polozka.neprectenych > 0
                                    width: Math.max(20, children[0].implicitWidth + 10) // the count below
                                    height: 18
                                    radius: 9
                                    color: radek.zminka ? "#FF4D4D" : polozka.ztlumena ? "#8D8878" : "#C5A059"
                                    Label {
                                        anchors.centerIn: parent
                                        textFormat: Text.PlainText
                                        text: radek.zminka ? "@" + polozka.zminky : polozka.neprectenych
                                        color: radek.zminka ? "white" : "#0A0A0F"
                                        font.pixelSize: 11
                                        font.weight: Font.Bold
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
