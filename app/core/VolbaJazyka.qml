pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The language picker: the first screen of a fresh install ("start"), or opened from the sign-in screen
// ("login") or from the home shell ("domov").
Page {
    id: volba
    objectName: "volbaJazyka"
    property string rezim: "domov"
    // The screen after the choice, when a sign-in came first (empty: as `rezim` says).
    property string potom: ""
    property string vybrany: ""
    readonly property bool siroke: width >= Tema.desktopOd
    readonly property var jazyky: S.seznamJazyku()

    background: Rectangle {
        color: Tema.pozadi
        ScenaKancelare {
            anchors.fill: parent
            visible: volba.siroke
            ztmaveni: 0.46
        }
    }

    Component.onCompleted: {
        if (rezim === "start") {
            vybrany = S.odhad()
            S.jazyk = "en"
        } else {
            vybrany = S.jazyk
        }
    }

    function vyber(kod) {
        vybrany = kod
        S.jazyk = kod   // the screen redraws in that language at once
    }

    ColumnLayout {
        id: obsah
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: 24
        width: volba.siroke ? Math.min(volba.width - 96, 1000) : Math.min(volba.width - 48, Tema.sirkaTelefonu - 48)
        spacing: 18

        Button {
            id: zpet
            objectName: "zpet"
            visible: volba.rezim !== "start"
            flat: true
            text: qsTr("zpet")
            Accessible.name: text
            onClicked: volba.StackView.view.pop()
            contentItem: Label { textFormat: Text.PlainText; text: zpet.text; color: Tema.zlata; font.bold: true }
        }

        Label {
            Layout.fillWidth: true
            Layout.topMargin: volba.rezim === "start" ? 32 : 0
            objectName: "otazka"
            textFormat: Text.PlainText
            text: qsTr("vyber_jazyk")
            color: Tema.text
            font.pixelSize: volba.siroke ? 30 : 24
            font.weight: Font.Bold
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        // Desktop: a grid of fixed-height cards.
        Flow {
            id: mrizka
            visible: volba.siroke
            Layout.fillWidth: true
            spacing: 14
            readonly property int sloupcu: width >= 820 ? 4 : 3
            readonly property real sirkaKarty: (width - (sloupcu - 1) * spacing) / sloupcu
            Repeater {
                model: volba.siroke ? volba.jazyky : []
                KartaJazyka {
                    required property var modelData
                    width: mrizka.sirkaKarty
                    height: 108
                    kod: modelData.kod
                    nazev: modelData.nazev
                    vlajka: modelData.vlajka
                    vybrana: volba.vybrany === modelData.kod
                    onZvolena: volba.vyber(modelData.kod)
                }
            }
        }

        // Phone: the same choices as a list.
        ListView {
            visible: !volba.siroke
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 10
            model: volba.siroke ? [] : volba.jazyky
            delegate: KartaJazyka {
                required property var modelData
                width: ListView.view.width
                height: 64
                radek: true
                kod: modelData.kod
                nazev: modelData.nazev
                vlajka: modelData.vlajka
                vybrana: volba.vybrany === modelData.kod
                onZvolena: volba.vyber(modelData.kod)
            }
        }

        Item { visible: volba.siroke; Layout.fillHeight: true }

        ZlateTlacitko {
            objectName: "pokracovat"
            Layout.fillWidth: !volba.siroke
            Layout.preferredWidth: volba.siroke ? 320 : -1
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("pokracovat")
            enabled: volba.vybrany !== ""
            akce: function() { KvAppStav.potvrdJazyk(volba.vybrany, volba.rezim, volba.potom) }
        }
    }
}
