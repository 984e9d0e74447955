// What lives inside message text: the open mention while typing, who is suggested and in what order, inserting
// a mention, the one-line preview, the rich text of emoji and mentions (escaped, also against hostile markup),
// poll shares and the time of a challenge; the room list model's sections and the catalogue loads.
#include "chat/chat_data.h"
#include "chat/chat_mistnost.h"
#include "chat/chat_obsah.h"
#include "chat/chat_seznam.h"
#include "chat/katalog.h"
#include "pomocnici.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QUrl>
#include <gtest/gtest.h>

namespace {
// Fills only the three fields set here and leaves the rest at their defaults. The status defaults
// to online, so a test that isn't about ranking can leave it out.
Clen clen(const QString &cislo, const QString &jmeno, const QString &stav = QStringLiteral("online"))
{
    Clen c;
    c.cislo = cislo;
    c.jmeno = jmeno;
    c.stav = stav;
    return c;
}

// Keeps the order of the list, because the ranking test compares that order. A member without a
// name shows up by number and so stays recognisable in the expected lists.
QStringList jmena(const QList<Clen> &l)
{
    QStringList v;
    for (const Clen &c : l)
        v << (c.jmeno.isEmpty() ? c.cislo : c.jmeno);
    return v;
}
} // namespace

TEST(ChatObsah, RozepsanaZminka)
{
    const struct
    {
        QString text;
        int kurzor;
        // nullopt means no mention is open at the caret. An empty string means one is open with
        // nothing typed after the "@" yet, as in the row "@" with caret 1. The comparison keeps
        // the two apart.
        std::optional<QString> cekam;
    } pripady[] = {
        {"ahoj @ha", 8, QStringLiteral("ha")},
        {"mail@ha", 7, std::nullopt}, // an "@" right after a letter is an address, not a mention
        {"@", 1, QString()},
        {"@ha", 3, QStringLiteral("ha")},
        {"ahoj\n@Ha", 8, QStringLiteral("Ha")},
        {"@ha nazdar", 10, std::nullopt}, // the space closed the mention
        {"@ha nazdar", 3, QStringLiteral("ha")},
        {"@ha nazdar", 2, QStringLiteral("h")},
        {"ahoj @ha", 0, std::nullopt},
        {"ahoj @ha", 9, std::nullopt}, // beyond the text
        {"bez zavinace", 5, std::nullopt},
        {"a @b @c", 7, QStringLiteral("c")},
    };
    // Only the text between the "@" and the caret counts: "@ha nazdar" gives "h" at caret 2, "ha"
    // at 3 and nothing at 10. The case is kept as typed, and a line break before the "@" will do
    // as well as a space.
    for (const auto &p : pripady)
        EXPECT_EQ(rozepsanaZminka(p.text, p.kurzor), p.cekam) << p.text.toStdString() << " @" << p.kurzor;
}

TEST(ChatObsah, PoradiKandidatu)
{
    const QSet<QString> kamaradi = {"3", "4"};
    // The members are not listed in any expected order, so a result that merely kept the input
    // order would fail.
    const QList<Clen> clenove = {
        clen("1", "Hana", "offline"), // prefix, offline
        clen("2", "Johana", "online"), // substring, online
        clen("3", "Halina", "online"), // prefix, online, friend
        clen("4", "Hubert", "hraje"), // prefix, online, friend, later by name
        clen("5", "Harry", "online"), // prefix, online, not a friend
        clen("9", "Hacker", "online"), // the member himself
        clen("6", "", ""), // no name, offline
    };
    // How a name matches weighs more than being online: for "ha", offline Hana (prefix) still
    // comes before online Johana (substring). Among prefix matches online friends lead, then
    // others online, then offline, with names deciding ties. The query is trimmed and its case
    // ignored.
    const struct
    {
        QString dotaz;
        QStringList cekam;
    } pripady[] = {
        {"ha", {"Halina", "Harry", "Hana", "Johana"}},
        {" HA ", {"Halina", "Harry", "Hana", "Johana"}},
        {"h", {"Halina", "Hubert", "Harry", "Hana", "Johana"}},
        {"", {"Halina", "Hubert", "Harry", "Johana", "6", "Hana"}}, // offline ones by name, the number for no name
        {"6", {"6"}}, // by number
        {"xyz", {}},
    };
    // "9" is the asking member's own number, so Hacker is missing from each result although the
    // name matches "ha" and the empty query.
    for (const auto &p : pripady)
        EXPECT_EQ(jmena(kandidatiZminky(clenove, p.dotaz, "9", kamaradi)), p.cekam) << p.dotaz.toStdString();

    QList<Clen> mnoho;
    for (int i = 0; i < 10; ++i)
        mnoho << clen(QString::number(100 + i), QStringLiteral("Člen %1").arg(i));
    // With no own number and no friends given, all ten members qualify, so the six left are the
    // limit on suggestions.
    EXPECT_EQ(kandidatiZminky(mnoho, "", "", {}).size(), 6);
}

