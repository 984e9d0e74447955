// The desktop entry that makes korvale open kv:// links, and the script that installs it for the user.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
const QString kSkript = QStringLiteral(KORVALE_SRC "/scripts/install-desktop.sh");

QString cti(const QString &cesta)
{
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A stand-in program in a folder whose name needs quoting, and a home of our own.
struct Domov
{
    QTemporaryDir koren;
    QString program;
    QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
    Domov()
    {
        const QString slozka = koren.filePath("build dir $HOME 100%");
        QDir().mkpath(slozka);
        program = slozka + "/korvale";
        QFile f(program);
        f.open(QIODevice::WriteOnly);
        f.write("#!/bin/sh\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        prostredi.insert("HOME", koren.filePath("home"));
        prostredi.insert("XDG_DATA_HOME", koren.filePath("home/.local/share"));
        prostredi.insert("XDG_CONFIG_HOME", koren.filePath("home/.config"));
        prostredi.remove("XDG_CURRENT_DESKTOP");
        prostredi.remove("DESKTOP_SESSION");
        QDir().mkpath(koren.filePath("home"));
    }
    QString nainstalovany() const { return koren.filePath("home/.local/share/applications/korvale.desktop"); }
    // Runs the script from `odkud` (the test's own working directory when empty).
    int spust(const QStringList &argumenty, QString *vystup = nullptr, const QString &odkud = QString())
    {
        QProcess p;
        p.setProcessEnvironment(prostredi);
        if (!odkud.isEmpty())
            p.setWorkingDirectory(odkud);
        p.start(QStandardPaths::findExecutable("bash"), QStringList{kSkript} + argumenty);
        p.waitForFinished(30000);
        if (vystup)
            *vystup = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
};

const QString kExec = QStringLiteral("Exec=\"%1/build dir \\\\$HOME 100%%/korvale\" %u");
} // namespace

TEST(Desktop, ZaznamJePlatnyARegistrujeSchema)
{
    const QString zaznam = cti(KORVALE_SRC "/host/korvale.desktop");
    EXPECT_TRUE(zaznam.contains("\nMimeType=x-scheme-handler/kv;\n"));
    EXPECT_TRUE(zaznam.contains("\nExec=korvale %u\n"));
    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    if (validator.isEmpty()) {
        GTEST_SKIP() << "desktop-file-validate is missing: run bash scripts/install-deps.sh";
    }
    QProcess p;
    p.start(validator, {KORVALE_SRC "/host/korvale.desktop"});
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardOutput().toStdString();
}

TEST(Desktop, InstalaceProUzivatele)
{
    Domov d;
    QString vystup;
    ASSERT_EQ(d.spust({d.program}, &vystup), 0) << vystup.toStdString();
    const QString zaznam = cti(d.nainstalovany());
    EXPECT_TRUE(zaznam.contains(kExec.arg(d.koren.path()))) << zaznam.toStdString();
    EXPECT_TRUE(zaznam.contains("\nMimeType=x-scheme-handler/kv;\n"));
    EXPECT_TRUE(zaznam.contains("\nName=Korvale\n"));

    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    const QString mime = QStandardPaths::findExecutable("xdg-mime");
    if (validator.isEmpty() || mime.isEmpty()) {
        GTEST_SKIP() << "desktop-file-utils or xdg-utils is missing: run bash scripts/install-deps.sh";
    }
    QProcess v;
    v.start(validator, {d.nainstalovany()});
    ASSERT_TRUE(v.waitForFinished(10000));
    EXPECT_EQ(v.exitCode(), 0) << v.readAllStandardOutput().toStdString();
    // kv links now go to korvale.
    QProcess q;
    q.setProcessEnvironment(d.prostredi);
    q.start(mime, {"query", "default", "x-scheme-handler/kv"});
    ASSERT_TRUE(q.waitForFinished(10000));
    EXPECT_EQ(q.readAllStandardOutput().trimmed(), "korvale.desktop");
    EXPECT_TRUE(cti(d.koren.filePath("home/.local/share/applications/mimeinfo.cache"))
                    .contains("x-scheme-handler/kv=korvale.desktop;"));
}

TEST(Desktop, BezNastrojuAChybejicihoProgramu)
{
    Domov d;
    // Only what the script itself needs on the PATH: no xdg-mime, no update-desktop-database.
    QDir().mkpath(d.koren.filePath("bin"));
    for (const char *nastroj : {"dirname", "realpath", "mkdir"})
        QFile::link(QStandardPaths::findExecutable(nastroj), d.koren.filePath(QString("bin/") + nastroj));
    d.prostredi.insert("PATH", d.koren.filePath("bin"));
    QString vystup;
    ASSERT_EQ(d.spust({d.program}, &vystup), 0) << vystup.toStdString();
    EXPECT_TRUE(cti(d.nainstalovany()).contains(kExec.arg(d.koren.path())));

    // No program where it points: nothing is installed.
    Domov prazdny;
    EXPECT_NE(prazdny.spust({prazdny.koren.filePath("nic/korvale")}), 0);
    EXPECT_FALSE(QFile::exists(prazdny.nainstalovany()));
}

TEST(Desktop, RelativniCestaOdMistaSpusteni)
{
    // A relative path names the program from where the script is run, not from the repository.
    Domov d;
    QString vystup;
    ASSERT_EQ(d.spust({"build dir $HOME 100%/korvale"}, &vystup, d.koren.path()), 0) << vystup.toStdString();
    EXPECT_TRUE(cti(d.nainstalovany()).contains(kExec.arg(d.koren.path()))) << cti(d.nainstalovany()).toStdString();

    // The same relative path from a place where nothing lies there: refused, nothing installed.
    Domov jinde;
    QDir().mkpath(jinde.koren.filePath("prazdno"));
    EXPECT_NE(jinde.spust({"build dir $HOME 100%/korvale"}, &vystup, jinde.koren.filePath("prazdno")), 0);
    EXPECT_FALSE(QFile::exists(jinde.nainstalovany()));
}

TEST(Desktop, VychoziProgramZRepozitare)
{
    // Without an argument the program is build/bin/korvale of the repository, whatever the working directory
    // holds under the same name.
    Domov d;
    const QString navnada = d.koren.filePath("build/bin");
    QDir().mkpath(navnada);
    QFile::copy(d.program, navnada + "/korvale");
    QFile(navnada + "/korvale").setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    QString vystup;
    const int kod = d.spust({}, &vystup, d.koren.path());
    const QFileInfo vRepozitari(QStringLiteral(KORVALE_SRC "/build/bin/korvale"));
    if (vRepozitari.isExecutable()) {
        ASSERT_EQ(kod, 0) << vystup.toStdString();
        const QString zaznam = cti(d.nainstalovany());
        EXPECT_TRUE(zaznam.contains(vRepozitari.canonicalFilePath())) << zaznam.toStdString();
        EXPECT_FALSE(zaznam.contains(navnada)) << zaznam.toStdString();
    } else {
        EXPECT_NE(kod, 0);
        EXPECT_TRUE(vystup.contains(QStringLiteral(KORVALE_SRC "/build/bin/korvale"))) << vystup.toStdString();
        EXPECT_FALSE(QFile::exists(d.nainstalovany()));
    }
}
