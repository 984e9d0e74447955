import QtQuick
import QtQuick.Controls
import Korvale

// The season's strip: a gold-edged banner whose text wraps on narrow screens; a tap opens the season's prizes.
AbstractButton {
    id: banner
    objectName: "sezonaBanner"
    hoverEnabled: true
    text: "🏆  " + qsTr("sezona_banner")
    implicitHeight: contentItem.implicitHeight + 20
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: clicked()
    background: Rectangle {
        radius: 12
        color: banner.hovered ? Qt.rgba(0.96, 0.77, 0.26, 0.16) : Qt.rgba(0.96, 0.77, 0.26, 0.08)
        border.color: Qt.rgba(0.96, 0.77, 0.26, 0.45)
    }
    contentItem: DrukText {
        text: banner.text
        color: Tema.zlata
        velikost: 12
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        leftPadding: 12
        rightPadding: 12
    }
}
