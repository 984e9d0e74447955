#pragma once
// The stream of incoming deep links (kv://...): links given on the command line and links forwarded by a
// second start of the program. Links that arrive before anybody listens wait until the first listener asks.
#include <QObject>
#include <QStringList>
#include <QUrl>

class Odkazy : public QObject
{
    Q_OBJECT

public:
    static Odkazy *ja();
    void prijmi(const QString &odkaz);
    // Hands over the links that arrived before the listener was ready, and from now on emits them.
    QList<QUrl> prevezmiCekajici();

signals:
    void odkaz(const QUrl &adresa);

private:
    explicit Odkazy(QObject *parent = nullptr) : QObject(parent) { }
    QList<QUrl> m_cekajici;
    bool m_posloucha = false;
};
