import QtQuick
import QtQuick.Controls
import Korvale

// One tile of the arena: a small label, a title, an optional subtitle (gold when it is the prize line), a dot
// (pulsing red while live) and a chip at the right.
AbstractButton {
    id: karta
    property var dlazdice: ({})
    objectName: "dlazdice_" + (karta.dlazdice.klic || "")
    implicitHeight: Math.max(84, obsah.implicitHeight + 28)
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: (karta.dlazdice.stitek || "") + ". " + (karta.dlazdice.titul || "")
    Accessible.description: karta.dlazdice.podtitul || ""
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Rectangle {
        radius: 16
        color: karta.hovered ? "#14121A" : Qt.rgba(12 / 255, 12 / 255, 18 / 255, 0.88)
        border.color: karta.visualFocus ? Tema.zlataSvetla : Qt.rgba(197 / 255, 160 / 255, 89 / 255, 0.22)
        border.width: karta.visualFocus ? 1.5 : 1
    }
    contentItem: Item {}
    Item {
        anchors.fill: parent
        Column {
            id: obsah
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.right: chip.visible ? chip.left : parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Row {
                spacing: 6
                Rectangle {
                    id: tecka
                    objectName: "teckaDlazdice"
                    visible: karta.dlazdice.tecka === true
                    anchors.verticalCenter: parent.verticalCenter
                    width: 8; height: 8; radius: 4
                    color: karta.dlazdice.zive === true ? "#E53935" : "#6B6760"
                    opacity: tecka.svetla ? 1 : 0.35
                    property bool svetla: true
                    // Live: the dot blinks in steps, one frame a second, and only while it is on show; a smooth
                    // endless fade would have the window redrawn sixty times a second for as long as the app
                    // stays open.
                    Timer {
                        objectName: "pulsTecky"
                        interval: 1000
                        repeat: true
                        running: karta.dlazdice.zive === true && !Pohyb.omezeny && tecka.visible
                        onRunningChanged: if (!running) tecka.svetla = true
                        onTriggered: tecka.svetla = !tecka.svetla
                    }
                }
                Text {
                    textFormat: Text.PlainText
                    text: karta.dlazdice.stitek || ""
                    color: karta.dlazdice.zive === true ? "#EF9A9A" : Tema.textTlumeny
                    font.pixelSize: 11
                    font.letterSpacing: 1.5
                    font.weight: Font.DemiBold
                }
            }
            Text {
                objectName: "titulDlazdice"
                width: parent.width
                textFormat: Text.PlainText
                text: karta.dlazdice.titul || ""
                color: Tema.text
                font.family: Pisma.druk
                font.pixelSize: 17
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "podtitulDlazdice"
                visible: text !== ""
                width: parent.width
                textFormat: Text.PlainText
                text: karta.dlazdice.podtitul || ""
                color: karta.dlazdice.zlate === true ? Tema.zlata : Tema.textTlumeny
                font.pixelSize: 12
                wrapMode: Text.Wrap
            }
        }
        Rectangle {
            id: chip
            visible: (karta.dlazdice.chip || "") !== ""
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            height: 30
            width: chipText.implicitWidth + 24
            radius: 15
            color: Qt.rgba(197 / 255, 160 / 255, 89 / 255, 0.16)
            border.color: Tema.zlata
            Text {
                id: chipText
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: karta.dlazdice.chip || ""
                color: Tema.zlata
                font.pixelSize: 12
                font.weight: Font.Bold
            }
        }
    }
}
