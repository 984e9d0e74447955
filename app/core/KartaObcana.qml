import QtQuick
import QtQuick.Controls
import Korvale

// The citizen card: bank-card proportions, front with the member's data, back with the QR code; a tap flips it.
Item {
    id: karta
    objectName: "kartaObcana"
    property bool otocena: false
    property bool otocenaJednou: false
    readonly property real meritko: Math.max(0.6, Math.min(1.4, width / 360))
    implicitWidth: 360
    implicitHeight: width / 1.586 + (napoveda.visible ? napoveda.height + 8 : 0)

    KartaObcanaData { id: data }

    Item {
        id: telo
        width: karta.width
        height: karta.width / 1.586
        property real uhel: karta.otocena ? 180 : 0
        Behavior on uhel { NumberAnimation { duration: 550; easing.type: Easing.InOutCubic } }
        transform: Rotation {
            origin.x: telo.width / 2
            origin.y: telo.height / 2
            axis { x: 0; y: 1; z: 0 }
            angle: telo.uhel
        }

        // Front, drawn until half the turn.
        Rectangle {
            anchors.fill: parent
            visible: telo.uhel < 90
            radius: 16 * karta.meritko
            gradient: Gradient {
                GradientStop { position: 0; color: "#1B1710" }
                GradientStop { position: 1; color: "#0B0A0E" }
            }
            border.color: Tema.zlata
            border.width: 1
            clip: true

            Column {
                anchors.fill: parent
                anchors.margins: 18 * karta.meritko
                spacing: 4 * karta.meritko
                Row {
                    width: parent.width
                    Label {
                        textFormat: Text.PlainText
                        text: "KORVALE"
                        color: Tema.zlata
                        font.pixelSize: 18 * karta.meritko
                        font.weight: Font.Black
                        font.letterSpacing: 2
                        width: parent.width / 2
                    }
                    Column {
                        width: parent.width / 2
                        Label { anchors.right: parent.right; textFormat: Text.PlainText; text: qsTr("karta_stat"); color: Tema.textTlumeny; font.pixelSize: 10 * karta.meritko }
                        Label { anchors.right: parent.right; textFormat: Text.PlainText; text: qsTr("karta_id"); color: Tema.zlataSvetla; font.pixelSize: 11 * karta.meritko; font.weight: Font.Bold }
                    }
                }
                Item { width: 1; height: 8 * karta.meritko }
                Label { textFormat: Text.PlainText; text: qsTr("karta_role").toUpperCase(); color: Tema.textTlumeny; font.pixelSize: 10 * karta.meritko; font.letterSpacing: 1.5 }
                Label {
                    width: parent.width
                    textFormat: Text.PlainText
                    text: data.jmeno
                    color: Tema.text
                    elide: Text.ElideRight
                    font.pixelSize: 22 * karta.meritko
                    font.weight: Font.Bold
                    Accessible.name: text
                }
                Label {
                    objectName: "cisloPredni"
                    textFormat: Text.PlainText
                    text: data.cislo
                    color: Tema.zlata
                    font.pixelSize: 16 * karta.meritko
                    font.family: "DejaVu Sans Mono"
                    Accessible.name: text
                }
                Item { width: 1; height: 6 * karta.meritko }
                Row {
                    spacing: 24 * karta.meritko
                    Column {
                        Label { textFormat: Text.PlainText; text: qsTr("rank_popisek"); color: Tema.textTlumeny; font.pixelSize: 10 * karta.meritko }
                        Label { textFormat: Text.PlainText; text: data.rank ? S.zServeru(data.rank) : "—"; color: Tema.text; font.pixelSize: 13 * karta.meritko; font.weight: Font.Bold }
                    }
                    Column {
                        Label { textFormat: Text.PlainText; text: qsTr("obcanem_od"); color: Tema.textTlumeny; font.pixelSize: 10 * karta.meritko }
                        Label { objectName: "datumOd"; textFormat: Text.PlainText; text: data.od || "—"; color: Tema.text; font.pixelSize: 13 * karta.meritko; font.weight: Font.Bold }
                    }
                }
            }

            // The gloss that sweeps over the card once when it first appears.
            Rectangle {
                id: lesk
                width: parent.width * 0.35
                height: parent.height * 2
                y: -parent.height / 2
                x: -width * 2
                rotation: 20
                opacity: 0.5
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: "transparent" }
                    GradientStop { position: 0.5; color: Qt.rgba(1, 0.93, 0.8, 0.35) }
                    GradientStop { position: 1; color: "transparent" }
                }
                NumberAnimation on x {
                    from: -lesk.width * 2
                    to: karta.width + lesk.width
                    duration: 1500
                    running: !Pohyb.omezeny
                    loops: 1
                }
            }
        }

        // Back.
        Rectangle {
            anchors.fill: parent
            visible: telo.uhel >= 90
            radius: 16 * karta.meritko
            color: "#0B0A0E"
            border.color: Tema.zlata
            transform: Rotation { origin.x: telo.width / 2; axis { x: 0; y: 1; z: 0 } angle: 180 }
            Row {
                anchors.centerIn: parent
                spacing: 18 * karta.meritko
                Rectangle {
                    width: telo.height * 0.62; height: width
                    radius: 8
                    color: "white"
                    border.color: Tema.zlata
                    border.width: 2
                    Image {
                        anchors.fill: parent
                        anchors.margins: 6
                        // Asked for only while the card is on screen.
                        source: karta.visible ? Prvky.jenWeb(data.adresaQr) : ""
                        sourceSize.width: 256
                        sourceSize.height: 256
                        fillMode: Image.PreserveAspectFit
                        Accessible.name: qsTr("karta_tvuj_kod")
                    }
                }
                Column {
                    width: telo.width * 0.42
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    Label { textFormat: Text.PlainText; text: qsTr("karta_tvuj_kod"); color: Tema.zlata; font.pixelSize: 15 * karta.meritko; font.weight: Font.Bold }
                    Label { width: parent.width; wrapMode: Text.Wrap; textFormat: Text.PlainText; text: qsTr("karta_kod_veta"); color: Tema.textTlumeny; font.pixelSize: 11 * karta.meritko }
                    Label { objectName: "cisloZadni"; textFormat: Text.PlainText; text: data.cislo; color: Tema.text; font.pixelSize: 14 * karta.meritko; font.family: "DejaVu Sans Mono" }
                }
            }
        }

        MouseArea {
            anchors.fill: parent
            objectName: "otocitKartu"
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("karta_otoc")
            onClicked: {
                karta.otocena = !karta.otocena
                karta.otocenaJednou = true
            }
        }
    }

    Label {
        id: napoveda
        anchors.top: telo.bottom
        anchors.topMargin: 8
        anchors.horizontalCenter: parent.horizontalCenter
        visible: !karta.otocenaJednou
        textFormat: Text.PlainText
        text: qsTr("karta_otoc")
        color: Tema.textTlumeny
        font.pixelSize: 12
        Accessible.name: text
    }
}
