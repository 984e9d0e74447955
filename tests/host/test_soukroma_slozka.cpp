// The private folder for the single-instance socket: made 0700, a loose folder of this user tightened, a link,
// a file or another user's folder refused; XDG_RUNTIME_DIR used only when private; otherwise a folder of this
// user's own in the temporary folder, never the shared temporary folder itself.
#include "jedina_instance.h"
#include "core/soukroma_slozka.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
int mod(const QString &cesta)
{
    struct stat st
    { };
    if (::lstat(QFile::encodeName(cesta).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 07777);
}

void chmodNa(const QString &cesta, mode_t m) { ASSERT_EQ(::chmod(QFile::encodeName(cesta).constData(), m), 0); }

// Sets environment variables for one test and puts them back.
class Promenne
{
public:
    void nastav(const char *nazev, const QString &hodnota)
    {
        zapamatuj(nazev);
        qputenv(nazev, QFile::encodeName(hodnota));
    }
    void smaz(const char *nazev)
    {
        zapamatuj(nazev);
        qunsetenv(nazev);
    }
    ~Promenne()
    {
        for (auto it = m_puvodni.cbegin(); it != m_puvodni.cend(); ++it) {
            if (it.value().isNull())
                qunsetenv(it.key().constData());
            else
                qputenv(it.key().constData(), it.value());
        }
    }

private:
    void zapamatuj(const char *nazev)
    {
        if (!m_puvodni.contains(nazev))
            m_puvodni.insert(nazev, qEnvironmentVariableIsSet(nazev) ? qgetenv(nazev) : QByteArray());
    }
    QHash<QByteArray, QByteArray> m_puvodni;
};

const QString kVlastni = QStringLiteral("korvale-%1").arg(::geteuid());
} // namespace

TEST(SoukromaSlozka, ZajistiAJeSoukroma)
{
    QTemporaryDir d;
    // Missing: made for this user alone, whatever the umask.
    const mode_t maska = ::umask(0);
    EXPECT_TRUE(SoukromaSlozka::zajisti(d.filePath("nova")));
    ::umask(maska);
    EXPECT_EQ(mod(d.filePath("nova")), 0700);
    EXPECT_TRUE(SoukromaSlozka::jeSoukroma(d.filePath("nova")));

    // This user's folder open to others: only checking refuses it and leaves it; ensuring tightens it.
    QDir().mkdir(d.filePath("volna"));
    chmodNa(d.filePath("volna"), 01777);
    EXPECT_FALSE(SoukromaSlozka::jeSoukroma(d.filePath("volna")));
    EXPECT_EQ(mod(d.filePath("volna")), 01777);
    EXPECT_TRUE(SoukromaSlozka::zajisti(d.filePath("volna")));
    EXPECT_EQ(mod(d.filePath("volna")), 0700);
    QDir().mkdir(d.filePath("skupina"));
    chmodNa(d.filePath("skupina"), 0750);
    EXPECT_FALSE(SoukromaSlozka::jeSoukroma(d.filePath("skupina")));

    // A link to a private folder, a file, a folder whose parent is missing, nothing: refused.
    ASSERT_TRUE(QFile::link(d.filePath("nova"), d.filePath("odkaz")));
    EXPECT_FALSE(SoukromaSlozka::zajisti(d.filePath("odkaz")));
    EXPECT_FALSE(SoukromaSlozka::jeSoukroma(d.filePath("odkaz")));
    QFile f(d.filePath("soubor"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_FALSE(SoukromaSlozka::zajisti(d.filePath("soubor")));
    EXPECT_FALSE(SoukromaSlozka::zajisti(d.filePath("chybi/slozka")));
    EXPECT_FALSE(SoukromaSlozka::zajisti(QString()));
}

TEST(SoukromaSlozka, CiziSlozkaSeNepouzije)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "giving a folder to another user needs root";
    }
    QTemporaryDir d;
    const QString cizi = d.filePath("cizi");
    QDir().mkdir(cizi);
    ASSERT_EQ(::chown(QFile::encodeName(cizi).constData(), 65534, 65534), 0);
    chmodNa(cizi, 0700);
    EXPECT_FALSE(SoukromaSlozka::jeSoukroma(cizi));
    EXPECT_FALSE(SoukromaSlozka::zajisti(cizi));

    // Another user who took this user's name in the temporary folder first does not get the socket.
    Promenne v;
    v.smaz("XDG_RUNTIME_DIR");
    v.nastav("TMPDIR", d.path());
    const QString zabrana = d.filePath(kVlastni);
    QDir().mkdir(zabrana);
    ASSERT_EQ(::chown(QFile::encodeName(zabrana).constData(), 65534, 65534), 0);
    chmodNa(zabrana, 0777);
    const QString soket = JedinaInstance::nazevProProfil(d.filePath("profil"));
    EXPECT_FALSE(soket.startsWith(zabrana + "/")) << soket.toStdString();
    if (!soket.isEmpty()) {
        EXPECT_TRUE(SoukromaSlozka::jeSoukroma(QFileInfo(soket).path())) << soket.toStdString();
    }
    EXPECT_EQ(mod(zabrana), 0777); // not touched
}

