#pragma once
// One long-poll loop: one request at a time on a client of its own, re-armed without recursion. The loop owns
// the client, the run generation that silences a stopped run, the pause between rounds (a shortest round time,
// so a hub that answers at once never makes a tight loop), the back-off after failures, stop and restart, and
// what happens when the hub refuses the session (the loop stops; the session decides about signing out and
// starts the loop again when the refusal was not about it). Its user gives the request of a round and what to
// do with an answer.
#include "hub_klient.h"
#include "pauza.h"

#include <QObject>
#include <functional>
#include <memory>

// Back-off after n failures in a row: 500 ms doubled per failure, capped at 10 s (500, 1000, 2000, 4000, 8000,
// then 10 000).
int odkladPoChybach(int n);

class DlouhyDotaz : public QObject
{
    Q_OBJECT

public:
    // How the loop goes on after an answer.
    struct Krok
    {
        enum Co { Dal, Odklad, Konec } co = Dal;
        int pauzaMs = -1; // Dal: at least this long before the next round; Odklad: instead of the back-off

        static Krok dal(int pauzaMs = -1) { return {Dal, pauzaMs}; }
        static Krok odklad(int pauzaMs = -1) { return {Odklad, pauzaMs}; }
        static Krok konec() { return {Konec, -1}; }
    };

    struct Nastaveni
    {
        int tempoMs = 1000; // shortest round after an answer
        std::function<int(int)> odklad = odkladPoChybach; // pause after n earlier failures in a row
        int vymenKlientaOd = 2; // from this failure in a row on, each replaces the client
        int vnejsiLimitMs = 0; // outer time-out of a round (0: none)
    };

    // The request of a round: `rychle` is true until the first answer (the first request is answered at once).
    using Dotaz = std::function<QCoro::Task<Odpoved>(QNetworkAccessManager *klient, bool rychle)>;
    // What to do with an answer that is not a transport failure (ok, or refused for another reason than the session).
    using Prevezmi = std::function<Krok(const Odpoved &)>;

    DlouhyDotaz(Nastaveni nastaveni, Dotaz dotaz, Prevezmi prevezmi, QObject *parent = nullptr);
    ~DlouhyDotaz() override;

    // Starts the loop unless it runs.
    void start();
    // Stops and starts again: the next request is quick and the failure count starts from 0.
    void restart();
    // Stops at once: the request in flight is dropped with its client, a pause ends.
    void stop();
    bool bezi() const { return m_bezi; }
    int chyby() const { return m_chyby; }

signals:
    void beziChanged();
    // What the loop does, for whoever watches it (tests, diagnostics).
    void pozastaveno(int ms);
    void klientVymenen();
    // The hub refused the session; the loop has stopped.
    void relaceOdmitnuta();

private:
    QCoro::Task<> smycka(int beh);
    void novyKlient();
    void nastavBezi(bool b);
    bool platne(int beh) const { return beh == m_beh && !m_zastaveno; }

    Nastaveni m_nastaveni;
    Dotaz m_dotaz;
    Prevezmi m_prevezmi;
    std::unique_ptr<QNetworkAccessManager> m_klient;
    Pauza m_pauza;
    int m_beh = 0;
    int m_chyby = 0;
    bool m_nedovolano = false; // the last round did not reach the hub
    bool m_bezi = false;
    bool m_zastaveno = true;
    QMetaObject::Connection m_poOvereni;
};
