import QtQuick
import QtQuick.Controls
import Korvale

// A window in the app's dark look: its background, font and the palette every control and popup inside draws
// from (dialog and menu backgrounds, pressed and hovered buttons, fields), so nothing falls back to the light
// system colours.
ApplicationWindow {
    color: Tema.pozadi
    font.family: Tema.pismo
    palette.window: "#12111A"
    palette.windowText: Tema.text
    palette.base: "#0E0D12"
    palette.alternateBase: "#15141A"
    palette.text: Tema.text
    palette.placeholderText: Tema.textTlumeny
    palette.button: "#15141A"
    palette.buttonText: Tema.text
    palette.brightText: Tema.text
    palette.light: "#2E2B33"
    palette.midlight: "#24222A"
    palette.mid: Tema.okraj
    palette.dark: Tema.pozadi
    palette.shadow: "#000000"
    palette.highlight: Tema.zlata
    palette.highlightedText: Tema.pozadi
    palette.toolTipBase: "#12111A"
    palette.toolTipText: Tema.text
    palette.link: Tema.zlata
    palette.linkVisited: Tema.zlata
}
