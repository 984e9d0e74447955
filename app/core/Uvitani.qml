import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The one-time welcome after a first sign-in: the guide, the member's card, and three ways in.
Page {
    id: uvitani
    objectName: "uvitani"
    background: Rectangle { color: Tema.pozadi }

    function dovnitr(tab) {
        // A light haptic pulse belongs here; desktops have none.
        Navigace.nahradVse("Domov", { tab: tab })
    }

    Flickable {
        anchors.fill: parent
        contentHeight: sloupec.implicitHeight + 40
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: sloupec
            x: (parent.width - width) / 2
            y: 20
            width: Math.min(uvitani.width - 40, 440)
            spacing: 12

            // Spotlight: the arena with the guide's portrait under a slowly pulsing glow.
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: width * 0.56
                radius: 18
                color: "#0B0B10"
                clip: true
                Image {
                    anchors.fill: parent
                    source: Prvky.jenWeb(UvitaniAdresy.arena)
                    sourceSize.width: Prvky.sirkaPasu(width * Screen.devicePixelRatio)
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                }
                Rectangle {
                    id: zare
                    anchors.centerIn: portret
                    width: portret.width * 1.5; height: width; radius: width / 2
                    color: Qt.rgba(0.91, 0.81, 0.63, 0.18)
                    SequentialAnimation on opacity {
                        loops: Animation.Infinite
                        NumberAnimation { from: 0.35; to: 1; duration: 3200; easing.type: Easing.InOutSine }
                        NumberAnimation { from: 1; to: 0.35; duration: 3200; easing.type: Easing.InOutSine }
                    }
                }
                Image {
                    id: portret
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    height: parent.height * 0.9
                    width: height * 0.8
                    source: Prvky.jenWeb(UvitaniAdresy.nyra)
                    sourceSize.height: Prvky.sirkaPasu(height * Screen.devicePixelRatio)
                    fillMode: Image.PreserveAspectFit
                    asynchronous: true
                }
            }

            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: qsTr("uvitani_titul")
                color: Tema.zlata
                font.pixelSize: 26
                font.weight: Font.Black
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Label {
                objectName: "jmeno"
                Layout.alignment: Qt.AlignHCenter
                textFormat: Text.PlainText
                text: "★ " + Ja.jmeno + " ★"
                color: Tema.text
                font.pixelSize: 18
                font.weight: Font.Bold
                Accessible.name: text
            }
            Label {
                Layout.alignment: Qt.AlignHCenter
                visible: Ja.cislo !== ""
                textFormat: Text.PlainText
                text: Ja.cislo
                color: Tema.zlataSvetla
                font.family: "DejaVu Sans Mono"
                Accessible.name: text
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: qsTr("uvitani_nyra")
                color: Tema.textTlumeny
                font.italic: true
                Accessible.name: text
            }
            KartaObcana { Layout.fillWidth: true; Layout.topMargin: 6 }
            Label { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; textFormat: Text.PlainText; text: qsTr("uvitani_karta_co"); color: Tema.text; Accessible.name: text }
            Label { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; textFormat: Text.PlainText; text: qsTr("uvitani_karta_jak"); color: Tema.textTlumeny; font.pixelSize: 12; Accessible.name: text }

            ZlateTlacitko {
                objectName: "hrat"
                Layout.fillWidth: true
                Layout.topMargin: 8
                text: qsTr("uvitani_hrat")
                akce: function() { uvitani.dovnitr(2) }
            }
            ZlateTlacitko {
                objectName: "svet"
                Layout.fillWidth: true
                obrysove: true
                text: qsTr("uvitani_svet")
                akce: function() { uvitani.dovnitr(6) }
            }
            Button {
                objectName: "preskocit"
                Layout.alignment: Qt.AlignHCenter
                flat: true
                text: qsTr("uvitani_preskocit")
                Accessible.name: text
                palette.buttonText: Tema.textTlumeny
                onClicked: uvitani.dovnitr(1)
            }
        }
    }
}
