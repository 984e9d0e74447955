// The voice controller against a scripted hub and a fake media room: joining and its failures, leaving and the
// clean-up, the participant list and speakers, the microphone switch, subtitles from the data channel and the
// history fetched after a join.
#include "dock/dok.h"
#include "voice/hlas.h"
#include "pomocnici.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// A media room that does what the test says and writes down what it was asked to do.
class FalesnaMistnost : public MediaMistnost
{
public:
    // An empty string means success, as in the real interface; any other text is the error the
    // matching call returns.
    QString chybaPripojeni, chybaMikrofonu, chybaZvuku;
    bool povoleno = false;
    MediaUcastnik ja{"KV-1", "Anna"};
    QList<MediaUcastnik> ostatni;
    // Calls are logged in order, so a test can check both what was asked of the room and in which
    // sequence.
    QStringList zaznam;

    QCoro::Task<QString> pripoj(QString adresa, QString token) override
    {
        // Logged before the result is returned, so a refused connection shows up in the list too.
        zaznam << "pripoj " + adresa + " " + token;
        co_return chybaPripojeni;
    }
    QCoro::Task<QString> nastavMikrofon(bool zapnuto) override
    {
        // The flag is written as a digit: "mikrofon 1" for on, "mikrofon 0" for off.
        zaznam << QStringLiteral("mikrofon %1").arg(zapnuto);
        co_return chybaMikrofonu;
    }
    bool zvukPovolen() const override { return povoleno; }
    QCoro::Task<QString> spustZvuk() override
    {
        zaznam << "spustZvuk";
        co_return chybaZvuku;
    }
    MediaUcastnik mistni() const override { return ja; }
    QList<MediaUcastnik> vzdaleni() const override { return ostatni; }
    // Only logs the call. It does not emit odpojena, so a test that wants the server to end the
    // room emits that signal itself.
    void odpoj() override { zaznam << "odpoj"; }
};

// Builds a subtitle in the form it travels in, with the name made from the sender id in capitals:
// "kv-2" gives "KV-2".
QJsonObject titulek(const QString &od, const QString &text, bool konec, QJsonObject navic = {})
{
    QJsonObject o{
        {"od", od}, {"jmeno", od.toUpper()}, {"jazyk_puvodni", "en"}, {"text_puvodni", text}, {"konec", konec}};
    // The extra fields go in last, so they can replace a default one, such as the name in
    // JmenaUcastnikuOdHubu.
    for (auto i = navic.begin(); i != navic.end(); ++i)
        o.insert(i.key(), i.value());
    return o;
}

QStringList texty(const QList<Titulek> &l)
{
    QStringList v;
    for (const Titulek &t : l)
        v << t.textPuvodni;
    return v;
}

// A signed-in member, a hub that hands out voice tokens, and fake media rooms made on demand.
struct Prostredi
{
    CisteProstredi p;
    // Hlas deletes the rooms, not the test. A QPointer turns null when that happens, which lets a
    // test check that a room is really gone.
    QList<QPointer<FalesnaMistnost>> mistnosti;
    // Runs inside the factory, before Hlas gets the room, so errors and participants are in place
    // for the very first call. It has to be set before pripoj.
    std::function<void(FalesnaMistnost &)> priprav = [](FalesnaMistnost &) {};
    QJsonObject tokenOdpoved{{"ok", true}, {"url", "ws://127.0.0.1:9/?mistnost=m5"}, {"token", "tok-5"}};
    QJsonObject historie{{"ok", true}, {"titulky", QJsonArray{}}};
    // Who is in the call as the hub knows them: participant ids with the names from its store.
    QJsonObject vHlasu{{"ok", true},
                       {"v_hlasu", QJsonArray{QJsonObject{{"id", "KV-2"}, {"jmeno", "Bea"}, {"mluvi_ted", false}},
                                              QJsonObject{{"id", "KV-9"}, {"jmeno", "Cyril"}, {"mluvi_ted", false}}}}};