TEST(ChatObsah, DosazeniZminky)
{
    const struct
    {
        QString text;
        int kurzor;
        QString cekamText;
        // The caret lands after the added space. In "ahoj @ha" the "@" stands at 5 and "@Hana " is
        // 6 long, which gives 11.
        int cekamKurzor;
    } pripady[] = {
        {"ahoj @ha", 8, "ahoj @Hana ", 11},
        {"ahoj @ha a dal", 8, "ahoj @Hana  a dal", 11}, // the rest stays after the one added space
        {"@", 1, "@Hana ", 6},
        {"ahoj @ha", 99, "ahoj @Hana ", 11}, // the caret clamped into the text
    };
    for (const auto &p : pripady) {
        const auto u = dosadZminku(p.text, p.kurzor, clen("1", "Hana"));
        // The result is optional and is dereferenced below, so the check must be an ASSERT, which
        // leaves the test at the first row without a result.
        ASSERT_TRUE(u) << p.text.toStdString();
        EXPECT_EQ(u->text, p.cekamText) << p.text.toStdString();
        EXPECT_EQ(u->kurzor, p.cekamKurzor) << p.text.toStdString();
    }
    // With no open mention before the caret there is nothing to replace, and the result is empty
    // instead of a name put in at the caret.
    EXPECT_FALSE(dosadZminku("bez", 3, clen("1", "Hana")));
    const auto bezJmena = dosadZminku("@", 1, clen("KV-7", ""));
    ASSERT_TRUE(bezJmena);
    EXPECT_EQ(bezJmena->text, "@KV-7 ");

    // A space goes in before the "@" only when the text is not empty and doesn't already end in
    // one. Without it the "@" would follow a letter and read as an address. The caret ends up
    // right behind the "@".
    EXPECT_EQ(vlozZminku("").text, "@");
    EXPECT_EQ(vlozZminku("ahoj").text, "ahoj @");
    EXPECT_EQ(vlozZminku("ahoj ").text, "ahoj @");
    EXPECT_EQ(vlozZminku("ahoj").kurzor, 6);
    EXPECT_TRUE(maZminku("hej @Hana"));
    EXPECT_FALSE(maZminku("mail@ha.cz"));
}

TEST(ChatObsah, KodyVTextu)
{
    EXPECT_TRUE(regKvEmoji().match("ab:kv_gold:cd").hasMatch()) << "between two letters still a code";
    EXPECT_FALSE(regKvEmoji().match(":kv_Gold:").hasMatch());
    // The name after "kv_" may have at most 30 characters: 31 fail here and 30 match on the next
    // line.
    EXPECT_FALSE(regKvEmoji().match(":kv_" + QString(31, 'a') + ":").hasMatch());
    EXPECT_TRUE(regKvEmoji().match(":kv_" + QString(30, 'a') + ":").hasMatch());
    EXPECT_EQ(regEfekt().match("x :efekt:konfety: y").captured(1), "konfety");
    EXPECT_EQ(glyfEmoji(":kv_koi:"), "🐟");
    EXPECT_EQ(glyfEmoji(":kv_neznamy:"), "◈");
    EXPECT_EQ(glyfReakce(":nyra:"), "🌸");
}

