import QtQuick
import QtQuick.Controls

// A label and a button: what any Qt Quick window draws at the least.
Rectangle {
    color: "#050507"
    Column {
        anchors.centerIn: parent
        spacing: 12
        Label { text: "Korvale"; color: "#C5A059" }
        Button { text: "OK" }
    }
}
