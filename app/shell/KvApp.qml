import QtQuick
import QtQuick.Controls
import Korvale

// The root view: one navigator, the first screen chosen at start, and the message bar.
Item {
    id: koren
    objectName: "kvApp"

    // Screens by address: a screen's types are read when it is first opened, not before the first frame.
    readonly property var obrazovky: ({
        "VolbaJazyka": "core/VolbaJazyka.qml",
        "Prihlaseni": "core/Prihlaseni.qml",
        "Domov": "shell/Domov.qml",
        "Uvitani": "core/Uvitani.qml",
        "PrihlaseniEmail": "core/PrihlaseniEmail.qml",
        "BranaOkno": "office/BranaOkno.qml",
        "ZebrickyObrazovka": "community/ZebrickyObrazovka.qml",
        "HracKarta": "community/HracKarta.qml",
        "TabLeague": "community/TabLeague.qml",
        "MistnostObrazovka": "chat/MistnostObrazovka.qml"
    })

    function obrazovka(nazev) {
        return "qrc:/Korvale/" + (obrazovky[nazev] || obrazovky["Prihlaseni"])
    }

    Rectangle {
        anchors.fill: parent
        color: Tema.pozadi
    }

    // Narrow windows draw every route in the phone frame; from 900 px the screens have desktop layouts.
    TelefonUprostred {
        id: telefon
        anchors.fill: parent
        aktivni: koren.width < Tema.desktopOd
        // Under the opaque ready-check screen nothing is shown: screen readers and the keyboard meet only the
        // ready check, not a second "I'm here" of the page below.
        visible: !pripravenVrstva.visible

    StackView {
        id: navigator
        objectName: "navigator"
        anchors.fill: parent
        Component.onCompleted: {
            const prvni = KvAppStav.prvniObrazovka
            navigator.push(koren.obrazovka(prvni), prvni === "VolbaJazyka" ? { rezim: "start" } : prvni === "Domov" ? { tab: 0 } : {})
        }
    }
    }

    Connections {
        target: Navigace
        function onNahraditVse(nazev, vlastnosti) {
            navigator.replace(null, koren.obrazovka(nazev), vlastnosti)
        }
        function onPridat(nazev, vlastnosti) {
            navigator.push(koren.obrazovka(nazev), vlastnosti)
        }
        function onUkazatZpravu(text) {
            zprava.ukaz(text)
        }
    }

    // The dock of pinned rooms, over every screen of the home shell for citizens; built after the first frame.
    // In the phone frame it covers the frame's screen, so its bubbles and panels stay inside the phone.
    Loader {
        id: dok
        objectName: "dokLoader"
        x: telefon.ramecek ? telefon.ramecekRect.x : 0
        y: telefon.ramecek ? telefon.ramecekRect.y : 0
        width: telefon.ramecek ? telefon.ramecekRect.width : koren.width
        height: telefon.ramecek ? telefon.ramecekRect.height : koren.height
        z: 5
        active: Aplikace.dokViditelny && Ja.obcan
        visible: !pripravenVrstva.visible
        source: "qrc:/Korvale/dock/DokVrstva.qml"
    }

    // A found match can appear over any screen.
    PripravenVrstva {
        id: pripravenVrstva
        anchors.fill: parent
        z: 10
    }

    // The account-switch question is made the first time it is asked.
    Loader {
        id: zmenaUctu
        active: false
        source: "qrc:/Korvale/shell/ZmenaUctu.qml"
        property string soucasny
        property string novy
        onLoaded: zmenaUctu.ukaz()
        function ukaz() {
            item.soucasny = soucasny
            item.novy = novy
            item.open()
        }
    }
    Connections {
        target: KvAppStav
        function onZmenaUctu(soucasny, novy) {
            zmenaUctu.soucasny = soucasny
            zmenaUctu.novy = novy
            if (zmenaUctu.item)
                zmenaUctu.ukaz()
            else
                zmenaUctu.active = true
        }
    }

    ZpravaPruh {
        id: zprava
        z: 11
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        width: Math.min(parent.width - 32, 440)
    }

    // A quiet strip at the top while the hub cannot be reached; it goes when the hub answers again.
    Rectangle {
        objectName: "offlinePruh"
        z: 11
        // The narrow home shell has a strip of its own in its layout.
        visible: Navigace.offline && !(navigator.currentItem !== null && navigator.currentItem.objectName === "domov"
                                       && koren.width < Tema.desktopOd)
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.topMargin: 6
        width: offlineText.implicitWidth + 24
        height: offlineText.implicitHeight + 8
        radius: height / 2
        color: "#CC2A2630"
        border.color: Tema.okraj
        Accessible.role: Accessible.StaticText
        Accessible.name: offlineText.text
        Label {
            id: offlineText
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: "● " + qsTr("bez_spojeni")
            color: Tema.textTlumeny
            font.pixelSize: 12
        }
    }

    // Full-screen effects sent to the member, above everything; made when one arrives.
    Loader {
        objectName: "efektLoader"
        anchors.fill: parent
        z: 20
        active: EfektyFronta.pocet > 0
        source: "qrc:/Korvale/events/EfektPrekryv.qml"
    }

    // A member's link asks before it opens, over any screen: the sheet is made when the first link waits.
    Loader {
        active: Prohlizec.cekajiciHost !== "" || postaven
        property bool postaven: false
        onLoaded: postaven = true
        source: "qrc:/Korvale/core/PotvrzeniOdkazu.qml"
    }

    Component.onCompleted: KvAppStav.pripojit()
    Component.onDestruction: KvAppStav.odpojit()
}
