// End to end against the real local hub and its simulated members at a fast pace: a member queues, confirms,
// and plays a whole lobby on the real screen (the vote, the draft or self-selection when they come, the map, the
// PIN), records the result through the closing sheet, rates a player, and goes back to the play tab.
#include "core/aplikace.h"
#include "shell/kvapp_stav.h"
#include "core/navigace.h"
#include "play/lobby_panel.h"
#include "play/pripraven.h"
#include "do_lobby.h"
#include "mistni_hub.h"
#include "okno_aplikace.h"
#include "pomocnici.h"

#include <QSet>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(KorvalePlugin)

namespace {

LobbyPanelStav *stavLobby(const OknoAplikace &o)
{
    QQuickItem *panel = o.najdi("lobbyPanel");
    return panel ? qobject_cast<LobbyPanelStav *>(panel->property("stav").value<QObject *>()) : nullptr;
}

// The member's move in the phase on screen, if he has one; returns what was clicked.
QString tah(const OknoAplikace &o, LobbyPanelStav *s)
{
    const QVariantMap l = s->pohled();
    const QString faze = l.value("stav").toString();
    if (s->pracuje())
        return {};
    if (faze == "hlasovani" && l.value("moje").toString().isEmpty())
        return o.klikniVidet("zpusob_kapitani") ? "zpusob_kapitani" : QString();
    if (faze == "draft" && l.value("jsemNaTahu").toBool()) {
        const QVariantList volni = l.value("naVyber").toList();
        const QString jmeno = volni.isEmpty() ? QString() : "vybrat_" + volni[0].toMap().value("cislo").toString();
        return !jmeno.isEmpty() && o.klikniVidet(jmeno) ? jmeno : QString();
    }
    if (faze == "sami" && l.value("mujTym").toString().isEmpty()) {
        const QString t = s->lzeNaStranu("a") ? "strana_a" : "strana_b";
        return o.klikniVidet(t) ? t : QString();
    }
    if (faze == "mapa") {
        for (const QVariant &m : l.value("mapy").toList())
            if (m.toMap().value("moje").toBool())
                return {};
        const QVariantList mapy = l.value("mapy").toList();
        const QString jmeno = mapy.isEmpty() ? QString() : "mapa_" + mapy[0].toMap().value("klic").toString();
        return !jmeno.isEmpty() && o.klikniVidet(jmeno) ? jmeno : QString();
    }
    if (faze == "pin" && !l.value("jaPotvrdil").toBool())
        return o.klikniVidet("potvrditPin") ? "potvrditPin" : QString();
    return {};
}

} // namespace

