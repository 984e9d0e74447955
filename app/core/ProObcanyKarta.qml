import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// A row saying the feature is for citizens only, with its own explanation; a tap opens the citizens-only sheet.
AbstractButton {
    id: karta
    property string vysvetleni: ""
    implicitHeight: implicitContentHeight + 28
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("pro_obcany_titulek") + " " + vysvetleni
    onClicked: sheet.open()

    background: Rectangle { radius: 12; color: Tema.povrch; border.color: Tema.okraj }
    contentItem: RowLayout {
        spacing: 12
        Image {
            Layout.leftMargin: 14
            source: "qrc:/Korvale/core/ikony/zamek.svg"
            sourceSize.width: 36
            sourceSize.height: 36
            Layout.preferredWidth: 18
            Layout.preferredHeight: 18
        }
        Label {
            Layout.fillWidth: true
            Layout.rightMargin: 14
            textFormat: Text.PlainText
            text: karta.vysvetleni
            color: Tema.text
            wrapMode: Text.Wrap
        }
    }
    ObcanskyZamek { id: sheet }
}
