import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The chat tab: the room list and the chosen room beside it from 760 px; narrower, the list alone, and a room
// opens as a page of its own.
Item {
    id: tab
    objectName: "tabChat"
    property int vybrana: 0
    readonly property bool dvePole: width >= 760

    RowLayout {
        anchors.fill: parent
        anchors.margins: 12
        visible: tab.dvePole
        spacing: 0
        SeznamMistnosti {
            Layout.preferredWidth: 300
            Layout.fillHeight: true
            kompaktni: true
            vybrana: tab.vybrana
            onVybrano: (id) => tab.vybrana = id
        }
        Rectangle { Layout.fillHeight: true; Layout.leftMargin: 8; Layout.rightMargin: 8; width: 1; color: Tema.okraj }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Label {
                anchors.centerIn: parent
                visible: tab.vybrana === 0
                textFormat: Text.PlainText
                text: qsTr("chat_vyber_mistnost")
                color: Tema.textTlumeny
            }
            Loader {
                anchors.fill: parent
                active: tab.dvePole && tab.vybrana > 0
                // A Loader of Qt 6.4 cannot load components bound to their file: this file stays unbound, and
                // the component reaches the tab's id directly.
                sourceComponent: MistnostPanel { // qmllint disable unqualified
                    mistnost: tab.vybrana // qmllint disable unqualified
                    velke: true
                    zpet: null
                    onOtevritMistnost: (id) => tab.vybrana = id // qmllint disable unqualified
                }
            }
        }
    }

    StackView {
        id: zasobnik
        objectName: "chatZasobnik"
        anchors.fill: parent
        visible: !tab.dvePole
        initialItem: SeznamMistnosti {
            onVybrano: (id) => zasobnik.push(obrazovka, { mistnost: id })
        }
    }
    Component { id: obrazovka; MistnostObrazovka {} }
}
