import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvale

// Where the page cannot open inside the app: a line saying so and the way to the system browser.
Rectangle {
    id: panel
    objectName: "panelVenku"
    property string adresa
    color: Tema.pozadi

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(panel.width - 48, 400)
        spacing: 18
        Label {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: qsTr("brana_venku_co")
            color: Tema.text
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 15
        }
        ZlateTlacitko {
            objectName: "venkuProhlizec"
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("brana_v_prohlizeci")
            akce: function() { Brany.otevriVen(panel.adresa) }
        }
    }
}
