// The Friends tab: typed text to a card number, the activity label, suggestions that drop stale replies, action
// toasts; and end to end against the real local hub, where a simulated member accepts a friend request and a
// 3v3 challenge whose card dialog shows the PIN.
#include "community/pratele_stav.h"
#include "core/aplikace.h"
#include "core/ja.h"
#include "core/predvolby.h"
#include "core/udalost.h"
#include "core/navigace.h"
#include "core/relace.h"
#include "core/slova.h"
#include "mistni_hub.h"
#include "okno_aplikace.h"
#include "pomocnici.h"
#include "shell/kvapp_stav.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrlQuery>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

// Tables of input and expected output check the static helpers of PrateleStav, then instances of
// it talk to a scripted server, and at the end the real window runs against a local hub. A
// scripted test sets the server's handler before the first request, because that handler decides
// the reply. Replies come through the event loop, so state is read only after pockej or pockejNa
// has waited for it. The server's request log then shows what was sent and, as important here,
// what was not.
Q_IMPORT_QML_PLUGIN(KorvalePlugin)

namespace {

// A null `cislo` leaves the key out of the object altogether, which is how these tests describe a
// player without a card.
QJsonObject hrac(const char *jmeno, const char *cislo)
{
    QJsonObject h{{"jmeno", QString::fromUtf8(jmeno)}};
    if (cislo)
        h.insert("cislo", QString::fromLatin1(cislo));
    return h;
}

TEST(PrateleNaCislo, TypedTextToCardNumber)
{
    struct Pripad
    {
        const char *nazev;
        QString text;
        QJsonArray hraci;
        QString cislo;
        // Whether the text must reach the server: true expects exactly one search, false expects
        // none.
        bool hledat;
    };
    // An exact name wins over a part and ignores case: for "petr", Petra is only a part, so PETR
    // with KV-2 comes before the later Petr. Without an exact name that has a card, a part counts
    // only when it leaves one player with a card: "tri" is in both Dmitrij and Trixie, but Trixie
    // has none, so KV-5 is the result. "an" fits two cards and gives nothing rather than a guess.
    const QList<Pripad> pripady = {
        {"empty", "   ", {}, "", false},
        {"number in lower case", "kv-12", {}, "KV-12", false},
        {"number with blanks", "  KV-7 ", {}, "KV-7", false},
        {"two share the name: the first",
         "petr",
         {hrac("Petra", "KV-1"), hrac("PETR", "KV-2"), hrac("Petr", "KV-3")},
         "KV-2",
         true},
        {"exact name without a card is skipped", "Petr", {hrac("Petr", nullptr), hrac("Petrik", "KV-9")}, "KV-9", true},
        {"a part matching one citizen", "tri", {hrac("Dmitrij", "KV-5"), hrac("Trixie", nullptr)}, "KV-5", true},
        {"a part matching two citizens", "an", {hrac("Jana", "KV-5"), hrac("Anna", "KV-6")}, "", true},
        {"only players without a card", "bo", {hrac("Bob", nullptr), hrac("Bora", nullptr)}, "", true},
        {"nobody", "xyz", {}, "", true},
    };
    for (const Pripad &p : pripady) {
        // Made anew for each row, so the request count below belongs to that row alone.
        CisteProstredi prostredi;
        // The list goes back unfiltered whatever was asked, so the choice among the players is
        // made by naCisloKV itself.
        prostredi.server.nastavObsluhu([&](const ZaznamPozadavku &) {
            return Odezva::json({{"ok", true}, {"hraci", p.hraci}});
        });
        EXPECT_EQ(pockej(PrateleStav::naCisloKV(p.text)), p.cislo) << p.nazev;
        const auto dotazy = prostredi.server.pozadavkyNa("/hub/hraci");
        EXPECT_EQ(dotazy.size(), p.hledat ? 1 : 0) << p.nazev;
        // EXPECT_EQ above does not stop the test, so the emptiness check keeps dotazy[0] within
        // range when the search was not sent.
        if (p.hledat && !dotazy.isEmpty()) {
            EXPECT_EQ(dotazy[0].dotaz.queryItemValue("q", QUrl::FullyDecoded), p.text.trimmed()) << p.nazev;
        }
    }
}

TEST(PrateleNaCislo, FailureGivesNothing)
{
    CisteProstredi prostredi;
    // The refused reply still carries an exact match with a card; an empty result shows that `ok`
    // is respected before the list is used.
    prostredi.server.nastavObsluhu([](const ZaznamPozadavku &) {
        return Odezva::json({{"ok", false}, {"hraci", QJsonArray{hrac("Petr", "KV-3")}}});
    });
    EXPECT_EQ(pockej(PrateleStav::naCisloKV("Petr")), "");
    // A body that is not JSON must end in the same empty result as a refusal.
    prostredi.server.nastavObsluhu([](const ZaznamPozadavku &) {
        Odezva o;
        o.telo = "<html>";
        return o;
    });
    EXPECT_EQ(pockej(PrateleStav::naCisloKV("Petr")), "");
}

TEST(PrateleAktivita, Thresholds)
{
    CisteProstredi prostredi;
    struct Pripad
    {
        // No value means the activity is unknown and gives no label, while 0 means active right
        // now.
        std::optional<qint64> s;
        QString text;
        bool ted;
    };
    const QString dny = S::t("akt_pred_dny");
    // The rows sit on both sides of each limit: 599 s is still "here now", 600 s is "today", and
    // 86400 s starts the count of days. Days are whole and rounded down, so 3 * 86400 + 5 gives 3.
    // The last second with a label is 1209600, which is 14 days; one more gives an empty text.
    const QList<Pripad> pripady = {
        {std::nullopt, "", false},
        {0, S::t("akt_ted_tady"), true},
        {599, S::t("akt_ted_tady"), true},
        {600, S::t("akt_dnes"), false},
        {86399, S::t("akt_dnes"), false},
        {86400, QString(dny).replace("{n}", "1"), false},
        {3 * 86400 + 5, QString(dny).replace("{n}", "3"), false},
        {1209600, QString(dny).replace("{n}", "14"), false},
        {1209601, "", false},
    };
    for (const Pripad &p : pripady) {
        const Aktivita a = PrateleStav::aktivita(p.s);
        // The -1 only marks a missing value in the failure message.
        EXPECT_EQ(a.text, p.text) << (p.s ? *p.s : -1);
        EXPECT_EQ(a.ted, p.ted) << (p.s ? *p.s : -1);
    }
    // If the translation lacked {n}, replace would change nothing and the rows for 1 and 14 days
    // would still pass; this comparison catches that.
    EXPECT_NE(PrateleStav::aktivita(1209600).text, PrateleStav::aktivita(86400).text);
}

TEST(PrateleVyzvy, SizeAndRows)
{
    EXPECT_EQ(PrateleStav::velikost(QJsonValue(3)), "3v3");
    // Null and undefined, the latter being what a missing JSON key reads as, both fall back to
    // 5v5.
    EXPECT_EQ(PrateleStav::velikost(QJsonValue()), "5v5");
    EXPECT_EQ(PrateleStav::velikost(QJsonValue(QJsonValue::Undefined)), "5v5");
}

TEST(PrateleNavrhy, OneCharacterSendsNothingAndStaleRepliesAreDropped)
{
    CisteProstredi prostredi;
    // Each reply holds three players: one complete, one with a number but an empty name, and one
    // with only a username. The first one's name tells which search the reply belongs to.
    prostredi.server.nastavObsluhu([](const ZaznamPozadavku &r) {
        const QString q = r.dotaz.queryItemValue("q");
        Odezva o = Odezva::json({{"ok", true},
                                 {"hraci",
                                  QJsonArray{hrac(q == "pe" ? "Pepa" : "Petr", "KV-1"), hrac("", "KV-2"),
                                             QJsonObject{{"username", "bez_karty"}}}}});
        o.zpozdeniMs = q == "pe" ? 600 : 0; // the older search answers last
        return o;
    });
    PrateleStav s;
    s.hledej("p");
    QTest::qWait(100);
    EXPECT_TRUE(prostredi.server.pozadavkyNa("/hub/hraci").isEmpty());
    s.hledej("pe");
    s.hledej("pet");
    // Both searches do go out; the older one is not held back, so its reply has to be discarded
    // when it arrives.
    ASSERT_TRUE(pockejNa([&] { return prostredi.server.pozadavkyNa("/hub/hraci").size() == 2; }));
    ASSERT_TRUE(pockejNa([&] { return !s.navrhy().isEmpty(); }));
    QTest::qWait(900); // the slow reply of "pe" has come and gone
    ASSERT_EQ(s.navrhy().size(), 2); // the nameless player is left out
    EXPECT_EQ(s.navrhy()[0].toMap().value("jmeno"), "Petr");
    // A player without `jmeno` is offered under the username, with an empty number because there
    // is no card.
    EXPECT_EQ(s.navrhy()[1].toMap().value("jmeno"), "bez_karty");
    EXPECT_EQ(s.navrhy()[1].toMap().value("cislo"), "");
    // Text too short to search clears the old suggestions at once, with no reply to wait for.
    s.hledej("x");
    EXPECT_TRUE(s.navrhy().isEmpty());
}

TEST(PrateleAkce, ToastsAndReload)
{
    CisteProstredi prostredi;
    ZachytZprav zpravy;
    Relace::ja()->nastavToken("tok");
    QJsonObject odpovedVyzvy{{"ok", true}};
    // The action and the list share one path, so the method tells them apart.
    prostredi.server.nastavObsluhu([&](const ZaznamPozadavku &r) {
        if (r.cesta == "/hub/pratele" && r.metoda == "POST")
            return r.json().value("akce") == "blok"
                ? Odezva::json({{"ok", false}, {"kod", "neznamy_kod_xyz"}, {"chyba", "Nejde to."}})
                : Odezva::json({{"ok", true}});
        if (r.cesta == "/hub/vyzva-odpoved")
            return Odezva::json(odpovedVyzvy);
        return Odezva::json({{"ok", true}, {"pratele", QJsonArray{"KV-2"}}});
    });
    PrateleStav s;
    s.proved("KV-2", "zadost");
    // Both flags are needed: the action has to end and the list has to be loaded before the two
    // requests can be counted.
    ASSERT_TRUE(pockejNa([&] { return !s.pracuje() && s.nacteno(); }));
    EXPECT_EQ(Navigace::ja()->posledniZprava(), QStringLiteral("✓"));
    EXPECT_EQ(prostredi.server.pozadavkyNa("/hub/pratele").size(), 2); // the action, then the reload
    EXPECT_EQ(s.pratele().size(), 1);

    // The reply's code has no translation, so the toast falls back to the server's own text in
    // `chyba`.
    s.proved("KV-2", "blok");
    ASSERT_TRUE(pockejNa([&] { return Navigace::ja()->posledniZprava() == QLatin1String("Nejde to."); }));
    s.proved("", "zadost"); // no number: nothing sent
    ASSERT_TRUE(pockejNa([&] { return !s.pracuje(); }));

    // A known message is put there first, so that any change, even to an empty text, shows that
    // the answer was handled.
    Navigace::ja()->zprava("predtim");
    s.odpovedVyzva(7, "prijmout");
    ASSERT_TRUE(pockejNa([&] { return Navigace::ja()->posledniZprava() != QLatin1String("predtim"); }));
    EXPECT_EQ(Navigace::ja()->posledniZprava(), QString()); // no "✓" for an answer
    const auto odpovedi = prostredi.server.pozadavkyNa("/hub/vyzva-odpoved");
    ASSERT_EQ(odpovedi.size(), 1);
    // toInteger gives 0 for a JSON string, so this passes only when the id is sent as a number.
    EXPECT_EQ(odpovedi[0].json().value("id").toInteger(), 7);
}

TEST(PrateleUdalosti, EventsAboutFriendsReloadTheTabAndHaveATitle)
{
    // A friend request, an acceptance or a challenge that arrives as an event reloads the tab at once, and each
    // such event has a title in every language (so the event strip shows it); other events reload nothing.
    CisteProstredi prostredi;
    Ja::zPameti(Predvolby::store(), "tok");
    prostredi.server.nastavObsluhu([](const ZaznamPozadavku &) { return Odezva::json({{"ok", true}, {"pratele", QJsonArray{}}}); });
    PrateleStav s;
    // The first load has to finish before the loop, or its request could be counted as a reload
    // caused by an event.
    s.nacti();
    ASSERT_TRUE(pockejNa([&] { return s.nacteno(); }));
    struct Pripad
    {
        const char *druh;
        bool nacte;
    };
    for (const Pripad &c : {Pripad{"pratele_zadost", true}, Pripad{"pratele_prijato", true}, Pripad{"vyzva", true},
                            Pripad{"vyzva_odpoved", true}, Pripad{"lobby_plna", false}, Pripad{"efekt", false}}) {
        SCOPED_TRACE(c.druh);
        // The log keeps growing through the rows, so each one compares with the count just before
        // its own event.
        const auto pred = prostredi.server.pozadavkyNa("/hub/pratele").size();
        // The signal is all that happens here: the tab must react by itself, with no call on `s`.
        emit Aplikace::ja()->udalostPrisla(QString::fromLatin1(c.druh));
        if (c.nacte) {
            EXPECT_TRUE(pockejNa([&] { return prostredi.server.pozadavkyNa("/hub/pratele").size() == pred + 1; }));
            Udalost u;
            u.druh = QString::fromLatin1(c.druh);
            for (const char *jazyk : {"cs", "en", "de", "pl", "es", "fr", "uk"})
                EXPECT_TRUE(S::ma(u.klicTitulku(), QString::fromLatin1(jazyk))) << jazyk;
        } else {
            // A request that must not come cannot be waited for, so it gets a short time in which
            // to show up.
            QTest::qWait(100);
            EXPECT_EQ(prostredi.server.pozadavkyNa("/hub/pratele").size(), pred);
        }
    }
    Ja::odhlas();
}

TEST(PrateleSHubem, FriendByPartOfANameThenA3v3ChallengeWithItsPin)
{
    MistniHub hub({"--seed", "demo", "--bot-pace", "8"});
    ASSERT_FALSE(hub.odkaz.isEmpty());
    CisteProstredi p;
    hub.nastavAdresy();
    S::nastavJazykZvolen(true);
    // The sign-in token is the `t` item in the query of the hub's link; an empty result means that
    // no error came back.
    ASSERT_EQ(pockej(prihlasTokenem(QUrlQuery(QUrl(hub.odkaz)).queryItemValue("t"))), "");
    ASSERT_TRUE(Ja::obcan());
    KvAppStav::ja()->nastavStart(true, true);
    OknoAplikace o(420, 820);
    ASSERT_TRUE(pockejNa([&] { return o.najdi("domov") != nullptr; }));
    QTest::qWait(300);
    ASSERT_TRUE(o.klikni("cil4"));
    ASSERT_TRUE(pockejNa([&] { return o.najdi("pridatPritele") != nullptr; }));

    // A simulated member, found by a part of his name.
    const QString jmeno = "Sova";
    QString cislo;
    // The search also matches parts of names, so the full name is compared and the first match is
    // kept; its number is what the screen must show later.
    for (const QJsonValue &h :
         QJsonDocument::fromJson(hub.stranka("/hub/hraci?q=Sova").toUtf8()).object().value("hraci").toArray())
        if (h.toObject().value("jmeno").toString() == jmeno && cislo.isEmpty())
            cislo = h.toObject().value("cislo").toString();
    ASSERT_FALSE(cislo.isEmpty()) << "no member to befriend";
    ASSERT_TRUE(o.klikniVidet("pridatPritele"));
    // Typed keys go to the focused item, so the field must have focus before the first one is
    // sent.
    ASSERT_TRUE(pockejNa([&] { return o.najdi("kdoPole") && o.najdi("kdoPole")->hasActiveFocus(); }));
    pis(o.okno(), "sov");
    ASSERT_TRUE(pockejNa([&] { return o.najdi("navrh_" + jmeno) != nullptr; })) << "no suggestion chip";
    ASSERT_TRUE(o.klikni("navrh_" + jmeno));
    // Tapping the suggestion puts the card number into the field, not the name.
    EXPECT_EQ(o.najdi("kdoPole")->property("text").toString(), cislo);
    ASSERT_TRUE(o.klikni("poslatZadost"));

    // The simulated member accepts: he is a friend, with his activity.
    int kolo = 0;
    ASSERT_TRUE(pockejNa(
        [&] {
            QQuickItem *tab = o.najdi("prateleObsah");
            if (tab && ++kolo % 30 == 0) // ask again every 300 ms
                QMetaObject::invokeMethod(tab->property("stav").value<QObject *>(), "nacti");
            return o.najdi("pritel_" + cislo) != nullptr;
        },
        20000))
        << "the friend never appeared: " << hub.stranka("/hub/pratele?t=" + Relace::ja()->token()).toStdString();
    // Looked up inside this friend's row, since other rows can hold an item of the same name.
    QQuickItem *akt = OknoAplikace::najdiV(o.najdi("pritel_" + cislo), "aktivita");
    ASSERT_TRUE(akt);
    EXPECT_EQ(akt->property("text").toString(), S::t("akt_ted_tady"));

    // Challenge him 3v3 from the friend menu; he accepts; the row opens the card with its PIN.
    ASSERT_TRUE(o.klikniVidet("vic_" + cislo));
    // The click is retried until the menu has opened and the item can be hit.
    ASSERT_TRUE(pockejNa([&] { return o.klikni("menu_vyzvi"); }));
    ASSERT_TRUE(pockejNa([&] { return o.najdi("mod_3") && o.najdi("mod_3")->isVisible(); }));
    o.klikni("mod_3");
    ASSERT_TRUE(o.klikni("odeslatVyzvu"));
    QObject *stav = o.najdi("prateleObsah")->property("stav").value<QObject *>();
    // The list of sent challenges may still be empty, so that is checked before its first entry is
    // read.
    ASSERT_TRUE(pockejNa(
        [&] {
            if (++kolo % 30 == 0)
                QMetaObject::invokeMethod(stav, "nacti");
            const QVariantList odeslane = stav->property("vyzvyOdeslane").toList();
            return !odeslane.isEmpty() && odeslane[0].toMap().value("prijato").toBool();
        },
        20000))
        << "the challenge was not accepted";
    const QVariantMap vyzva = stav->property("vyzvyOdeslane").toList()[0].toMap();
    EXPECT_TRUE(vyzva.value("nadpis").toString().endsWith("3v3"));
    ASSERT_TRUE(o.klikniVidet("pinVyzvy_" + vyzva.value("id").toString()));
    ASSERT_TRUE(pockejNa([&] { return o.najdi("pinKarty") && o.najdi("pinKarty")->isVisible(); }));
    const QString pin = o.najdi("pinKarty")->property("text").toString();
    // The length check also keeps the comparison below from passing on two empty texts.
    EXPECT_EQ(pin.size(), 5);
    // The card is fetched from the hub separately, by the card id in the challenge, so the PIN on
    // the screen is checked against the hub's own record.
    const QJsonObject karta = QJsonDocument::fromJson(hub.stranka(QStringLiteral("/hub/karta?id=%1&t=%2")
                                                                      .arg(vyzva.value("karta").toLongLong())
                                                                      .arg(Relace::ja()->token()))
                                                          .toUtf8())
                                  .object()
                                  .value("karta")
                                  .toObject();
    EXPECT_EQ(karta.value("pin").toString(), pin);
}

} // namespace