TEST(ChatObsah, NahledZpravy)
{
    CisteProstredi c;
    // The padded name shows that the preview trims it. For an unknown id the lookup returns an
    // empty string, and the preview falls back to the general effect label.
    const auto nazev = [](const QString &id) { return id == "konfety" ? QStringLiteral("  Konfety ") : QString(); };
    const struct
    {
        QString text, cekam;
    } pripady[] = {
        {"", ""},
        {"  ahoj   svete \n\n ", "ahoj svete"},
        {":efekt:konfety: @Hana", "✨ Konfety @Hana"},
        {":efekt:nezname: hej", "✨ 3D effect hej"},
        {"gg :kv_gg: :kv_gold:", "gg GG ◈"},
        {"<b>tucne</b>", "<b>tucne</b>"}, // plain text stays as it is: the list shows it plainly
    };
    for (const auto &p : pripady)
        EXPECT_EQ(nahledZpravy(p.text, nazev), p.cekam) << p.text.toStdString();
}

TEST(ChatObsah, BohatyTextJenZEscapovanehoTextu)
{
    // Covers the three answers a picture lookup can give: a web address, an address with another
    // scheme, and none.
    const auto obrazek = [](const QString &kod) {
        if (kod == ":kv_gold:")
            return QStringLiteral("http://127.0.0.1/assets/img/emoji/kv_gold.png");
        if (kod == ":kv_zly:")
            return QStringLiteral("javascript:alert(1)");
        return QString();
    };
    const QString html =
        textSEmoji("<img src=x onerror=alert(1)> <a href=\"http://zle\">klik</a> & @Hana :kv_gold: :kv_zly:"
                   " @<b>x</b>",
                   14, obrazek);
    // Looks for the opening of the tag, not for "onerror", because those words rightly stay in the
    // output as escaped text.
    EXPECT_FALSE(html.contains("<img src=x")) << html.toStdString();
    // The member's own tag stays text; the one link is ours, around the address he wrote.
    EXPECT_TRUE(html.contains("&lt;a href=")) << html.toStdString();
    EXPECT_EQ(html.count("<a "), 1) << html.toStdString();
    EXPECT_TRUE(html.contains("<a href=\"http://zle\" style=\"color:#E8CFA0\">http://zle</a>")) << html.toStdString();
    EXPECT_FALSE(html.contains("<b>")) << html.toStdString();
    EXPECT_TRUE(html.contains("&lt;img src=x onerror=alert(1)&gt;")) << html.toStdString();
    EXPECT_TRUE(html.contains("&amp;")) << html.toStdString();
    EXPECT_TRUE(html.contains("<span style=\"color:#C5A059; font-weight:bold\">@Hana</span>")) << html.toStdString();
    // A mention runs up to the next space, so it takes in the markup typed after the "@", which is
    // then escaped inside the span.
    EXPECT_TRUE(html.contains("<span style=\"color:#C5A059; font-weight:bold\">@&lt;b&gt;x&lt;/b&gt;</span>"))
        << html.toStdString();
    EXPECT_TRUE(html.contains("<img src=\"http://127.0.0.1/assets/img/emoji/kv_gold.png\" width=\"20\" height=\"20\""))
        << html.toStdString();
    EXPECT_FALSE(html.contains("javascript")) << "a picture address off the web falls back to the glyph";
    // The one picture is kv_gold. The tag typed in the message is escaped, and kv_zly is drawn as
    // a glyph.
    EXPECT_EQ(html.count("<img"), 1);

    // A mention overlapping an emoji code is drawn once, by whichever starts first.
    const QString prekryv = textSEmoji("@:kv_gold:", 14, {});
    // The mention starts at 0 and the code at 1, so the mention takes in the whole code and no
    // second span is made.
    EXPECT_EQ(prekryv.count("<span"), 1) << prekryv.toStdString();
    EXPECT_TRUE(prekryv.contains("font-weight:bold\">@:kv_gold:</span>")) << prekryv.toStdString();
    EXPECT_TRUE(potrebujeBohatyText("hi @Hana"));
    EXPECT_TRUE(potrebujeBohatyText("gg:kv_gg:"));
    EXPECT_FALSE(potrebujeBohatyText("mail@x.cz <b>"));
}

