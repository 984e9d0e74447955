#pragma once
// The Profile tab: the weekly streak, the chosen skin's name, the activity switch, sign-out and account deletion;
// and the two dialogs it opens: the pairing code with its countdown, and the bug report.
#include "../core/prenos.h"

#include <QJsonObject>
#include <QObject>
#include <QQmlEngine>
#include <QTimer>
#include <qcorotask.h>

class TabOdmenyStav : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool maStreak READ maStreak NOTIFY zmena)
    Q_PROPERTY(int tydnuPoSobe READ tydnuPoSobe NOTIFY zmena)
    Q_PROPERTY(bool tentoTyden READ tentoTyden NOTIFY zmena)
    Q_PROPERTY(QString skinNazev READ skinNazev NOTIFY zmena)
    Q_PROPERTY(bool ukazAktivitu READ ukazAktivitu NOTIFY zmena)
    Q_PROPERTY(bool uklada READ uklada NOTIFY zmena)
    Q_PROPERTY(bool maze READ maze NOTIFY zmena)
    Q_PROPERTY(int odmenaBug READ odmenaBug NOTIFY zmena)
    Q_PROPERTY(QString verze READ verze CONSTANT)

public:
    static constexpr int kOdmenaBugVychozi = 25;

    explicit TabOdmenyStav(QObject *parent = nullptr);

    bool maStreak() const { return !m_streak.isEmpty(); }
    int tydnuPoSobe() const;
    bool tentoTyden() const { return m_streak.value(QLatin1String("tento_tyden")).toBool(); }
    QString skinNazev() const { return nazevSkinu(m_skiny); }
    bool ukazAktivitu() const { return m_ukazAktivitu; }
    bool uklada() const { return m_uklada; }
    bool maze() const { return m_maze; }
    int odmenaBug() const { return m_odmenaBug; }
    static QString verze() { return QStringLiteral("2.11.1"); }

    Q_INVOKABLE void nacti();
    Q_INVOKABLE void prepniAktivitu(bool ukaz);
    Q_INVOKABLE void odhlas();
    Q_INVOKABLE void smazUcet(); // after the deletion dialog's long press
    Q_INVOKABLE static QString adresaWebu(const QString &cesta); // the site base address + a path

    // Rules of the tab, open for tests.
    static QString mojeId(); // the card number with a session, else the display name
    static QString nazevSkinu(const QJsonObject &skiny); // the chosen skin's name; empty when unknown
    static int odmenaZPrehledu(const QJsonObject &prehled); // the bug report's reward from the hub overview

signals:
    void zmena();

private:
    QCoro::Task<> nactiTask();
    QCoro::Task<> nactiOdmenu();
    QCoro::Task<> prepniTask(bool ukaz);
    QCoro::Task<> smazTask();

    QJsonObject m_kniha, m_streak, m_skiny;
    bool m_ukazAktivitu = false;
    bool m_uklada = false;
    bool m_maze = false;
    int m_odmenaBug = kOdmenaBugVychozi;
};

// The pairing dialog: a code for another device and the seconds it stays valid, counted down once a second.
class ParovaniStav : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString kod READ kod NOTIFY zmena)
    Q_PROPERTY(int platiS READ platiS NOTIFY zmena)
    Q_PROPERTY(QString odpocet READ odpocet NOTIFY zmena)
    Q_PROPERTY(bool nacita READ nacita NOTIFY zmena)
    Q_PROPERTY(QString chyba READ chyba NOTIFY zmena)

public:
    static constexpr int kPlatiVychozi = 300;

    explicit ParovaniStav(QObject *parent = nullptr);

    QString kod() const { return m_kod; }
    int platiS() const { return m_platiS; }
    QString odpocet() const { return casOdpoctu(m_platiS); }
    bool nacita() const { return m_nacita; }
    QString chyba() const { return m_chyba; }

    Q_INVOKABLE void novyKod();
    Q_INVOKABLE void zastav(); // the dialog closed: the countdown stops
    void tik(); // one second passed

    static QString casOdpoctu(int s); // "4:59"

signals:
    void zmena();

private:
    QCoro::Task<> novyKodTask();
    QString m_kod;
    int m_platiS = 0;
    bool m_nacita = false;
    QString m_chyba;
    QTimer m_hodiny;
};

// The bug report dialog: sends the trimmed text; the dialog closes on success with the hub's message.
class BugStav : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool posila READ posila NOTIFY zmena)
    Q_PROPERTY(QString chyba READ chyba NOTIFY zmena)

public:
    static constexpr int kTextMax = 1000;
    explicit BugStav(QObject *parent = nullptr) : QObject(parent) { }
    bool posila() const { return m_posila; }
    QString chyba() const { return m_chyba; }
    Q_INVOKABLE void posli(const QString &text);

signals:
    void zmena();
    void odeslano(const QString &hlaska);

private:
    QCoro::Task<> posliTask(QString text);
    bool m_posila = false;
    QString m_chyba;
};
