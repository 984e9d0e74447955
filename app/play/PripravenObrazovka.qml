pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The full-window ready check: countdown, who confirmed, the member's answer; or the kicked / fell-apart notice.
Rectangle {
    id: obrazovka
    objectName: "pripravenObrazovka"
    color: Qt.rgba(0.02, 0.02, 0.03, 0.985)
    readonly property bool uzke: width < 520
    readonly property bool ceka: ReadyCheck.faze === 1
    // The longest round seen while shown; short rounds are drawn against a minute.
    property int nejdelsi: 0
    readonly property int zbyva: { ReadyCheck.hodiny; return ReadyCheck.zbyva() }
    onZbyvaChanged: if (zbyva > nejdelsi) nejdelsi = zbyva
    onVisibleChanged: if (!visible) nejdelsi = 0

    // A found match is announced (an alert) and takes the keyboard: its main action holds the focus, and each change
    // of what the member is asked (answer, leave or stay, confirmed, the end) moves the focus to the new question;
    // the lobby's updates in between leave it where the member put it.
    Accessible.role: Accessible.AlertMessage
    Accessible.name: ceka ? qsTr("p_titul") : ReadyCheck.faze === 2 ? qsTr("p_vyhozen_titul") : qsTr("p_zanikla_titul")
    readonly property string otazka: visible ? ReadyCheck.faze + ":" + ReadyCheck.ptaSeNaOdchod + ":" + ReadyCheck.potvrdilJsem : ""
    onOtazkaChanged: zaostreni.restart()
    // After the bindings of the new question have settled (its buttons are shown).
    Timer { id: zaostreni; interval: 0; onTriggered: obrazovka.zaostri() }
    function zaostri() {
        if (!visible)
            return
        if (ReadyCheck.faze === 2 || ReadyCheck.faze === 3)
            rozumim.forceActiveFocus()
        else if (ReadyCheck.ptaSeNaOdchod)
            zpetOdchod.forceActiveFocus()
        else if (!ReadyCheck.potvrdilJsem)
            jsemTu.forceActiveFocus()
        else
            obrazovka.forceActiveFocus()
    }
    Keys.onEscapePressed: function(udalost) {
        if (ReadyCheck.ptaSeNaOdchod)
            ReadyCheck.ptaSeNaOdchod = false
        udalost.accepted = true
    }

    MouseArea { anchors.fill: parent }   // the app underneath takes no input

    Flickable {
        anchors.fill: parent
        contentHeight: karta.implicitHeight + 48
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: karta
            x: (parent.width - width) / 2
            y: 24
            width: Math.min(obrazovka.width - (obrazovka.uzke ? 24 : 48), obrazovka.ceka && !obrazovka.uzke ? 980 : 430)
            spacing: 14

            // Waiting for confirmations.
            ColumnLayout {
                visible: obrazovka.ceka
                Layout.fillWidth: true
                spacing: 12
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    textFormat: Text.PlainText
                    text: qsTr("p_titul")
                    font.family: Pisma.druk
                    font.pixelSize: obrazovka.uzke ? 26 : 34
                    color: Tema.zlata
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    text: ReadyCheck.nahradnik ? qsTr("p_nahradnik") : qsTr("p_podtitul")
                    color: Tema.text
                    Accessible.name: text
                }
                VelkyKruh {
                    objectName: "odpocet"
                    Layout.alignment: Qt.AlignHCenter
                    zbyva: obrazovka.zbyva
                    znamy: obrazovka.nejdelsi > 0
                    celkem: obrazovka.nejdelsi <= 9 ? 60 : obrazovka.nejdelsi
                    prumer: obrazovka.uzke ? 132 : 152
                    popisek: qsTr("h_zbyva")
                }
                // Its place is kept while it is not shown: the answer buttons below never move under the pointer.
                Label {
                    objectName: "bomba"
                    Layout.alignment: Qt.AlignHCenter
                    readonly property bool ukazat: { ReadyCheck.hodiny; return ReadyCheck.doRozpadu() > 0 }
                    opacity: ukazat ? 1 : 0
                    Accessible.ignored: !ukazat
                    textFormat: Text.PlainText
                    text: { ReadyCheck.hodiny; return qsTr("p_bomba").replace("{t}", Hodiny.casOdpoctu(ReadyCheck.doRozpadu())) }
                    color: Tema.textTlumeny
                    Accessible.name: text
                }
                Label {
                    objectName: "pocet"
                    Layout.alignment: Qt.AlignHCenter
                    readonly property bool ukazat: ReadyCheck.celkem > 0 || ReadyCheck.karty.count > 0
                    opacity: ukazat ? 1 : 0
                    Accessible.ignored: !ukazat
                    textFormat: Text.PlainText
                    text: qsTr("p_pocet").replace("{n}", ReadyCheck.potvrzeno).replace("{z}", ReadyCheck.celkem)
                    color: ReadyCheck.potvrzeno === ReadyCheck.celkem ? "#4ADE80" : Tema.zlata
                    font.weight: Font.Bold
                    Accessible.name: text
                }
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    visible: ReadyCheck.kolo > 1
                    textFormat: Text.PlainText
                    text: qsTr("p_kolo").replace("{k}", ReadyCheck.kolo)
                    color: Tema.textTlumeny
                    Accessible.name: text
                }

                // The member's answer.
                ColumnLayout {
                    visible: ReadyCheck.ptaSeNaOdchod
                    Layout.fillWidth: true
                    Label { Layout.fillWidth: true; wrapMode: Text.Wrap; horizontalAlignment: Text.AlignHCenter; textFormat: Text.PlainText; text: qsTr("p_odejit_dotaz"); color: Tema.text; Accessible.name: text }
                    RowLayout {
                        Layout.alignment: Qt.AlignHCenter
                        Button {
                            id: zpetOdchod
                            objectName: "zpetOdchod"
                            text: qsTr("zpet")
                            Accessible.name: text
                            Accessible.onPressAction: if (enabled) clicked()
                            Keys.onReturnPressed: if (enabled) clicked()
                            Keys.onEnterPressed: if (enabled) clicked()
                            onClicked: ReadyCheck.ptaSeNaOdchod = false
                        }
                        ZlateTlacitko { objectName: "odejitAno"; obrysove: true; text: qsTr("p_odejit_ano"); enabled: !ReadyCheck.odesila; akce: function() { ReadyCheck.nemuzu() } }
                    }
                }
                ColumnLayout {
                    visible: !ReadyCheck.ptaSeNaOdchod && ReadyCheck.potvrdilJsem
                    Layout.fillWidth: true
                    Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: 48
                        radius: 12
                        color: Qt.rgba(0.29, 0.87, 0.5, 0.15)
                        border.color: "#4ADE80"
                        Label { objectName: "potvrzeno"; anchors.centerIn: parent; textFormat: Text.PlainText; text: qsTr("p_potvrzeno"); color: "#4ADE80"; font.weight: Font.Bold; Accessible.name: text }
                    }
                    Label {
                        Layout.alignment: Qt.AlignHCenter
                        textFormat: Text.PlainText
                        text: qsTr("p_cekame").replace("{n}", ReadyCheck.chybi).replace("{t}", Hodiny.casOdpoctu(obrazovka.zbyva))
                        color: Tema.textTlumeny
                        Accessible.name: text
                    }
                }
                ColumnLayout {
                    visible: !ReadyCheck.ptaSeNaOdchod && !ReadyCheck.potvrdilJsem
                    Layout.fillWidth: true
                    Layout.maximumWidth: 430
                    Layout.alignment: Qt.AlignHCenter
                    ZlateTlacitko {
                        id: jsemTu
                        objectName: "jsemTu"
                        Layout.fillWidth: true
                        text: qsTr("p_jsem_tu")
                        enabled: !ReadyCheck.odesila
                        akce: function() { ReadyCheck.jsemTu() }
                    }
                    Button {
                        objectName: "nemuzu"
                        Layout.alignment: Qt.AlignHCenter
                        flat: true
                        text: qsTr("p_nemuzu")
                        enabled: !ReadyCheck.odesila
                        Accessible.name: text
                        Accessible.onPressAction: if (enabled) clicked()
                        Keys.onReturnPressed: if (enabled) clicked()
                        Keys.onEnterPressed: if (enabled) clicked()
                        onClicked: ReadyCheck.ptaSeNaOdchod = true
                        palette.buttonText: Tema.textTlumeny
                    }
                }

                // The players.
                Flow {
                    id: mrizka
                    objectName: "mrizkaHracu"
                    // As wide as its columns of cards, centred (sizes follow the screen's width, not its own).
                    readonly property real dostupna: karta.width
                    Layout.preferredWidth: sloupcu * sirkaKarty + (sloupcu - 1) * spacing
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 9
                    readonly property int sloupcu: dostupna >= 900 ? 5 : dostupna >= 700 ? 4 : dostupna >= 500 ? 3 : 2
                    // In a short wide window every row of cards fits under the answer (a card is 1.35 times as
                    // tall as it is wide); narrow windows scroll as phones do.
                    readonly property int radku: Math.ceil(ReadyCheck.karty.count / sloupcu)
                    readonly property real vyskaNaRadek: radku > 0
                        ? (obrazovka.height - karta.y - y - 24) / radku - spacing : 1e6
                    readonly property real sirkaKarty: Math.max(104, Math.min(190, (dostupna - (sloupcu - 1) * 9) / sloupcu,
                                                                              obrazovka.uzke ? 1e6 : vyskaNaRadek / 1.35))
                    Repeater {
                        model: ReadyCheck.karty
                        KartaHrace {
                            id: kartaHrace
                            required property var model
                            required property bool potvrdil
                            required property bool ja
                            width: mrizka.sirkaKarty
                            hrac: model
                            stav: potvrdil ? qsTr("p_karta_potvrdil") + " ✓" : qsTr("p_karta_ceka")
                            potvrzen: potvrdil
                            ztlumeniStavu: ReadyCheck.hodiny % 2 ? 0.45 : 1
                            Label {
                                visible: kartaHrace.ja && ReadyCheck.nahradnik
                                anchors.top: parent.top
                                anchors.left: parent.left
                                anchors.margins: 6
                                textFormat: Text.PlainText
                                text: qsTr("p_karta_nahradnik")
                                color: Tema.pozadi
                                font.pixelSize: 10
                                font.weight: Font.Bold
                                background: Rectangle { color: Tema.zlata; radius: 4 }
                                padding: 3
                            }
                        }
                    }
                }
                Label {
                    objectName: "chyba"
                    Layout.fillWidth: true
                    visible: ReadyCheck.chyba !== ""
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    text: ReadyCheck.chyba
                    color: Tema.chyba
                    Accessible.name: text
                }
            }

            // Kicked, or the lobby fell apart.
            ColumnLayout {
                visible: ReadyCheck.faze === 2 || ReadyCheck.faze === 3
                Layout.fillWidth: true
                Layout.topMargin: 60
                spacing: 14
                Label { Layout.alignment: Qt.AlignHCenter; textFormat: Text.PlainText; text: ReadyCheck.faze === 2 ? "⏱" : "✕"; font.pixelSize: 40; color: Tema.chyba }
                Label {
                    objectName: "konecTitul"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    text: ReadyCheck.faze === 2 ? qsTr("p_vyhozen_titul") : qsTr("p_zanikla_titul")
                    font.family: Pisma.druk
                    font.pixelSize: 22
                    color: Tema.zlata
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    text: { ReadyCheck.hodiny; return ReadyCheck.faze === 2 ? ReadyCheck.vetaTrestu() : qsTr("p_zanikla") }
                    color: Tema.text
                    Accessible.name: text
                }
                ZlateTlacitko {
                    id: rozumim
                    objectName: "rozumim"
                    Layout.fillWidth: true
                    text: qsTr("p_rozumim")
                    akce: function() { ReadyCheck.zavri() }
                }
            }
        }
    }
}
