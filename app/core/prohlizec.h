#pragma once
// The one way out of the app to the system browser. Only web addresses (http or https, with a host) are
// opened; anything else (local files, network shares, scripts) is refused with a short message and nothing
// opens, and a launch that fails (no browser) says so too. A link from another member is not opened at once:
// it waits here until the member has seen its host in the confirmation sheet (PotvrzeniOdkazu) and chosen.
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QUrl>

class Prohlizec : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString cekajiciHost READ cekajiciHost NOTIFY cekajiciChanged)
    Q_PROPERTY(QString cekajiciAdresa READ cekajiciAdresa NOTIFY cekajiciChanged)

public:
    static Prohlizec *ja();
    static Prohlizec *create(QQmlEngine *, QJSEngine *);

    // An address the app built itself (a site page, the sign-in page, the island link): opened at once.
    // False, after a message bar, when it is not a web address or the browser could not be started.
    // Whatever asked, the browser gets the address without the session token (see `bezTokenu`).
    Q_INVOKABLE static bool otevri(const QString &adresa);

    // The address as it may leave the app: a single sign-on address becomes the page it leads to, the in-app
    // marker goes, and so does every query item that carries `token`. Empty when the token would still be in
    // it (in the path or the fragment): such an address is not opened at all.
    static QUrl bezTokenu(const QUrl &url, const QString &token);

    // A link from another member. A web address waits for confirmation (true); any other is refused with a
    // message (false). A newer link replaces one still waiting.
    Q_INVOKABLE bool otevriOdClena(const QString &adresa);
    // Opens the waiting link; it stops waiting either way. False when nothing waited or opening failed.
    Q_INVOKABLE bool potvrd();
    // The member does not want it: the waiting link is dropped.
    Q_INVOKABLE void zrus();

    // Empty while nothing waits.
    QString cekajiciHost() const { return m_cekajici.host(); }
    QString cekajiciAdresa() const { return m_cekajici.toString(); }

signals:
    void cekajiciChanged();

private:
    explicit Prohlizec(QObject *parent = nullptr) : QObject(parent) { }
    void nastavCekajici(const QUrl &url);

    QUrl m_cekajici;
};
