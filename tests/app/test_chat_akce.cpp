// What the member does in an open room, against a scripted hub: translations (automatic, at most two at a time,
// a failure not retried by itself), quick phrases with and without the room's language, the effect outcome of a
// send, a failed send, message actions; and the list model's row updates and menu rights.
#include "chat/chat_data.h"
#include "chat/chat_mistnost.h"
#include "pomocnici.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
// One message as the hub sends it. The default author KV-1 differs from the member KV-9 of the
// room below, so a message is someone else's unless a test says otherwise.
QJsonObject zprava(qint64 id, const QString &text, const QString &jazyk = "cs", const QString &autor = "KV-1")
{
    return {{"id", id}, {"text", text}, {"jazyk", jazyk}, {"autor", QJsonObject{{"cislo", autor}, {"jmeno", "Anna"}}}};
}

// A room 5 of the given kind and language in the member's list, with these messages; long-polls are held.
struct Mistnost5
{
    CisteProstredi p;
    QJsonArray zpravy;
    QString typ = "klan", jazyk = "cs";
    // A test's own answers, asked before the default ones. An answer with status 0 means "not
    // mine" and lets the default below reply.
    std::function<Odezva(const ZaznamPozadavku &)> navic;
    // Session and handler have to be ready before the list is loaded, and the list before a test
    // opens the room, because the room's kind and language come from it.
    Mistnost5()
    {
        Ja::zPameti(Predvolby::store(), "tok");
        Ja::cislo = "KV-9";
        // The handler reads the fields at the time of the request, so a test can change messages,
        // language or answers between two requests. It holds this, so the object must stay where
        // it was built.
        p.server.nastavObsluhu([this](const ZaznamPozadavku &r) {
            if (navic) {
                Odezva o = navic(r);
                if (o.status != 0)
                    return o;
            }
            if (r.cesta == "/hub/mistnosti")
                return Odezva::json(
                    {{"ok", true},
                     {"mistnosti",
                      QJsonArray{QJsonObject{{"id", 5}, {"typ", typ}, {"jazyk", jazyk}, {"nazev", "Room"}}}}});
            if (r.cesta == "/hub/mistnosti/5/zpravy" && r.metoda == "GET") {
                // A long-poll is left without an answer. New messages therefore come only from a
                // plain load or from a test that calls prevezmi() itself, and nothing arrives in
                // between to upset the counts.
                if (r.dotaz.queryItemValue("cekat") == "1") {
                    Odezva drz;
                    drz.bezOdpovedi = true;
                    return drz;
                }
                return Odezva::json({{"ok", true}, {"zpravy", zpravy}, {"dalsi_od", 10}});
            }
            return Odezva::json({{"ok", true}});
        });
        ChatData::ja()->nacti(true);
        pockejNa([] { return ChatData::ja()->nacteno() && !ChatData::ja()->nacitam(); });
    }
    // The member number is static and would otherwise be carried into the next test.
    ~Mistnost5() { Ja::cislo.clear(); }
    // The same path serves reading by GET and sending by POST, so counting by path alone would mix
    // loads with sent messages.
    QList<ZaznamPozadavku> posty(const QString &cesta) const
    {
        QList<ZaznamPozadavku> l;
        for (const auto &r : p.server.pozadavkyNa(cesta))
            if (r.metoda == "POST")
                l << r;
        return l;
    }
};

// The "not mine" answer for navic: status 0 makes the handler go on to its default replies.
Odezva nic()
{
    Odezva o;
    o.status = 0;
    return o;
}
} // namespace

