/*
 * Runs the member's event feed: each reply of the long-poll loop is turned into a batch of events,
 * handed to the consumers, and the cursor for the next request is then saved. Effects go to their
 * hook alone, ready-check kinds go to their hook as well, and what has a title to show lands in a
 * strip of at most three entries. The screen reads the newest entry of that strip and opens or
 * dismisses it. Starting needs a signed-in member, because the cursor is stored under the member's
 * number.
 */
#include "udalosti.h"
#include "../core/aplikace.h"
#include "../core/tab.h"
#include "../core/ja.h"
#include "../core/json_cteni.h"
#include "../core/predvolby.h"
#include "../core/relace.h"
#include "../core/slova.h"
#include "../core/prvky/hodiny.h"

#include <QJsonArray>

namespace {
// Longer than both request limits below, so a request normally ends by its own limit before the
// loop's outer one cuts in.
constexpr int kVnejsiLimitMs = 40000;
constexpr int kTempoMs = 1000;
constexpr int kRychleMs = 15000;
constexpr int kCekatMs = 35000;

bool proReadyCheck(const QString &druh)
{
    static const QStringList druhy = {"lobby_plna",    "pripraven_zmena", "hlasovani_start",
                                      "lobby_vyhozen", "lobby_zanikla",   "fronta_vyhozen"};
    return druhy.contains(druh);
}
} // namespace

std::function<void(const QJsonObject &)> Udalosti::efektHook;
std::function<void(const Udalost &)> Udalosti::readyCheckHook;

Udalosti::Udalosti(QObject *parent)
    : QObject(parent),
      m_smycka(
          {.tempoMs = kTempoMs, .odklad = odkladPoChybach, .vymenKlientaOd = 2, .vnejsiLimitMs = kVnejsiLimitMs},
          [this](QNetworkAccessManager *k, bool rychle) { return dotaz(k, rychle); },
          [this](const Odpoved &o) { return prevezmi(o); }, this)
{
    connect(&m_smycka, &DlouhyDotaz::beziChanged, this, &Udalosti::beziChanged);
    connect(&m_smycka, &DlouhyDotaz::pozastaveno, this, &Udalosti::pozastaveno);
    connect(&m_smycka, &DlouhyDotaz::klientVymenen, this, &Udalosti::klientVymenen);
    // Another member signing in on this run (or signing out): the strip held the previous one's news.
    if (auto *relace = qobject_cast<Relace *>(parent))
        connect(relace, &Relace::tokenChanged, this, [this] {
            if (m_nedavne.isEmpty())
                return;
            m_nedavne.clear();
            emit zmena();
        });
}

Udalosti *Udalosti::ja() { return Relace::ja()->sluzba<Udalosti>(); }

Udalosti *Udalosti::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(ja(), QJSEngine::CppOwnership);
    return ja();
}

QString Udalosti::klicKurzoru()
{
    // Each member gets a separate cursor: number 42 gives "ud_od_42", and an empty number gives
    // "ud_od_x".
    return QStringLiteral("ud_od_") + (Ja::cislo.isEmpty() ? QStringLiteral("x") : Ja::cislo);
}

void Udalosti::start()
{
    if (m_smycka.bezi() || !Ja::obcan())
        return;
    // Set on the first start only, so stopping and starting again does not move the line between
    // old and new events.
    if (m_startCas == 0)
        m_startCas = Hodiny::tedUnix();
    if (!m_odNacteno) {
        // The stored cursor is read once per run.
        m_odNacteno = true;
        const qint64 ulozeny = Predvolby::store().value(klicKurzoru(), 0).toLongLong();
        // The stored cursor may only move the position forward, never back behind what this run
        // has already reached.
        if (ulozeny > m_dalsiOd)
            m_dalsiOd = ulozeny;
        // With a stored cursor the first batch is what happened since the last run, so its older
        // events must not be skipped as backlog.
        if (ulozeny > 0)
            m_prvniDavka = false;
    }
    m_smycka.start();
}

void Udalosti::stop() { m_smycka.stop(); }

