import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// A line of the message menu.
ItemDelegate {
    id: polozka
    Layout.fillWidth: true
    Accessible.role: Accessible.MenuItem
    Accessible.name: text
    contentItem: Label { textFormat: Text.PlainText; text: polozka.text; color: Tema.text; font.pixelSize: 15 }
}
