#pragma once
// One running program per user and profile. A later start connects to the running one over a local socket,
// hands it its sign-in links (one UTF-8 line each) and ends; the running one hears the links and is asked to
// come to the front. A socket left behind by a crashed instance does not stand in the way.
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

    // The socket for a profile folder (empty = the default profile): inside the folder when its path is short
    // enough for a socket address, otherwise a name made from the user and the folder.
    static QString nazevProProfil(const QString &profil);
    QString nazev() const { return m_nazev; }

    // True when another instance runs and took the links: this start should end. Otherwise this instance
    // listens from now on (false), or runs alone when the socket cannot be had.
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