    Prostredi()
    {
        // The token makes the member signed in; without it pripoj stops before asking the hub.
        Relace::ja()->nastavToken("tajny");
        Ja::jmeno = "Anna z profilu";
        // The factory captures this object while Hlas lives on as a singleton, so the destructor
        // has to take it away again.
        Hlas::nastavTovarnu([this]() -> MediaMistnost * {
            auto *m = new FalesnaMistnost();
            priprav(*m);
            mistnosti << m;
            return m;
        });
        // Replies are read at request time, so a test may change tokenOdpoved between two joins.
        p.server.nastavObsluhu([this](const ZaznamPozadavku &r) {
            if (r.cesta == "/hub/hlas/token")
                return Odezva::json(tokenOdpoved);
            if (r.cesta == "/hub/hlas/titulky")
                return Odezva::json(historie);
            if (r.cesta == "/hub/hlas/stav")
                return Odezva::json(vHlasu);
            return Odezva::json({{"ok", false}});
        });
    }
    ~Prostredi()
    {
        Hlas::nastavTovarnu({});
        // Rooms are released with deferred deletion, which needs an explicit push here because no
        // event loop is sure to run between tests. Otherwise a room could outlive the environment
        // it was made for.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Null both when no room has been made yet and when the last one has already been deleted.
    FalesnaMistnost *posledni() const { return mistnosti.isEmpty() ? nullptr : mistnosti.constLast().data(); }
    int tokenu() const { return int(p.server.pozadavkyNa("/hub/hlas/token").size()); }
};

} // namespace

TEST(Hlas, BezPrihlaseniJenVyzva)
{
    Prostredi s;
    // Takes back the token that Prostredi has just set, so this has to come after it.
    Relace::ja()->nastavToken({});
    // pripoj returns an empty string on success and otherwise the text to show to the member.
    EXPECT_EQ(pockej(Hlas::ja()->pripoj(5)), S::t("hlas_jen_obcan"));
    EXPECT_EQ(s.tokenu(), 0);
    EXPECT_FALSE(Hlas::ja()->pripojuji());
}

TEST(Hlas, PripojeniCelouCestou)
{
    Prostredi s;
    s.priprav = [](FalesnaMistnost &m) {
        m.ja = {"KV-1", ""}; // no participant name: the profile name stands in
        m.ostatni = {{"KV-2", "Bea"}, {"KV-3", ""}};
    };
    // Three items with one usable: the unfinished subtitle and the bare 7 must both be left out of
    // the history.
    s.historie = {{"ok", true},
                  {"titulky", QJsonArray{titulek("kv-2", "stara", true), titulek("kv-2", "rozpracovana", false), 7}}};
    QSignalSpy zmeny(Hlas::ja(), &Hlas::zmena);

    EXPECT_EQ(pockej(Hlas::ja()->pripoj(5)), "");
    Hlas *h = Hlas::ja();
    EXPECT_EQ(h->id(), 5);
    EXPECT_FALSE(h->pripojuji());
    EXPECT_TRUE(h->mikrofon());
    EXPECT_TRUE(h->titulky()); // missing in the reply: on
    EXPECT_GT(zmeny.size(), 1);

    // One join costs exactly one token request, which carries the session token, the room and the
    // language of the app.
    const auto pozadavky = s.p.server.pozadavkyNa("/hub/hlas/token");
    ASSERT_EQ(pozadavky.size(), 1);
    EXPECT_EQ(pozadavky[0].json().value("t").toString(), "tajny");
    EXPECT_EQ(pozadavky[0].json().value("mistnost_id").toInt(), 5);
    EXPECT_EQ(pozadavky[0].json().value("jazyk").toString(), "en");

    ASSERT_NE(s.posledni(), nullptr);
    // The order matters: the microphone can be switched on only in a connected room, and playback
    // is started last because its failure does not spoil the join.
    EXPECT_EQ(s.posledni()->zaznam,
              (QStringList{"pripoj ws://127.0.0.1:9/?mistnost=m5 tok-5", "mikrofon 1", "spustZvuk"}));
    // The names come from a separate hub request that may finish after pripoj has returned, so the
    // list is awaited and not read at once.
    ASSERT_TRUE(pockejNa([&] { return h->lidi().size() == 3 && h->lidi().at(1).jmeno == "Bea"; }));
    // KV-3 is not among those the hub names.
    EXPECT_EQ(h->lidi(), (QList<VHlasu>{{"Anna z profilu", false}, {"Bea", false}, {S::t("who_someone"), false}}));

    // The history fetch runs after the join: only finished subtitles, before anything that came live.
    h->prijmiTitulek(titulek("kv-3", "ziva", true));
    ASSERT_TRUE(pockejNa([&] { return h->seznam().historie().size() == 2; }));
    EXPECT_EQ(texty(h->seznam().historie()), (QStringList{"stara", "ziva"}));
    const auto dotaz = s.p.server.pozadavkyNa("/hub/hlas/titulky").value(0).dotaz;
    EXPECT_EQ(dotaz.queryItemValue("mistnost_id"), "5");
    EXPECT_EQ(dotaz.queryItemValue("od"), "0");
}

TEST(Hlas, PovolenePrehravaniSeNespousti)
{
    Prostredi s;
    s.priprav = [](FalesnaMistnost &m) { m.povoleno = true; };
    EXPECT_EQ(pockej(Hlas::ja()->pripoj(5)), "");
    // The room already reports that playback is allowed, so asking it to start again would be
    // needless.
    EXPECT_FALSE(s.posledni()->zaznam.contains("spustZvuk"));
}

