import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The desktop top bar: product name, island code, live chips, language, and the member's mini card.
Rectangle {
    id: pas
    objectName: "horniPas"
    height: 58
    color: Tema.povrch
    // Members in the office and live streams, from the office data (unknown = 0: chip hidden).
    readonly property int lidiTady: typeof KancelarData.pocet === "number" ? KancelarData.pocet : 0
    readonly property int vysilani: KancelarData.liveNacteno ? KancelarData.streamy.length : 0

    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Tema.okraj }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 16
        spacing: 16

        Label {
            textFormat: Text.PlainText
            text: "Korvale"
            color: Tema.zlata
            font.pixelSize: 22
            font.weight: Font.Black
            font.letterSpacing: 2
            Accessible.name: text
        }

        KodOstrovaBlok { Layout.alignment: Qt.AlignVCenter }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            // The chips shrink to the free width rather than being cut.
            Row {
                id: cipy
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                transformOrigin: Item.Left
                scale: implicitWidth > 0 ? Math.min(1, parent.width / implicitWidth) : 1
                Cip {
                    objectName: "cipTady"
                    visible: pas.lidiTady > 0
                    tecka: "#4ADE80"
                    text: qsTr("o_chip_tady").replace("{n}", pas.lidiTady)
                }
                Cip {
                    objectName: "cipZive"
                    visible: pas.vysilani > 0
                    tecka: "#FF5A5A"
                    text: qsTr("o_chip_zive").replace("{n}", pas.vysilani)
                }
            }
        }

        // Refresh: the screen on show loads again (also F5 or Ctrl+R).
        ToolButton {
            objectName: "obnovit"
            text: "⟳"
            font.pixelSize: 20
            palette.buttonText: Tema.zlataSvetla
            Accessible.name: qsTr("obnovit")
            ToolTip.visible: hovered
            ToolTip.text: qsTr("obnovit") + " (F5)"
            onClicked: Navigace.obnovZobrazene()
        }
        Shortcut {
            sequences: ["F5", "Ctrl+R"]
            onActivated: Navigace.obnovZobrazene()
        }

        Button {
            objectName: "jazyk"
            flat: true
            icon.source: "qrc:/Korvale/core/ikony/globus.svg"
            icon.color: "transparent"
            text: S.jazykNazev
            Accessible.name: qsTr("jazyk_zmenit") + " " + S.jazykNazev
            onClicked: Navigace.pridej("VolbaJazyka", { rezim: "domov" })
            palette.buttonText: Tema.zlataSvetla
        }

        AbstractButton {
            objectName: "miniKarta"
            visible: Ja.obcan
            implicitWidth: implicitContentWidth + 20
            implicitHeight: 40
            Accessible.role: Accessible.Button
            Accessible.name: Ja.jmeno + " " + Ja.cislo
            onClicked: karta.otevri()
            background: Rectangle { radius: 20; color: "#141218"; border.color: Tema.okraj }
            contentItem: RowLayout {
                spacing: 8
                Rectangle {
                    Layout.leftMargin: 4
                    width: 30; height: 30; radius: 15
                    color: Tema.zlata
                    Label {
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: Ja.jmeno.trim().length > 0 ? Ja.jmeno.trim().charAt(0).toUpperCase() : "?"
                        color: Tema.pozadi
                        font.weight: Font.Bold
                    }
                }
                Label {
                    Layout.rightMargin: 8
                    textFormat: Text.PlainText
                    text: Ja.cislo
                    color: Tema.text
                    font.pixelSize: 13
                }
            }
        }
    }

    // The citizen card is made the first time it is opened: the top bar is on the first frame, the card is not.
    Loader {
        id: karta
        active: false
        source: "qrc:/Korvale/core/KartaObcanaDialog.qml"
        function otevri() {
            active = true;
            item.staty = Qt.binding(() => KancelarData.staty)
            item.open()
        }
    }

    component Cip: Rectangle {
        id: cip
        property alias text: popis.text
        property color tecka
        height: 28
        width: obsahCipu.implicitWidth + 22
        radius: 14
        color: "#141218"
        border.color: Tema.okraj
        Accessible.role: Accessible.StaticText
        Accessible.name: popis.text
        Row {
            id: obsahCipu
            anchors.centerIn: parent
            spacing: 7
            Rectangle { width: 8; height: 8; radius: 4; color: cip.tecka; anchors.verticalCenter: parent.verticalCenter }
            Label { id: popis; textFormat: Text.PlainText; color: Tema.text; font.pixelSize: 12; font.weight: Font.Bold }
        }
    }
}
