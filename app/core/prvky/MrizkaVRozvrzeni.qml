import QtQuick
import QtQuick.Layouts

// Cells made from a model inside a Qt Quick Layout, in `sloupcu` columns of equal width. Like RadkyVRozvrzeni:
// the cells live in a Grid of their own, which the layout sees as one item, so a model that changes while the
// layout is being laid out cannot leave it holding destroyed cells. Every cell takes its column's width.
Grid {
    id: mrizka
    property alias model: opakovac.model
    default property alias delegate: opakovac.delegate
    readonly property alias count: opakovac.count
    property int sloupcu: 1
    readonly property real sirkaBunky: (width - (columns - 1) * columnSpacing) / columns
    function itemAt(i) { return opakovac.itemAt(i) }
    Layout.fillWidth: true
    visible: opakovac.count > 0
    columns: Math.max(1, sloupcu)
    columnSpacing: 10
    rowSpacing: 10

    Repeater {
        id: opakovac
        onItemAdded: (index, polozka) => polozka.width = Qt.binding(() => mrizka.sirkaBunky)
    }
}