TEST(Hlas, NeuspesneSpusteniZvukuNevadi)
{
    Prostredi s;
    // Playback is the one step that may fail without ending the call; a failed connection or
    // microphone undoes the join.
    s.priprav = [](FalesnaMistnost &m) { m.chybaZvuku = "blocked"; };
    EXPECT_EQ(pockej(Hlas::ja()->pripoj(5)), "");
    EXPECT_EQ(Hlas::ja()->id(), 5);
}

TEST(Hlas, StejnaMistnostNicNeposila)
{
    Prostredi s;
    ASSERT_EQ(pockej(Hlas::ja()->pripoj(5)), "");
    // The second call succeeds straight away, since the member is already in room 5. One token and
    // one room show that the running call was left alone.
    EXPECT_EQ(pockej(Hlas::ja()->pripoj(5)), "");
    EXPECT_EQ(s.tokenu(), 1);
    EXPECT_EQ(s.mistnosti.size(), 1);
}

TEST(Hlas, OdpovediHubuNaToken)
{
    struct Pripad
    {
        const char *nazev;
        QJsonObject odpoved;
        bool mrtvyHub;
        QString zprava; // "" = joined
        bool titulky;
    };
    // A join needs both an address and a token; either one missing counts as voice being
    // unavailable. A refusal is shown by its kod, not by the hub's own text "full". For subtitles
    // only a real false switches them off, so null, 0 and a missing field all leave them on.
    const QList<Pripad> pripady = {
        {"hub nedostupny", {}, true, S::t("nedovolano_co"), false},
        {"odmitnuti s kodem",
         {{"ok", false}, {"kod", "hlas_plno"}, {"chyba", "full"}},
         false,
         S::t("hlas_plno"),
         false},
        {"adresa bez tokenu",
         {{"ok", true}, {"url", "ws://x/?mistnost=1"}, {"token", ""}},
         false,
         S::t("hlas_nedostupny"),
         false},
        {"token bez adresy", {{"ok", true}, {"token", "t"}}, false, S::t("hlas_nedostupny"), false},
        {"titulky chybi", {{"ok", true}, {"url", "ws://x/?m=1"}, {"token", "t"}}, false, "", true},
        {"titulky false", {{"ok", true}, {"url", "ws://x/?m=1"}, {"token", "t"}, {"titulky", false}}, false, "", false},
        {"titulky null",
         {{"ok", true}, {"url", "ws://x/?m=1"}, {"token", "t"}, {"titulky", QJsonValue()}},
         false,
         "",
         true},
        {"titulky 0", {{"ok", true}, {"url", "ws://x/?m=1"}, {"token", "t"}, {"titulky", 0}}, false, "", true},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        // A new environment for each case, so that neither the requests nor the rooms of the
        // previous one are counted.
        Prostredi s;
        s.tokenOdpoved = c.odpoved;
        if (c.mrtvyHub) {
            Konfigurace k;
            // Done after Prostredi is built, because its setup points the app at the scripted
            // server and would overwrite this address.
            k.hub = CisteProstredi::mrtvaAdresa();
            Adresy::nastav(k);
        }
        EXPECT_EQ(pockej(Hlas::ja()->pripoj(7)), c.zprava);
        EXPECT_FALSE(Hlas::ja()->pripojuji());
        // The room number is set only by a successful join; a failed one leaves 0 and no room at
        // all.
        EXPECT_EQ(Hlas::ja()->id(), c.zprava.isEmpty() ? 7 : 0);
        EXPECT_EQ(Hlas::ja()->maMistnost(), c.zprava.isEmpty());
        EXPECT_EQ(s.mistnosti.size(), c.zprava.isEmpty() ? 1 : 0); // no media room for a refused join
        EXPECT_EQ(Hlas::ja()->titulky(), c.titulky);
    }
}

