pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Korvale

// A gate section: its header (with the open halls, or how much of it is open) and its arch tiles in columns
// as the width allows.
Column {
    id: sekce
    property var skupina: ({})
    readonly property var brany: skupina.brany || []
    readonly property var rozvrh: KancelarData.sloupce(brany.length, width)
    spacing: 12

    Row {
        width: sekce.width
        spacing: 10
        Column {
            width: sekce.width - vpravo.width - 10
            Label {
                width: parent.width
                textFormat: Text.PlainText
                text: qsTr(sekce.skupina.nazevKlic || "")
                color: Tema.zlata
                font.family: Pisma.druk
                font.pixelSize: 20
                wrapMode: Text.Wrap
            }
            Label {
                width: parent.width
                textFormat: Text.PlainText
                text: qsTr(sekce.skupina.popisKlic || "")
                color: Tema.textTlumeny
                font.pixelSize: 12
                wrapMode: Text.Wrap
            }
        }
        Item {
            id: vpravo
            width: Math.max(zive.implicitWidth, stav.implicitWidth)
            height: parent.height
            ZivyStitek {
                id: zive
                anchors.verticalCenter: parent.verticalCenter
                visible: (sekce.skupina.salu || 0) > 0
                text: qsTr("o_saly_chodi").replace("{n}", sekce.skupina.salu || 0)
            }
            Label {
                id: stav
                anchors.verticalCenter: parent.verticalCenter
                visible: !zive.visible && (sekce.skupina.stavi || 0) > 0
                textFormat: Text.PlainText
                text: qsTr("o_sekce_stav").replace("{a}", sekce.skupina.jede || 0).replace("{b}", sekce.skupina.stavi || 0)
                color: Tema.textTlumeny
                font.pixelSize: 11
            }
        }
    }
    Flow {
        width: sekce.width
        spacing: 12
        Repeater {
            model: sekce.brany
            Oblouk {
                required property var modelData
                objectName: "brana_" + modelData.klic
                width: sekce.rozvrh.sirka
                obrazek: modelData.obrazek
                nazev: qsTr(modelData.nazevKlic)
                popis: qsTr(modelData.popisKlic)
                stav: modelData.stav
                malyNazev: modelData.dlouhyNazev
                akce: modelData.stav === "stavi" ? null : () => KancelarData.aktivuj(modelData.klic)
            }
        }
    }
}
