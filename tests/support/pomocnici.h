#pragma once
// Helpers for the app's tests: a fresh profile folder and addresses that point at a test server.
#include "core/adresy.h"
#include "core/api.h"
#include "core/ja.h"
#include "core/navigace.h"
#include "core/predvolby.h"
#include "core/relace.h"
#include "core/slova.h"
#include "zkusebni_server.h"

#include <QTemporaryDir>
#include <QTest>
#include <qcorotask.h>

// A test's own preferences file, a fresh session (no token, no caches, no services of an earlier case) and a
// server for the hub and the site; the language starts as English.
struct CisteProstredi
{
    QTemporaryDir profil;
    ZkusebniServer server;

    CisteProstredi()
    {
        Predvolby::nastavProfil(profil.path());
        server.spust();
        Konfigurace k;
        k.hub = server.adresa() + QStringLiteral("/hub");
        k.apiRoot = server.adresa();
        k.site = server.adresa();
        Adresy::nastav(k);
        S::nastavJazyk(QStringLiteral("en"));
        S::nastavJazykZvolen(false);
        Relace::zacniZnovu();
        Ja::jmeno.clear();
    }
    ~CisteProstredi()
    {
        Relace::zacniZnovu();
        Predvolby::nastavProfil(QString());
    }

    // An address where nothing listens.
    static QString mrtvaAdresa() { return QStringLiteral("http://127.0.0.1:1"); }
};

// Short messages are recorded only while a root view is attached: this stands in for one during a test.
struct ZachytZprav
{
    ZachytZprav() { Navigace::ja()->setPripojena(true); }
    ~ZachytZprav() { Navigace::ja()->setPripojena(false); }
    ZachytZprav(const ZachytZprav &) = delete;
    ZachytZprav &operator=(const ZachytZprav &) = delete;
};

// Runs the event loop until the condition holds or the time is up; returns the condition.
template<typename F>
bool pockejNa(F podminka, int ms = 10000)
{
    // Asked once more only when time is up: a condition that acts (a click) must not act twice.
    for (int i = 0; i < ms / 10; ++i) {
        if (podminka())
            return true;
        QTest::qWait(10);
    }
    return podminka();
}

// Types plain ASCII text into the window's focused item.
inline void pis(QWindow *okno, const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(okno, c.toLatin1());
}

// Runs one request as another member and waits for it: the session carries that member's token while the request
// is built, then its own again.
template<typename F>
auto jako(const QString &token, F pozadavek)
{
    const QString vlastni = Relace::ja()->token();
    Relace::ja()->nastavToken(token);
    auto ukol = pozadavek();
    Relace::ja()->nastavToken(vlastni);
    return QCoro::waitFor(std::move(ukol));
}

template<typename T>
T pockej(QCoro::Task<T> &&t)
{
    return QCoro::waitFor(std::move(t));
}
inline void pockej(QCoro::Task<> &&t) { QCoro::waitFor(std::move(t)); }

// A member signed in with a stored session, the language chosen: as the app is after an earlier sign-in.
inline void clenPrihlasen(const char *jmeno = "Anna", const char *cislo = "KV-77")
{
    S::nastavJazykZvolen(true);
    Ja::zPameti(Predvolby::store(), QStringLiteral("tok"));
    Ja::jmeno = QString::fromUtf8(jmeno);
    Ja::cislo = QString::fromUtf8(cislo);
    Ja::oznamZmenu();
}