// Of five messages, number 4 is already in the reader's language, so four requests are expected:
// 5, 3, 2 and 1. Number 2 is refused by the hub, which must neither stop the others nor lead to a
// second automatic try.
TEST(ChatAkce, AutomatickyPrekladNejvysDvaNarazANeopakujeChybu)
{
    Mistnost5 h;
    h.zpravy = {zprava(1, "Ahoj"), zprava(2, "Čau"), zprava(3, "Jdeme"), zprava(4, "Hello", "en"), zprava(5, "Nazdar")};
    // naraz counts the requests the hub is holding at the moment, nejvic the highest value it
    // reached.
    int naraz = 0, nejvic = 0;
    const QJsonObject odmitnuti{{"ok", false}, {"kod", "preklad_nedostupny"}, {"chyba", "No translator."}};
    h.navic = [&](const ZaznamPozadavku &r) {
        if (r.cesta != "/hub/mistnosti/5/preklad")
            return nic();
        const int id = r.json().value("zprava_id").toInt();
        EXPECT_EQ(r.json().value("do").toString(), "en");
        ++naraz;
        nejvic = std::max(nejvic, naraz);
        // The count drops after the same 150 ms by which the answer is delayed, so a request
        // counts as running for about as long as the client waits for it.
        QTimer::singleShot(150, [&] { --naraz; });
        Odezva o =
            id == 2 ? Odezva::json(odmitnuti) : Odezva::json({{"ok", true}, {"text", QStringLiteral("EN%1").arg(id)}});
        o.zpozdeniMs = 150;
        return o;
    };
    MistnostStav m;
    QSignalSpy hlasky(&m, &MistnostStav::zprava);
    m.setMistnost(5);
    ASSERT_TRUE(pockejNa([&] { return m.pocet() == 5 && h.posty("/hub/mistnosti/5/preklad").size() == 4; }));
    ASSERT_TRUE(pockejNa([&] { return m.prekladaSe().isEmpty(); }));
    // Long enough for an unwanted retry of message 2 to show up, and for the 150 ms timers, which
    // refer to the local counter, to run out.
    QTest::qWait(300);
    EXPECT_LE(nejvic, 2);
    // Newest first; the English message is not asked for; the failed one once, without a message bar.
    QList<int> poradi;
    for (const auto &r : h.posty("/hub/mistnosti/5/preklad"))
        poradi << r.json().value("zprava_id").toInt();
    // Two requests run side by side, so their order of arrival is not fixed. The first pair is
    // therefore compared as a set: 5 and 3 are the newest two that need translating.
    EXPECT_EQ(QSet<int>(poradi.cbegin(), poradi.cbegin() + 2), (QSet<int>{5, 3}));
    EXPECT_EQ(h.posty("/hub/mistnosti/5/preklad").size(), 4);
    EXPECT_TRUE(hlasky.isEmpty());
    // The list runs from the oldest message, so index 0 is message 1 and index 1 the refused
    // message 2.
    EXPECT_EQ(m.zpravy().at(0).preklady.value("en"), "EN1");
    EXPECT_FALSE(m.zpravy().at(1).preklady.contains("en"));
    // A failed message stays translatable, so the menu can still offer the try by hand that
    // follows.
    EXPECT_TRUE(m.model()->data(m.model()->index(1), ZpravyModel::LzePrelozit).toBool());

    // By hand it is tried again, and its failure is told.
    m.prelozZpravu(2);
    ASSERT_TRUE(pockejNa([&] { return !hlasky.isEmpty(); }));
    EXPECT_EQ(hlasky.constFirst().at(0).toString(), prelozChybu(odmitnuti));
    m.zastav();
}

