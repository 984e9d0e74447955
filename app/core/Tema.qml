pragma Singleton
import QtQuick

// Colours, fonts and sizes of the black-and-gold theme.
QtObject {
    readonly property color zlata: "#C5A059"
    readonly property color zlataSvetla: "#E8CFA0"
    readonly property color povrch: "#0A0A0F"
    readonly property color pozadi: "#050507"
    readonly property color chyba: "#CF6679"
    readonly property color text: "#F2EEE6"
    readonly property color textTlumeny: "#9A958C"
    readonly property color okraj: "#2A2620"
    readonly property string pismo: "Inter"
    readonly property int animace: 200
    // Layout thresholds: desktop layouts from 900 px, the phone frame above 700 px.
    readonly property int desktopOd: 900
    readonly property int ramecekOd: 700
    readonly property int sirkaTelefonu: 480
}
