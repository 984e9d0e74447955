// Voice for real: Janus, the local hub and two app-side media clients in a private network namespace that the
// test makes itself (Janus gathers no candidates on loopback, so media runs over a veth pair there; signalling
// stays on 127.0.0.1). One member speaks a generated sentence, the other hears it and sees him speaking; muting
// stops it; a data message on "titulky" becomes a subtitle under its real sender; a wrong token is refused, and so
// is a token of one room in another; leaving cleans up.
// Without namespaces, Janus or espeak-ng the test says so and is skipped.
#include "hlas.h"
#include "hub.h"
#include "mistnosti.h"
#include "ucty.h"
#include "chat/chat_api.h"
#include "voice/hlas.h"
#include "voice/janus_mistnost.h"
#include "pomocnici.h"

#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

constexpr auto kVNamespace = "KORVALE_HLAS_NS";
const QString kAdresa = QStringLiteral("198.18.0.1");

// Runs a command; its output on failure.
QString spust(const QString &program, const QStringList &argumenty)
{
    QProcess p;
    p.start(program, argumenty);
    if (!p.waitForFinished(20000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return program + QLatin1Char(' ') + argumenty.join(QLatin1Char(' ')) + QStringLiteral(": ") +
            QString::fromLocal8Bit(p.readAllStandardError()).trimmed() + (p.errorString());
    return {};
}

bool odpovida(quint16 port)
{
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, port);
    return s.waitForConnected(200);
}

// The namespace's network: loopback for signalling, a veth pair for media.
QString pripravSit()
{
    for (const QStringList &a : {QStringList{"link", "set", "lo", "up"},
                                 QStringList{"link", "add", "kv0", "type", "veth", "peer", "name", "kv1"},
                                 QStringList{"addr", "add", kAdresa + "/24", "dev", "kv0"},
                                 QStringList{"link", "set", "kv0", "up"}, QStringList{"link", "set", "kv1", "up"}})
        if (const QString e = spust(QStringLiteral("ip"), a); !e.isEmpty())
            return e;
    return {};
}

JanusMistnost::Volby ticho()
{
    JanusMistnost::Volby v;
    v.zdroj = QStringLiteral("audiotestsrc is-live=true wave=silence");
    v.vystup = QStringLiteral("fakesink sync=false");
    return v;
}

} // namespace

