import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The event strip above the tab content: the newest event, a tap opens it, the close button dismisses it.
Rectangle {
    id: pas
    objectName: "pasUdalosti"
    visible: Udalosti.maUdalost
    implicitHeight: visible ? radek.implicitHeight + 20 : 0
    color: "#15120C"
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Tema.okraj }

    MouseArea {
        objectName: "otevritUdalost"
        anchors.fill: parent
        Accessible.role: Accessible.Button
        Accessible.name: Udalosti.titulek
        onClicked: Udalosti.klepni()
    }

    RowLayout {
        id: radek
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 6
        spacing: 12
        Label { textFormat: Text.PlainText; text: "🔔"; font.pixelSize: 18 }
        Column {
            Layout.fillWidth: true
            Label {
                width: parent.width
                textFormat: Text.PlainText
                text: Udalosti.titulek
                color: Tema.zlataSvetla
                font.weight: Font.Bold
                elide: Text.ElideRight
                Accessible.name: text
            }
            Label {
                textFormat: Text.PlainText
                text: qsTr("u_klepni")
                color: Tema.textTlumeny
                font.pixelSize: 12
                Accessible.name: text
            }
        }
        Label {
            objectName: "pocetUdalosti"
            visible: Udalosti.pocet >= 2
            textFormat: Text.PlainText
            text: "+" + (Udalosti.pocet - 1)
            color: Tema.zlata
            font.weight: Font.Bold
            Accessible.name: text
        }
        ToolButton {
            objectName: "zavritUdalost"
            text: "✕"
            Accessible.name: qsTr("zavrit")
            onClicked: Udalosti.zavri()
            palette.buttonText: Tema.textTlumeny
        }
    }
}
