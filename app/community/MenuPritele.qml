pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// The friend menu, a sheet from the bottom: the friend's name, then challenge, block (red) and remove. Each entry
// closes the sheet first.
Drawer {
    id: menu
    objectName: "menuPritele"
    property string cislo
    property string jmeno
    signal vyzvi()
    signal zablokuj()
    signal odeber()
    edge: Qt.BottomEdge
    width: parent ? parent.width : 400
    height: sloupec.implicitHeight + 24
    parent: Overlay.overlay
    background: Rectangle { color: Tema.povrch; border.color: Tema.okraj; radius: 16 }

    ColumnLayout {
        id: sloupec
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
        spacing: 4
        Label {
            textFormat: Text.PlainText
            text: menu.jmeno
            color: Tema.text
            font.pixelSize: 17
            font.weight: Font.DemiBold
        }
        RadkyVRozvrzeni {
            spacing: 4
            model: [{ klic: "vyzvi", akce: 0 }, { klic: "zablokovat", akce: 1, cervena: true }, { klic: "odebrat", akce: 2 }]
            PolozkaMenu {
                required property var modelData
                objectName: "menu_" + modelData.klic
                text: qsTr(modelData.klic)
                cervena: modelData.cervena === true
                onClicked: {
                    menu.close()
                    if (modelData.akce === 0) menu.vyzvi()
                    else if (modelData.akce === 1) menu.zablokuj()
                    else menu.odeber()
                }
            }
        }
    }
}
