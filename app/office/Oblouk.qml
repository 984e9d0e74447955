pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Korvale

// An arch tile of a gate: the picture under an arch, a state strip at its foot, the name and the description
// below. A tile being built is dim, shows a lock and never reacts; a live one grows and glows under the mouse.
AbstractButton {
    id: oblouk
    property string obrazek
    property string nazev
    property string popis
    property string stav: "jede"          // jede | sal | stavi
    property bool malyNazev: false
    property var akce: null
    readonly property bool zive: stav !== "stavi" && typeof akce === "function"
    readonly property bool nad: zive && hovered
    enabled: zive
    hoverEnabled: zive
    focusPolicy: zive ? Qt.StrongFocus : Qt.NoFocus
    implicitHeight: oblukVyska + 8 + texty.implicitHeight
    readonly property real oblukVyska: width * 1.18
    Accessible.role: Accessible.Button
    Accessible.name: nazev
    Accessible.description: popis
    Keys.onReturnPressed: if (zive) clicked()
    Keys.onEnterPressed: if (zive) clicked()
    onClicked: { const a = oblouk.akce; if (oblouk.zive) a() }

    background: Item {}
    contentItem: Item {}

    Item {
        id: arch
        width: oblouk.width
        height: oblouk.oblukVyska
        transformOrigin: Item.Bottom
        scale: oblouk.nad ? 1.07 : 1
        y: oblouk.nad ? -oblouk.oblukVyska * 0.034 : 0
        Behavior on scale { enabled: !Pohyb.omezeny; NumberAnimation { duration: 170; easing.type: Easing.OutCubic } }
        Behavior on y { enabled: !Pohyb.omezeny; NumberAnimation { duration: 170; easing.type: Easing.OutCubic } }

        Rectangle {
            anchors.fill: parent
            anchors.margins: -4
            radius: width / 2
            color: "transparent"
            border.width: oblouk.nad ? 4 : 2
            border.color: Qt.rgba(197 / 255, 160 / 255, 89 / 255, oblouk.nad ? 0.5 : 0.25)
        }
        Item {
            id: vypln
            anchors.fill: parent
            layer.enabled: true
            layer.effect: OpacityMask { maskSource: maska }
            Rectangle { anchors.fill: parent; color: "#141218" }
            Image {
                id: obraz
                anchors.fill: parent
                source: Prvky.jenWeb(oblouk.obrazek)
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
                sourceSize.width: Math.max(160, Math.min(720, oblouk.width * Screen.devicePixelRatio))
                visible: false
            }
            Desaturate {
                anchors.fill: parent
                source: obraz
                desaturation: oblouk.stav === "stavi" ? 0.9 : (oblouk.nad ? 0 : 0.04)
            }
            Rectangle {
                anchors.fill: parent
                color: "black"
                opacity: oblouk.stav === "stavi" ? 0.54 : 0
            }
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 30
                color: Qt.rgba(0, 0, 0, 0.62)
                Row {
                    anchors.centerIn: parent
                    spacing: 6
                    Rectangle {
                        visible: oblouk.stav === "sal"
                        width: 7; height: 7; radius: 3.5
                        color: "#4ADE80"
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Label {
                        textFormat: Text.PlainText
                        text: oblouk.stav === "sal" ? qsTr("o_stitek_aktivni")
                            : oblouk.stav === "stavi" ? qsTr("o_stitek_jeste") : qsTr("o_vstoupit")
                        color: oblouk.stav === "sal" ? "#4ADE80" : oblouk.stav === "stavi" ? Tema.textTlumeny : Tema.zlata
                        font.pixelSize: 10
                        font.weight: Font.Bold
                        font.letterSpacing: 1.4
                    }
                }
            }
        }
        Item {
            id: maska
            anchors.fill: parent
            visible: false
            clip: true
            Rectangle { width: parent.width; height: parent.height + width / 2; radius: width / 2 }
        }
        Label {
            visible: oblouk.stav === "stavi"
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: "🔒"
            font.pixelSize: 26
            Accessible.ignored: true
        }
        Rectangle {
            visible: oblouk.nad
            anchors.centerIn: parent
            width: vstup.implicitWidth + 24
            height: 30
            radius: 15
            color: Tema.zlata
            Label {
                id: vstup
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: qsTr("o_vstoupit")
                color: Tema.pozadi
                font.pixelSize: 11
                font.weight: Font.Bold
            }
        }
    }
    Column {
        id: texty
        y: oblouk.oblukVyska + 8
        width: oblouk.width
        spacing: 2
        Label {
            width: parent.width
            textFormat: Text.PlainText
            text: oblouk.nazev
            color: oblouk.stav === "stavi" ? Tema.textTlumeny : Tema.zlata
            font.pixelSize: oblouk.malyNazev ? 12 : 14
            font.weight: Font.Bold
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Label {
            width: parent.width
            textFormat: Text.PlainText
            text: oblouk.popis.toUpperCase()
            color: Tema.textTlumeny
            font.pixelSize: 9
            font.letterSpacing: 1
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
