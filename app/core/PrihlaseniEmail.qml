import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// Sign-in by e-mail: send a six-digit code, then type it in.
Page {
    id: obrazovka
    objectName: "prihlaseniEmail"
    background: Rectangle { color: Tema.pozadi }

    EmailPrihlaseni { id: stav; objectName: "emailStav" }

    header: ToolBar {
        background: Rectangle { color: "transparent" }
        ToolButton {
            objectName: "zpet"
            icon.source: "qrc:/Korvale/core/ikony/zpet.svg"
            icon.color: "transparent"
            Accessible.name: qsTr("zpet")
            onClicked: obrazovka.StackView.view.pop()
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: sloupec.implicitHeight + 48
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: sloupec
            x: (parent.width - width) / 2
            y: 8
            width: Math.min(obrazovka.width - 48, 432)
            spacing: 14

            Label {
                Layout.alignment: Qt.AlignHCenter
                textFormat: Text.PlainText
                text: "KORVALE"
                color: Tema.zlata
                font.pixelSize: 30
                font.weight: Font.Black
                font.letterSpacing: 3
                Accessible.name: text
            }
            Label {
                Layout.alignment: Qt.AlignHCenter
                textFormat: Text.PlainText
                text: qsTr("email_titul")
                color: Tema.text
                font.pixelSize: 20
                font.weight: Font.Bold
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: formular.implicitHeight + 40
                radius: 16
                color: Qt.rgba(0.04, 0.04, 0.06, 0.94)
                border.color: Qt.rgba(0.77, 0.63, 0.35, 0.25)

                ColumnLayout {
                    id: formular
                    anchors.fill: parent
                    anchors.margins: 20
                    spacing: 12

                    // Step 1: address and nickname.
                    ColumnLayout {
                        visible: !stav.krokKodu
                        Layout.fillWidth: true
                        spacing: 10
                        Label { Layout.fillWidth: true; wrapMode: Text.Wrap; textFormat: Text.PlainText; text: qsTr("email_co"); color: Tema.text; Accessible.name: text }
                        Label { Layout.fillWidth: true; wrapMode: Text.Wrap; textFormat: Text.PlainText; text: qsTr("email_jak"); color: Tema.textTlumeny; Accessible.name: text }
                        Label { textFormat: Text.PlainText; text: qsTr("email_l_mail"); color: Tema.zlata; font.pixelSize: 11; font.letterSpacing: 1.2 }
                        Pole {
                            objectName: "poleEmail"
                            Layout.fillWidth: true
                            placeholderText: "nick@example.com" // the same in every language
                            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                            text: stav.email
                            onTextEdited: stav.email = text
                            Accessible.name: qsTr("email_l_mail")
                        }
                        Label { textFormat: Text.PlainText; text: qsTr("email_l_nick"); color: Tema.zlata; font.pixelSize: 11; font.letterSpacing: 1.2 }
                        Pole {
                            objectName: "poleNick"
                            Layout.fillWidth: true
                            placeholderText: qsTr("email_ph_nick")
                            maximumLength: 20
                            text: stav.nick
                            onTextEdited: stav.nick = text
                            onAccepted: stav.posliKod()
                            Accessible.name: qsTr("email_l_nick")
                        }
                        ZlateTlacitko {
                            objectName: "posliKod"
                            Layout.fillWidth: true
                            text: stav.pracuje ? qsTr("email_posilam") : qsTr("email_posli")
                            enabled: !stav.pracuje
                            akce: function() { stav.posliKod() }
                        }
                    }

                    // Step 2: the code.
                    ColumnLayout {
                        visible: stav.krokKodu
                        Layout.fillWidth: true
                        spacing: 10
                        Label { Layout.fillWidth: true; wrapMode: Text.Wrap; textFormat: Text.PlainText; text: qsTr("email_kod_co"); color: Tema.text; Accessible.name: text }
                        Label { Layout.fillWidth: true; wrapMode: Text.Wrap; textFormat: Text.PlainText; text: qsTr("email_kod_jak"); color: Tema.textTlumeny; Accessible.name: text }
                        Label { textFormat: Text.PlainText; text: qsTr("email_kod_titul"); color: Tema.zlata; font.pixelSize: 11; font.letterSpacing: 1.2 }
                        Pole {
                            objectName: "poleKod"
                            Layout.fillWidth: true
                            placeholderText: "000000"
                            font.pixelSize: 26
                            font.letterSpacing: 6
                            horizontalAlignment: Text.AlignHCenter
                            inputMethodHints: Qt.ImhDigitsOnly
                            // A pasted "123 456" must fit before the non-digits are dropped.
                            maximumLength: 12
                            text: stav.kod
                            onTextEdited: stav.kod = text
                            onAccepted: stav.over()
                            Accessible.name: qsTr("email_kod_titul")
                        }
                        Label { textFormat: Text.PlainText; text: qsTr("email_plati"); color: Tema.textTlumeny; font.pixelSize: 12; Accessible.name: text }
                        ZlateTlacitko {
                            objectName: "over"
                            Layout.fillWidth: true
                            text: stav.pracuje ? qsTr("email_overuji") : qsTr("email_over_btn")
                            enabled: !stav.pracuje
                            akce: function() { stav.over() }
                        }
                        Button {
                            objectName: "posliZnovu"
                            Layout.alignment: Qt.AlignHCenter
                            flat: true
                            enabled: stav.odpocet === 0 && !stav.pracuje
                            text: stav.odpocet === 0 ? qsTr("email_znovu") : qsTr("email_znovu_za").replace("{s}", stav.odpocet)
                            Accessible.name: text
                            palette.buttonText: Tema.zlata
                            onClicked: stav.posliKod()
                        }
                    }
                }
            }

            Label {
                objectName: "zprava"
                Layout.fillWidth: true
                visible: stav.zprava !== ""
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                text: stav.zprava
                color: stav.zpravaJeChyba ? Tema.chyba : Tema.textTlumeny
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
        }
    }
}
