#pragma once
// The Friends tab's state: friends with their activity, incoming and outgoing requests, match challenges received
// and sent, blocked players; friend actions, the add-friend search with its suggestions, sending and answering
// challenges, and the match card with its PIN. Rows reach the view as lists of plain rows built here.
#include "../core/prenos.h"

#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>
#include <optional>
#include <qcorotask.h>

// How long ago a friend was last active, as the row shows it.
struct Aktivita
{
    QString text; // empty: nothing shown
    bool ted = false; // "here now": a green dot and green text
};

class PrateleStav : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool nacteno READ nacteno NOTIFY zmena)
    Q_PROPERTY(bool pracuje READ pracuje NOTIFY zmena)
    Q_PROPERTY(QVariantList pratele READ pratele NOTIFY zmena)
    Q_PROPERTY(QVariantList prichozi READ prichozi NOTIFY zmena)
    Q_PROPERTY(QVariantList odchozi READ odchozi NOTIFY zmena)
    Q_PROPERTY(QVariantList blokovani READ blokovani NOTIFY zmena)
    Q_PROPERTY(QVariantList vyzvyPrijate READ vyzvyPrijate NOTIFY zmena)
    Q_PROPERTY(QVariantList vyzvyOdeslane READ vyzvyOdeslane NOTIFY zmena)
    Q_PROPERTY(QVariantList navrhy READ navrhy NOTIFY navrhyZmena)

public:
    static constexpr int kNavrhuMax = 6;
    static constexpr int kVzkazMax = 200;
    static constexpr int kTedTadyS = 600;
    static constexpr int kDenS = 86400;
    static constexpr int kDvaTydnyS = 14 * 86400;

    explicit PrateleStav(QObject *parent = nullptr);

    bool nacteno() const { return m_nacteno; }
    bool pracuje() const { return m_pracuje; }
    QVariantList pratele() const;
    QVariantList prichozi() const { return radkyJmen(QStringLiteral("zadosti_prichozi")); }
    QVariantList odchozi() const { return radkyJmen(QStringLiteral("zadosti_odchozi")); }
    QVariantList blokovani() const { return radkyJmen(QStringLiteral("blokuji")); }
    QVariantList vyzvyPrijate() const { return radkyVyzev(QStringLiteral("prijate"), true); }
    QVariantList vyzvyOdeslane() const { return radkyVyzev(QStringLiteral("odeslane"), false); }
    QVariantList navrhy() const { return m_navrhy; }

    Q_INVOKABLE void nacti();
    Q_INVOKABLE void proved(const QString &cislo, const QString &akce);
    Q_INVOKABLE void posliZadost(const QString &text);
    Q_INVOKABLE void hledej(const QString &text); // suggestions for the add-friend field
    Q_INVOKABLE void vymazNavrhy();
    Q_INVOKABLE void posliVyzvu(const QString &cislo, int mod, const QString &vzkaz);
    Q_INVOKABLE void odpovedVyzva(qint64 id, const QString &odpoved);
    Q_INVOKABLE void zobrazKartu(qint64 karta, const QString &pin = {}); // an empty PIN: ask the hub
    Q_INVOKABLE QString zobraz(const QString &cislo) const; // the cached name, else the number
    Q_INVOKABLE void kopirujHru(const QString &pin);

    // Rules of the screen, open for tests.
    static Aktivita aktivita(std::optional<qint64> predS);
    static QCoro::Task<QString> naCisloKV(QString text); // typed text to a card number; "" when none
    static QString velikost(const QJsonValue &mod); // "3v3"; a missing size is 5v5

signals:
    void zmena();
    void navrhyZmena();
    // The match card dialog: its id and PIN ("" when the member may not see it).
    void kartaDialog(qint64 karta, const QString &pin);

private:
    QVariantList radkyJmen(const QString &klic) const;
    QVariantList radkyVyzev(const QString &klic, bool prijate) const;
    void toast(const QString &text);
    // The toast of an action: the hub's message, its error, or (`fajfka`) a tick when all went well silently.
    void vysledekAkce(const Odpoved &o, bool fajfka);
    QCoro::Task<> nactiTask();
    QCoro::Task<> nactiJmena(QStringList cisla);
    QCoro::Task<> nactiVyzvy();
    QCoro::Task<> provedTask(QString cislo, QString akce);
    QCoro::Task<> posliZadostTask(QString text);
    QCoro::Task<> hledejTask(QString text, int poradi);
    QCoro::Task<> posliVyzvuTask(QString cislo, int mod, QString vzkaz);
    QCoro::Task<> odpovedVyzvaTask(qint64 id, QString odpoved);
    QCoro::Task<> zobrazKartuTask(qint64 karta, QString pin);

    bool m_nacteno = false;
    bool m_pracuje = false;
    int m_hledani = 0;
    QMap<QString, QString> m_jmena;
    QJsonObject m_seznamy;
    QJsonObject m_vyzvy;
    QVariantList m_navrhy;
};