TEST(ChatObsah, OdkazyVTextu)
{
    // Web addresses in a message become links (their target is the address as written); trailing punctuation
    // stays outside, other schemes and markup around an address never make a link.
    struct Pripad
    {
        const char *text;
        QStringList odkazy;
    };
    // A quote ends an address, so what follows it can't get into the href attribute. In the last
    // row the mention starts before the address and swallows it, so there is no link.
    const QList<Pripad> pripady = {
        {"see https://clips.example.net/v/9?t=30s.", {"https://clips.example.net/v/9?t=30s"}},
        {"(http://a.example/x), and HTTPS://B.example/y!", {"http://a.example/x", "HTTPS://B.example/y"}},
        {"https://a.example/\"onmouseover=\"x", {"https://a.example/"}},
        {"javascript:alert(1) file:///etc/passwd ftp://x.example", {}},
        {"https:// nothing", {}},
        {"@https://a.example/p is a mention", {}},
    };
    static const QRegularExpression href(QStringLiteral("<a href=\"([^\"]*)\""));
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.text);
        const QString html = textSEmoji(QString::fromUtf8(c.text), 14, {});
        QStringList nalezene;
        for (auto it = href.globalMatch(html); it.hasNext();)
            nalezene << it.next().captured(1);
        QStringList cekane;
        for (const QString &o : c.odkazy)
            cekane << QUrl(o).toString(QUrl::FullyEncoded).toHtmlEscaped();
        EXPECT_EQ(nalezene, cekane) << html.toStdString();
        // Looking for a bare "@" works only because the one "@" in these rows opens a mention. A
        // row with a mail address would need another condition, since an address alone needs no
        // rich text.
        EXPECT_EQ(potrebujeBohatyText(QString::fromUtf8(c.text)), !c.odkazy.isEmpty() || QString::fromUtf8(c.text).contains('@'));
    }
}

TEST(ChatObsah, PodilyAnketyACasVyzvy)
{
    CisteProstredi c;
    const struct
    {
        // Maps an option's index to its votes. Options missing from the map count as zero, and the
        // result still has one share per option: votes of 1 and 2 give 33, 67 and 0. With no votes
        // at all every share is 0.
        QMap<int, qint64> hlasy;
        QList<int> cekam;
    } pripady[] = {
        {{}, {0, 0, 0}},
        {{{0, 1}, {1, 2}}, {33, 67, 0}},
        {{{0, 1}, {1, 1}}, {50, 50, 0}},
        {{{2, 3}}, {0, 0, 100}},
    };
    for (const auto &p : pripady) {
        Anketa a;
        a.moznosti = {"a", "b", "c"};
        a.hlasy = p.hlasy;
        EXPECT_EQ(podilyAnkety(a), p.cekam);
    }
    // A fixed present keeps the results independent of the clock. Hours to come are rounded up, so
    // 3600 seconds give 1 h and 3601 give 2 h. A time already past is shown as a time of day.
    const qint64 ted = 1'800'000'000;
    EXPECT_EQ(kdyVyzvy(ted + 90 * 60, ted), "in 2 h");
    EXPECT_EQ(kdyVyzvy(ted + 3600, ted), "in 1 h");
    EXPECT_EQ(kdyVyzvy(ted + 3601, ted), "in 2 h");
    EXPECT_EQ(kdyVyzvy(ted - 300, ted), hodina(ted - 300));

    // Blank options are not counted, and at least two filled ones are needed besides a question
    // that isn't blank.
    EXPECT_FALSE(MistnostStav::lzeAnketu("Kdy?", {"dnes", "  "}));
    EXPECT_FALSE(MistnostStav::lzeAnketu("  ", {"dnes", "zitra"}));
    EXPECT_TRUE(MistnostStav::lzeAnketu("Kdy?", {"dnes", "", "zitra"}));
    // The length is taken after trimming, so " A " counts as one character and is too short, while
    // two are enough.
    EXPECT_FALSE(SeznamMistnostiStav::lzeZalozit(" A "));
    EXPECT_TRUE(SeznamMistnostiStav::lzeZalozit("AB"));
}

