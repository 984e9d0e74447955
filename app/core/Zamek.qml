import QtQuick
import Korvale

// A small round lock badge over items a visitor cannot pick.
Rectangle {
    width: 22
    height: 22
    radius: 11
    color: Tema.pozadi
    border.width: 1
    border.color: Tema.zlata
    Accessible.role: Accessible.Graphic
    Accessible.name: qsTr("pro_obcany_titulek")
    Image {
        anchors.centerIn: parent
        width: 12
        height: 12
        source: "qrc:/Korvale/core/ikony/zamek.svg"
        sourceSize.width: 24
        sourceSize.height: 24
    }
}
