#pragma once
// One running program per user and profile. A later start connects to the running one over a local socket,
// hands it its sign-in links (one UTF-8 line each) and ends; the running one hears the links and is asked to
// come to the front. The socket lives in a folder only this user can enter, and either end talks only to a
// peer of the same user. A socket left behind by a crashed instance does not stand in the way.
#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QStringList>

class JedinaInstance : public QObject
{
    Q_OBJECT

public:
    explicit JedinaInstance(QString nazevSoketu, QObject *parent = nullptr);
    ~JedinaInstance() override;

    // The socket for a profile folder (empty = the default profile): a name made from the user and the folder,
    // inside this user's private folder for sockets (a per-user pipe name on Windows). Empty when there is no
    // private folder to be had: the program then runs on its own.
    static QString nazevProProfil(const QString &profil);
    QString nazev() const { return m_nazev; }

    // True when another instance of this user runs and took the links: this start should end. Otherwise this
    // instance listens from now on (false), or runs alone when the socket cannot be had.
    bool predejNeboNaslouchej(const QStringList &odkazy);
    bool posloucha() const { return m_server.isListening(); }

signals:
    void odkaz(const QString &odkaz);
    // Another start reached this instance (with or without links).
    void ozvalSe();

private:
    bool predej(const QStringList &odkazy);
    void naslouchej();
    void prijmi();

    QString m_nazev;
    QLocalServer m_server;
};
