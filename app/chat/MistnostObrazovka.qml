import QtQuick
import QtQuick.Controls
import Korvale

// A room as a page of its own: the room panel with a back arrow that closes the page.
Page {
    id: obrazovka
    objectName: "mistnostObrazovka"
    property int mistnost: 0
    background: Rectangle { color: Tema.pozadi }

    MistnostPanel {
        anchors.fill: parent
        mistnost: obrazovka.mistnost
        zpet: function() { if (obrazovka.StackView.view) obrazovka.StackView.view.pop() }
    }
}