TEST(HlasJanus, HovorVSoukromeSiti)
{
    if (qEnvironmentVariable(kVNamespace) != QLatin1String("1")) {
        // Outside: run this very test again inside a new network namespace.
        for (const char *program : {"janus", "espeak-ng", "unshare", "ip"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty()) {
                GTEST_SKIP() << program << " is not installed: no media test on this machine";
            }
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kVNamespace), QStringLiteral("1"));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("unshare"),
                {"-n", "--", QCoreApplication::applicationFilePath(), "--gtest_filter=HlasJanus.HovorVSoukromeSiti"});
        const bool skoncil = p.waitForFinished(150000);
        const QString vystup = QString::fromLocal8Bit(p.readAll());
        if (!skoncil) {
            p.kill();
            p.waitForFinished(5000);
        }
        ASSERT_TRUE(skoncil) << "the media test did not finish in time:\n" << vystup.toStdString();
        if (vystup.contains(QLatin1String("unshare failed")) || vystup.contains(QLatin1String("unshare: "))) {
            GTEST_SKIP() << "no private network namespace here: " << vystup.trimmed().toStdString();
        }
        if (vystup.contains(QLatin1String("[  SKIPPED ]"))) {
            GTEST_SKIP() << "skipped inside the namespace:\n" << vystup.toStdString();
        }
        EXPECT_EQ(p.exitCode(), 0) << vystup.toStdString();
        EXPECT_TRUE(vystup.contains(QLatin1String("[  PASSED  ] 1 test"))) << vystup.toStdString();
        return;
    }

    if (const QString e = pripravSit(); !e.isEmpty()) {
        GTEST_SKIP() << "cannot build the namespace's network: " << e.toStdString();
    }
    QTemporaryDir slozka;
    ASSERT_TRUE(slozka.isValid());
    const QString tajemstvi = QStringLiteral("test-%1").arg(QDateTime::currentMSecsSinceEpoch());
    const QString souborTajemstvi = slozka.filePath(QStringLiteral("tajemstvi"));
    {
        QFile f(souborTajemstvi);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tajemstvi.toUtf8());
    }
    const QString wav = slozka.filePath(QStringLiteral("rec.wav"));
    ASSERT_EQ(spust(QStringLiteral("espeak-ng"),
                    {"-w", wav, QStringLiteral("Hello everybody, this is a voice test for the call. ").repeated(12)}),
              "");

    QProcess janus;
    janus.setProcessChannelMode(QProcess::MergedChannels);
    janus.start(QStringLiteral(KORVALE_SRC "/hub/janus/start-janus.sh"),
                {slozka.filePath(QStringLiteral("janus")), "8188", "7088", souborTajemstvi, "kv0"});
    ASSERT_TRUE(pockejNa([] { return odpovida(8188) && odpovida(7088); }, 20000))
        << QString::fromLocal8Bit(janus.readAll()).toStdString();
    struct Konec
    {
        QProcess &p;
        ~Konec()
        {
            p.terminate();
            if (!p.waitForFinished(5000))
                p.kill();
            p.waitForFinished(2000);
        }
    } konecJanusu{janus};

    CisteProstredi prostredi;
    hub::Volby v;
    v.port = 0;
    v.db = QStringLiteral(":memory:");
    v.boti = false;
    v.mailDir = slozka.path();
    v.janusWs = QStringLiteral("ws://127.0.0.1:8188/");
    v.janusAdmin = QStringLiteral("http://127.0.0.1:7088/admin");
    v.janusTajemstvi = tajemstvi;
    v.hlasIce = kAdresa;
    hub::Hub h(v);
    ASSERT_TRUE(h.start());
    Konfigurace k;
    k.hub = h.adresa() + QStringLiteral("/hub");
    Adresy::nastav(k);

    const QString anna = h.ucty().zalozClena(QStringLiteral("Anna"), QStringLiteral("anna@example.org"));
    const QString bob = h.ucty().zalozClena(QStringLiteral("Bob"), QStringLiteral("bob@example.org"));
    const qint64 mistnost = h.mistnosti().zaloz({0,
                                                 QStringLiteral("Parta"),
                                                 QStringLiteral("soukroma"),
                                                 QStringLiteral("en"),
                                                 QStringLiteral("🎯"),
                                                 anna,
                                                 {},
                                                 0});
    h.mistnosti().pridejClena(mistnost, anna, QStringLiteral("majitel"));
    h.mistnosti().pridejClena(mistnost, bob);
    const QString tokenBoba = h.ucty().vydejToken(bob);

    // Anna listens through the controller; her media room writes her loudness down for the test.
    QPointer<JanusMistnost> annina;
    Hlas::nastavTovarnu([&]() -> MediaMistnost * {
        annina = new JanusMistnost(ticho());
        return annina;
    });
    Relace::ja()->nastavToken(h.ucty().vydejToken(anna));
    Ja::jmeno = QStringLiteral("Anna");
    ASSERT_EQ(pockej(Hlas::ja()->pripoj(mistnost)), "");
    ASSERT_TRUE(annina);
    EXPECT_EQ(Hlas::ja()->lidi().size(), 1);

    // Bob speaks the recording through his own client with his own token.
    JanusMistnost::Volby mluvi;
    mluvi.zdroj = QStringLiteral("filesrc location=%1 ! wavparse ! identity sync=true").arg(wav);
    mluvi.vystup = QStringLiteral("fakesink sync=false");
    JanusMistnost bobova(mluvi);
    const Odpoved t = jako(tokenBoba, [&] { return Chat::hlasToken(mistnost); });
    ASSERT_TRUE(t.ok()) << QJsonDocument(t.mapa).toJson().toStdString();
    const QString url = t.mapa.value("url").toString();
    // The hub picks each participant's id with his token; Janus reports him under it.
    const QString bobUcastnik = QUrlQuery(QUrl(url)).queryItemValue(QStringLiteral("ja"));
    ASSERT_FALSE(bobUcastnik.isEmpty());
    EXPECT_NE(bobUcastnik, bob);
    EXPECT_EQ(pockej(bobova.pripoj(url, t.mapa.value("token").toString())), "");
    EXPECT_EQ(pockej(bobova.nastavMikrofon(true)), "");
    ASSERT_TRUE(pockejNa([] { return Hlas::ja()->lidi().size() == 2; }, 15000));
    // The name is the hub's for Bob's participant id.
    EXPECT_TRUE(pockejNa([] { return Hlas::ja()->lidi().value(1).jmeno == "Bob"; }, 10000))
        << Hlas::ja()->lidi().value(1).jmeno.toStdString();
    EXPECT_EQ(bobova.vzdaleni(), (QList<MediaUcastnik>{{annina->mistni().identita, "Anna"}}));

    EXPECT_TRUE(pockejNa([&] { return annina && annina->hlasitostPrijmu() > -45; }, 25000))
        << "loudness at Anna's: " << (annina ? annina->hlasitostPrijmu() : 0);
    EXPECT_TRUE(pockejNa([&] { return Hlas::ja()->mluvici().contains(bobUcastnik); }, 15000));
    EXPECT_TRUE(pockejNa([&] { return Hlas::ja()->lidi().value(1).mluvi; }, 1000));

    // Muted, Bob is neither heard nor shown speaking.
    EXPECT_EQ(pockej(bobova.nastavMikrofon(false)), "");
    EXPECT_TRUE(pockejNa([&] { return !Hlas::ja()->mluvici().contains(bobUcastnik); }, 15000));
    EXPECT_TRUE(pockejNa([&] { return annina && annina->hlasitostPrijmu() < -70; }, 10000))
        << "loudness at Anna's: " << (annina ? annina->hlasitostPrijmu() : 0);

    // A data message on "titulky" becomes a subtitle under the sender Janus reports, whoever its payload names;
    // the sender does not get his own back.
    QList<QString> bobovaData;
    QObject::connect(&bobova, &MediaMistnost::dataPrijata,
                     [&](const MediaUcastnik &, const QString &tema, const QByteArray &) { bobovaData << tema; });
    const QJsonObject titulek{
        {"od", anna}, {"jmeno", "Anna"}, {"jazyk_puvodni", "en"}, {"text_puvodni", "hello there"}, {"konec", true}};
    ASSERT_TRUE(bobova.posliData("titulky", QJsonDocument(titulek).toJson(QJsonDocument::Compact)));
    ASSERT_TRUE(pockejNa([] { return Hlas::ja()->seznam().historie().size() == 1; }, 10000));
    EXPECT_EQ(Hlas::ja()->seznam().historie().first().textPuvodni, "hello there");
    EXPECT_EQ(Hlas::ja()->seznam().historie().first().od, bobUcastnik);
    EXPECT_EQ(Hlas::ja()->seznam().historie().first().jmeno, "Bob");
    EXPECT_TRUE(bobovaData.isEmpty());

    // Janus refuses a wrong token and says why.
    JanusMistnost cizi(ticho());
    const QString odmitnuti = pockej(cizi.pripoj(url, QStringLiteral("wrong-token")));
    EXPECT_TRUE(odmitnuti.contains(QLatin1String("Unauthorized"))) << odmitnuti.toStdString();

    // A capture device that opens but never gives sound: the call is joined, turning the microphone on is not.
    const QString cyril = h.ucty().zalozClena(QStringLiteral("Cyril"), QStringLiteral("cyril@example.org"));
    h.mistnosti().pridejClena(mistnost, cyril);
    const Odpoved tc = jako(h.ucty().vydejToken(cyril), [&] { return Chat::hlasToken(mistnost); });
    ASSERT_TRUE(tc.ok());
    JanusMistnost::Volby nema = ticho();
    nema.zdroj = QStringLiteral(
        "appsrc is-live=true format=time caps=audio/x-raw,format=S16LE,rate=48000,channels=1,layout=interleaved");
    nema.mikrofonMs = 1000;
    JanusMistnost cyrilova(nema);
    EXPECT_EQ(pockej(cyrilova.pripoj(tc.mapa.value("url").toString(), tc.mapa.value("token").toString())), "");
    const QString bezMikrofonu = pockej(cyrilova.nastavMikrofon(true));
    EXPECT_TRUE(bezMikrofonu.contains(QLatin1String("microphone gives no sound"))) << bezMikrofonu.toStdString();
    EXPECT_EQ(pockej(cyrilova.nastavMikrofon(false)), ""); // muting needs no sound
    cyrilova.odpoj();
    EXPECT_TRUE(pockejNa([&] { return bobova.vzdaleni().size() == 1; }, 10000));

    // Bob's token is for this room only: the voice of another room (made on Janus for Anna) does not let him in.
    const qint64 jina = h.mistnosti().zaloz({0,
                                             QStringLiteral("Jinde"),
                                             QStringLiteral("soukroma"),
                                             QStringLiteral("en"),
                                             QStringLiteral("🎯"),
                                             anna,
                                             {},
                                             0});
    h.mistnosti().pridejClena(jina, anna, QStringLiteral("majitel"));
    ASSERT_TRUE(pockej(Chat::hlasToken(jina)).ok());
    QUrl doJine(url);
    QUrlQuery q(doJine);
    q.removeQueryItem(QStringLiteral("mistnost"));
    q.addQueryItem(QStringLiteral("mistnost"), hub::Hlas::janusMistnost(jina));
    doJine.setQuery(q);
    JanusMistnost vetrelec(ticho());
    const QString ciziMistnost = pockej(vetrelec.pripoj(doJine.toString(), t.mapa.value("token").toString()));
    EXPECT_TRUE(ciziMistnost.contains(QLatin1String("Unauthorized"))) << ciziMistnost.toStdString();
    vetrelec.odpoj();

    // Anna leaves: Bob sees her go, and the hub counts one.
    Hlas::ja()->odejdi();
    EXPECT_TRUE(pockejNa([&] { return bobova.vzdaleni().isEmpty(); }, 10000));
    EXPECT_EQ(Hlas::ja()->id(), 0);
    EXPECT_TRUE(pockejNa(
        [&] {
            const Odpoved s = jako(tokenBoba, [&] { return Chat::hlasStav(mistnost); });
            return s.ok() && s.mapa.value("pocet").toInt() == 1;
        },
        10000));
    // The club's overview counts who is in a call too.
    const Odpoved prehled = pockej(Hub::prehled());
    ASSERT_TRUE(prehled.ok());
    EXPECT_EQ(prehled.mapa.value("vHovoru").toInt(), 1);
    bobova.odpoj();
    Hlas::nastavTovarnu({});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
