import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// A labelled figure of the player card.
RowLayout {
    id: udaj
    property string nazev
    property string hodnota
    Layout.fillWidth: true
    Label { Layout.fillWidth: true; textFormat: Text.PlainText; text: udaj.nazev; color: Tema.text; elide: Text.ElideRight }
    Label { textFormat: Text.PlainText; text: udaj.hodnota; color: Tema.zlata; font.weight: Font.DemiBold }
}