TEST(Hlas, SelhaniMediiUklidi)
{
    struct Pripad
    {
        const char *nazev;
        QString pripojeni, mikrofon;
        QStringList zaznam;
    };
    // Both failures come after the media room exists, so both must end with odpoj. A refused
    // connection never reaches the microphone, while a failed microphone has to leave a room that
    // is already connected.
    const QList<Pripad> pripady = {
        {"pripojeni", "refused", "", {"pripoj ws://127.0.0.1:9/?mistnost=m5 tok-5", "odpoj"}},
        {"mikrofon", "", "no device", {"pripoj ws://127.0.0.1:9/?mistnost=m5 tok-5", "mikrofon 1", "odpoj"}},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        Prostredi s;
        s.priprav = [&](FalesnaMistnost &m) {
            m.chybaPripojeni = c.pripojeni;
            m.chybaMikrofonu = c.mikrofon;
        };
        // Capturing has to start before the join, as the reason is written during it. The member
        // sees the same text in both cases, and only the log tells them apart.
        testing::internal::CaptureStderr();
        EXPECT_EQ(pockej(Hlas::ja()->pripoj(5)), S::t("hlas_mikrofon"));
        const std::string log = testing::internal::GetCapturedStderr();
        // One of the two strings is empty in each case, so joining them gives the error that was
        // used.
        EXPECT_NE(log.find("HLAS · připojení selhalo: " + (c.pripojeni + c.mikrofon).toStdString()), std::string::npos)
            << log;
        EXPECT_EQ(Hlas::ja()->id(), 0);
        EXPECT_FALSE(Hlas::ja()->pripojuji());
        EXPECT_FALSE(Hlas::ja()->maMistnost());
        EXPECT_TRUE(Hlas::ja()->lidi().isEmpty());
        ASSERT_FALSE(s.mistnosti.isEmpty());
        // The room is released but not yet deleted, because the deletion is deferred; that is why
        // its log can still be read here and the pointer turns null only after the events are
        // pushed through.
        ASSERT_TRUE(s.posledni());
        EXPECT_EQ(s.posledni()->zaznam, c.zaznam);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(s.mistnosti.constLast().isNull()); // the room object is gone
    }
}

