import QtQuick
import QtQuick.Layouts
import Korvale

// The lobby's header: the phase title, "STEP n OF 7" and the step bar (not for a lobby that is gone).
ColumnLayout {
    id: hlavicka
    property var l: ({})
    property bool kompaktni: false
    readonly property bool zrusena: l.stav === "zrusena"
    spacing: 10

    RowLayout {
        Layout.fillWidth: true
        DrukText {
            objectName: "lobbyTitul"
            Layout.fillWidth: true
            text: qsTr("h_stav_" + (hlavicka.l.stav || "zrusena"))
            velikost: hlavicka.kompaktni ? 20 : 26
            color: Tema.zlata
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
        }
        Text {
            visible: !hlavicka.zrusena
            textFormat: Text.PlainText
            text: qsTr("h_krok_ze").replace("{n}", hlavicka.l.krokCislo || 1).replace("{z}", "7")
            color: Tema.textTlumeny
            font.pixelSize: 11
            font.weight: Font.Bold
            font.letterSpacing: 1.5
            Accessible.name: text
        }
    }
    PruhKroku {
        visible: !hlavicka.zrusena
        Layout.alignment: Qt.AlignHCenter
        krok: hlavicka.l.krokIndex || 0
        kompaktni: hlavicka.kompaktni
    }
}
