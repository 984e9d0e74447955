pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Korvale

// Who may send the member full-screen effects, whether they make a sound, and how many he may still send.
Column {
    id: panel
    objectName: "panelNastaveniEfektu"
    spacing: 8
    property string chyba: ""

    Component.onCompleted: EfektyNastaveni.zajisti()
    Connections {
        target: EfektyNastaveni
        function onChyba(text) { panel.chyba = text }
    }

    Label {
        width: parent.width
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        text: qsTr("ef_nastaveni_veta")
        color: Tema.textTlumeny
        font.pixelSize: 12
    }

    Repeater {
        model: [["vsichni", "ef_od_vsech"], ["kamaradi", "ef_od_kamaradu"], ["nikdo", "ef_od_nikoho"]]
        delegate: Button {
            id: volba
            required property var modelData
            readonly property bool zvolena: EfektyNastaveni.prijimat === modelData[0]
            objectName: "efektyOd_" + modelData[0]
            width: panel.width
            height: 38
            text: qsTr(modelData[1])
            checkable: true
            checked: zvolena
            Accessible.role: Accessible.RadioButton
            Accessible.name: text
            Keys.onReturnPressed: clicked()
            onClicked: {
                panel.chyba = ""
                EfektyNastaveni.zvol(volba.modelData[0])
            }
            background: Rectangle {
                radius: 10
                color: volba.zvolena ? Qt.rgba(197 / 255, 160 / 255, 89 / 255, 0.22) : volba.hovered ? "#1D1A14" : "#15131A"
                border.color: volba.zvolena || volba.visualFocus ? Tema.zlata : Tema.okraj
            }
            contentItem: Text {
                textFormat: Text.PlainText
                text: (volba.zvolena ? "● " : "○ ") + volba.text
                color: volba.zvolena ? Tema.zlataSvetla : Tema.text
                font.pixelSize: 13
                font.weight: volba.zvolena ? Font.Bold : Font.Normal
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    Button {
        id: zvuk
        objectName: "efektyZvuk"
        width: panel.width
        height: 38
        text: qsTr("ef_zvuk") + ": " + qsTr(EfektyNastaveni.zvuk ? "ef_zapnuto" : "ef_vypnuto")
        Accessible.role: Accessible.CheckBox
        Accessible.checkable: true
        Accessible.checked: EfektyNastaveni.zvuk
        Accessible.name: qsTr("ef_zvuk")
        Keys.onReturnPressed: clicked()
        onClicked: EfektyNastaveni.prepniZvuk()
        background: Rectangle {
            radius: 10
            color: zvuk.hovered ? "#1D1A14" : "#15131A"
            border.color: zvuk.visualFocus ? Tema.zlata : Tema.okraj
        }
        contentItem: Text {
            textFormat: Text.PlainText
            text: (EfektyNastaveni.zvuk ? "🔊 " : "🔇 ") + zvuk.text
            color: Tema.text
            font.pixelSize: 13
            verticalAlignment: Text.AlignVCenter
        }
    }

    Label {
        objectName: "efektyZbyva"
        width: parent.width
        visible: EfektyNastaveni.nacteno
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        text: qsTr("ef_zbyva").replace("{h}", EfektyNastaveni.zbyvaHodina).replace("{d}", EfektyNastaveni.zbyvaDen)
        color: Tema.textTlumeny
        font.pixelSize: 12
    }

    Label {
        objectName: "efektyChyba"
        width: parent.width
        visible: panel.chyba !== ""
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        text: panel.chyba
        color: Tema.chyba
        font.pixelSize: 12
    }
}