TEST(Hlas, PrechodDoJineMistnosti)
{
    Prostredi s;
    ASSERT_EQ(pockej(Hlas::ja()->pripoj(5)), "");
    // Held by a QPointer, because the second join deletes this room.
    QPointer<FalesnaMistnost> prvni = s.posledni();
    s.tokenOdpoved["url"] = "ws://127.0.0.1:9/?mistnost=m6";
    // No odejdi in between: joining another room has to leave the first by itself.
    ASSERT_EQ(pockej(Hlas::ja()->pripoj(6)), "");
    EXPECT_EQ(Hlas::ja()->id(), 6);
    ASSERT_EQ(s.mistnosti.size(), 2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(prvni.isNull());
    // The new room gets the address from the second token reply, not the one kept from room 5.
    EXPECT_EQ(s.posledni()->zaznam.value(0), "pripoj ws://127.0.0.1:9/?mistnost=m6 tok-5");
}

TEST(Hlas, UdalostiMistnosti)
{
    Prostredi s;
    s.priprav = [](FalesnaMistnost &m) { m.ostatni = {{"KV-2", "Bea"}}; };
    ASSERT_EQ(pockej(Hlas::ja()->pripoj(5)), "");
    Hlas *h = Hlas::ja();
    FalesnaMistnost *m = s.posledni();

    // Waits for the hub's names first, so that the exact comparisons below do not depend on when
    // that reply comes.
    ASSERT_TRUE(pockejNa([&] { return h->lidi().size() == 2 && h->lidi().at(1).jmeno == "Bea"; }));
    // The speakers arrive in the opposite order, but the list keeps its own: the member first,
    // then the others as the room gives them.
    emit m->mluviciZmena({{"KV-2", "Bea"}, {"KV-1", "Anna"}});
    EXPECT_EQ(h->mluvici(), (QSet<QString>{"KV-1", "KV-2"}));
    EXPECT_EQ(h->lidi(), (QList<VHlasu>{{"Anna", true}, {"Bea", true}}));

    // The room's list is changed before the signal, as it would be in a real room, because the
    // handler may read the participants from it.
    m->ostatni << MediaUcastnik{"KV-9", "Cyril"};
    emit m->ucastnikPripojen({"KV-9", "Cyril"});
    // The newcomer is listed at once; his name is awaited separately because it has to come from
    // the hub.
    EXPECT_EQ(h->lidi().size(), 3);
    EXPECT_TRUE(pockejNa([&] { return h->lidi().size() == 3 && h->lidi().at(2).jmeno == "Cyril"; }));
    // Each signal carries the full set of current speakers, so an empty list means that everybody
    // has gone quiet.
    emit m->mluviciZmena({});
    EXPECT_TRUE(h->mluvici().isEmpty());
    m->ostatni.removeLast();
    emit m->ucastnikOdpojen({"KV-9", "Cyril"});
    EXPECT_EQ(h->lidi(), (QList<VHlasu>{{"Anna", false}, {"Bea", false}}));

    // The server ends the room: the member is out, and the old room reaches nobody any more.
    h->prijmiTitulek(titulek("kv-2", "ahoj", true));
    // The microphone is switched off first so that the check after the clean-up can tell an
    // untouched flag from one reset to on.
    h->prepniMikrofon();
    ASSERT_FALSE(h->mikrofon());
    // The room is still told to disconnect although the end came from its side, so both ways out
    // of a call share one clean-up.
    emit m->odpojena();
    EXPECT_EQ(h->id(), 0);
    EXPECT_FALSE(h->maMistnost());
    EXPECT_FALSE(h->titulky());
    EXPECT_FALSE(h->maCoUkazat());
    EXPECT_FALSE(h->mikrofon()); // the clean-up leaves the microphone flag alone
    EXPECT_TRUE(m->zaznam.contains("odpoj"));
    // The pointer is still valid because the deletion waits for the event loop. These late signals
    // must change nothing, or subtitles from a finished call would appear again.
    emit m->mluviciZmena({{"KV-2", "Bea"}});
    emit m->dataPrijata({"kv-2", "KV-2"}, "titulky", QJsonDocument(titulek("kv-2", "pozde", true)).toJson());
    EXPECT_TRUE(h->mluvici().isEmpty());
    EXPECT_FALSE(h->maCoUkazat());
}

TEST(Hlas, JmenaUcastnikuOdHubu)
{
    // A participant's client chooses the name it announces; the app shows the name the hub gives for his
    // participant id, and "someone" for an id the hub does not vouch for. Subtitles go under the same names.
    Prostredi s;
    s.priprav = [](FalesnaMistnost &m) {
        m.ostatni = {{"KV-2", "Anna z profilu"}, {"cizi-7", "Cyril"}}; // one poses as the member, one as Cyril
    };
    ASSERT_EQ(pockej(Hlas::ja()->pripoj(5)), "");
    Hlas *h = Hlas::ja();
    const QString nekdo = S::t("who_someone");
    // Checks first that the names were asked for at all, then that the answer was used; a failure
    // thus shows which half is broken.
    ASSERT_TRUE(pockejNa([&] { return !s.p.server.pozadavkyNa("/hub/hlas/stav").isEmpty(); }));
    ASSERT_TRUE(pockejNa([&] { return h->lidi().size() == 3 && h->lidi().at(1).jmeno == "Bea"; }));
    // The member's own line is "Anna" although the hub's reply does not list KV-1: the own name
    // comes from the room or the profile, and only the others need the hub.
    EXPECT_EQ(h->lidi(), (QList<VHlasu>{{"Anna", false}, {"Bea", false}, {nekdo, false}}));
    EXPECT_EQ(s.p.server.pozadavkyNa("/hub/hlas/stav").first().dotaz.queryItemValue("mistnost_id"), "5");

    // The name is false twice over, in the announced participant and in the payload. Both are
    // ignored, and the sender's id KV-2 leads to "Bea".
    emit s.posledni()->dataPrijata({"KV-2", "Anna z profilu"}, "titulky",
                                   QJsonDocument(titulek("KV-2", "ahoj", true, {{"jmeno", "Anna z profilu"}})).toJson());
    emit s.posledni()->dataPrijata({"cizi-7", "Cyril"}, "titulky", QJsonDocument(titulek("cizi-7", "cau", true)).toJson());
    // No waiting is needed, because a subtitle is taken in while the signal is being emitted.
    ASSERT_EQ(h->seznam().historie().size(), 2);
    EXPECT_EQ(h->seznam().historie().at(0).jmeno, "Bea");
    EXPECT_EQ(h->seznam().historie().at(1).jmeno, nekdo);
}

TEST(Hlas, OdchodBezMistnostiNicNedela)
{
    Prostredi s;
    QSignalSpy zmeny(Hlas::ja(), &Hlas::zmena);
    Hlas::ja()->odejdi();
    // Leaving without a call must stay silent, or views would refresh for nothing.
    EXPECT_EQ(zmeny.size(), 0);
    Hlas::ja()->prepniMikrofon(); // without a room the switch does nothing
    EXPECT_TRUE(Hlas::ja()->mikrofon());
}

TEST(Hlas, PrepnutiMikrofonu)
{
    Prostredi s;
    ASSERT_EQ(pockej(Hlas::ja()->pripoj(5)), "");
    FalesnaMistnost *m = s.posledni();
    Hlas::ja()->prepniMikrofon();
    EXPECT_FALSE(Hlas::ja()->mikrofon());
    EXPECT_EQ(m->zaznam.constLast(), "mikrofon 0");

    // Set only now, after the first switch has worked, so the failure meets a microphone that is
    // off.
    m->chybaMikrofonu = "no permission";
    // The spy starts after the first switch, so the two signals counted below belong to the failed
    // one: off to on, then back to off.
    QSignalSpy zmeny(Hlas::ja(), &Hlas::zmena);
    Hlas::ja()->prepniMikrofon();
    EXPECT_EQ(m->zaznam.constLast(), "mikrofon 1");
    EXPECT_FALSE(Hlas::ja()->mikrofon()); // the failed switch is taken back
    EXPECT_EQ(zmeny.size(), 2); // shown at once, then reverted
}

TEST(Hlas, DataKanalTitulku)
{
    const QByteArray platny = QJsonDocument(titulek("kv-2", "ahoj", true)).toJson();
    // Outside a call the hub has named nobody: a participant's subtitle goes under "someone", never under the
    // name his client announced.
    const MediaUcastnik bea{"kv-2", "Bea"}, hub, neznamy{"kv-2", S::t("who_someone")};
    struct Pripad
    {
        const char *nazev;
        MediaUcastnik od;
        QString tema;
        QByteArray obsah;
        bool prijat;
        MediaUcastnik ukazanPod; // whom the subtitle is shown under
    };
    // A message is taken only if the topic is "titulky", the bytes are valid UTF-8, the content is
    // a JSON object and the text is not blank. In the broken case 0xC3 opens a two-byte character,
    // but 0x28 cannot be its second byte.
    const QList<Pripad> pripady = {
        {"platny", bea, "titulky", platny, true, neznamy},
        // The payload names somebody else: the subtitle stays with the participant who sent it.
        {"cizi jmeno v obsahu", bea, "titulky", QJsonDocument(titulek("kv-1", "ja jsem Anna", true)).toJson(), true,
         neznamy},
        {"bez jmena v obsahu", bea, "titulky",
         QJsonDocument(QJsonObject{{"text_puvodni", "ahoj"}, {"konec", true}}).toJson(), true, neznamy},
        // An announcement of the room's owner (the hub) carries the speaker the hub vouches for.
        {"oznameni huba", hub, "titulky", platny, true, {"kv-2", "KV-2"}},
        {"jine tema", bea, "chat", platny, false, {}},
        {"rozbite utf-8",
         bea,
         "titulky",
         QByteArray("{\"od\":\"a\",\"text_puvodni\":\"\xC3\x28\",\"konec\":true}"),
         false,
         {}},
        {"pole misto objektu", bea, "titulky", "[1,2]", false, {}},
        {"neni json", bea, "titulky", "ahoj", false, {}},
        {"prazdny text", bea, "titulky", QJsonDocument(titulek("kv-2", "   ", true)).toJson(), false, {}},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        Prostredi s;
        // Called directly and without a join, which shows that reading the data does not depend on
        // a media room.
        Hlas::ja()->prijmiData(c.od, c.tema, c.obsah);
        EXPECT_EQ(Hlas::ja()->maCoUkazat(), c.prijat);
        EXPECT_EQ(Hlas::ja()->posledniTitulek().has_value(), c.prijat);
        if (!c.prijat)
            continue;
        ASSERT_EQ(Hlas::ja()->seznam().historie().size(), 1);
        const Titulek &t = Hlas::ja()->seznam().historie().first();
        // The identity is checked as well as the name: a payload claiming "kv-1" is still filed
        // under "kv-2", who sent it.
        EXPECT_EQ(t.od, c.ukazanPod.identita);
        EXPECT_EQ(t.jmeno, c.ukazanPod.jmeno);
    }
}

TEST(Hlas, TitulekZObjektu)
{
    // Values of the wrong type are turned into text where text is expected: 5 becomes "5", a null
    // translation becomes an empty string and 3 becomes "3". The end flag is stricter, so the text
    // "ano" does not count as true.
    const Titulek t = Titulek::z({{"od", "KV-2"},
                                  {"jmeno", 5},
                                  {"jazyk_puvodni", "de"},
                                  {"text_puvodni", "Hallo"},
                                  {"preklady", QJsonObject{{"cs", "Ahoj"}, {"en", QJsonValue()}, {"pl", 3}}},
                                  {"konec", "ano"},
                                  {"cas", 123}});
    EXPECT_EQ(t.od, "KV-2");
    EXPECT_EQ(t.jmeno, "5");
    EXPECT_EQ(t.jazykPuvodni, "de");
    EXPECT_EQ(t.preklady, (QHash<QString, QString>{{"cs", "Ahoj"}, {"en", ""}, {"pl", "3"}}));
    EXPECT_FALSE(t.konec); // only true finishes an utterance
    // An empty object gives the same as a default subtitle, so a missing field needs no special
    // handling.
    EXPECT_EQ(Titulek::z({}), Titulek{});
}

TEST(Hlas, RozpracovanyATotozHotovy)
{
    SeznamTitulku s;
    // Each speaker has at most one unfinished line. A newer partial takes the place of the old one
    // without moving it, and the finished text removes the partial and goes to the end of the
    // history.
    ASSERT_TRUE(s.prijmi(Titulek::z(titulek("a", "ahoj j", false))));
    ASSERT_TRUE(s.prijmi(Titulek::z(titulek("b", "cau", false))));
    ASSERT_TRUE(s.prijmi(Titulek::z(titulek("a", "ahoj jak", false)))); // replaces a's partial in its place
    EXPECT_EQ(texty(s.rozpracovane()), (QStringList{"ahoj jak", "cau"}));
    ASSERT_TRUE(s.prijmi(Titulek::z(titulek("a", "ahoj jak se mas", true))));
    EXPECT_EQ(texty(s.rozpracovane()), QStringList{"cau"});
    EXPECT_EQ(texty(s.historie()), QStringList{"ahoj jak se mas"});
}

TEST(Hlas, HistorieMaNejvyse40)
{
    Prostredi s;
    for (int i = 1; i <= 41; ++i)
        Hlas::ja()->prijmiTitulek(titulek("a", QString::number(i), true));
    const auto &h = Hlas::ja()->seznam().historie();
    // With 41 finished lines the first is dropped, leaving "2" to "41".
    ASSERT_EQ(h.size(), 40);
    EXPECT_EQ(h.first().textPuvodni, "2");
    EXPECT_EQ(h.last().textPuvodni, "41");

    SeznamTitulku z;
    for (int i = 1; i <= 30; ++i)
        z.prijmi(Titulek::z(titulek("a", "zivy " + QString::number(i), true)));
    QList<Titulek> starsi;
    for (int i = 1; i <= 15; ++i)
        starsi << Titulek::z(titulek("b", "stary " + QString::number(i), true));
    // 15 older lines in front of 30 live ones make 45, so five fall off the front: "stary 1" to
    // "stary 5" go and no live line is lost.
    ASSERT_TRUE(z.predradHistorii(starsi));
    EXPECT_EQ(z.historie().size(), 40);
    EXPECT_EQ(z.historie().first().textPuvodni, "stary 6"); // the oldest go first
    EXPECT_EQ(z.historie().last().textPuvodni, "zivy 30");
    // Unfinished lines do not belong in the history, so nothing is added and the result is false.
    EXPECT_FALSE(z.predradHistorii({Titulek::z(titulek("b", "bezi", false))}));
}

TEST(Hlas, PrazdnyTitulekNicNemeni)
{
    Prostredi s;
    QSignalSpy zmeny(Hlas::ja(), &Hlas::zmena);
    // Blank text is judged after trimming, and this holds for finished and unfinished lines alike.
    // No signal may follow, since nothing on screen has changed.
    Hlas::ja()->prijmiTitulek(titulek("a", " \t ", true));
    Hlas::ja()->prijmiTitulek(titulek("a", "", false));
    EXPECT_FALSE(Hlas::ja()->maCoUkazat());
    EXPECT_FALSE(Hlas::ja()->posledniTitulek().has_value());
    EXPECT_EQ(zmeny.size(), 0);
}

TEST(Hlas, ProObrazovku)
{
    SeznamTitulku s;
    for (int i = 1; i <= 5; ++i)
        s.prijmi(Titulek::z(titulek("h", "hotovy " + QString::number(i), true)));
    s.prijmi(Titulek::z(titulek("x", "bezi x", false)));
    s.prijmi(Titulek::z(titulek("y", "bezi y", false)));
    // The lines on screen are the history followed by the unfinished ones, cut to the last n. Here
    // that is 5 + 2 = 7 lines, so three leave one finished and two running, one leaves just the
    // latest, and asking for 10 gives all 7.
    EXPECT_EQ(texty(s.proObrazovku(3)), (QStringList{"hotovy 5", "bezi x", "bezi y"}));
    EXPECT_EQ(texty(s.proObrazovku(1)), (QStringList{"bezi y"}));
    EXPECT_EQ(texty(s.proObrazovku(10)).size(), 7);
    EXPECT_TRUE(s.proObrazovku(0).isEmpty());
}

TEST(Hlas, HistoriePoPrechoduSeZahodi)
{
    Prostredi s;
    // Room 5's history answers late, after the member has moved on to room 6.
    s.p.server.nastavObsluhu([&](const ZaznamPozadavku &r) {
        // Replaces the handler set by Prostredi, so the token has to be answered here as well,
        // with the same reply for both rooms.
        if (r.cesta == "/hub/hlas/token")
            return Odezva::json(s.tokenOdpoved);
        if (r.dotaz.queryItemValue("mistnost_id") == "6")
            return Odezva::json({{"ok", true}, {"titulky", QJsonArray{}}});
        Odezva o = Odezva::json({{"ok", true}, {"titulky", QJsonArray{titulek("a", "z petky", true)}}});
        // Only this answer is held back, by 300 ms, so that room 6 is joined before it arrives.
        o.zpozdeniMs = 300;
        return o;
    });
    ASSERT_EQ(pockej(Hlas::ja()->pripoj(5)), "");
    ASSERT_EQ(pockej(Hlas::ja()->pripoj(6)), "");
    // Makes sure room 5's history was really asked for; without that the test would pass with
    // nothing late to throw away.
    ASSERT_TRUE(pockejNa([&] { return s.p.server.pozadavkyNa("/hub/hlas/titulky").size() == 2; }));
    // Twice the delay of the answer. There is no event to wait for, because the right outcome is
    // that nothing happens.
    QTest::qWait(600); // the late answer for room 5 has arrived by now
    EXPECT_EQ(Hlas::ja()->id(), 6);
    // A reply has to be matched with the room it was asked for, otherwise lines from room 5 would
    // show up in room 6.
    EXPECT_FALSE(Hlas::ja()->maCoUkazat());
}

TEST(Hlas, RadekTitulku)
{
    struct Pripad
    {
        const char *nazev;
        QJsonObject titulek;
        QString stitek, text;
    };
    // The label marks text the reader gets in a foreign language. It is left out when the original
    // is in his own language, when a translation into it exists, or when the original language is
    // unknown. A blank translation counts as none, so the original comes back with "[DE] ".
    const QList<Pripad> pripady = {
        {"vlastni jazyk", {{"jazyk_puvodni", "en"}, {"text_puvodni", "hi"}}, "", "hi"},
        {"cizi bez prekladu", {{"jazyk_puvodni", "de"}, {"text_puvodni", "Hallo"}}, "[DE] ", "Hallo"},
        {"cizi s prekladem",
         {{"jazyk_puvodni", "de"}, {"text_puvodni", "Hallo"}, {"preklady", QJsonObject{{"en", "Hello"}}}},
         "",
         "Hello"},
        {"prazdny preklad",
         {{"jazyk_puvodni", "de"}, {"text_puvodni", "Hallo"}, {"preklady", QJsonObject{{"en", " "}}}},
         "[DE] ",
         "Hallo"},
        {"preklad jinam",
         {{"jazyk_puvodni", "de"}, {"text_puvodni", "Hallo"}, {"preklady", QJsonObject{{"cs", "Ahoj"}}}},
         "[DE] ",
         "Hallo"},
        {"neznamy jazyk", {{"text_puvodni", "??"}}, "", "??"},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        // The second argument is the reader's language, which decides both the translation and the
        // label.
        const RadekTitulku r = radekTitulku(Titulek::z(c.titulek), "en");
        EXPECT_EQ(r.stitek, c.stitek);
        EXPECT_EQ(r.text, c.text);
    }
    const RadekTitulku r = radekTitulku(Titulek::z({{"od", "KV-7"}, {"text_puvodni", "a<b"}, {"konec", true}}), "en");
    EXPECT_EQ(r.jmeno, "KV-7"); // no name: the identity
    EXPECT_TRUE(r.konec);
    // The line is shown as rich text, so the spoken words are escaped; a raw "<" would be read as
    // the start of a tag.
    EXPECT_EQ(r.styl(), "<b>KV-7: </b>a&lt;b");
}

// The dock's floating subtitles: they show while the call's room is not open in the dock (closed or collapsed),
// give way to the room's own window when it opens, and end with the call.
TEST(Hlas, PlovouciTitulkyDoku)
{
    Prostredi s;
    DokVrstvaStav dok;
    ASSERT_EQ(pockej(Hlas::ja()->pripoj(5)), "");
    // Being in a call is not enough: the floating lines need at least one subtitle to show.
    EXPECT_FALSE(dok.titulky()) << "nothing said yet";
    Hlas::ja()->prijmiTitulek(titulek("kv-2", "ahoj", true));
    // The dock follows changes of the call, so its state is awaited and not read at once.
    EXPECT_TRUE(pockejNa([&] { return dok.titulky(); }));
    dok.otevriZvenku(5);
    EXPECT_TRUE(pockejNa([&] { return !dok.titulky(); })) << "the room's window shows them itself";
    dok.sbal();
    EXPECT_TRUE(pockejNa([&] { return dok.titulky(); })) << "collapsed, the floating lines come back";
    dok.zavri();
    // Closing a collapsed dock changes nothing for the subtitles, because the room was not open in
    // it before either.
    EXPECT_TRUE(dok.titulky());
    // The dock is already closed, so only the end of the call can make the lines disappear here.
    Hlas::ja()->odejdi();
    EXPECT_TRUE(pockejNa([&] { return !dok.titulky(); })) << "the call is over";
}
