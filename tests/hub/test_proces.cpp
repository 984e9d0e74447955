/*
 * Runs the built hub program as a separate process and judges it from outside, by its exit code,
 * output, HTTP answers and files. A hub that keeps running is started on port 0, so its real port
 * must be read from its output before a client can reach it. Members sign in with the code from
 * the mail the hub writes to a folder. The restart tests end one process and start another with
 * the same arguments, so only what was stored on disk can carry over.
 */
#include "pomocnik.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <sys/stat.h>

namespace {

// The hub program as developers start it.
class ProgramHubu
{
public:
    // Returns without waiting for the program; whether it came up shows in port(). Standard error
    // is kept apart and never gets into vystup_.
    explicit ProgramHubu(QStringList argumenty)
    {
        p_.setProgram(QStringLiteral(KORVALE_HUB_BIN));
        p_.setArguments(argumenty);
        p_.setProcessChannelMode(QProcess::SeparateChannels);
        p_.start();
    }
    // Reached with the program still running when a test does not call ukonci() or an ASSERT
    // leaves early. Killing it here keeps it from outliving the test and holding files in the
    // temporary folder.
    ~ProgramHubu()
    {
        if (p_.state() != QProcess::NotRunning) {
            p_.kill();
            p_.waitForFinished(3000);
        }
    }
    quint16 port()
    { // waits for the line that names the port
        // Also stops when the program has ended, so a failed start does not cost the whole 10 s.
        pockejNa(
            [this] {
                // Reading empties the process buffer, so the pieces are added up: the line may
                // arrive in parts, and later checks need the earlier output.
                vystup_ += p_.readAllStandardOutput();
                return vystup_.contains("listening on") || p_.state() == QProcess::NotRunning;
            },
            10000);
        const auto m =
            QRegularExpression(QStringLiteral("listening on http://[^:]+:(\\d+)")).match(QString::fromUtf8(vystup_));
        return m.hasMatch() ? quint16(m.captured(1).toUInt()) : 0;
    }
    // Asks the program to end, unlike the kill in the destructor, so that it can close its store
    // and choose its exit code. The last output is collected too.
    int ukonci()
    {
        p_.terminate();
        pockejNa([this] { return p_.state() == QProcess::NotRunning; }, 10000);
        vystup_ += p_.readAllStandardOutput();
        return p_.exitCode();
    }
    // Gives everything printed so far, not just the new part, so a line already read by port() can
    // still be found.
    QByteArray vystup() { return vystup_ += p_.readAllStandardOutput(); }
    QProcess p_;

private:
    QByteArray vystup_;
};

// For runs that should end by themselves. Both output streams are joined, so a test need not know
// which one a message goes to; earlier content of *vystup is replaced.
int spust(const QStringList &argumenty, QByteArray *vystup)
{
    QProcess p;
    p.start(QStringLiteral(KORVALE_HUB_BIN), argumenty);
    p.waitForFinished(10000);
    *vystup = p.readAllStandardOutput() + p.readAllStandardError();
    return p.exitCode();
}

// Signs a member in as a user would: asks for a mail, reads the six-digit code from it and trades
// that for a token. `slozka` must be the hub's --mail-dir. The result is empty if the code was
// refused.
QString prihlasPres(Klient &k, const QString &slozka, const QString &email)
{
    k.post(QStringLiteral("/member/email_start.php"),
           {{QStringLiteral("email"), email}, {QStringLiteral("nick"), QStringLiteral("P")}});
    QDir d(slozka);
    // With several mails in the folder, the last by file name is taken as the newest.
    QFile f(d.filePath(d.entryList({QStringLiteral("*.eml")}, QDir::Files, QDir::Name).last()));
    f.open(QIODevice::ReadOnly);
    const QString kod =
        QRegularExpression(QStringLiteral("code: (\\d{6})")).match(QString::fromUtf8(f.readAll())).captured(1);
    return k
        .post(QStringLiteral("/member/email_verify.php"),
              {{QStringLiteral("email"), email}, {QStringLiteral("kod"), kod}})
        .json.value(QStringLiteral("token"))
        .toString();
}

TEST(Program, HelpAndBadOptions)
{
    QByteArray v;
    EXPECT_EQ(spust({QStringLiteral("--help")}, &v), 0);
    for (const char *volba : {"--port", "--listen", "--db", "--seed", "--mail-dir", "--bot-pace", "--max-connections",
                              "--idle-s", "--no-effects"})
        EXPECT_TRUE(v.contains(volba)) << volba;
    // Each of these is a mistake on the command line and ends with 2: a word for a number, a zero
    // limit, an unknown seed, a port above 65535, an unknown option. A failure to listen ends with
    // 1 instead.
    EXPECT_EQ(spust({QStringLiteral("--bot-pace"), QStringLiteral("nula")}, &v), 2);
    EXPECT_EQ(spust({QStringLiteral("--max-connections"), QStringLiteral("0")}, &v), 2);
    EXPECT_EQ(spust({QStringLiteral("--idle-s"), QStringLiteral("nikdy")}, &v), 2);
    EXPECT_EQ(spust({QStringLiteral("--seed"), QStringLiteral("jine")}, &v), 2);
    EXPECT_EQ(spust({QStringLiteral("--port"), QStringLiteral("70000")}, &v), 2);
    EXPECT_EQ(spust({QStringLiteral("--nevim")}, &v), 2);
}

TEST(Program, StateSurvivesRestart)
{
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("hub.sqlite"));
    const QString posta = dir.filePath(QStringLiteral("posta"));
    // Both runs use this list: the same store, a newly chosen port each time, and the demo seed
    // asked for again.
    const QStringList argumenty = {
        QStringLiteral("--port"),    QStringLiteral("0"),    QStringLiteral("--db"),       db,
        QStringLiteral("--seed"),    QStringLiteral("demo"), QStringLiteral("--mail-dir"), posta,
        QStringLiteral("--dev-key"), QStringLiteral("k"),    QStringLiteral("--no-bots")};
    QString token, cislo;
    qint64 kurzor = 0;
    {
        // The inner block ends this process before the second one opens the same store.
        ProgramHubu h(argumenty);
        const quint16 port = h.port();
        ASSERT_NE(port, 0) << h.vystup().constData();
        // the sign-in link may be written after the port line
        EXPECT_TRUE(pockejNa([&] { return h.vystup().contains("kv://prihlaseno?t="); }, 10000));
        Klient k(QStringLiteral("http://127.0.0.1:%1").arg(port));
        token = prihlasPres(k, posta, QStringLiteral("restart@example.org"));
        ASSERT_FALSE(token.isEmpty());
        cislo = k.get(QStringLiteral("/api/me_app.php?t=") + token).json.value(QStringLiteral("cislo")).toString();
        // Reads from 0 to get past the events already there. The cursor is used for the held
        // request and again after the restart.
        kurzor = k.get(QStringLiteral("/hub/udalosti?jazyk=cs&od=0&t=") + token)
                     .json.value(QStringLiteral("dalsi_od"))
                     .toInteger();
        // With nothing newer than the cursor, cekat=1 makes the hub hold this request; the 300 ms
        // below show that it really waits.
        auto drzeny = k.zacniGet(QStringLiteral("/hub/udalosti?jazyk=cs&cekat=1&od=%1&t=%2").arg(kurzor).arg(token));
        tocSmycku(300);
        EXPECT_FALSE(drzeny->hotovo());
        // an event stored just before the restart
        ASSERT_TRUE(k.post(QStringLiteral("/hub/dev/udalost?jazyk=cs"),
                           {{QStringLiteral("klic"), QStringLiteral("k")},
                            {QStringLiteral("druh"), QStringLiteral("na_tahu")},
                            {QStringLiteral("komu"), QJsonArray{cislo}}})
                        .ok());
        EXPECT_EQ(h.ukonci(), 0);
        // The request must not be left hanging once the hub has ended.
        EXPECT_TRUE(drzeny->hotovo());
    }
    ProgramHubu h(argumenty);
    const quint16 port = h.port();
    ASSERT_NE(port, 0);
    Klient k(QStringLiteral("http://127.0.0.1:%1").arg(port));
    const Odp profil = k.get(QStringLiteral("/api/me_app.php?t=") + token);
    ASSERT_TRUE(profil.ok());
    // The token from before the restart still signs in the same member, so sessions are stored
    // too.
    EXPECT_EQ(profil.json.value(QStringLiteral("cislo")).toString(), cislo);
    const Odp u = k.get(QStringLiteral("/hub/udalosti?jazyk=cs&od=%1&t=%2").arg(kurzor).arg(token));
    // Exactly the one event from before the restart: not lost, not doubled, and the cursor keeps
    // its meaning in the new process.
    ASSERT_EQ(u.json.value(QStringLiteral("udalosti")).toArray().size(), 1);
    // Asking for the seed on a store that already holds the community must not fill it again.
    EXPECT_FALSE(h.vystup().contains("demo community seeded"));
}

