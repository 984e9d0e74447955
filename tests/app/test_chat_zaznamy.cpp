// Chat records from recorded replies, including broken ones: defaults, type failures, kinds, translations.
#include "chat/chat_zaznamy.h"
#include "pomocnici.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>
#include <limits>

namespace {
// Returns the array under `klic` in a recorded reply from the test data. A file that won't open is
// reported with EXPECT, because ASSERT can't be used in a function that returns a value, and the
// read goes on. Unparsable JSON or a missing key then gives an empty array, so the caller sees no
// records rather than a crash.
QJsonArray seznam(const char *soubor, const char *klic)
{
    QFile f(QStringLiteral(KORVALE_DATA "/chat/") + QLatin1String(soubor));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(f.readAll()).object().value(QLatin1String(klic)).toArray();
}
} // namespace

// The room list's preview of a last message that has no text of its own says what it was.
TEST(ChatZaznamy, NahledPosledniZpravyPodleDruhu)
{
    CisteProstredi p;
    // Each row pairs the hub's "posledni" object with the preview expected from it. A missing kind
    // and an unknown one both fall back to the plain text, and a poll puts its question after the
    // label. The expected labels are looked up with S::t, so rewording the catalogue does not
    // break the rows.
    const struct
    {
        QJsonObject posledni;
        QString cekam;
    } pripady[] = {
        {{{"text", "ahoj"}, {"autor", "Hana"}, {"cas", 5}}, "ahoj"},
        {{{"text", "ahoj"}, {"typ", "text"}, {"cas", 5}}, "ahoj"},
        {{{"text", ""}, {"typ", "nalepka"}, {"cas", 5}}, QString::fromUtf8("🏷️ ") + S::t("chat_nalepky")},
        {{{"text", ""}, {"typ", "gif"}, {"cas", 5}}, QString::fromUtf8("🎞️ ") + S::t("chat_gify")},
        {{{"text", "Tonight?"}, {"typ", "anketa"}, {"cas", 5}}, QString::fromUtf8("📊 ") + S::t("chat_anketa") + ": Tonight?"},
        {{{"text", ""}, {"typ", "vyzva"}, {"cas", 5}}, QString::fromUtf8("⚔️ ") + S::t("chat_vyzva")},
        {{{"text", "x"}, {"typ", "neco_noveho"}, {"cas", 5}}, "x"},
    };
    for (const auto &c : pripady) {
        const auto m = Mistnost::z({{"id", 4}, {"nazev", "Room"}, {"typ", "klan"}, {"posledni", c.posledni}});
        ASSERT_TRUE(m);
        // The kind names the failing row; it prints empty for the first one, which has none.
        EXPECT_EQ(m->posledniText, c.cekam) << c.posledni.value("typ").toString().toStdString();
    }
}

TEST(ChatZaznamy, MistnostiZOdpovedi)
{
    CisteProstredi p;
    const QJsonArray m = seznam("mistnosti.json", "mistnosti");
    // QJsonArray::at() past the end gives an undefined value, and toObject() turns that into an
    // empty object, so without this check a short file would show up as odd field values further
    // down.
    ASSERT_EQ(m.size(), 4);
    const auto namesti = Mistnost::z(m.at(0).toObject());
    ASSERT_TRUE(namesti);
    EXPECT_EQ(namesti->nazev, "General"); // the hub's Czech name, shown translated
    EXPECT_EQ(namesti->ikona, QString::fromUtf8("💬"));
    EXPECT_EQ(namesti->cas, 1765000000);
    EXPECT_EQ(namesti->posledniAutor, "Hana");
    EXPECT_EQ(namesti->pripnuto, 2);
    EXPECT_FALSE(namesti->maEfekty());
    EXPECT_FALSE(namesti->maHlas());
    EXPECT_EQ(typStitek(*namesti), S::t("dok_typ_verejna"));

    const auto klan = Mistnost::z(m.at(1).toObject());
    ASSERT_TRUE(klan);
    EXPECT_TRUE(klan->jsemMajitel);
    EXPECT_TRUE(klan->ztlumena);
    EXPECT_TRUE(klan->maHlas());
    // With no preview to show, the text is empty and the time 0; the room itself still reads.
    EXPECT_EQ(klan->posledniText, "");
    EXPECT_EQ(klan->cas, 0);
    EXPECT_EQ(typStitek(*klan), S::t("chat_typ_klan"));

    EXPECT_FALSE(Mistnost::z(m.at(2).toObject()).has_value()); // a text id fails the whole read

    // The broken record before this one does not affect it: each record is read on its own.
    const auto zapas = Mistnost::z(m.at(3).toObject());
    ASSERT_TRUE(zapas);
    EXPECT_EQ(zapas->ikona, QString::fromUtf8("💬"));
    EXPECT_EQ(zapas->clenu, 0);
    EXPECT_EQ(typStitek(*zapas), S::t("dok_typ_zapas"));
}

