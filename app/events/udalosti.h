#pragma once
// Personal events from the hub: one long-poll loop with a cursor that survives restarts, back-off after
// failures, and hand-over of each event to its consumer (effects, the ready check, the event strip).
#include "../core/dlouhy_dotaz.h"
#include "../core/udalost.h"

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QQmlEngine>
#include <functional>

class Udalosti : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool maUdalost READ maUdalost NOTIFY zmena)
    Q_PROPERTY(QString titulek READ titulekPosledni NOTIFY zmena)
    Q_PROPERTY(int pocet READ pocet NOTIFY zmena)
    Q_PROPERTY(bool bezi READ bezi NOTIFY beziChanged)

public:
    static Udalosti *ja();
    static Udalosti *create(QQmlEngine *, QJSEngine *);

    // Consumers set by the home shell.
    static std::function<void(const QJsonObject &)> efektHook;
    static std::function<void(const Udalost &)> readyCheckHook;

    void start();
    void stop();
    bool bezi() const { return m_smycka.bezi(); }
    const QList<Udalost> &nedavne() const { return m_nedavne; }
    const Udalost *posledni() const { return m_nedavne.isEmpty() ? nullptr : &m_nedavne.constLast(); }
    void odklikni(qint64 id);
    qint64 dalsiOd() const { return m_dalsiOd; }

    bool maUdalost() const { return !m_nedavne.isEmpty(); }
    QString titulekPosledni() const { return posledni() ? posledni()->titulek() : QString(); }
    int pocet() const { return int(m_nedavne.size()); }
    // The strip: a tap opens the event's lobby on the play tab; the close button only dismisses.
    Q_INVOKABLE void klepni();
    Q_INVOKABLE void zavri();

    static QString klicKurzoru();

signals:
    void zmena();
    void beziChanged();
    // What the loop does, for whoever watches it (tests, diagnostics).
    void pozastaveno(int ms);
    void klientVymenen();

private:
    // Made only by the session (`ja`); the QML singleton is that same object. A public default constructor would
    // make the QML engine build a second, unconnected one (Qt 6.4 prefers it over `create`).
    friend class Relace;
    explicit Udalosti(QObject *parent = nullptr);
    QCoro::Task<Odpoved> dotaz(QNetworkAccessManager *klient, bool rychle);
    DlouhyDotaz::Krok prevezmi(const Odpoved &o);
    void zpracuj(const QList<Udalost> &davka);

    QList<Udalost> m_nedavne;
    qint64 m_dalsiOd = 0;
    bool m_odNacteno = false;
    qint64 m_startCas = 0;
    bool m_prvniDavka = true;
    DlouhyDotaz m_smycka;
};
