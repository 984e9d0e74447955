// The preferences file can hold the session token (when no credential store answers), so it is written for its
// owner alone: mode 0600 from the first write on, also through the store's own later writes, a file an older
// start left readable is tightened, and the folders made for it are 0700. In a profile folder and in the
// per-user default location.
#include "core/predvolby.h"
#include "core/trezor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {
int mod(const QString &cesta)
{
    struct stat st
    { };
    if (::stat(QFile::encodeName(cesta).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 07777);
}

// A common umask that would leave new files readable by everybody, and no session bus (no credential store):
// the token goes to the preferences file.
struct Prostredi
{
    mode_t predtim = ::umask(022);
    QByteArray dbus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    QTemporaryDir d;
    Prostredi() { qunsetenv("DBUS_SESSION_BUS_ADDRESS"); }
    ~Prostredi()
    {
        Predvolby::nastavProfil(QString());
        if (!dbus.isEmpty())
            qputenv("DBUS_SESSION_BUS_ADDRESS", dbus);
        ::umask(predtim);
    }
};
} // namespace

TEST(Predvolby, NovyProfilJenProVlastnika)
{
    Prostredi p;
    const QString profil = p.d.filePath("a/b/profil");
    Predvolby::nastavProfil(profil);
    TokenTrezor::uloz("tajny-token");

    const QString soubor = QDir(profil).filePath("korvale.ini");
    EXPECT_EQ(mod(soubor), 0600);
    // Every folder made on the way is this user's alone; the one that was there stays as it was.
    for (const QString &s : {profil, p.d.filePath("a/b"), p.d.filePath("a")})
        EXPECT_EQ(mod(s), 0700) << s.toStdString();
    EXPECT_EQ(QSettings(soubor, QSettings::IniFormat).value("token").toString(), "tajny-token");

    // The store's own later writes (here when it is let go) keep the mode.
    Predvolby::store().setValue("jazyk", "cs");
    Predvolby::nastavProfil(QString());
    EXPECT_EQ(QSettings(soubor, QSettings::IniFormat).value("jazyk").toString(), "cs");
    EXPECT_EQ(mod(soubor), 0600);
}

TEST(Predvolby, ZapisBezUlozeniNeniCitelny)
{
    Prostredi p;
    Predvolby::nastavProfil(p.d.path());
    // Written only when the store is let go, never through an explicit save.
    Predvolby::store().setValue("token", "tajny-token");
    Predvolby::nastavProfil(QString());
    const QString soubor = p.d.filePath("korvale.ini");
    ASSERT_EQ(QSettings(soubor, QSettings::IniFormat).value("token").toString(), "tajny-token");
    EXPECT_EQ(mod(soubor), 0600);
}

TEST(Predvolby, StaryCitelnySouborSeUtahne)
{
    Prostredi p;
    ASSERT_EQ(::chmod(QFile::encodeName(p.d.path()).constData(), 0755), 0);
    const QString soubor = p.d.filePath("korvale.ini");
    {
        QSettings s(soubor, QSettings::IniFormat);
        s.setValue("jazyk", "pl");
        s.setValue("token", "stary");
    }
    ASSERT_EQ(::chmod(QFile::encodeName(soubor).constData(), 0644), 0);

    Predvolby::nastavProfil(p.d.path());
    EXPECT_EQ(Predvolby::store().value("jazyk").toString(), "pl");
    EXPECT_EQ(mod(soubor), 0600);
    TokenTrezor::uloz("novy");
    EXPECT_EQ(mod(soubor), 0600);
    EXPECT_EQ(QSettings(soubor, QSettings::IniFormat).value("token").toString(), "novy");
    // A folder the member chose is left as it is.
    EXPECT_EQ(mod(p.d.path()), 0755);
}

TEST(Predvolby, VychoziMistoJenProVlastnika)
{
    Prostredi p;
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    const QString jmeno = QCoreApplication::applicationName();
    const QString organizace = QCoreApplication::organizationName();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(p.d.filePath("config")));
    QCoreApplication::setOrganizationName("Korvale");
    QCoreApplication::setApplicationName("Korvale");

    Predvolby::nastavProfil(QString());
    TokenTrezor::uloz("tajny-token");
    const QString slozka = p.d.filePath("config/Korvale/Korvale");
    EXPECT_EQ(mod(slozka + "/korvale.ini"), 0600);
    EXPECT_EQ(mod(slozka), 0700);
    EXPECT_EQ(mod(p.d.filePath("config")), 0700);
    Predvolby::nastavProfil(QString());

    QCoreApplication::setApplicationName(jmeno);
    QCoreApplication::setOrganizationName(organizace);
    if (config.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", config);
}
