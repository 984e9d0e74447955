import QtQuick
import QtQuick.Controls
import Korvale

// A text field in the app's dark look.
TextField {
    id: pole
    color: Tema.text
    placeholderTextColor: "#6F6A62"
    selectionColor: Tema.zlata
    selectedTextColor: Tema.pozadi
    leftPadding: 14
    rightPadding: 14
    topPadding: 12
    bottomPadding: 12
    background: Rectangle {
        radius: 10
        color: "#0E0D12"
        border.width: pole.activeFocus ? 1.5 : 1
        border.color: pole.activeFocus ? Tema.zlata : Tema.okraj
    }
}