QCoro::Task<Odpoved> Udalosti::dotaz(QNetworkAccessManager *klient, bool rychle)
{
    Dotaz d(QStringLiteral("/udalosti"));
    d.par(QStringLiteral("od"), m_dalsiOd);
    // A quick request leaves out the waiting parameter and gets the shorter limit of 15 s; a
    // normal one asks the server to hold it open and allows 35 s.
    if (!rychle)
        d.par(QStringLiteral("cekat"), 1);
    return HubKlient::get(d.text(), HubKlient::Token::Vzdy, rychle ? kRychleMs : kCekatMs, klient);
}

DlouhyDotaz::Krok Udalosti::prevezmi(const Odpoved &o)
{
    // The cursor stays where it was, so the next request asks for the same events again.
    if (!o.ok())
        return DlouhyDotaz::Krok::odklad();
    QList<Udalost> davka;
    for (const QJsonValue &v : o.mapa.value(QLatin1String("udalosti")).toArray())
        if (v.isObject())
            davka << Udalost::z(v.toObject());
    // Events are handled before the cursor is saved: if the app ends in between, they come again
    // on the next run instead of being lost.
    zpracuj(davka);
    const QJsonValue dalsi = o.mapa.value(QLatin1String("dalsi_od"));
    if (dalsi.isDouble())
        m_dalsiOd = qint64(dalsi.toDouble());
    Predvolby::store().setValue(klicKurzoru(), m_dalsiOd);
    Predvolby::uloz();
    return DlouhyDotaz::Krok::dal();
}

void Udalosti::zpracuj(const QList<Udalost> &davka)
{
    const bool preskocStare = m_prvniDavka && m_startCas > 0;
    m_prvniDavka = false;
    QList<Udalost> ukazat;
    for (const Udalost &u : davka) {
        // Only a first batch without a stored cursor drops backlog. With a start at 1000000, an
        // event at 999939 is skipped and one at 999940 is kept, which leaves a minute for clocks
        // that differ. An event with no time (0) is kept.
        if (preskocStare && u.cas >= 1 && u.cas < m_startCas - 60)
            continue;
        if (u.druh == QLatin1String("efekt")) {
            if (efektHook)
                efektHook(u.data);
            continue;
        }
        if (proReadyCheck(u.druh) && readyCheckHook)
            readyCheckHook(u);
        emit Aplikace::ja()->udalostPrisla(u.druh);
        // The English texts serve as the list of known titles: an event without one there is still
        // announced by the signal above but gets no place in the strip.
        if (u.druh != QLatin1String("pripraven_zmena") && S::ma(u.klicTitulku(), QStringLiteral("en")))
            ukazat << u;
    }
    if (ukazat.isEmpty())
        return;
    // A newer event about the same lobby, duel or card replaces the older ones: dismissing it must not bring
    // back news that no longer holds.
    for (const Udalost &u : std::as_const(ukazat)) {
        const QString predmet = u.predmet();
        // This also merges events within one batch, since earlier ones are already in the list
        // when a later one is added.
        if (!predmet.isEmpty())
            m_nedavne.removeIf([&](const Udalost &stara) { return stara.predmet() == predmet; });
        m_nedavne << u;
    }
    while (m_nedavne.size() > 3)
        m_nedavne.removeFirst();
    emit zmena();
}

void Udalosti::odklikni(qint64 id)
{
    const auto pred = m_nedavne.size();
    m_nedavne.removeIf([id](const Udalost &u) { return u.id == id; });
    if (m_nedavne.size() != pred)
        emit zmena();
}

void Udalosti::klepni()
{
    const Udalost *u = posledni();
    if (!u)
        return;
    // The id is copied while `u` is valid: it points into the list, and dismissing removes that
    // very entry.
    const qint64 id = u->id;
    if (u->lobby() > 0)
        Aplikace::ja()->setChciLobby(u->lobby());
    Aplikace::ja()->setChciTab(Tab::Hrat);
    odklikni(id);
}

void Udalosti::zavri()
{
    if (const Udalost *u = posledni())
        odklikni(u->id);
}
