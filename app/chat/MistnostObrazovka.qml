import QtQuick
import QtQuick.Controls
import Korvale

// A room as a page of its own: the room panel with a back arrow that closes the page.
Page {
    id: obrazovka
    objectName: "mistnostObrazovka"
    property int mistnost: 0
    background: Rectangle { color: Tema.pozadi }

    HlasPruh {
        id: hlasPruh
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: visible ? 8 : 0 }
        mistnost: obrazovka.mistnost
    }
    MistnostPanel {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; top: hlasPruh.bottom }
        mistnost: obrazovka.mistnost
        zpet: function() { if (obrazovka.StackView.view) obrazovka.StackView.view.pop() }
    }
}
