import QtQuick
import QtQuick.Controls
import Korvale

// A page of the site inside the app: the slim bar (back, the page's name, reload, open in the browser) over the
// embedded view. Going to the web office closes the window once, back to the app's office.
Page {
    id: okno
    objectName: "branaOkno"
    property string adresa
    property string nazev
    readonly property int klic: WebOkno.novyKlic()
    property bool odesel: false
    background: Rectangle { color: Tema.pozadi }

    function odejdi() {
        const v = okno.StackView.view
        if (v && v.depth > 1)
            v.pop()
    }
    function zpetDoKancelare() {
        if (okno.odesel)
            return
        okno.odesel = true
        okno.odejdi()
    }
    Component.onDestruction: WebOkno.zavri(klic)

    header: PasStranky {
        titul: okno.nazev
        zpetText: qsTr("brana_zpet")
        onZpet: okno.odejdi()
        ToolButton {
            objectName: "branaObnovit"
            text: "\u21BB"
            font.pixelSize: 18
            ToolTip.visible: hovered
            ToolTip.text: qsTr("obnovit")
            Accessible.name: qsTr("obnovit")
            onClicked: WebOkno.znovu(okno.klic)
        }
        ToolButton {
            objectName: "branaVen"
            text: "\u2197"
            font.pixelSize: 18
            ToolTip.visible: hovered
            ToolTip.text: qsTr("brana_v_prohlizeci")
            Accessible.name: qsTr("brana_v_prohlizeci")
            onClicked: Brany.otevriVen(okno.adresa)
        }
    }

    WebTelo {
        anchors.fill: parent
        adresa: okno.adresa
        klic: okno.klic
        onZpet: okno.zpetDoKancelare()
    }
}
