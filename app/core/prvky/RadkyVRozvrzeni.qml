import QtQuick
import QtQuick.Layouts

// Rows made from a model inside a Qt Quick Layout. A Repeater placed straight in a Layout of Qt 6.4 can leave
// the layout holding delegates the Repeater has already destroyed when its model changes while the layout is
// being laid out (a crash in the layout's polish, or rows drawn on one spot). Here the rows live in a Column of
// their own, which the layout sees as a single item. Every row takes the column's width; an empty model takes
// no room (and no spacing) in the layout.
Column {
    id: radky
    property alias model: opakovac.model
    default property alias delegate: opakovac.delegate
    readonly property alias count: opakovac.count
    function itemAt(i) { return opakovac.itemAt(i) }
    Layout.fillWidth: true
    visible: opakovac.count > 0
    spacing: 10

    Repeater {
        id: opakovac
        onItemAdded: (index, polozka) => polozka.width = Qt.binding(() => radky.width)
    }
}