TEST(Program, LobbySurvivesRestart)
{
    QTemporaryDir dir;
    const QString posta = dir.filePath(QStringLiteral("posta"));
    const QStringList argumenty = {QStringLiteral("--port"),     QStringLiteral("0"),
                                   QStringLiteral("--db"),       dir.filePath(QStringLiteral("hub.sqlite")),
                                   QStringLiteral("--mail-dir"), posta,
                                   QStringLiteral("--no-bots")};
    QStringList tokeny;
    qint64 lobby = 0;
    {
        ProgramHubu h(argumenty);
        Klient k(QStringLiteral("http://127.0.0.1:%1").arg(h.port()));
        // The lobby is looked up only after all ten have joined the queue. Each sign-in reads its
        // code before the next mail is written.
        for (int i = 0; i < 10; ++i) {
            tokeny.append(prihlasPres(k, posta, QStringLiteral("l%1@example.org").arg(i)));
            ASSERT_TRUE(k.post(QStringLiteral("/hub/fronta?jazyk=cs"),
                               {{QStringLiteral("t"), tokeny.last()}, {QStringLiteral("mod"), 5}})
                            .ok());
        }
        lobby = k.get(QStringLiteral("/hub/hrat/prehled?jazyk=cs&t=") + tokeny[2])
                    .json.value(QStringLiteral("moje_lobby"))
                    .toObject()
                    .value(QStringLiteral("lobby"))
                    .toInteger();
        ASSERT_GT(lobby, 0);
        // One member confirms before the restart; this is the single entry expected in `potvrdili`
        // afterwards.
        ASSERT_TRUE(
            k.post(QStringLiteral("/hub/lobby/%1/pripraven?jazyk=cs").arg(lobby), {{QStringLiteral("t"), tokeny[2]}})
                .ok());
        EXPECT_EQ(h.ukonci(), 0);
    }
    ProgramHubu h(argumenty);
    Klient k(QStringLiteral("http://127.0.0.1:%1").arg(h.port()));
    // Read by another member than the one who confirmed, so the lobby's membership has to survive
    // as well.
    const Odp l = k.get(QStringLiteral("/hub/lobby/%1?jazyk=cs&t=%2").arg(lobby).arg(tokeny[5]));
    ASSERT_TRUE(l.ok()) << l.telo.constData();
    EXPECT_EQ(l.json.value(QStringLiteral("stav")).toString(), QStringLiteral("pripraven"));
    EXPECT_EQ(l.json.value(QStringLiteral("pripraven")).toObject().value(QStringLiteral("potvrdili")).toArray().size(),
              1);
    // The restored lobby must still take confirmations, not merely be readable.
    EXPECT_TRUE(
        k.post(QStringLiteral("/hub/lobby/%1/pripraven?jazyk=cs").arg(lobby), {{QStringLiteral("t"), tokeny[5]}}).ok());
}