TEST(ChatZaznamy, DruhyMistnosti)
{
    struct Pripad
    {
        const char *typ;
        // Two separate flags, because "jiny" has effects but no voice.
        bool efekty, hlas;
        // Only whether a label exists; the wording is compared in MistnostiZOdpovedi.
        bool stitek;
    };
    const Pripad pripady[] = {
        {"verejna", false, false, true},  {"soukroma", true, true, true}, {"pozvanka", true, true, true},
        {"klan", true, true, true},       {"zapas", true, true, true},    {"tym", true, true, true},
        {"novinka", false, false, false}, {"deni", false, false, false},  {"jiny", true, false, false},
    };
    CisteProstredi p;
    for (const auto &c : pripady) {
        // The kind is the only field given, so this also shows that a room without an id or a name
        // is still read.
        const auto m = Mistnost::z({{"typ", c.typ}});
        ASSERT_TRUE(m);
        EXPECT_EQ(m->maEfekty(), c.efekty) << c.typ;
        EXPECT_EQ(m->maHlas(), c.hlas) << c.typ;
        EXPECT_EQ(!typStitek(*m).isEmpty(), c.stitek) << c.typ;
    }
}

TEST(ChatZaznamy, ZpravyZOdpovedi)
{
    CisteProstredi p;
    const QJsonArray z = seznam("zpravy.json", "zpravy");
    const auto prvni = Zprava::z(z.at(0).toObject());
    ASSERT_TRUE(prvni);
    EXPECT_EQ(prvni->typ, "text");
    EXPECT_EQ(prvni->jmeno, "Anna");
    EXPECT_EQ(prvni->reakce.value(QString::fromUtf8("🔥")), 2);
    // The fallback of -1 tells a stored count of 0 from a missing reaction, which would also read
    // as 0 by default.
    EXPECT_EQ(prvni->reakce.value(QString::fromUtf8("👍"), -1), 0);
    EXPECT_EQ(prvni->mojeReakce, QStringList{QString::fromUtf8("🔥")});
    EXPECT_TRUE(prvni->jinyJazyk("en"));
    EXPECT_FALSE(prvni->jinyJazyk("cs"));

    const auto anketa = Zprava::z(z.at(1).toObject());
    // The outer optional is tested first, so the poll inside is not touched when the whole record
    // failed.
    ASSERT_TRUE(anketa && anketa->anketa);
    EXPECT_EQ(anketa->cislo, "1002");
    EXPECT_EQ(anketa->anketa->moznosti, (QStringList{"A", "B"}));
    // Votes are keyed by the option's index from zero: key 1 is "B", with 3 votes.
    EXPECT_EQ(anketa->anketa->hlasy.value(1), 3);
    // 0 would be a vote for the first option, so the absence of a vote needs a value outside the
    // indexes.
    EXPECT_EQ(anketa->anketa->mujHlas, -1); // no own vote

    const auto vyzva = Zprava::z(z.at(2).toObject());
    ASSERT_TRUE(vyzva && vyzva->vyzva);
    EXPECT_EQ(vyzva->vyzva->prihlaseni, (QStringList{"KV-1", "1002"}));
    EXPECT_EQ(vyzva->vyzva->zapasMistnost, 44);
    EXPECT_EQ(vyzva->vyzva->stav, "plna");

    const auto efekt = Zprava::z(z.at(3).toObject());
    ASSERT_TRUE(efekt && efekt->efekt);
    EXPECT_TRUE(efekt->efekt->automaticky);
    EXPECT_EQ(efekt->efekt->komu, "KV-2");
    // An effect message carries no poll: the optional part stays empty instead of holding a
    // default one.
    EXPECT_FALSE(efekt->anketa.has_value());

    const auto smazana = Zprava::z(z.at(4).toObject());
    ASSERT_TRUE(smazana);
    EXPECT_FALSE(smazana->jinyJazyk("cs")); // deleted: no translation offered

    EXPECT_FALSE(Zprava::z(z.at(5).toObject()).has_value()); // reactions as a list: broken record

    // A message that doesn't state its language counts as not foreign, so no translation is
    // offered.
    const auto bezJazyka = Zprava::z({{"text", "hi"}});
    ASSERT_TRUE(bezJazyka);
    EXPECT_FALSE(bezJazyka->jinyJazyk("cs"));
}

