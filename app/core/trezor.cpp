/*
 * Moves the session token between QtKeychain and the preferences. Reading waits in a local event
 * loop and turns to the preferences when the store gives nothing; writing and deleting start jobs
 * that finish after the call returns. A successful write removes the preferences copy, a failed
 * one creates it.
 */
#include "trezor.h"
#include "predvolby.h"

#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace {
const QString kSluzba = QStringLiteral("Korvale");
const QString kKlic = QStringLiteral("token");

// One entry per profile, so separate profiles never share a session.
QString klicUctu()
{
    const QString profil = Predvolby::profil();
    return profil.isEmpty() ? kKlic : kKlic + QLatin1Char('@') + profil;
}

void doPredvoleb(const QString &token)
{
    Predvolby::store().setValue(kKlic, token);
    Predvolby::uloz();
}
} // namespace

bool TokenTrezor::sluzbaDostupna()
{
#if defined(Q_OS_LINUX)
    // The Secret Service lives on the session bus; without one there is nobody to ask.
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
#else
    return true;
#endif
}

QString TokenTrezor::nacti()
{
    if (sluzbaDostupna()) {
        QKeychain::ReadPasswordJob job(kSluzba);
        // The job lives on the stack, so it must not delete itself when finished.
        job.setAutoDelete(false);
        job.setKey(klicUctu());
        QEventLoop smycka;
        QObject::connect(&job, &QKeychain::Job::finished, &smycka, &QEventLoop::quit);
        // Ends the wait after 3 s, so a store that doesn't answer can't block the caller; the text
        // is then empty and the preferences are read.
        QTimer::singleShot(3000, &smycka, &QEventLoop::quit);
        job.start();
        smycka.exec();
        if (job.error() == QKeychain::NoError && !job.textData().isEmpty())
            return job.textData();
    }
    return Predvolby::store().value(kKlic).toString();
}

void TokenTrezor::uloz(const QString &token)
{
    if (!sluzbaDostupna()) {
        doPredvoleb(token);
        return;
    }
    auto *job = new QKeychain::WritePasswordJob(kSluzba);
    job->setKey(klicUctu());
    job->setTextData(token);
    // Runs after uloz has returned, hence the token captured by value.
    QObject::connect(job, &QKeychain::Job::finished, [token](QKeychain::Job *j) {
        if (j->error() != QKeychain::NoError) {
            doPredvoleb(token);
        } else {
            // Safely stored: no copy stays in the clear.
            Predvolby::store().remove(kKlic);
            Predvolby::uloz();
        }
    });
    job->start();
}

void TokenTrezor::smaz()
{
    // The preferences copy goes first, whether or not a credential service is available.
    Predvolby::store().remove(kKlic);
    Predvolby::uloz();
    if (!sluzbaDostupna())
        return;
    auto *job = new QKeychain::DeletePasswordJob(kSluzba);
    job->setKey(klicUctu());
    job->start();
}