TEST(LobbySHubem, CelaLobbyAzKVysledkuAHodnoceni)
{
    MistniHub hub({"--seed", "demo", "--bot-pace", "8"});
    CisteProstredi p;
    OknoAplikace o(1280, 900);
    ASSERT_EQ(doLobby(hub, o), "");
    ASSERT_TRUE(pockejNa([&] { return stavLobby(o) && stavLobby(o)->maLobby(); }, 60000)) << "no lobby screen";
    const int lobbyId = stavLobby(o)->lobbyId();
    EXPECT_GT(lobbyId, 0);

    // Play the phases as they come, until the match runs.
    QSet<QString> faze, tahy;
    ASSERT_TRUE(pockejNa(
        [&] {
            LobbyPanelStav *s = stavLobby(o);
            if (!s)
                return false;
            faze << s->pohled().value("stav").toString();
            if (const QString t = tah(o, s); !t.isEmpty())
                tahy << t;
            return s->pohled().value("stav").toString() == "zapas";
        },
        120000))
        << "phases seen: " << QStringList(faze.values()).join(", ").toStdString();
    EXPECT_TRUE(faze.contains("hlasovani"));
    EXPECT_TRUE(faze.contains("mapa"));
    EXPECT_TRUE(faze.contains("pin"));
    EXPECT_TRUE(tahy.contains("zpusob_kapitani")) << "the member voted on the screen";
    EXPECT_TRUE(tahy.contains("potvrditPin")) << "the member confirmed the PIN on the screen";
    LobbyPanelStav *s = stavLobby(o);
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->pohled().value("pin").toString().isEmpty());
    EXPECT_GT(s->mistnost(), 0) << "the lobby chat shows a room";
    EXPECT_TRUE(o.najdi("lobbyMistnost") != nullptr);

    // Close the match: an empty code is refused on the sheet, then a code in small letters goes in capitals.
    ASSERT_TRUE(o.klikniVidet("uzavritZapas"));
    ASSERT_TRUE(pockejNa([&] { return o.najdi("kodVysledku") != nullptr; }));
    QTest::qWait(300);
    ASSERT_TRUE(o.klikni("zapsatVysledek"));
    ASSERT_TRUE(pockejNa([&] { return o.najdi("chybaListu") != nullptr; }));
    EXPECT_EQ(o.najdi("chybaListu")->property("text").toString(), S::t("h_kod_prazdny"));
    o.najdi("kodVysledku")->forceActiveFocus();
    pis(o.okno(), "75-wcge-d1ua");
    ASSERT_TRUE(o.klikni("zapsatVysledek"));
    ASSERT_TRUE(pockejNa(
        [&] {
            const QString f = stavLobby(o)->pohled().value("stav").toString();
            return f == "vysledek_navrh" || f == "vysledek";
        },
        20000));
    s = stavLobby(o);
    const QVariantMap v = s->pohled().value("vysledek").toMap();
    EXPECT_EQ(v.value("navrhKdo").toString(), Ja::cislo) << "the member's own proposal";
    EXPECT_TRUE(v.value("vitez").toString() == "A" || v.value("vitez").toString() == "B");
    EXPECT_EQ(std::max(v.value("skoreA").toInt(), v.value("skoreB").toInt()), 13) << "the score comes from the code";
    EXPECT_TRUE(o.najdi("overeni") != nullptr) << "the unverified code is said out loud";
    EXPECT_EQ(o.najdi("potvrditVysledekPanel"), nullptr) << "the proposer does not confirm his own result";

    // Rate the first player offered: the thumb goes to the hub and comes back in the refreshed lobby.
    const QVariantList kOhodnoceni = s->pohled().value("kOhodnoceni").toList();
    ASSERT_FALSE(kOhodnoceni.isEmpty());
    const QString hodnoceny = kOhodnoceni[0].toMap().value("cislo").toString();
    // The hub's refreshed lobby may arrive before the sheet's own reply: the modal sheet would eat the click.
    ASSERT_TRUE(pockejNa([&] { return o.najdi("kodVysledku") == nullptr; })) << "the closing sheet closes";
    QQuickItem *radek = o.najdi("hodnotit_" + hodnoceny);
    ASSERT_TRUE(radek);
    OknoAplikace::ukaz(OknoAplikace::najdiV(radek, "palecNahoru"));
    // Scrolling ran the event loop and a refresh rebuilds the rows: look the thumb up again.
    radek = o.najdi("hodnotit_" + hodnoceny);
    ASSERT_TRUE(radek);
    QQuickItem *palec = OknoAplikace::najdiV(radek, "palecNahoru");
    ASSERT_TRUE(palec);
    o.klikniNa(palec);
    ASSERT_TRUE(pockejNa(
        [&] {
            for (const QVariant &k : stavLobby(o)->pohled().value("kOhodnoceni").toList())
                if (k.toMap().value("cislo").toString() == hodnoceny)
                    return k.toMap().value("mujHlas").toInt() == 1;
            return false;
        },
        10000))
        << Navigace::ja()->posledniZprava().toStdString();

    // Next match: back to the play tab.
    ASSERT_TRUE(o.klikniVidet("dalsiFronta"));
    ASSERT_TRUE(pockejNa([&] { return o.najdi("lobbyPanel") == nullptr && o.najdi("akce_ranked_solo") != nullptr; }));
    Ja::odhlas();
}