TEST(ChatZaznamy, PrekladNoveZpravy)
{
    const auto z =
        Zprava::z({{"id", 7}, {"text", "Hello"}, {"jazyk", "en"}, {"preklady", QJsonObject{{"cs", "Ahoj"}}}});
    ASSERT_TRUE(z);
    // sPrekladem returns a changed copy, which lets the calls be chained: the first replaces the
    // existing "cs" entry, the second adds "de".
    const Zprava nova = z->sPrekladem("cs", "Nazdar").sPrekladem("de", "Hallo");
    EXPECT_EQ(nova.preklady.value("cs"), "Nazdar");
    EXPECT_EQ(nova.preklady.value("de"), "Hallo");
    EXPECT_EQ(z->preklady.value("cs"), "Ahoj"); // the original stays as it was
    // Still one entry: a "de" written through to the original would make it two.
    EXPECT_EQ(z->preklady.size(), 1);
}

TEST(ChatZaznamy, Clen)
{
    // A null role is treated like a missing one and gets the default, as does the absent state.
    const auto c = Clen::z({{"cislo", "KV-1"}, {"role", QJsonValue::Null}});
    ASSERT_TRUE(c);
    EXPECT_EQ(c->role, "clen");
    EXPECT_EQ(c->stav, "offline");
    // A numeric member number is accepted and kept as text, so 5 becomes "5".
    const auto m = Clen::z({{"cislo", 5}, {"role", "majitel"}, {"stav", "hraje"}});
    ASSERT_TRUE(m);
    EXPECT_EQ(m->cislo, "5");
    EXPECT_EQ(m->role, "majitel");
    // Null is tolerated, but a value of the wrong shape fails the whole member.
    EXPECT_FALSE(Clen::z({{"jmeno", QJsonArray{1}}}).has_value());
}

// Replies with numbers beyond every range and values of the wrong shape: no undefined conversions, the broken
// record alone is dropped.
TEST(ChatZaznamy, RozbiteCislaAHodnoty)
{
    CisteProstredi p;
    const QJsonArray z = seznam("rozbite.json", "zpravy");
    ASSERT_EQ(z.size(), 5);
    const auto velka = Zprava::z(z.at(0).toObject());
    ASSERT_TRUE(velka);
    // Numbers outside the qint64 range are clamped to its nearest end; casting such a double
    // directly is undefined in C++.
    EXPECT_EQ(velka->id, std::numeric_limits<qint64>::max());
    EXPECT_EQ(velka->cas, std::numeric_limits<qint64>::min());

    const auto anketa = Zprava::z(z.at(1).toObject());
    ASSERT_TRUE(anketa);
    EXPECT_EQ(anketa->sirka, 17); // truncated toward zero
    // The negative side tells truncation from rounding down: a value such as -3.9 gives -3, not
    // -4.
    EXPECT_EQ(anketa->vyska, -3);
    ASSERT_TRUE(anketa->anketa);
    EXPECT_EQ(anketa->anketa->hlasy.value(0), std::numeric_limits<qint64>::max());
    EXPECT_EQ(anketa->anketa->mujHlas, -1); // a vote index beyond every option is no vote

    const auto zaporny = Zprava::z(z.at(2).toObject());
    // A bad own vote costs only that field: the message and its poll are still read.
    ASSERT_TRUE(zaporny && zaporny->anketa);
    EXPECT_EQ(zaporny->anketa->mujHlas, -1);

    // Unlike the out-of-range numbers above, which are clamped and kept, a wrong shape drops the
    // record.
    EXPECT_FALSE(Zprava::z(z.at(3).toObject()).has_value()); // an author that is not an object
    EXPECT_FALSE(Zprava::z(z.at(4).toObject()).has_value()); // a text that is an object
}
