/*
 * Runs one request after another in a coroutine until the run is stopped or replaced. Each start
 * takes a new number in m_beh, and the loop checks its own number after every wait, so a stale run
 * ends without touching the new one. Failures, outer time-outs and postponed answers share the
 * counter m_chyby, from which the next pause is worked out; an accepted answer sets it back to 0.
 */
#include "dlouhy_dotaz.h"
#include "relace.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <algorithm>

int odkladPoChybach(int n)
{
    // The exponent stays within 0 to 5, so the shift is never negative and cannot overflow; 5
    // gives 16000, which the clamp cuts to 10000.
    const int mocnina = std::min(std::max(n, 0), 5);
    return std::clamp(500 * (1 << mocnina), 500, 10000);
}

DlouhyDotaz::DlouhyDotaz(Nastaveni nastaveni, Dotaz dotaz, Prevezmi prevezmi, QObject *parent)
    : QObject(parent), m_nastaveni(std::move(nastaveni)), m_dotaz(std::move(dotaz)), m_prevezmi(std::move(prevezmi))
{
    // Once the hub answers again, a loop backing off after failures tries at once.
    connect(Relace::ja()->klient(), &HubKlient::obnoveno, this, [this] {
        // An ordinary pause between good rounds is left alone, so the shortest round time still
        // holds.
        if (m_chyby > 0 && m_pauza.bezi())
            m_pauza.zrus();
    });
}

DlouhyDotaz::~DlouhyDotaz() { stop(); }

void DlouhyDotaz::nastavBezi(bool b)
{
    if (m_bezi == b)
        return;
    m_bezi = b;
    emit beziChanged();
}

void DlouhyDotaz::novyKlient()
{
    m_klient = Prenos::novyKlient();
    emit klientVymenen();
}

void DlouhyDotaz::start()
{
    if (m_bezi)
        return;
    disconnect(m_poOvereni);
    m_zastaveno = false;
    m_chyby = 0;
    m_klient = Prenos::novyKlient();
    nastavBezi(true);
    smycka(++m_beh);
}

void DlouhyDotaz::restart()
{
    stop();
    start();
}

void DlouhyDotaz::stop()
{
    // The number changes before the client and the pause are dropped, so a loop woken by either
    // already finds itself out of date.
    ++m_beh;
    m_zastaveno = true;
    disconnect(m_poOvereni);
    m_klient.reset();
    nastavBezi(false);
    m_pauza.zrus();
}

QCoro::Task<> DlouhyDotaz::smycka(int beh)
{
    QPointer<DlouhyDotaz> self(this);
    bool rychle = true;
    while (self && platne(beh)) {
        QElapsedTimer stopky;
        stopky.start();

        // The outer time-out closes this round's client; the round then counts as a refused answer.
        QPointer<QNetworkAccessManager> klientKola = m_klient.get();
        bool vnejsiVyprsel = false;
        QTimer vnejsi;
        vnejsi.setSingleShot(true);
        if (m_nastaveni.vnejsiLimitMs > 0) {
            connect(&vnejsi, &QTimer::timeout, this, [this, beh, klientKola, &vnejsiVyprsel] {
                vnejsiVyprsel = true;
                // Replacing the client destroys the old one and with it the request in flight. The
                // check keeps a late time-out from closing a newer round's client.
                if (klientKola && klientKola == m_klient.get() && platne(beh))
                    novyKlient();
            });
            vnejsi.start(m_nastaveni.vnejsiLimitMs);
        }
        const Odpoved o = co_await m_dotaz(klientKola.data(), rychle);
        vnejsi.stop();
        if (!self || !platne(beh))
            co_return;

        int pauzaMs = 0;
        // Tested before the answer, because the closed client makes the answer a failure as well
        // and it would be counted twice.
        if (vnejsiVyprsel) {
            pauzaMs = m_nastaveni.odklad(m_chyby++);
            rychle = false;
        } else if (o.selhalo()) {
            // A failed request leaves `rychle` as it was: after a failed first request the next is quick again.
            ++m_chyby;
            if (m_nastaveni.vymenKlientaOd > 0 && m_chyby >= m_nastaveni.vymenKlientaOd)
                novyKlient();
            // The failure is already counted, hence the - 1: with the defaults the first pauses
            // 500 ms, the second 1000 ms on a fresh client.
            pauzaMs = m_nastaveni.odklad(m_chyby - 1);
        } else if (HubKlient::odmitaRelaci(o)) {
            // The session decides; when the refusal was not about it, the loop goes on from the start.
            stop();
            // Must come after stop(), which disconnects m_poOvereni.
            m_poOvereni = connect(Relace::ja(), &Relace::overena, this, &DlouhyDotaz::start, Qt::SingleShotConnection);
            emit relaceOdmitnuta();
            co_return;
        } else {
            const Krok krok = m_prevezmi(o);
            // The handler may have stopped, restarted or deleted this object.
            if (!self || !platne(beh))
                co_return;
            rychle = false;
            switch (krok.co) {
            case Krok::Konec: stop(); co_return;
            case Krok::Dal:
                m_chyby = 0;
                // With a tempo of 1000 an answer after 300 ms leaves 700 ms to wait; after 25 s
                // the result is negative and the next round starts at once.
                pauzaMs = std::max<qint64>(krok.pauzaMs, m_nastaveni.tempoMs - stopky.elapsed());
                break;
            case Krok::Odklad:
                pauzaMs = krok.pauzaMs >= 0 ? krok.pauzaMs : m_nastaveni.odklad(m_chyby);
                ++m_chyby;
                break;
            }
        }
        if (pauzaMs > 0) {
            emit pozastaveno(pauzaMs);
            co_await m_pauza.cekej(pauzaMs);
        }
    }
}
