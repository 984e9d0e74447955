#pragma once
// The member's session for this run: the token, the one hub client that carries it, the per-run caches and
// the long-lived services that features keep (event loop, chat state, ready check, voice, ...). One session is
// current; a test starts a fresh one for every case, so nothing of a previous run leaks into the next.
// Also: signing in with a token, the welcome decision and the profile refresh after the first frame.
#include "hub_klient.h"

#include <QElapsedTimer>
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <functional>
#include <qcorotask.h>

class Relace : public QObject
{
    Q_OBJECT

public:
    static Relace *ja();
    // Drops the current session with every service it owns; the next `ja()` starts an empty one.
    static void zacniZnovu();

    bool maToken() const { return !m_token.isEmpty(); }
    // The token itself. Read only where it must be sent or stored: the hub client, the credential store, the
    // single sign-on address and the comparison with a sign-in link. Never logged or shown.
    const QString &token() const { return m_token; }
    void nastavToken(const QString &token);

    HubKlient *klient() { return &m_klient; }

    // The session's clock in epoch seconds: the system clock unless a test sets its own.
    qint64 tedUnix() const;
    void nastavHodiny(std::function<qint64()> hodiny) { m_hodiny = std::move(hodiny); }

    // A request carrying `token` was refused for the session. While that token is still the session's, the
    // profile is checked once; if the site refuses it as well, the member is signed out through `odhlasOdmitnutou`.
    static void odmitnuta(const QString &token);
    // The one way out of a session the hub no longer accepts: sign out, land on the sign-in screen with its message.
    void odhlasOdmitnutou();

    // A service kept for the whole session (made on first use, destroyed with the session).
    template<class T>
    T *sluzba()
    {
        if (QObject *s = m_sluzby.value(&T::staticMetaObject))
            return static_cast<T *>(s);
        // Made before it is listed: its constructor may ask for other services.
        T *nova = new T(this);
        m_sluzby.insert(&T::staticMetaObject, nova);
        m_poradi << nova;
        return nova;
    }

    // Per-run caches of the shared requests.
    struct VyzvaDne
    {
        bool neni = false; // the hub is known to have no daily challenge
        bool vyrizena = false; // a request has completed this run
        bool prvni = true; // no request made yet this run
    } vyzvaDne;
    struct Sso
    {
        bool znamo = false;
        bool zive = false;
    } sso;
    QString rankyJazyk; // the language whose rank names have been asked for

signals:
    void tokenChanged();
    // A refusal turned out not to be about the session (the profile is fine): stopped loops may go on.
    void overena();

private:
    explicit Relace(QObject *parent = nullptr);
    ~Relace() override;
    QCoro::Task<> over(QString token);

    QString m_token;
    HubKlient m_klient;
    std::function<qint64()> m_hodiny;
    bool m_overuje = false;
    QString m_overenyToken; // the token whose profile was last checked after a refusal,
    QElapsedTimer m_overeno; // and when: a refusal soon after asks nothing again
    QHash<const QMetaObject *, QObject *> m_sluzby;
    QList<QObject *> m_poradi;
};

// Signs in with a token: empty string on success, else the translation key of what went wrong
// ("nedovolano_co" when the site could not be reached, "prihlaseni_nepovedlo" when it refused the token).
QCoro::Task<QString> prihlasTokenem(QString token);

// The rest of a sign-in once the site accepted the token: the profile is stored and the app goes to the welcome
// screen or the home shell.
void dokonciPrihlaseni(const QJsonObject &profil, const QString &token);

// Whether the welcome screen is shown after this sign-in; reports the first showing to the site.
bool uvitaniUkazat(const QJsonObject &odpoved, const QString &token);

// Refreshes the stored profile from the site; a rejected token signs the member out.
QCoro::Task<> obnovProfil();
