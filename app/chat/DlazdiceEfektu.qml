import QtQuick
import QtQuick.Controls
import Korvale

// One full-screen effect of the picker: preview (or glyph), name, and "free" or "preview coming".
ItemDelegate {
    id: dlazdice
    property var efekt: ({})
    property bool nahledHotov: false
    signal vybrana()
    width: 104
    height: 124
    padding: 6
    Accessible.name: efekt.nazev || efekt.id
    onClicked: dlazdice.vybrana()
    Keys.onReturnPressed: clicked()
    background: Rectangle {
        radius: 12
        color: dlazdice.down ? Tema.okraj : dlazdice.hovered ? "#1D1A14" : "#15131A"
        border.color: dlazdice.visualFocus ? Tema.zlata : Tema.okraj
    }
    contentItem: Column {
        spacing: 4
        Item {
            width: parent.width
            height: 64
            Image {
                anchors.centerIn: parent
                width: 64
                height: 64
                visible: dlazdice.nahledHotov
                onStatusChanged: dlazdice.nahledHotov = status === Image.Ready
                source: dlazdice.efekt.vyrobit ? "" : Prvky.jenWeb(dlazdice.efekt.nahled || "")
                sourceSize.width: Math.round(64 * Screen.devicePixelRatio)
                sourceSize.height: Math.round(64 * Screen.devicePixelRatio)
                fillMode: Image.PreserveAspectFit
                asynchronous: true
            }
            Text {
                anchors.centerIn: parent
                visible: !dlazdice.nahledHotov
                textFormat: Text.PlainText
                text: dlazdice.efekt.znak || "◈"
                color: Tema.zlata
                font.pixelSize: 30
                font.weight: Font.Bold
            }
        }
        Text {
            width: parent.width
            textFormat: Text.PlainText
            text: dlazdice.efekt.nazev || ""
            color: Tema.text
            font.pixelSize: 12
            font.weight: Font.Bold
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
        }
        Text {
            width: parent.width
            textFormat: Text.PlainText
            text: qsTr(dlazdice.efekt.vyrobit ? "ef_nahled_vyrabi" : "ef_zdarma")
            color: dlazdice.efekt.vyrobit ? Tema.textTlumeny : Tema.zlata
            font.pixelSize: 10
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
