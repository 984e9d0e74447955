import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The league before its launch, pushed as a page: its door and the button that opens the league's page.
Page {
    id: strana
    objectName: "tabLeague"
    background: Rectangle { color: Tema.pozadi }
    function otevri() { Brany.otevriBranu("/league/", qsTr("o_n_league")) }

    header: PasStranky { titul: qsTr("league"); onZpet: strana.StackView.view.pop() }

    Flickable {
        anchors.fill: parent
        contentHeight: sloupec.implicitHeight + 48
        boundsBehavior: Flickable.StopAtBounds
        ColumnLayout {
            id: sloupec
            x: (parent.width - width) / 2
            y: 20
            width: Math.min(strana.width - 32, 560)
            spacing: 16

            ZlatyText { Layout.fillWidth: true; text: qsTr("o_n_league"); velikost: 26; wrapMode: Text.Wrap }
            CoJak { co: qsTr("league_co"); jak: qsTr("league_jak") }

            Rectangle {
                objectName: "dvereLigy"
                Layout.fillWidth: true
                implicitHeight: 168
                radius: 14
                color: "#101014"
                border.color: Qt.rgba(0.77, 0.63, 0.35, 0.45)
                clip: true
                Image {
                    anchors.fill: parent
                    source: Prvky.jenWeb(Svet.obrazekLigy())
                    sourceSize.width: Math.ceil(parent.width)
                    sourceSize.height: 168
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                }
                Rectangle { anchors.fill: parent; radius: 14; color: Qt.rgba(0, 0, 0, 0.54) }
                RowLayout {
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
                    Label { textFormat: Text.PlainText; text: "\u{1F3C6}"; font.pixelSize: 16 }
                    Label { textFormat: Text.PlainText; text: qsTr("tab_league"); color: Tema.zlataSvetla; font.weight: Font.Bold }
                    Item { Layout.fillWidth: true }
                    Label { textFormat: Text.PlainText; text: "\u2192"; color: Tema.zlataSvetla; font.pixelSize: 18 }
                }
                ColumnLayout {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
                    Label { Layout.fillWidth: true; textFormat: Text.PlainText; text: qsTr("o_n_league"); color: Tema.text; font.pixelSize: 16; font.weight: Font.Bold; elide: Text.ElideRight }
                    Label { Layout.fillWidth: true; textFormat: Text.PlainText; text: qsTr("o_s_league"); color: Tema.textTlumeny; wrapMode: Text.Wrap; maximumLineCount: 2; elide: Text.ElideRight }
                }
                MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: strana.otevri() }
            }

            SkloPanel {
                Layout.fillWidth: true
                titul: qsTr("o_s_league").toUpperCase()
                ZlateTlacitko {
                    objectName: "otevritLigu"
                    Layout.fillWidth: true
                    text: qsTr("league_otevrit")
                    akce: function() { strana.otevri() }
                }
            }
        }
    }
}
