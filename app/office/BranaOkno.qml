import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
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
        // Whose page this is: the host of the page on show.
        Label {
            objectName: "branaHost"
            textFormat: Text.PlainText
            text: telo.stav.host
            visible: text !== "" && okno.width > 420
            color: Tema.textTlumeny
            font.pixelSize: 12
            elide: Text.ElideMiddle
            Layout.maximumWidth: 220
            Layout.rightMargin: 6
        }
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
            // The page on show, as its plain address: the browser never gets the sign-on step or the token.
            onClicked: Brany.otevriVen(telo.stav.aktualni || okno.adresa)
        }
    }

    WebTelo {
        id: telo
        anchors.fill: parent
        adresa: okno.adresa
        klic: okno.klic
        onZpet: okno.zpetDoKancelare()
    }
}
