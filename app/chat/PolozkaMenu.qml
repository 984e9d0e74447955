import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// A line of the message menu.
ItemDelegate {
    Layout.fillWidth: true
    Accessible.role: Accessible.MenuItem
    Accessible.name: text
    contentItem: Label { text: parent.text; color: Tema.text; font.pixelSize: 15 }
}