// A merge asks only for its own messages; after a language switch the next merge walks the whole room again.
TEST(ChatAkce, SlouceniPrekladaJenSveZpravyAzNaZmenuJazyka)
{
    Mistnost5 h;
    h.zpravy = {zprava(1, "Ahoj"), zprava(2, "Čau"), zprava(3, "Jdeme")};
    h.navic = [&](const ZaznamPozadavku &r) {
        if (r.cesta != "/hub/mistnosti/5/preklad")
            return nic();
        return Odezva::json({{"ok", true}, {"text", r.json().value("do").toString() + "!"}});
    };
    // Numbers asked for in one target language, sorted because parallel requests may arrive in
    // either order. Repeats are kept, so a message asked for twice gives {1, 1, 2, 3} and fails
    // the comparison.
    const auto pozadane = [&](const QString &jazyk) {
        QList<int> ids;
        for (const auto &r : h.posty("/hub/mistnosti/5/preklad"))
            if (r.json().value("do").toString() == jazyk)
                ids << r.json().value("zprava_id").toInt();
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    MistnostStav m;
    m.setMistnost(5);
    // Waiting for the running translations as well keeps the first round from overlapping the
    // merge that follows.
    ASSERT_TRUE(pockejNa([&] { return pozadane("en") == QList<int>{1, 2, 3} && m.prekladaSe().isEmpty(); }));

    // The batch goes straight into the room state. The hub's own list stays as it was, so message
    // 4 can only come from this merge.
    m.prevezmi({{"zpravy", QJsonArray{zprava(4, "Nová")}}}, false);
    ASSERT_TRUE(pockejNa([&] { return pozadane("en") == QList<int>{1, 2, 3, 4} && m.prekladaSe().isEmpty(); }));
    // Time for a wrong repeat to reach the hub before the list is compared again.
    QTest::qWait(100);
    EXPECT_EQ(pozadane("en"), (QList<int>{1, 2, 3, 4})) << "translated messages are not asked for again";

    S::nastavJazyk("de");
    // The merged message is in the new language already: nothing of the batch itself is asked for.
    m.prevezmi({{"zpravy", QJsonArray{zprava(5, "Hallo", "de")}}}, false);
    EXPECT_TRUE(pockejNa([&] { return pozadane("de") == QList<int>{1, 2, 3, 4}; }))
        << "the older messages get the new language too";
    ASSERT_TRUE(pockejNa([&] { return m.prekladaSe().isEmpty(); }));
    // The hub here answers with the target language and "!", so "de!" under the key "de" shows
    // that the translation was stored for the language it was asked in.
    EXPECT_EQ(m.zpravy().at(0).preklady.value("de"), "de!");
    // The language is process-wide; the tests expect to start in English.
    S::nastavJazyk("en");
    m.zastav();
}

// The choice has to outlive the object that made it: one room state switches translation off and
// is destroyed, a second one for the same room must start with it off.
TEST(ChatAkce, VypnutyAutomatickyPrekladSeUloziProMistnost)
{
    Mistnost5 h;
    h.zpravy = {zprava(1, "Ahoj")};
    {
        MistnostStav m;
        m.setMistnost(5);
        ASSERT_TRUE(pockejNa([&] { return m.pocet() == 1; }));
        EXPECT_TRUE(m.autoPreklad()); // on unless switched off
        // One request proves that message 1 does get translated while the setting is on; without
        // it, the empty list at the end would show nothing.
        ASSERT_TRUE(pockejNa([&] { return h.posty("/hub/mistnosti/5/preklad").size() == 1; }));
        m.prepniAutoPreklad();
        EXPECT_FALSE(m.autoPreklad());
    }
    QTest::qWait(100);
    // Forgets the requests recorded so far, so the final check sees only those of the second room
    // state.
    h.p.server.vymaz();
    MistnostStav m;
    m.setMistnost(5);
    ASSERT_TRUE(pockejNa([&] { return m.pocet() == 1; }));
    // An automatic request would follow the load; the pause gives it time to appear.
    QTest::qWait(200);
    EXPECT_FALSE(m.autoPreklad());
    EXPECT_TRUE(h.posty("/hub/mistnosti/5/preklad").isEmpty());
    m.zastav();
}

// The reader's language is English. A Czech room makes the phrase ask for a translation into "cs";
// a room in English or without a language sends no such field at all.
TEST(ChatAkce, FrazeSJazykemMistnostiJenKdyzJeJiny)
{
    struct Pripad
    {
        const char *jazykMistnosti;
        QJsonValue prelozitDo;
    };
    // Undefined is what QJsonObject::value() returns for a missing key, so these rows demand that
    // prelozit_do is absent, not that it is empty or null.
    const Pripad pripady[] = {{"cs", "cs"}, {"en", QJsonValue::Undefined}, {"", QJsonValue::Undefined}};
    for (const Pripad &c : pripady) {
        Mistnost5 h;
        h.jazyk = c.jazykMistnosti;
        // The fixture has already loaded the list with its default language, so the list is loaded
        // again by force to bring in the language of this row.
        ChatData::ja()->nacti(true);
        pockejNa([] { return !ChatData::ja()->nacitam(); });
        MistnostStav m;
        m.setMistnost(5);
        ASSERT_TRUE(pockejNa([&] { return m.nacteno(); }));
        m.posliFrazi("fr_nice");
        m.posliFrazi("fr_gg"); // still sending: ignored
        ASSERT_TRUE(pockejNa([&] { return !m.posilam() && h.posty("/hub/mistnosti/5/zpravy").size() == 1; }));
        const QJsonObject telo = h.posty("/hub/mistnosti/5/zpravy").constFirst().json();
        // The phrase goes out as its text, not as its key, and reads the same for every room
        // language; the translation is left to the hub.
        EXPECT_EQ(telo.value("text").toString(), "NICE!") << c.jazykMistnosti;
        EXPECT_EQ(telo.value("prelozit_do"), c.prelozitDo) << c.jazykMistnosti;
        EXPECT_EQ(m.ciziJazyk(), c.prelozitDo.toString());
        m.posliFrazi("fr_neni"); // not a phrase of the row
        QTest::qWait(100);
        EXPECT_EQ(h.posty("/hub/mistnosti/5/zpravy").size(), 1);
        m.zastav();
    }
}

// A text in flight holds the send button, not the other kinds: a sticker, a GIF, a poll or a challenge sent
// meanwhile goes out at once.
TEST(ChatAkce, NalepkaGifAnketaAVyzvaBehemOdesilaniTextu)
{
    Mistnost5 h;
    h.zpravy = {zprava(1, "Ahoj")};
    h.navic = [&](const ZaznamPozadavku &r) {
        // Only a post with a text field is slowed down. The other kinds fall through to the
        // default answer and are confirmed at once.
        if (r.metoda == "POST" && r.cesta == "/hub/mistnosti/5/zpravy" && r.json().contains("text")) {
            Odezva pozde = Odezva::json({{"ok", true}});
            pozde.zpozdeniMs = 1500; // the text's answer comes late
            return pozde;
        }
        return nic();
    };
    MistnostStav m;
    m.setMistnost(5);
    ASSERT_TRUE(pockejNa([&] { return m.pocet() == 1; }));
    m.posli("slow text");
    ASSERT_TRUE(m.posilam());
    m.posliNalepku("kv_gold");
    m.posliGif("https://media.example/a.gif", "https://media.example/a_s.gif", 200, 100);
    m.posliAnketu("When?", {"Now", "Later"});
    m.posliVyzvu("ranked_solo", 2, 10);
    m.posli("second text"); // a text waits for the first
    // One text and the four other kinds make five. The second text is not among them, because
    // posilam() was still true when it was tried.
    ASSERT_TRUE(pockejNa([&] { return h.posty("/hub/mistnosti/5/zpravy").size() == 5; }));
    QStringList typy;
    // A plain text carries no typ field, so it is given the label "text" here; a post with neither
    // would show up as "?".
    for (const auto &r : h.posty("/hub/mistnosti/5/zpravy"))
        typy << r.json().value("typ").toString(r.json().contains("text") ? "text" : "?");
    typy.sort();
    EXPECT_EQ(typy, (QStringList{"anketa", "gif", "nalepka", "text", "vyzva"}));
    ASSERT_TRUE(pockejNa([&] { return !m.posilam(); }));
    m.zastav();
}

// Older history in pages before the first loaded message, until the room's beginning; a hub that knows no
// pages (it answers with the newest again) ends it without doubling anything.
TEST(ChatAkce, StarsiZpravyPoStrankach)
{
    // Both kinds of hub must lead to the same end state, maStarsi() false and no further requests,
    // whether the end is announced by the hub or seen from an answer that brings nothing new.
    for (const bool hubUmiStranky : {true, false}) {
        Mistnost5 h;
        h.jazyk = "en";
        // Messages 101 to 200 fill the first page. They are in the reader's language, so no
        // translation requests run beside the paging.
        for (int id = 101; id <= 200; ++id)
            h.zpravy.append(zprava(id, QStringLiteral("m%1").arg(id), "en"));
        h.navic = [&](const ZaznamPozadavku &r) {
            if (r.metoda != "GET" || r.cesta != "/hub/mistnosti/5/zpravy" || !r.dotaz.hasQueryItem("pred"))
                return nic();
            if (!hubUmiStranky)
                return Odezva::json({{"ok", true}, {"zpravy", h.zpravy}, {"dalsi_od", 10}});
            // The page holds up to 50 messages below pred. For pred 101 it is 51 to 100 with
            // starsi true, as 51 > 1; for pred 51 it is 1 to 50 with starsi false, as 1 > 1 does
            // not hold.
            const int pred = r.dotaz.queryItemValue("pred").toInt();
            QJsonArray stranka;
            for (int id = std::max(1, pred - 50); id < pred; ++id)
                stranka.append(zprava(id, QStringLiteral("m%1").arg(id), "en"));
            return Odezva::json({{"ok", true}, {"zpravy", stranka}, {"starsi", pred - 50 > 1}});
        };
        MistnostStav m;
        m.setMistnost(5);
        ASSERT_TRUE(pockejNa([&] { return m.pocet() == 100; }));
        EXPECT_TRUE(m.maStarsi()) << "a full first page";
        // Counts the requests for an older page only, told from ordinary loads by the pred
        // parameter.
        const auto stranky = [&] {
            qsizetype n = 0;
            for (const auto &r : h.p.server.pozadavkyNa("/hub/mistnosti/5/zpravy"))
                n += r.dotaz.hasQueryItem("pred");
            return n;
        };
        m.nactiStarsi();
        m.nactiStarsi(); // one page at a time
        ASSERT_TRUE(pockejNa([&] { return !m.nacitaStarsi(); }));
        EXPECT_EQ(stranky(), 1);
        // The page is asked for by the oldest loaded number, which is 101. The hub's answer stops
        // short of it, so the pages do not overlap.
        EXPECT_EQ(h.p.server.pozadavkyNa("/hub/mistnosti/5/zpravy").constLast().dotaz.queryItemValue("pred"), "101");
        if (hubUmiStranky) {
            EXPECT_EQ(m.pocet(), 150);
            EXPECT_TRUE(m.maStarsi());
            m.nactiStarsi();
            ASSERT_TRUE(pockejNa([&] { return m.pocet() == 200 && !m.nacitaStarsi(); }));
            EXPECT_FALSE(m.maStarsi()) << "the room's beginning is in";
            EXPECT_EQ(m.model()->zpravy().constFirst().id, 1);
        } else {
            // The answer was 101 to 200 once more. Known numbers add no rows, and a page without
            // anything new counts as the end; otherwise the same request could be repeated without
            // limit.
            EXPECT_EQ(m.pocet(), 100);
            EXPECT_FALSE(m.maStarsi());
        }
        const qsizetype predTim = stranky();
        m.nactiStarsi();
        QTest::qWait(100);
        EXPECT_EQ(stranky(), predTim) << "nothing more is asked for";
        m.zastav();
    }
}

// A message from someone not among the loaded members (he joined meanwhile) loads the members again, once,
// and the header's count follows.
TEST(ChatAkce, NovyAutorObnoviClenyJednou)
{
    Mistnost5 h;
    h.jazyk = "en";
    h.zpravy = {zprava(1, "hi", "en", "KV-1")};
    // The handler refers to this list, so a member appended later is in the next answer.
    QJsonArray clenove{QJsonObject{{"cislo", "KV-1"}, {"jmeno", "Anna"}}};
    h.navic = [&](const ZaznamPozadavku &r) {
        if (r.cesta == "/hub/mistnosti/5/clenove")
            return Odezva::json({{"ok", true}, {"clenove", clenove}});
        return nic();
    };
    MistnostStav m;
    m.setMistnost(5);
    ASSERT_TRUE(pockejNa([&] { return m.pocet() == 1 && m.clenu() == 1; }));
    const auto nacteniClenu = [&] { return h.p.server.pozadavkyNa("/hub/mistnosti/5/clenove").size(); };
    EXPECT_EQ(nacteniClenu(), 1);
    // The hub must know the new member before the message is merged, because the merge starts the
    // reload and the reload has to find him.
    clenove.append(QJsonObject{{"cislo", "KV-7"}, {"jmeno", "Petr"}});
    m.prevezmi({{"zpravy", QJsonArray{zprava(2, "joined!", "en", "KV-7")}}}, false);
    ASSERT_TRUE(pockejNa([&] { return m.clenu() == 2; }));
    EXPECT_EQ(nacteniClenu(), 2);
    // KV-7 came in with the reload and KV-1 was there from the start, so neither author is unknown
    // any more.
    m.prevezmi({{"zpravy", QJsonArray{zprava(3, "me again", "en", "KV-7"), zprava(4, "hi", "en", "KV-1")}}}, false);
    QTest::qWait(100);
    EXPECT_EQ(nacteniClenu(), 2) << "known authors load nothing";
    m.zastav();
}

// Seconds until the next effect are rounded up to whole minutes: 61 gives 2, 60 gives 1. A
// cooldown with 0 seconds gets the general text instead of a count. No state gives no text, and a
// state the app does not know falls back to "efekt_neni".
TEST(ChatAkce, TextEfektuPoOdeslani)
{
    struct Pripad
    {
        const char *stav;
        qint64 za;
        QString cekam;
    };
    const Pripad pripady[] = {
        {"", 0, ""},
        {"ok", 0, S::t("efekt_poslan")},
        {"cooldown", 61, S::t("ef_dalsi_za").replace("{n}", "2")},
        {"cooldown", 60, S::t("ef_dalsi_za").replace("{n}", "1")},
        {"cooldown", 0, S::t("efekt_cooldown")},
        {"bez_adresata", 0, S::t("efekt_komu")},
        {"bez_sakury", 0, S::t("efekt_nemas_sakura")},
        {"neco_noveho", 0, S::t("efekt_neni")},
    };
    CisteProstredi p;
    for (const Pripad &c : pripady)
        EXPECT_EQ(textEfektu(c.stav, c.za), c.cekam) << c.stav << " " << c.za;
}

TEST(ChatAkce, OdeslaniOdpovediANeuspech)
{
    Mistnost5 h;
    h.zpravy = {zprava(1, "Ahoj", "en")};
    // The hub refuses while this is true. The test flips it between the two sends, so the same
    // room state goes through a failure and then a success.
    bool odmitat = true;
    h.navic = [&](const ZaznamPozadavku &r) {
        if (r.metoda == "POST" && r.cesta == "/hub/mistnosti/5/zpravy")
            return odmitat ? Odezva::json({{"ok", false}, {"kod", "mistnost_pomalu"}, {"chyba", "Slow down a little."}})
                           : Odezva::json({{"ok", true}, {"efekt_stav", "ok"}});
        return nic();
    };
    MistnostStav m;
    QSignalSpy odeslano(&m, &MistnostStav::odeslano);
    QSignalSpy hlasky(&m, &MistnostStav::zprava);
    m.setMistnost(5);
    ASSERT_TRUE(pockejNa([&] { return m.pocet() == 1; }));
    // The reply target is set once and used by both sends; a refused send must keep it, or the
    // second try would go out as an ordinary message.
    m.odpovedet(1);
    EXPECT_EQ(m.odpovedNaQml(), 1);
    EXPECT_EQ(m.odpovedNaText(), "Ahoj");
    m.posli("  odpoved  ");
    ASSERT_TRUE(pockejNa([&] { return !hlasky.isEmpty(); }));
    EXPECT_EQ(odeslano.count(), 0); // the field keeps its text
    EXPECT_EQ(m.odpovedNaQml(), 1); // and the answer its target

    odmitat = false;
    m.posli("odpoved", "de");
    ASSERT_TRUE(pockejNa([&] { return odeslano.count() == 1; }));
    EXPECT_EQ(m.odpovedNaQml(), 0);
    const QJsonObject telo = h.posty("/hub/mistnosti/5/zpravy").constLast().json();
    // The whole body is compared, so an extra field would fail too. The second argument of posli()
    // becomes prelozit_do, and the reply target is sent as odpoved_na.
    EXPECT_EQ(telo, (QJsonObject{{"t", "tok"}, {"text", "odpoved"}, {"odpoved_na", 1}, {"prelozit_do", "de"}}));
    // The first notice came from the refusal, the second from efekt_stav in the accepted answer,
    // which textEfektu turns into words.
    ASSERT_TRUE(pockejNa([&] { return hlasky.size() == 2; }));
    EXPECT_EQ(hlasky.constLast().at(0).toString(), S::t("efekt_poslan"));
    m.zastav();
}

TEST(ChatAkce, AkceZpravyANahlaseni)
{
    Mistnost5 h;
    h.zpravy = {zprava(1, "Ahoj", "en")};
    const QJsonObject odmitnuti{{"ok", false}, {"kod", "mistnost_jen_majitel"}, {"chyba", "Only the author."}};
    h.navic = [&](const ZaznamPozadavku &r) {
        // Only deleting is refused. The report falls through to the default ok answer, which gives
        // one accepted and one refused action on the same message.
        if (r.cesta == "/hub/mistnosti/5/zpravy/1" && r.json().value("akce") == "smazat")
            return Odezva::json(odmitnuti);
        return nic();
    };
    MistnostStav m;
    QSignalSpy hlasky(&m, &MistnostStav::zprava);
    m.setMistnost(5);
    ASSERT_TRUE(pockejNa([&] { return m.pocet() == 1; }));
    // Counts full loads, recognised by od=0. Long-polls and loads that continue from a later
    // position do not count as a refresh.
    const auto plnych = [&] {
        int n = 0;
        for (const auto &r : h.p.server.pozadavkyNa("/hub/mistnosti/5/zpravy"))
            n += r.dotaz.queryItemValue("od") == "0";
        return n;
    };
    const int predtim = plnych();
    // The reason is trimmed to "spam", and the empty third argument leaves no field in the body,
    // as the full comparison below shows.
    m.akce(1, "nahlasit", {}, "  spam  ");
    ASSERT_TRUE(pockejNa([&] { return !hlasky.isEmpty(); }));
    EXPECT_EQ(hlasky.constFirst().at(0).toString(), S::t("chat_nahlaseno"));
    EXPECT_EQ(h.posty("/hub/mistnosti/5/zpravy/1").constFirst().json(),
              (QJsonObject{{"t", "tok"}, {"akce", "nahlasit"}, {"duvod", "spam"}}));
    ASSERT_TRUE(pockejNa([&] { return plnych() == predtim + 1; })); // a full refresh follows

    m.akce(1, "smazat");
    ASSERT_TRUE(pockejNa([&] { return hlasky.size() == 2; }));
    EXPECT_EQ(hlasky.constLast().at(0).toString(), prelozChybu(odmitnuti));
    QTest::qWait(100);
    EXPECT_EQ(plnych(), predtim + 1); // a refused action refreshes nothing
    m.zastav();
}

// The list must change by single rows, because a reset would make a view drop its position. Known
// rows are 2 and 4; the batch brings 1, 3, 5 and 6 as new and a changed 4.
TEST(ChatAkce, ModelPridavaAMeniJenRadky)
{
    CisteProstredi p;
    const auto z = [](qint64 id, const QString &text) { return *Zprava::z(zprava(id, text)); };
    ZpravyModel model;
    model.nahradVse({z(2, "b"), z(4, "d")});
    // The spies start after the first fill, so its reset is not counted.
    QSignalSpy vlozeno(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy zmeneno(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    // A batch in any order, one id twice: the later copy wins.
    model.prevezmi({z(6, "f"), z(1, "a"), z(2, "b"), z(3, "c"), z(4, "d1"), z(4, "d2"), z(5, "e")});
    EXPECT_EQ(reset.count(), 0);
    ASSERT_EQ(vlozeno.count(), 3); // before, between and after the known rows
    // Arguments 1 and 2 of rowsInserted are the first and last new row, counted at the moment of
    // insertion: 1 goes to row 0, 3 to row 2, then 5 and 6 together to rows 4 and 5.
    EXPECT_EQ(vlozeno.at(0).at(1).toInt(), 0);
    EXPECT_EQ(vlozeno.at(1).at(1).toInt(), 2);
    EXPECT_EQ(vlozeno.at(2).at(1).toInt(), 4);
    EXPECT_EQ(vlozeno.at(2).at(2).toInt(), 5);
    ASSERT_EQ(zmeneno.count(), 1); // only the row whose text changed
    // Message 4 sat in row 1 before the batch and is in row 3 once 1 and 3 stand above it; the
    // signal has to name the row that is valid when it is sent.
    EXPECT_EQ(zmeneno.at(0).at(0).value<QModelIndex>().row(), 3);
    QStringList texty;
    for (int i = 0; i < model.rowCount(); ++i)
        texty << model.data(model.index(i), ZpravyModel::Text).toString();
    EXPECT_EQ(texty, (QStringList{"a", "b", "c", "d2", "e", "f"}));
    const quint64 verze = model.verze();
    model.prevezmi({z(3, "c"), z(5, "e")}); // nothing new: no signal, no new version
    EXPECT_EQ(vlozeno.count(), 3);
    EXPECT_EQ(zmeneno.count(), 1);
    EXPECT_EQ(model.verze(), verze);
    model.nahradVse({z(1, "a")}); // a hub that started afresh: taken over whole
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(model.rowCount(), 1);
}

// Rights come from three things together: the kind of room, whether the member owns it, and
// whether he wrote the message. Pinning and deleting share a column, as the rows expect the same
// answer for both.
TEST(ChatAkce, PravaVMenuPodleMistnostiAAutora)
{
    CisteProstredi p;
    Ja::cislo = "KV-9";
    QJsonObject smazana = zprava(3, "x", "en", "KV-9");
    smazana.insert("smazana", true);
    ZpravyModel model;
    // Row 0 is someone else's message, row 1 the member's own by its number KV-9, row 2 his own
    // but deleted.
    model.nahradVse({*Zprava::z(zprava(1, "cizi", "en", "KV-1")), *Zprava::z(zprava(2, "moje", "en", "KV-9")),
                     *Zprava::z(smazana)});
    struct Pripad
    {
        const char *typ;
        bool majitel;
        int radek;
        bool odpovedet, pripnout, nahlasit;
    };
    const Pripad pripady[] = {
        {"klan", false, 0, true, false, true}, // someone else's message: reply and report only
        {"klan", true, 0, true, true, true}, // the owner may pin and delete it
        {"klan", false, 1, true, true, false}, // own message: pin and delete, no report
        {"verejna", true, 1, false, false, false}, // public room: neither reply, pin nor delete
        {"verejna", false, 0, false, false, true}, // but reporting stays
        {"klan", true, 2, false, false, false}, // a deleted message offers nothing
    };
    for (const Pripad &c : pripady) {
        Mistnost m;
        m.typ = c.typ;
        m.jsemMajitel = c.majitel;
        // The same messages are judged again for each room, so the rights must follow the room
        // that was set last.
        model.nastavMistnost(m);
        const QModelIndex i = model.index(c.radek);
        EXPECT_EQ(model.data(i, ZpravyModel::LzeOdpovedet).toBool(), c.odpovedet) << c.typ << c.radek;
        EXPECT_EQ(model.data(i, ZpravyModel::LzePripnout).toBool(), c.pripnout) << c.typ << c.radek;
        EXPECT_EQ(model.data(i, ZpravyModel::LzeSmazat).toBool(), c.pripnout) << c.typ << c.radek;
        EXPECT_EQ(model.data(i, ZpravyModel::LzeNahlasit).toBool(), c.nahlasit) << c.typ << c.radek;
    }
    Ja::cislo.clear();
}

// Three messages are pinned. The newest of them, number 3, is deleted and number 4 is not pinned
// at all, so the bar falls back to number 2.
TEST(ChatAkce, PripnutyPruhNejnovejsiNesmazana)
{
    Mistnost5 h;
    QJsonObject a = zprava(1, "first pin", "en"), b = zprava(2, "second pin", "en"), c = zprava(3, "deleted pin", "en");
    a.insert("pripnuta", true);
    b.insert("pripnuta", true);
    c.insert("pripnuta", true);
    c.insert("smazana", true);
    h.zpravy = {a, b, c, zprava(4, "plain", "en")};
    MistnostStav m;
    m.setMistnost(5);
    ASSERT_TRUE(pockejNa([&] { return m.pocet() == 4; }));
    EXPECT_EQ(m.pripnutaText(), "second pin");
    m.zastav();
}
