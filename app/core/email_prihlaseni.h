#pragma once
// The e-mail sign-in: send a six-digit code to an address, then verify it and sign in with the token that the
// site hands back. One object per screen; destroying it drops late replies and stops the countdown.
#include <QObject>
#include <QQmlEngine>
#include <QTimer>

class EmailPrihlaseni : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString email MEMBER m_email NOTIFY zmena)
    Q_PROPERTY(QString nick MEMBER m_nick NOTIFY zmena)
    Q_PROPERTY(QString kod READ kod WRITE setKod NOTIFY zmena)
    Q_PROPERTY(bool krokKodu READ krokKodu NOTIFY zmena)
    Q_PROPERTY(bool pracuje READ pracuje NOTIFY zmena)
    Q_PROPERTY(QString zprava READ zprava NOTIFY zmena)
    Q_PROPERTY(bool zpravaJeChyba READ zpravaJeChyba NOTIFY zmena)
    Q_PROPERTY(int odpocet READ odpocet NOTIFY zmena)

public:
    static constexpr int kNickMax = 20;
    static constexpr int kOdpocet = 60;

    explicit EmailPrihlaseni(QObject *parent = nullptr);

    QString kod() const { return m_kod; }
    // Typing in the code field: six digits (anything else ignored) verify at once unless busy.
    void setKod(const QString &kod);
    bool krokKodu() const { return m_krokKodu; }
    bool pracuje() const { return m_pracuje; }
    QString zprava() const { return m_zprava; }
    bool zpravaJeChyba() const { return m_chyba; }
    int odpocet() const { return m_odpocet; }

    Q_INVOKABLE void posliKod();
    Q_INVOKABLE void over();

    static QString jenCislice(const QString &text);

signals:
    void zmena();

private:
    void nastavZpravu(const QString &text, bool chyba);
    QString m_email, m_nick, m_kod;
    bool m_krokKodu = false;
    bool m_pracuje = false;
    QString m_zprava;
    bool m_chyba = false;
    int m_odpocet = 0;
    QTimer m_tik;
};
