// Rooms made and joined, members, mentions, polls, stickers and club emoji end to end: two members of the demo
// community against the real local hub process, each in turn on the real screens (one session at a time, the
// other member's requests made with his token).
#include "chat/chat_api.h"
#include "chat/chat_data.h"
#include "chat/chat_mistnost.h"
#include "core/relace.h"
#include "mistni_hub.h"
#include "okno_aplikace.h"
#include "okno_qml.h"
#include "pomocnici.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>
#include <functional>
#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(KorvalePlugin)

namespace {
using Okno = OknoQml;

void prihlasJako(const QString &token)
{
    Ja::odhlas();
    ASSERT_EQ(pockej(prihlasTokenem(token)), "");
    ChatData::ja()->nacti(true);
    ASSERT_TRUE(pockejNa([] { return ChatData::ja()->nacteno() && !ChatData::ja()->nacitam(); }));
}

MistnostStav *stavPanelu(Okno &o)
{
    QQuickItem *p = nullptr;
    if (!pockejNa([&] { return (p = o.najdi("mistnostPanel")) != nullptr; }))
        return nullptr;
    return p->property("stav").value<MistnostStav *>();
}
} // namespace

TEST(ChatSpolecne, MistnostKodClenoveZminkyAnketaNalepka)
{
    CisteProstredi p;
    S::nastavJazykZvolen(true); // the catalogue loads once a language is chosen
    MistniHub hub({"--seed", "demo", "--no-bots"});
    ASSERT_FALSE(hub.adresa.isEmpty()) << "the hub did not start";
    hub.nastavAdresy();
    const QString tokenHana = hub.token(0), tokenA = hub.token(1), tokenC = hub.token(2);
    ASSERT_FALSE(tokenHana.isEmpty());
    ASSERT_FALSE(tokenA.isEmpty());
    ASSERT_FALSE(tokenC.isEmpty());
    // A makes a room on the narrow chat tab: it opens as a page once the reloaded list holds it.
    prihlasJako(tokenA);
    const QString cisloA = Ja::cislo;
    qint64 mistnost = 0;
    QString kod;
    {
        Okno o(420, "TabChat { anchors.fill: parent }");
        ASSERT_TRUE(o.okno);
        ASSERT_TRUE(o.klikni("novaMistnost"));
        ASSERT_TRUE(o.napisDo("nazevNoveMistnosti", "X"));
        ASSERT_TRUE(o.klikni("zalozitMistnost"));
        QTest::qWait(300);
        QQuickItem *nazev = o.najdiVsude("nazevNoveMistnosti");
        ASSERT_NE(nazev, nullptr);
        EXPECT_TRUE(nazev->isVisible()) << "a one-letter name is not created: the dialog stays";
        ASSERT_TRUE(o.napisDo("nazevNoveMistnosti", "yz crew"));
        ASSERT_TRUE(o.klikni("typ_pozvanka"));
        ASSERT_TRUE(o.klikni("zalozitMistnost"));
        MistnostStav *stav = stavPanelu(o);
        ASSERT_TRUE(stav);
        mistnost = stav->mistnost();
        ASSERT_GT(mistnost, 0);
        ASSERT_TRUE(ChatData::ja()->podleId(mistnost));
        EXPECT_EQ(ChatData::ja()->podleId(mistnost)->nazev, "Xyz crew");
        EXPECT_TRUE(ChatData::ja()->podleId(mistnost)->jsemMajitel);

        // Invite by link: the one-use code in its dialog.
        ASSERT_TRUE(o.klikni("menuMistnostiTlacitko"));
        ASSERT_TRUE(o.klikni("menuClenove"));
        ASSERT_TRUE(o.klikni("pozvatOdkazem"));
        ASSERT_TRUE(pockejNa([&] { return o.text("textPozvanky").size() == 8; }));
        kod = o.text("textPozvanky");
    }

    // Hana joins with the code on the room list; the room opens for her.
    prihlasJako(tokenHana);
    const QString cisloHana = Ja::cislo;
    ASSERT_NE(cisloHana, cisloA);
    jako(tokenHana, [] { return Chat::pritomnost("online"); });
    {
        Okno o(1280, "SeznamMistnosti { anchors.fill: parent }");
        ASSERT_TRUE(o.okno);
        QSignalSpy vybrano(o.najdi("seznamMistnosti"), SIGNAL(vybrano(int)));
        ASSERT_TRUE(o.klikni("vstoupitKodemTlacitko"));
        ASSERT_TRUE(o.napisDo("kodPole", kod));
        ASSERT_TRUE(o.klikni("vstoupitKodem"));
        ASSERT_TRUE(pockejNa([&] { return !vybrano.isEmpty(); }));
        EXPECT_EQ(vybrano.first().at(0).toInt(), mistnost);
        EXPECT_NE(o.najdi(QStringLiteral("mistnost_%1").arg(mistnost)), nullptr);
    }
    // A second use of the code is refused; a plain member cannot remove the owner.
    EXPECT_EQ(jako(tokenC, [&] { return Chat::vstupKodem(kod); }).mapa.value("kod").toString(), "kod_pouzity");
    EXPECT_EQ(
        jako(tokenHana, [&] { return Chat::clenoveAkce("odebrat", mistnost, cisloA); }).mapa.value("kod").toString(),
        "mistnost_jen_majitel");

    // Back to A: Hana is in the members panel, online; "@ha" suggests her and inserts her name with one space.
    prihlasJako(tokenA);
    Okno o(1280, QStringLiteral("MistnostPanel { anchors.fill: parent; mistnost: %1 }").arg(mistnost));
    ASSERT_TRUE(o.okno);
    MistnostStav *stav = stavPanelu(o);
    ASSERT_TRUE(stav);
    ASSERT_TRUE(pockejNa([&] { return stav->nacteno() && stav->clenoveModel()->rowCount() == 2; }));
    ASSERT_TRUE(o.klikni("menuMistnostiTlacitko"));
    ASSERT_TRUE(o.klikni("menuClenove"));
    QQuickItem *hana = nullptr;
    ASSERT_TRUE(pockejNa([&] { return (hana = o.najdiVsude("clen_" + cisloHana)) != nullptr; }));
    for (int i = 0; i < stav->clenoveModel()->rowCount(); ++i) {
        const QModelIndex r = stav->clenoveModel()->index(i);
        if (r.data(ClenoveModel::Cislo).toString() == cisloHana) {
            EXPECT_EQ(r.data(ClenoveModel::Stav).toString(), "online");
            EXPECT_EQ(r.data(ClenoveModel::Barva).toString(), "#4ADE80");
        } else {
            EXPECT_TRUE(r.data(ClenoveModel::Majitel).toBool()) << "A owns the room";
        }
    }
    EXPECT_EQ(o.text("pocetClenu"), S::t("chat_clenove") + " · 2");
    QTest::keyClick(o.okno.get(), Qt::Key_Escape);
    QTest::qWait(300);

    ASSERT_TRUE(o.napisDo("napis", "hi @ha"));
    ASSERT_TRUE(pockejNa([&] { return o.najdi("naseptavacZminek") && o.najdi("naseptavacZminek")->isVisible(); }));
    EXPECT_TRUE(stav->zminkaOtevrena());
    EXPECT_EQ(stav->rozepsanaZminkaQml(), "ha");
    ASSERT_TRUE(o.klikni("kandidat_0"));
    EXPECT_EQ(o.text("napis"), "hi @Hana ");
    EXPECT_FALSE(stav->zminkaOtevrena());
    QTest::keyClick(o.okno.get(), Qt::Key_Return);
    ASSERT_TRUE(pockejNa([&] { return stav->pocet() == 1; }));

    // A poll voted by A on the screen and by Hana through the hub shows 50 % / 50 % to A.
    ASSERT_TRUE(o.klikni("otevritAnketu"));
    ASSERT_TRUE(o.napisDo("otazkaAnkety", "When"));
    ASSERT_TRUE(o.napisDo("moznostAnkety_0", "today"));
    ASSERT_TRUE(o.napisDo("moznostAnkety_1", "tomorrow"));
    ASSERT_TRUE(o.klikni("zalozitAnketu"));
    ASSERT_TRUE(pockejNa([&] { return stav->pocet() == 2; }));
    const qint64 anketa = stav->zpravy().constLast().id;
    ASSERT_TRUE(o.klikni("moznost_0"));
    ASSERT_TRUE(jako(tokenHana, [&] { return Chat::zpravaAkce(mistnost, anketa, "hlas", {}, {}, 1); }).ok());
    ASSERT_TRUE(pockejNa([&] {
        const Zprava &z = stav->zpravy().constLast();
        return z.anketa && z.anketa->hlasy.value(0) == 1 && z.anketa->hlasy.value(1) == 1;
    }));
    QStringList podily;
    ASSERT_TRUE(pockejNa([&] {
        podily.clear();
        for (int i = 0; i < 2; ++i)
            if (QQuickItem *m = o.najdi(QStringLiteral("moznost_%1").arg(i)))
                if (QQuickItem *pod = OknoAplikace::najdiV(m, "podil"))
                    podily << pod->property("text").toString();
        return podily == QStringList{"50 %", "50 %"};
    })) << podily.join(", ").toStdString();
    EXPECT_EQ(stav->zpravy().constLast().anketa->mujHlas, 0);

    // A sticker from the panel and a club emoji in text both render as pictures.
    ASSERT_TRUE(o.klikni("otevritNalepky"));
    ASSERT_TRUE(o.klikni("nalepka_ahoj"));
    ASSERT_TRUE(pockejNa([&] { return stav->pocet() == 3; }));
    EXPECT_EQ(stav->zpravy().constLast().nalepkaId, "ahoj");
    ASSERT_TRUE(pockejNa([&] {
        QQuickItem *n = o.najdi("nalepkaObrazek");
        return n && n->isVisible() && n->property("status").toInt() == 1; // Image.Ready
    }));
    ASSERT_TRUE(o.napisDo("napis", "gg :kv_gold:"));
    QTest::keyClick(o.okno.get(), Qt::Key_Return);
    ASSERT_TRUE(pockejNa([&] { return stav->pocet() == 4; }));
    // The rich line of that message (the mention above is rich text too).
    QString bohaty;
    const std::function<void(QQuickItem *)> hledej = [&](QQuickItem *i) {
        if (i->objectName() == "textSEmoji" && i->isVisible() && i->property("text").toString().startsWith("gg "))
            bohaty = i->property("text").toString();
        for (QQuickItem *d : i->childItems())
            hledej(d);
    };
    ASSERT_TRUE(pockejNa([&] {
        hledej(o.okno->contentItem());
        return !bohaty.isEmpty();
    }));
    EXPECT_TRUE(bohaty.contains("<img src=\"" + hub.adresa + "/assets/img/emoji/kv_gold.png\"")) << bohaty.toStdString();
    Ja::odhlas();
}