TEST(Program, TakenPortEndsWithError)
{
    QTemporaryDir dir;
    // The two hubs get separate stores, so the port is the one thing they compete for.
    ProgramHubu prvni({QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--db"),
                       dir.filePath(QStringLiteral("a.sqlite"))});
    const quint16 port = prvni.port();
    ASSERT_NE(port, 0);
    QByteArray v;
    EXPECT_EQ(spust({QStringLiteral("--port"), QString::number(port), QStringLiteral("--db"),
                     dir.filePath(QStringLiteral("b.sqlite"))},
                    &v),
              1);
    EXPECT_TRUE(v.contains("cannot listen"));
}

} // namespace

TEST(Program, StoreAndMailAreTheUsersOnly)
{
    // The store (with its -wal and -shm files), a store folder the hub makes and the mail hold sign-in material:
    // the hub makes them readable by its user only, whatever the umask it was started with.
    QTemporaryDir dir;
    // Two levels that do not exist yet, so the hub has to create the folder itself.
    const QString slozka = dir.filePath(QStringLiteral("novy/hub"));
    const QString posta = dir.filePath(QStringLiteral("posta"));
    // The child inherits the umask when it starts. With 022, plain creation would give 0755 and
    // 0644, so the modes below come about only if the hub narrows them. The old mask is put back
    // at once for the other tests.
    const mode_t drive = ::umask(022);
    ProgramHubu h({QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--db"),
                   slozka + QStringLiteral("/hub.sqlite"), QStringLiteral("--mail-dir"), posta,
                   QStringLiteral("--no-bots")});
    ::umask(drive);
    const quint16 port = h.port();
    ASSERT_NE(port, 0) << h.vystup().constData();
    Klient k(QStringLiteral("http://127.0.0.1:%1").arg(port));
    // The sign-in makes the hub write both a mail and the store. The -wal and -shm files are
    // checked while it runs, as SQLite removes them on a clean last close.
    ASSERT_FALSE(prihlasPres(k, posta, QStringLiteral("mody@example.org")).isEmpty());
    // Keeps only the nine permission bits; a missing file gives -1, which no row expects.
    const auto mod = [](const QString &cesta) {
        struct stat st{};
        return ::stat(QFile::encodeName(cesta).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
    };
    struct Pripad
    {
        QString cesta;
        int ocekavany;
    };
    const QString eml = QDir(posta).entryList({QStringLiteral("*.eml")}, QDir::Files).value(0);
    const QList<Pripad> pripady = {
        {slozka, 0700},
        {slozka + QStringLiteral("/hub.sqlite"), 0600},
        {slozka + QStringLiteral("/hub.sqlite-wal"), 0600},
        {slozka + QStringLiteral("/hub.sqlite-shm"), 0600},
        {posta, 0700},
        {QDir(posta).filePath(eml), 0600},
    };
    for (const Pripad &p : pripady)
        EXPECT_EQ(mod(p.cesta), p.ocekavany) << p.cesta.toStdString();
}
