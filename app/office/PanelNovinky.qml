pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The news: a glass panel with the first items (picture, title, body, thumbs, date) and the link to the news
// hall. A row's tap runs `akce` with the item.
SkloPanel {
    id: panel
    objectName: "panelNovinky"
    property var polozky: []
    property bool nacteno: false
    property int nejvic: 3
    property var akce: null
    property var sal: null
    titul: qsTr("office_novinky")
    mezera: 10
    vpravo: Component {
        Label {
            objectName: "novinkySal"
            textFormat: Text.PlainText
            text: qsTr("office_novinky_sal") + " ›"
            color: Tema.zlata
            font.pixelSize: 11
            font.weight: Font.Bold
            Accessible.role: Accessible.Link
            Accessible.name: qsTr("office_novinky_sal")
            TapHandler { onTapped: { const s = panel.sal; if (typeof s === "function") s() } }
        }
    }

    Label {
        visible: (panel.polozky || []).length === 0
        Layout.fillWidth: true
        textFormat: Text.PlainText
        text: panel.nacteno ? qsTr("office_novinky_zadne") : qsTr("nacitam")
        color: Tema.textTlumeny
        wrapMode: Text.Wrap
    }
    RadkyVRozvrzeni {
        model: (panel.polozky || []).slice(0, panel.nejvic)
        AbstractButton {
            id: radek
            required property var modelData
            required property int index
            objectName: "novinka_" + index
            Layout.fillWidth: true
            implicitHeight: Math.max(46, obsahRadku.implicitHeight) + 6
            Accessible.role: Accessible.Button
            Accessible.name: titulek.text
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: { const a = panel.akce; if (typeof a === "function") a(radek.modelData) }
            background: Rectangle { color: radek.hovered ? "#16141c" : "transparent"; radius: 10 }
            contentItem: Item {}
            Row {
                id: obsahRadku
                anchors.fill: parent
                spacing: 10
                Item {
                    width: 58; height: 42
                    Image {
                        anchors.fill: parent
                        source: Prvky.jenWeb(radek.modelData.obrazek ? KancelarData.obrazek(radek.modelData.obrazek) : "")
                        fillMode: Image.PreserveAspectCrop
                        sourceSize.width: 174
                        asynchronous: true
                        clip: true
                    }
                }
                Column {
                    width: radek.width - 68
                    spacing: 2
                    Row {
                        width: parent.width
                        Label {
                            id: titulek
                            width: parent.width - datum.implicitWidth
                            textFormat: Text.PlainText
                            text: NovinkyStav.text(radek.modelData.titulek)
                            color: Tema.text
                            font.weight: Font.Bold
                            elide: Text.ElideRight
                        }
                        Label {
                            id: datum
                            textFormat: Text.PlainText
                            text: KancelarData.datum(radek.modelData.datum || "")
                            color: Tema.textTlumeny
                            font.pixelSize: 11
                        }
                    }
                    Label {
                        width: parent.width
                        textFormat: Text.PlainText
                        text: NovinkyStav.text(radek.modelData.text)
                        color: Tema.textTlumeny
                        font.pixelSize: 12
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                    PalceNovinkyRadek {
                        visible: String(radek.modelData.id || "") !== ""
                        novinka: String(radek.modelData.id || "")
                    }
                }
            }
        }
    }
}
