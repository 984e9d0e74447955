pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// Who is on air: up to two stream previews, or the way to the live tab when nobody streams.
SkloPanel {
    id: panel
    objectName: "panelVysilaji"
    property var streamy: []
    property int pocetClenu: 0
    property bool nacteno: false
    property var akce: null
    readonly property int pocet: (streamy || []).length
    titul: qsTr("on_air")
    mezera: 10
    vpravo: Component { ZivyStitek { visible: panel.pocet > 0; barva: "#FF5A5A"; text: panel.pocet + " " + qsTr("o_zive") } }

    Label {
        visible: panel.pocet > 0 && panel.pocetClenu === 0
        textFormat: Text.PlainText
        text: qsTr("on_air_svet")
        color: Tema.textTlumeny
        font.pixelSize: 12
    }
    Row {
        visible: panel.pocet > 0
        spacing: 10
        Repeater {
            model: (panel.streamy || []).slice(0, 2)
            Column {
                id: nahled
                required property var modelData
                width: (panel.width - 42) / 2
                spacing: 4
                Rectangle {
                    width: parent.width
                    height: width * 9 / 16
                    radius: 10
                    color: "#0e0d12"
                    Image {
                        anchors.fill: parent
                        source: Prvky.jenWeb(nahled.modelData.nahled ? KancelarData.obrazek(nahled.modelData.nahled) : "")
                        sourceSize.width: 640
                        fillMode: Image.PreserveAspectCrop
                        asynchronous: true
                    }
                    ZivyStitek { x: 8; y: 8; barva: "#FF5A5A"; text: qsTr("o_zive") }
                    TapHandler { onTapped: { const a = panel.akce; if (typeof a === "function") a() } }
                }
                Label {
                    width: parent.width
                    textFormat: Text.PlainText
                    text: nahled.modelData.jmeno || nahled.modelData.login || ""
                    color: Tema.text
                    font.weight: Font.Bold
                    elide: Text.ElideRight
                }
                Label {
                    width: parent.width
                    textFormat: Text.PlainText
                    text: [nahled.modelData.titulek || nahled.modelData.nazev || "",
                           S.pocet("divaku_n", nahled.modelData.divaku || 0)].filter(x => x !== "").join(" · ")
                    color: Tema.textTlumeny
                    font.pixelSize: 11
                    elide: Text.ElideRight
                }
            }
        }
    }
    Label {
        visible: panel.pocet === 0
        Layout.fillWidth: true
        textFormat: Text.PlainText
        text: panel.nacteno ? qsTr("office_nikdo_nevysila") : qsTr("nacitam")
        color: Tema.textTlumeny
        wrapMode: Text.Wrap
    }
    TlacitkoPas {
        visible: panel.pocet === 0
        Layout.bottomMargin: 4
        text: qsTr("office_do_zive")
        akce: panel.akce
    }
}
