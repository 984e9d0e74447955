#pragma once
// The real local hub as a child process for end-to-end tests: a free port, an in-memory database, its own mail
// folder; the address it listens on and, when seeded, a demo member's sign-in link read from its log.
#include "core/adresy.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#endif

struct MistniHub
{
    QTemporaryDir posta;
    QProcess proces;
    QString adresa;
    QString odkaz; // the ready sign-in link of a demo member, when seeded
    // `db` a file keeps the hub's data across a restart; `port` 0 lets it pick one.
    explicit MistniHub(QStringList volby = {"--no-bots"}, const QString &db = QStringLiteral(":memory:"), int port = 0)
    {
        proces.setProcessChannelMode(QProcess::MergedChannels);
#ifdef Q_OS_LINUX
        // A test that crashes takes its hub with it instead of leaving it running.
        proces.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
#endif
        proces.start(KORVALE_HUB_BIN,
                     QStringList{"--port", QString::number(port), "--db", db, "--mail-dir", posta.path()} + volby);
        static const QRegularExpression naslouchani(QStringLiteral("listening on (http://127\\.0\\.0\\.1:\\d+)"));
        static const QRegularExpression prihlaseni(QStringLiteral("(kv://prihlaseno\\?t=[0-9a-f]+)"));
        QString vystup;
        for (int i = 0; i < 100 && (adresa.isEmpty() || (volby.contains("--seed") && odkaz.isEmpty())); ++i) {
            proces.waitForReadyRead(100);
            vystup += QString::fromUtf8(proces.readAll());
            if (const auto m = naslouchani.match(vystup); m.hasMatch())
                adresa = m.captured(1);
            if (const auto m = prihlaseni.match(vystup); m.hasMatch())
                odkaz = m.captured(1);
        }
    }
    void nastavAdresy() const
    {
        Konfigurace k;
        k.hub = adresa + "/hub";
        k.apiRoot = adresa;
        k.site = adresa;
        Adresy::nastav(k);
    }
    int port() const { return QUrl(adresa).port(); }
    // A page of the hub's site, as text.
    QString stranka(const QString &cesta) const
    {
        QNetworkAccessManager nam;
        QNetworkReply *r = nam.get(QNetworkRequest(QUrl(adresa + cesta)));
        for (int i = 0; i < 1000 && !r->isFinished(); ++i)
            QTest::qWait(10);
        const QString telo = QString::fromUtf8(r->readAll());
        delete r;
        return telo;
    }
    // A POST of a JSON body to the hub's site (e.g. "/hub/karta"); the reply's JSON, empty when there is none.
    QJsonObject posli(const QString &cesta, const QJsonObject &telo) const
    {
        QNetworkAccessManager nam;
        QNetworkRequest pozadavek{QUrl(adresa + cesta)};
        pozadavek.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        QNetworkReply *r = nam.post(pozadavek, QJsonDocument(telo).toJson(QJsonDocument::Compact));
        for (int i = 0; i < 1000 && !r->isFinished(); ++i)
            QTest::qWait(10);
        const QJsonObject o = QJsonDocument::fromJson(r->readAll()).object();
        delete r;
        return o;
    }
    // A sign-in token of the demo member at that place of the hub's member picker.
    QString token(int kolikaty) const
    {
        static const QRegularExpression clen(QStringLiteral("kdo=(KV-[0-9]+)"));
        QStringList cisla;
        for (auto it = clen.globalMatch(stranka("/member/appstart.php?cil=win")); it.hasNext();)
            cisla << it.next().captured(1);
        if (kolikaty >= cisla.size())
            return {};
        static const QRegularExpression odkaz(QStringLiteral("kv://prihlaseno\\?t=([0-9a-f]+)"));
        return odkaz.match(stranka("/member/appstart.php?cil=win&kdo=" + cisla.at(kolikaty))).captured(1);
    }
    ~MistniHub()
    {
        proces.kill();
        proces.waitForFinished(3000);
    }
    QString kodZPosty() const
    {
        static const QRegularExpression kod(QStringLiteral("code: (\\d{6})"));
        for (const QString &soubor : QDir(posta.path()).entryList({"*.eml"}, QDir::Files, QDir::Time)) {
            QFile f(QDir(posta.path()).filePath(soubor));
            if (f.open(QIODevice::ReadOnly)) {
                const auto m = kod.match(QString::fromUtf8(f.readAll()));
                if (m.hasMatch())
                    return m.captured(1);
            }
        }
        return {};
    }
};