TEST(SoukromaSlozka, SoketVSoukromeSlozce)
{
    QTemporaryDir d;
    Promenne v;

    // A private XDG_RUNTIME_DIR holds the socket directly.
    const QString behova = d.filePath("run");
    ASSERT_TRUE(SoukromaSlozka::zajisti(behova));
    v.nastav("XDG_RUNTIME_DIR", behova);
    const QString profil = d.filePath("profil");
    const QString soket = JedinaInstance::nazevProProfil(profil);
    EXPECT_EQ(QFileInfo(soket).path(), behova);
    EXPECT_TRUE(QFileInfo(soket).fileName().startsWith("korvale-"));
    EXPECT_EQ(QFileInfo(JedinaInstance::nazevProProfil(QString())).path(), behova);

    // An XDG_RUNTIME_DIR that others may enter, or that is no folder, is passed over: the socket goes to this
    // user's own folder in the temporary folder, made private; never straight into the temporary folder.
    const QString tmp = d.filePath("tmp");
    QDir().mkdir(tmp);
    chmodNa(tmp, 01777);
    v.nastav("TMPDIR", tmp);
    chmodNa(behova, 0777);
    for (const QString &spatna : {behova, d.filePath("chybi"), QStringLiteral("relativni")}) {
        SCOPED_TRACE(spatna.toStdString());
        v.nastav("XDG_RUNTIME_DIR", spatna);
        const QString s = JedinaInstance::nazevProProfil(profil);
        EXPECT_EQ(QFileInfo(s).path(), tmp + "/" + kVlastni);
        EXPECT_EQ(mod(tmp + "/" + kVlastni), 0700);
    }

    // No XDG_RUNTIME_DIR, and this user's folder left open to others: tightened and used.
    v.smaz("XDG_RUNTIME_DIR");
    chmodNa(tmp + "/" + kVlastni, 0777);
    EXPECT_EQ(QFileInfo(JedinaInstance::nazevProProfil(profil)).path(), tmp + "/" + kVlastni);
    EXPECT_EQ(mod(tmp + "/" + kVlastni), 0700);

    // A link in its place, even to a private folder of this user's, is not followed.
    QDir(tmp + "/" + kVlastni).removeRecursively();
    ASSERT_TRUE(QFile::link(behova, tmp + "/" + kVlastni));
    chmodNa(behova, 0700);
    const QString obejito = JedinaInstance::nazevProProfil(profil);
    EXPECT_NE(QFileInfo(obejito).path(), tmp + "/" + kVlastni);
    EXPECT_NE(QFileInfo(obejito).path(), behova);
}
