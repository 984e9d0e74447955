pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The sign-in screen: Discord through the browser, e-mail, or look around as a visitor.
Page {
    id: prihlaseni
    objectName: "prihlaseni"
    property string rezim: ""
    readonly property bool siroke: width >= Tema.desktopOd
    background: Rectangle {
        color: Tema.pozadi
        ScenaKancelare {
            anchors.fill: parent
            visible: prihlaseni.siroke
            pocetLupinku: prihlaseni.siroke ? 34 : 0
            ztmaveni: 0.5
        }
    }

    PrihlaseniStav { id: stav }

    // Language, always at the top.
    ToolButton {
        objectName: "jazyk"
        z: 2
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 12
        icon.source: "qrc:/Korvale/core/ikony/globus.svg"
        icon.color: "transparent"
        text: S.jazykNazev
        display: AbstractButton.TextBesideIcon
        ToolTip.visible: hovered
        ToolTip.text: qsTr("vyber_jazyk")
        Accessible.name: qsTr("vyber_jazyk")
        palette.buttonText: Tema.zlataSvetla
        onClicked: Navigace.pridej("VolbaJazyka", { rezim: "login" })
    }

    GridLayout {
        id: mrizka
        anchors.centerIn: parent
        readonly property real sirkaObsahu: Math.min(prihlaseni.width - 48, 1140)
        readonly property bool vRade: prihlaseni.siroke && sirkaObsahu >= 1000
        width: prihlaseni.siroke ? sirkaObsahu : Math.min(prihlaseni.width - 48, Tema.sirkaTelefonu - 48)
        columns: vRade ? 2 : 1
        columnSpacing: 60
        rowSpacing: prihlaseni.siroke ? 30 : 22

        // The hero: product name, tagline and, on wide windows, the three promises.
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: mrizka.vRade ? Qt.AlignVCenter : Qt.AlignHCenter
            spacing: 14
            Label {
                Layout.alignment: mrizka.vRade ? Qt.AlignLeft : Qt.AlignHCenter
                textFormat: Text.PlainText
                text: "KORVALE"
                color: Tema.zlata
                font.pixelSize: prihlaseni.siroke ? 64 : 40
                font.weight: Font.Black
                font.letterSpacing: 4
                Accessible.name: text
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: mrizka.vRade ? Text.AlignLeft : Text.AlignHCenter
                textFormat: Text.PlainText
                text: qsTr("tagline")
                color: Tema.text
                font.pixelSize: prihlaseni.siroke ? 18 : 15
                wrapMode: Text.Wrap
                Accessible.name: text
            }
            // A fixed model (the lines show only in wide windows): a model that changed with the width would
            // rebuild the lines while the layout is being laid out.
            Repeater {
                model: [["o_sk_hrat", "o_sk_hrat_s"], ["o_sk_vydelat", "o_sk_vydelat_s"], ["o_sk_patris", "o_sk_patris_s"]]
                RowLayout {
                    id: slib
                    required property var modelData
                    visible: prihlaseni.siroke
                    Layout.alignment: mrizka.vRade ? Qt.AlignLeft : Qt.AlignHCenter
                    spacing: 12
                    Rectangle { width: 4; height: 30; radius: 2; color: Tema.zlata }
                    Column {
                        Label { textFormat: Text.PlainText; text: qsTr(slib.modelData[0]); color: Tema.zlataSvetla; font.weight: Font.Bold; font.letterSpacing: 1.5; Accessible.name: text }
                        Label { textFormat: Text.PlainText; text: qsTr(slib.modelData[1]); color: Tema.textTlumeny; Accessible.name: text }
                    }
                }
            }
        }

        // The panel with the three ways in.
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: prihlaseni.siroke ? (mrizka.vRade ? 400 : 420) : mrizka.width
            implicitHeight: panel.implicitHeight + 48
            radius: 18
            color: Qt.rgba(0.04, 0.04, 0.06, 0.92)
            border.color: Qt.rgba(0.77, 0.63, 0.35, 0.25)
            ColumnLayout {
                id: panel
                anchors.fill: parent
                anchors.margins: 24
                spacing: 12
                ZlateTlacitko {
                    objectName: "discord"
                    Layout.fillWidth: true
                    text: stav.otevira ? qsTr("prihlasuji") : "Discord"
                    enabled: !stav.otevira
                    akce: function() { stav.prihlasPresProhlizec() }
                }
                // Once the page went to the system: where it is, for when no browser came up.
                ColumnLayout {
                    objectName: "bezProhlizece"
                    visible: stav.predano
                    Layout.fillWidth: true
                    spacing: 4
                    Label {
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        text: qsTr("prihlaseni_bez_prohlizece")
                        color: Tema.textTlumeny
                        font.pixelSize: 12
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        TextField {
                            objectName: "adresaPrihlaseni"
                            Layout.fillWidth: true
                            readOnly: true
                            selectByMouse: true
                            text: stav.adresa
                            font.pixelSize: 12
                            Accessible.name: qsTr("prihlaseni_bez_prohlizece")
                        }
                        Button {
                            objectName: "kopirovatAdresu"
                            text: qsTr("kopirovat")
                            Accessible.name: text
                            onClicked: {
                                stav.kopiruj()
                                Navigace.zprava(qsTr("zkopirovano"))
                            }
                        }
                    }
                }
                ZlateTlacitko {
                    objectName: "email"
                    Layout.fillWidth: true
                    obrysove: true
                    text: qsTr("email_tlacitko")
                    enabled: !stav.otevira
                    akce: function() { Navigace.pridej("PrihlaseniEmail", {}) }
                }
                Button {
                    objectName: "rozhlednout"
                    Layout.alignment: Qt.AlignHCenter
                    flat: true
                    text: qsTr("jen_rozhlednout")
                    Accessible.name: text
                    palette.buttonText: Tema.textTlumeny
                    onClicked: Navigace.nahradVse("Domov", { tab: 0 })
                }
            }
        }
    }
}
