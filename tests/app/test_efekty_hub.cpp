// Effects and the dock end to end against the real local hub process, on the real screens: one member sends
// another an effect that plays over his app and ends on a tap; muted, the next one is refused; the choice
// outlives a restart. Pins made on one profile show on another profile of the same member; a seventh is refused.
#include "chat/chat_api.h"
#include "chat/chat_data.h"
#include "chat/dok_api.h"
#include "core/predvolby.h"
#include "core/relace.h"
#include "events/efekty.h"
#include "mistni_hub.h"
#include "okno_aplikace.h"
#include "okno_qml.h"
#include "pomocnici.h"

#include <QJsonArray>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(KorvalePlugin)

namespace {
void prihlasJako(const QString &token)
{
    Ja::odhlas();
    ASSERT_EQ(pockej(prihlasTokenem(token)), "");
    ChatData::ja()->nacti(true);
    ASSERT_TRUE(pockejNa([] { return ChatData::ja()->nacteno() && !ChatData::ja()->nacitam(); }));
}

qint64 mistnostPodleNazvu(const QString &nazev)
{
    for (const Mistnost &m : ChatData::ja()->mistnosti())
        if (m.nazev == nazev)
            return m.id;
    return 0;
}

QList<qint64> pinyNaHubu(const QString &token)
{
    const Odpoved o = jako(token, [] { return Chat::mistnosti(); });
    QList<qint64> v;
    for (const QJsonValue &x : o.mapa.value("pripnute").toArray())
        v << qint64(x.toDouble());
    return v;
}
} // namespace

TEST(EfektyHub, EfektHrajeVOknuKlepnutiKonciNikdoZtlumiAVydrzi)
{
    CisteProstredi p;
    S::nastavJazykZvolen(true);
    MistniHub hub({"--seed", "demo", "--no-bots"});
    ASSERT_FALSE(hub.adresa.isEmpty()) << "the hub did not start";
    hub.nastavAdresy();
    const QString tokenA = hub.token(0), tokenB = hub.token(1);
    ASSERT_FALSE(tokenA.isEmpty());
    ASSERT_FALSE(tokenB.isEmpty());
    prihlasJako(tokenA);
    const QString jmenoA = Ja::jmeno;
    prihlasJako(tokenB);
    const QString jmenoB = Ja::jmeno;
    const qint64 klan = mistnostPodleNazvu("Klan Sakura"); // both are in the club's clan room
    ASSERT_GT(klan, 0);
    Ja::odhlas();

    {
        // B has the app open on the home shell; the welcome screen was seen before.
        Predvolby::store().setValue("uvitani_ukazano", true);
        OknoAplikace okno(1366, 768);
        ASSERT_TRUE(okno.okno());
        ASSERT_EQ(pockej(prihlasTokenem(tokenB)), "");
        ASSERT_TRUE(pockejNa([&] { return okno.najdi("dokVrstva") != nullptr; }));

        // A sends B an effect from the clan room.
        const Odpoved poslano = jako(tokenA, [&] {
            ZpravaVen z;
            z.text = "@" + jmenoB + " :efekt:gg_zlate: gg!";
            return Chat::posli(klan, z);
        });
        ASSERT_TRUE(poslano.ok());
        EXPECT_EQ(poslano.mapa.value("efekt_stav").toString(), "ok");

        // It plays over B's app, from A, and a tap ends it.
        ASSERT_TRUE(pockejNa([&] { return okno.najdi("efektPrekryv") != nullptr; }, 15000))
            << "the effect never showed";
        QQuickItem *od = okno.najdi("efektOd");
        ASSERT_NE(od, nullptr);
        EXPECT_EQ(od->property("text").toString(), "from " + jmenoA);
        ASSERT_TRUE(okno.klikni("efektKlepnuti"));
        EXPECT_TRUE(pockejNa([&] { return okno.najdi("efektPrekryv") == nullptr; }, 2000))
            << "a tap did not end the effect";

        // B mutes effects in the dock.
        ASSERT_TRUE(pockejNa([&] { return okno.klikni("dokPlus"); }));
        ASSERT_TRUE(pockejNa([&] { return okno.klikni("dokNastaveniEfektu"); }));
        ASSERT_TRUE(pockejNa([&] { return okno.klikni("efektyOd_nikdo"); }));
        ASSERT_TRUE(pockejNa([] { return EfektyNastaveni::ja()->prijimat() == "nikdo"; }));
        ASSERT_TRUE(pockejNa([&] {
            return jako(tokenB, [] { return Chat::efektyNastaveni(); }).mapa.value("prijimat").toString() == "nikdo";
        }));
    }

    // A's next send, on the room screen: mention, the effect from the picker, send; the hub says muted.
    ZachytZprav zpravy;
    prihlasJako(tokenA);
    {
        OknoQml o(1280, QStringLiteral("MistnostPanel { anchors.fill: parent; mistnost: %1 }").arg(klan));
        ASSERT_TRUE(o.okno);
        ASSERT_TRUE(o.napisDo("napis", "@" + jmenoB + " "));
        ASSERT_TRUE(o.klikni("otevritEmoji"));
        ASSERT_TRUE(o.klikni("zalozka_3d"));
        ASSERT_TRUE(o.klikni("efekt_gg_zlate"));
        EXPECT_TRUE(o.text("napis").contains(":efekt:gg_zlate:"));
        ASSERT_TRUE(o.klikni("poslat"));
        EXPECT_TRUE(pockejNa([] { return Navigace::ja()->posledniZprava() == "This person has effects muted."; }))
            << Navigace::ja()->posledniZprava().toStdString();
    }

    // B's choice after a restart of his app.
    Relace::zacniZnovu();
    prihlasJako(tokenB);
    EfektyNastaveni::ja()->zajisti();
    ASSERT_TRUE(pockejNa([] { return EfektyNastaveni::ja()->nacteno(); }));
    EXPECT_EQ(EfektyNastaveni::ja()->prijimat(), "nikdo");
}

