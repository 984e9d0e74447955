import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// One door of the world: its picture darkened behind a shade, the chips, the name and the line under it. An open
// door opens its room full screen; a door being built is greyed and does nothing.
Rectangle {
    id: karta
    property var dvere
    readonly property bool otevrene: dvere.otevrene
    implicitHeight: 108
    radius: 14
    color: "#101014"
    border.color: Qt.rgba(0.77, 0.63, 0.35, otevrene ? 0.45 : 0.16)
    border.width: 1
    clip: true
    Accessible.role: otevrene ? Accessible.Button : Accessible.StaticText
    Accessible.name: dvere.nazev

    Image {
        anchors.fill: parent
        source: Prvky.jenWeb(karta.dvere.obrazek)
        sourceSize.width: Math.ceil(karta.width)
        sourceSize.height: 108
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        opacity: karta.otevrene ? 1 : 0.45
    }
    Rectangle { anchors.fill: parent; color: Qt.rgba(0, 0, 0, 0.54); radius: karta.radius }
    Rectangle {
        anchors.fill: parent
        radius: karta.radius
        gradient: Gradient {
            GradientStop { position: 0.0; color: "transparent" }
            GradientStop { position: 0.45; color: Qt.rgba(0, 0, 0, 0.4) }
            GradientStop { position: 1.0; color: Qt.rgba(0.02, 0.02, 0.03, 0.9) }
        }
    }

    RowLayout {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
        spacing: 6
        StitekDveri { text: "3D"; otevrene: karta.otevrene }
        StitekDveri { text: qsTr(karta.otevrene ? "svet_prvni_nahled" : "svet_stavi_se"); otevrene: karta.otevrene }
        Item { Layout.fillWidth: true }
        Label {
            visible: karta.otevrene
            textFormat: Text.PlainText
            text: "\u2192"
            color: Tema.zlataSvetla
            font.pixelSize: 18
        }
    }

    ColumnLayout {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
        spacing: 2
        Label {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: karta.dvere.nazev.toUpperCase()
            color: karta.otevrene ? Tema.text : Tema.textTlumeny
            font.pixelSize: 15
            font.weight: Font.Bold
            elide: Text.ElideRight
        }
        Label {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: karta.dvere.popis
            color: Tema.textTlumeny
            font.pixelSize: 12
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Label {
            visible: karta.otevrene
            textFormat: Text.PlainText
            text: qsTr("svet_3mb")
            color: Tema.zlata
            font.pixelSize: 11
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: karta.otevrene
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: Brany.otevriSal(karta.dvere.cesta, "")
    }
}