TEST(ChatObsah, SekceSeznamuMistnosti)
{
    CisteProstredi c;
    const auto mistnost = [](qint64 id, const QString &typ, qint64 cas) {
        Mistnost m;
        m.id = id;
        m.typ = typ;
        m.cas = cas;
        return m;
    };
    MistnostiModel model;
    // Writes each row as its section and either the room's id or, in a row standing for an empty
    // section, the key of its placeholder text.
    const auto radky = [&] {
        QStringList v;
        for (const auto &r : model.radky())
            v << r.sekce + ":" + (r.prazdno.isEmpty() ? QString::number(r.mistnost.id) : r.prazdno);
        return v;
    };
    model.nastav({mistnost(1, "klan", 100), mistnost(2, "soukroma", 300)});
    // Clan and private rooms share one section, newest first, so time 300 comes before 100. The
    // match section is empty and gets a placeholder, while an empty public section gets no row at
    // all.
    EXPECT_EQ(radky(), (QStringList{"chat_moje:2", "chat_moje:1", "chat_zapasy:chat_prazdno_zapasy"}));
    model.nastav({mistnost(5, "verejna", 0), mistnost(6, "zapas", 1), mistnost(7, "verejna", 5)});
    EXPECT_EQ(radky(),
              (QStringList{"chat_moje:chat_prazdno_moje", "chat_verejne:5", "chat_verejne:7", "chat_zapasy:6"}));
    EXPECT_EQ(model.rowCount(), 4);
    // Placeholders are rows of the model too, so the first public room is at index 1.
    EXPECT_EQ(model.data(model.index(1), MistnostiModel::Id).toInt(), 5);
}

TEST(ChatObsah, KatalogJednouNaJazyk)
{
    CisteProstredi c;
    // The effects come unsorted and include one with an empty id, which must be dropped. The emoji
    // include one without a picture and one that isn't an object. Picture addresses are relative
    // to the base sent with them.
    c.server.nastavObsluhu([](const ZaznamPozadavku &z) {
        if (z.cesta == "/hub/efekty")
            return Odezva::json({{"ok", true},
                                 {"zaklad_url", "http://h/img/"},
                                 {"polozky",
                                  QJsonArray{QJsonObject{{"id", "b"}, {"cena_sakura", 20}}, QJsonObject{{"id", ""}},
                                             QJsonObject{{"id", "a"}, {"nahled_url", "a.png"}},
                                             QJsonObject{{"id", "c"}, {"cena_sakura", 10}}}}});
        if (z.cesta == "/hub/emoji")
            return Odezva::json({{"ok", true},
                                 {"zaklad_url", "http://h/img/"},
                                 {"emoji",
                                  QJsonObject{{":kv_gg:", QJsonObject{{"url", "gg.png"}}},
                                              {":kv_x:", QJsonObject{{"vyrobit", true}}},
                                              {":kv_y:", "not an object"}}}});
        return Odezva::json({{"ok", false}});
    });
    Katalog *k = Katalog::ja();
    k->zajisti();
    EXPECT_EQ(c.server.pozadavkyNa("/hub/efekty").size(), 0) << "no language chosen yet";
    S::nastavJazykZvolen(true);
    k->zajisti();
    ASSERT_TRUE(pockejNa([&] { return k->nacteno(); }));
    k->zajisti();
    // The repeated call for the same language is answered from what is already loaded and sends no
    // second request.
    EXPECT_EQ(c.server.pozadavkyNa("/hub/efekty").size(), 1);
    EXPECT_EQ(k->obrazekEmoji(":kv_gg:"), "http://h/img/gg.png");
    EXPECT_EQ(k->obrazekEmoji(":kv_x:"), "");
    EXPECT_FALSE(k->emojiPodle(":kv_y:"));
    EXPECT_EQ(k->efekty().size(), 3);
    EXPECT_EQ(k->podleId("a")->nahledUrl, "http://h/img/a.png");
    QStringList nabidka;
    for (const Efekt &e : k->naNabidku())
        nabidka << e.id;
    // The offer is sorted by price, unlike the reply: "a" has no price and comes first, then "c"
    // at 10 and "b" at 20.
    EXPECT_EQ(nabidka, (QStringList{"a", "c", "b"}));
    // The replies carry no limits, so these are the values that hold when the hub sends none.
    EXPECT_EQ(k->stropHodina(), 3);
    EXPECT_EQ(k->stropDen(), 10);
    S::nastavJazyk("cs");
    k->zajisti();
    // The count covers the whole test: one load for the first language and one more after the
    // switch to Czech.
    ASSERT_TRUE(pockejNa([&] { return c.server.pozadavkyNa("/hub/emoji").size() == 2; }));
}
