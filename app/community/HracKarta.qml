import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// Delegates here read the injected modelData/index (moving them to required properties is pending).
// qmllint disable unqualified

// A player's card: the header for everybody, then the statistics for citizens or the lock panel for visitors.
Page {
    id: strana
    objectName: "hracKarta"
    property string kdo
    background: Rectangle { color: Tema.pozadi }
    HracKartaStav { id: stav; objectName: "hracKartaStav"; kdo: strana.kdo }

    header: PasStranky { titul: stav.titul; onZpet: strana.StackView.view.pop() }

    Flickable {
        anchors.fill: parent
        contentHeight: sloupec.implicitHeight + 48
        boundsBehavior: Flickable.StopAtBounds
        ColumnLayout {
            id: sloupec
            x: (parent.width - width) / 2
            y: 16
            width: Math.min(strana.width - 32, 560)
            spacing: 14

            Label {
                visible: stav.nacita
                textFormat: Text.PlainText
                text: qsTr("nacitam")
                color: Tema.textTlumeny
            }
            Label {
                objectName: "kartaChyba"
                visible: stav.chyba
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: qsTr("karta_hrace_chyba")
                color: Tema.chyba
                wrapMode: Text.Wrap
            }

            // Header.
            RowLayout {
                visible: !stav.nacita && !stav.chyba
                Layout.fillWidth: true
                spacing: 14
                Rectangle {
                    implicitWidth: 64
                    implicitHeight: 64
                    radius: 12
                    color: Qt.rgba(0.77, 0.63, 0.35, 0.16)
                    border.color: Tema.zlata
                    Label {
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: stav.jmeno.length > 0 ? stav.jmeno.charAt(0).toUpperCase() : "?"
                        color: Tema.zlata
                        font.pixelSize: 28
                        font.weight: Font.Black
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    Label { Layout.fillWidth: true; textFormat: Text.PlainText; text: stav.jmeno; color: Tema.text; font.pixelSize: 20; font.weight: Font.Bold; elide: Text.ElideRight }
                    Label { textFormat: Text.PlainText; text: stav.cislo; color: Tema.textTlumeny }
                    Flow {
                        Layout.fillWidth: true
                        spacing: 6
                        StitekDveri { visible: stav.skin !== ""; text: stav.skin }
                        StitekDveri { visible: stav.obcanemOd !== ""; text: stav.obcanemOd }
                    }
                }
            }

            // Lock panel for visitors.
            SkloPanel {
                objectName: "kartaZamek"
                visible: !stav.nacita && !stav.chyba && !stav.plna
                Layout.fillWidth: true
                titul: qsTr("statistiky_vidi_obcane")
                Label { Layout.fillWidth: true; textFormat: Text.PlainText; text: stav.zamceno; color: Tema.text; wrapMode: Text.Wrap }
                ZlateTlacitko {
                    Layout.fillWidth: true
                    text: qsTr("vzit_obcanstvi")
                    akce: function() { Navigace.pridej("Prihlaseni", { rezim: "login" }) }
                }
            }

            // The full card.
            ColumnLayout {
                objectName: "kartaPlna"
                visible: !stav.nacita && !stav.chyba && stav.plna
                Layout.fillWidth: true
                spacing: 14
                // The big figures share the width equally (a Row of its own: see RadkyVRozvrzeni).
                Row {
                    id: velkaCisla
                    objectName: "velkaCisla"
                    Layout.fillWidth: true
                    Repeater {
                        model: stav.velkaCisla
                        Column {
                            required property var modelData
                            width: velkaCisla.width / Math.max(1, stav.velkaCisla.length)
                            Label { anchors.horizontalCenter: parent.horizontalCenter; textFormat: Text.PlainText; text: parent.modelData.hodnota; color: Tema.zlata; font.pixelSize: 24; font.weight: Font.Black }
                            Label { anchors.horizontalCenter: parent.horizontalCenter; textFormat: Text.PlainText; text: parent.modelData.nazev; color: Tema.textTlumeny; font.pixelSize: 12 }
                        }
                    }
                }
                SkloPanel {
                    visible: stav.rezimy.length > 0
                    Layout.fillWidth: true
                    titul: qsTr("podle_souteze")
                    RadkyVRozvrzeni {
                        model: stav.rezimy
                        UdajKarty { required property var modelData; nazev: modelData.nazev; hodnota: modelData.hodnota }
                    }
                }
                SkloPanel {
                    Layout.fillWidth: true
                    titul: qsTr("trofeje") + " · " + qsTr("klipy_nadpis")
                    RadkyVRozvrzeni {
                        model: stav.trofeje
                        UdajKarty { required property var modelData; nazev: modelData.nazev; hodnota: modelData.hodnota }
                    }
                }
                SkloPanel {
                    visible: stav.posledni.length > 0
                    Layout.fillWidth: true
                    titul: qsTr("poslednich_10")
                    RadkyVRozvrzeni {
                        model: stav.posledni
                        RowLayout {
                            required property var modelData
                            Label {
                                textFormat: Text.PlainText
                                text: (modelData.vyhral ? "\u25B2 " : "\u25BC ") + qsTr(modelData.vyhral ? "vyhra" : "prohra")
                                color: modelData.vyhral ? "#5FBF77" : Tema.textTlumeny
                            }
                            Label { Layout.fillWidth: true; textFormat: Text.PlainText; text: modelData.nazev; color: Tema.text; elide: Text.ElideRight }
                            Label { textFormat: Text.PlainText; text: modelData.rezim; color: Tema.textTlumeny; font.pixelSize: 12 }
                        }
                    }
                }
                Label {
                    visible: stav.nic
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: qsTr("karta_hrace_nic")
                    color: Tema.textTlumeny
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
