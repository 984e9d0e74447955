import QtQuick
import QtQuick.Layouts
import Korvale

// Every shared element once, on the app's dark background, for a look.
Rectangle {
    id: galerie
    property string skin
    property string pas
    color: Tema.pozadi
    width: 1000
    height: 1300

    GridLayout {
        anchors.fill: parent
        anchors.margins: 24
        columns: 2
        columnSpacing: 24
        rowSpacing: 18

        ColumnLayout {
            Layout.preferredWidth: 460
            Layout.alignment: Qt.AlignTop
            spacing: 16
            ZlatyText { text: "Korvale"; velikost: 40; rozestup: 3 }
            DrukText { text: "Drukwide stand-in 0123"; velikost: 22 }
            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                ZlateTlacitko { Layout.fillWidth: true; text: "Play now"; akce: function() {} }
                ZlateTlacitko { Layout.fillWidth: true; text: "E-mail"; obrysove: true; akce: function() {} }
                ZlateTlacitko { Layout.fillWidth: true; text: "Off" }
            }
            Sklo {
                CoJak { co: "No Discord? Your e-mail is enough."; jak: "We send you a 6-digit code. No password." }
                InfoRadek { cislo: 1; titul: "Join the queue"; text: "Pick a mode and wait for nine others." }
                InfoRadek { cislo: 2; titul: "Confirm"; text: "" }
            }
            Flow {
                Layout.fillWidth: true
                spacing: 8
                StitekHrat { text: "Ranked"; aktivni: true }
                StitekHrat { text: "New" }
                StitekHrat { text: "Live"; barva: "#FF6B6B" }
                StitekHrat { text: "Compact"; kompaktni: true; aktivni: true }
                StitekHrat { text: "Dark"; tmavy: true; aktivni: true }
            }
            RowLayout {
                spacing: 28
                CisloHrat { hodnota: 1480; popisek: "Rating" }
                CisloHrat { popisek: "Streak" }
                HlasyProuzek { hlasu: 1; celkem: 10; Layout.preferredWidth: 120 }
                HlasyProuzek { hlasu: 6; celkem: 10; Layout.preferredWidth: 120 }
            }
            ObrazekPas {
                Layout.fillWidth: true
                adresa: galerie.pas
                popis: "Map"
                stitekVlevo: "Illustration"
                stitekVpravo: "5v5"
            }
            PruhKroku { Layout.fillWidth: true; krok: 2 }
            PruhKroku { Layout.fillWidth: true; krok: 4; kompaktni: true }
            RowLayout {
                spacing: 18
                KrouzekOdpoctu { zbyva: 42; celkem: 60; popisek: "Vote" }
                KrouzekOdpoctu { zbyva: 4; celkem: 60; popisek: "Map" }
                VelkyKruh { zbyva: 18; celkem: 30; prumer: 150; popisek: "Ready check" }
            }
        }

        ColumnLayout {
            Layout.preferredWidth: 460
            Layout.alignment: Qt.AlignTop
            spacing: 16
            SkloPanel {
                titul: "Who is here"
                vpravo: ZivyStitek { text: "12 online" }
                RowLayout {
                    spacing: 8
                    Iniciala { jmeno: " anna" }
                    Iniciala { jmeno: "" }
                    AvatarKV { znacka: "KV" }
                    AvatarKV { znacka: "42"; fajfka: true; barvaKruhu: "#4ADE80" }
                    AvatarSkin { strana: 56; hrac: ({ skinImg: galerie.skin, znacka: "SK" }) }
                    AvatarSkin { strana: 56; fajfka: true; hrac: ({ skinImg: galerie.skin, znacka: "SK" }) }
                    AvatarSkin { strana: 56; ztlumeny: true; hrac: ({ skinImg: "", maSkin: true, znacka: "SK" }) }
                }
            }
            SkloPanel {
                titul: "Queue"
                vpravo: PopisekPanelu { text: "updated now" }
                RowLayout {
                    Layout.fillWidth: true
                    CisloTabule { hodnota: 7; popisek: "In queue"; siroky: true }
                    CisloTabule { popisek: "Streaming"; siroky: true }
                    CisloTabule { hodnota: "3"; popisek: "Clips"; siroky: true }
                }
                RowLayout {
                    spacing: 10
                    TlacitkoPas { text: "Queue"; primarni: true; znak: "▸"; akce: function() {} }
                    TlacitkoPas { text: "Direct"; akce: function() {} }
                    TlacitkoPas { text: "Nothing" }
                }
                ZivyStitek { text: "Live now"; barva: "#FF6B6B" }
            }
            Sklo {
                StatistikyPas { staty: ({ zapasy: 31, vyhry: 18, winrate: 58.06 }) }
            }
            RowLayout {
                spacing: 12
                IkonaDlazdice { znak: "⚡"; zvyraznena: true }
                IkonaDlazdice { znak: "★" }
                IkonaDlazdice { ikona: Qt.resolvedUrl("qrc:/Korvale/core/prvky/obrazky/prazdno.svg"); velikost: 56; zvyraznena: true }
                SkinObrazek { width: 80; height: 100; adresa: galerie.skin }
                SkinObrazek { width: 80; height: 100 }
                SkinObrazek { width: 80; height: 100; ztlumeny: true }
            }
            Sklo {
                Prazdno { text: "Nobody here yet"; text2: "Invite your friends and come back." }
            }
            Zvednuti {
                Layout.fillWidth: true
                Rectangle {
                    implicitHeight: 70
                    radius: 16
                    color: "#15141A"
                    border.color: Tema.okraj
                    DrukText { anchors.centerIn: parent; text: "Hover lift card"; velikost: 14 }
                }
            }
        }
    }
}
