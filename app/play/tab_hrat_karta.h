#pragma once
// The play tab's match card: the member's one card (from the queue or arranged by him), its names, and what can
// be done on it — copy the island and PIN, sign the result, confirm the other captain's signature, cancel the
// meeting, crown the MVP, tip the winner as a spectator, pick players in turn when the card is split by a draft. The screen draws what the card says after each refresh.
#include "../core/prenos.h"

#include <QElapsedTimer>
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QQmlEngine>
#include <QTimer>
#include <QVariantMap>
#include <optional>
#include <qcorotask.h>

// Everyone on a card: both teams and both captains, each identity once, in that order.
QStringList rosterZKarty(const QJsonObject &karta);
// "a", "b" or "" — the side whose captain the member is.
QString mojeStranaNaKarte(const QJsonObject &karta, const QString &mojeId, const QString &jmeno);
// "3 : 1", "3 : –".
QString skoreKarty(const QJsonObject &karta);

class KartaZapasu : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool maKartu READ maKartu NOTIFY zmena)
    Q_PROPERTY(QString stav READ stav NOTIFY zmena)
    Q_PROPERTY(QString stavText READ stavText NOTIFY zmena)
    // "zlata", "zelena", "cervena" or "seda".
    Q_PROPERTY(QString stavBarva READ stavBarva NOTIFY zmena)
    Q_PROPERTY(QString pin READ pin NOTIFY zmena)
    Q_PROPERTY(QString skore READ skore NOTIFY zmena)
    Q_PROPERTY(QString vysledek READ vysledek NOTIFY zmena)
    // The two teams as names joined by ", ".
    Q_PROPERTY(QString tymA READ tymA NOTIFY zmena)
    Q_PROPERTY(QString tymB READ tymB NOTIFY zmena)
    Q_PROPERTY(bool jsemVRosteru READ jsemVRosteru NOTIFY zmena)
    Q_PROPERTY(bool pracuje READ pracuje NOTIFY zmena)
    Q_PROPERTY(bool hlasuje READ hlasuje NOTIFY zmena)
    // The MVP block: {ukazat, otevreno, kandidati: [{id, jmeno, hlasu, moje}], koruna (the crown's line)}.
    Q_PROPERTY(QVariantMap mvp READ mvpBlok NOTIFY zmena)
    // The tip block: {ukazat, muj ("A", "B" or ""), pocet}.
    Q_PROPERTY(QVariantMap tipy READ tipBlok NOTIFY zmena)
    // The draft block: {ukazat, kapitanA, kapitanB (names), naTahu, naTahuText, volno, muzu, prazdno,
    // cipy: [{id, text, lze}]} — see draftBloku().
    Q_PROPERTY(QVariantMap draft READ draftBlok NOTIFY draftZmena)
    Q_PROPERTY(bool vybira READ vybira NOTIFY draftZmena)
    // Players per side of the member's queue mode, for a draft reply that does not say.
    Q_PROPERTY(int modFronty MEMBER m_modFronty NOTIFY draftZmena)
    // The cancelled notice when no card is left: its second line, "" for none.
    Q_PROPERTY(QString zrusenoText READ zrusenoText NOTIFY zmena)

public:
    explicit KartaZapasu(QObject *parent = nullptr);

    bool maKartu() const { return !m_karta.isEmpty(); }
    QString stav() const { return m_karta.value(QLatin1String("stav")).toString(); }
    QString stavText() const;
    QString stavBarva() const;
    QString pin() const { return m_pin; }
    QString skore() const { return skoreKarty(m_karta); }
    QString vysledek() const;
    bool jsemVRosteru() const;
    QString tymA() const { return tym("tym_a"); }
    QString tymB() const { return tym("tym_b"); }
    bool pracuje() const { return m_pracuje; }
    bool hlasuje() const { return m_hlasuje; }
    QVariantMap mvpBlok() const;
    QVariantMap tipBlok() const;
    QString zrusenoText() const;
    QVariantMap draftBlok() const;
    bool vybira() const { return m_vybira; }
    bool draftBezi() const;
    bool draftCasovacBezi() const { return m_draftCasovac.isActive(); }
    const QJsonObject &karta() const { return m_karta; }
    qint64 idKarty() const { return m_karta.value(QLatin1String("id")).toInteger(); }
    // The cached name of an identity, else the identity.
    Q_INVOKABLE QString zobraz(const QString &id) const { return m_jmena.value(id, id); }

    // A card from the queue or the member's status (id, and the PIN when it came with it).
    Q_INVOKABLE void nactiKartu(int id, const QString &pin);
    Q_INVOKABLE void obnov();
    // The last status reported the member's meeting cancelled (by whom).
    Q_INVOKABLE void nastavZruseno(bool zruseno, const QString &kdo);
    Q_INVOKABLE void zaloz();
    Q_INVOKABLE void podepis(const QString &kod, const QString &my, const QString &oni);
    Q_INVOKABLE void potvrd();
    Q_INVOKABLE void zrus();
    Q_INVOKABLE void hlasujMvp(const QString &id);
    Q_INVOKABLE void tipni(const QString &tym);
    Q_INVOKABLE void kopiruj();
    Q_INVOKABLE void nactiDraft();
    Q_INVOKABLE void vybratDraft(const QString &hrac);

signals:
    void zmena();
    void draftZmena();
    void zprava(const QString &text);
    // The card was cancelled here: the queue's status and categories are asked again.
    void zruseno();

private:
    QCoro::Task<> nacti(qint64 id, QString pin);
    QCoro::Task<> obnovTask();
    QCoro::Task<> nactiJmena();
    QCoro::Task<> dotahniJmena(QStringList chybi);
    QCoro::Task<> nactiRitualy();
    QCoro::Task<> nactiDraftTask();
    void nastavDraft(const QJsonObject &d);
    // Seconds left for the pick on the clock, counted down since the reply came.
    int draftZbyvaS() const;
    // An action's reply: a message for the refusal or the missing answer; true when it went through.
    bool vyhodnot(const Odpoved &o);
    void nastavPracuje(bool p);
    QString tym(const char *klic) const;

    QJsonObject m_karta;
    QString m_pin;
    QHash<QString, QString> m_jmena;
    QJsonObject m_mvp, m_tip;
    QString m_mujHlas;
    bool m_pracuje = false, m_hlasuje = false;
    bool m_zruseno = false;
    QString m_zrusilKdo;
    QJsonObject m_draft;
    bool m_vybira = false;
    int m_modFronty = 5;
    QTimer m_draftCasovac;     // asks for the draft again while it runs
    QTimer m_draftHodiny;      // redraws the pick's countdown
    QElapsedTimer m_draftPrijato;
};