TEST(DokHub, PinyNaDruhemProfiluASedmyOdmitnut)
{
    CisteProstredi p;
    ZachytZprav zpravy;
    S::nastavJazykZvolen(true);
    MistniHub hub({"--seed", "demo", "--no-bots"});
    ASSERT_FALSE(hub.adresa.isEmpty());
    hub.nastavAdresy();
    const QString token = hub.token(0);
    prihlasJako(token);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(pockej(Chat::zaloz(QStringLiteral("Crew %1").arg(i), "klan", "en", "🎯")).ok());
    ChatData::ja()->nacti(true);
    ASSERT_TRUE(pockejNa([] { return ChatData::ja()->mistnosti().size() >= 7 && !ChatData::ja()->nacitam(); }));
    QList<qint64> vsechny;
    for (const Mistnost &m : ChatData::ja()->mistnosti())
        vsechny << m.id;

    QList<qint64> piny;
    {
        OknoQml o(1366, "DokVrstva { anchors.fill: parent }", 1000);
        ASSERT_TRUE(o.okno);
        // A first start seeds a few rooms; the member pins more from the picker until the dock is full.
        ASSERT_TRUE(pockejNa([] { return !DokPiny::ja()->piny().isEmpty(); }));
        ASSERT_TRUE(o.klikni("dokPlus"));
        for (qint64 id : vsechny) {
            if (DokPiny::ja()->piny().size() >= DokPiny::kStrop)
                break;
            if (!DokPiny::ja()->je(id)) {
                const auto predtim = DokPiny::ja()->piny().size();
                ASSERT_TRUE(o.klikni(QStringLiteral("dokVyber_%1").arg(id)));
                ASSERT_TRUE(pockejNa([&] { return DokPiny::ja()->piny().size() == predtim + 1; }));
            }
        }
        piny = DokPiny::ja()->piny();
        ASSERT_EQ(piny.size(), 6);
        ASSERT_TRUE(pockejNa([&] { return pinyNaHubu(token) == piny; })) << "the pins never reached the hub";

        // The seventh is refused with the dock's message.
        qint64 sedma = 0;
        for (qint64 id : vsechny)
            if (!DokPiny::ja()->je(id))
                sedma = id;
        ASSERT_GT(sedma, 0);
        ASSERT_TRUE(o.klikni(QStringLiteral("dokVyber_%1").arg(sedma)));
        EXPECT_TRUE(pockejNa(
            [] { return Navigace::ja()->posledniZprava() == "The dock holds 6 rooms. Unpin one first."; }));
        EXPECT_EQ(DokPiny::ja()->piny(), piny);
    }

    // The same member on a second profile: the next room-list load brings the same dock.
    QTemporaryDir druhy;
    Predvolby::nastavProfil(druhy.path());
    Relace::zacniZnovu();
    prihlasJako(token);
    OknoQml o(1366, "DokVrstva { anchors.fill: parent }", 1000);
    ASSERT_TRUE(o.okno);
    EXPECT_TRUE(pockejNa([&] { return DokPiny::ja()->piny() == piny; }));
    for (qint64 id : piny)
        EXPECT_TRUE(pockejNa([&] { return o.najdi(QStringLiteral("dokKolecko_%1").arg(id)) != nullptr; }))
            << "no button for room " << id;
}
