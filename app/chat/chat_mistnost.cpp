#include "chat_mistnost.h"
#include "chat_api.h"
#include "chat_data.h"
#include "../core/api.h"
#include "../core/ja.h"
#include "../core/na_pozadi.h"
#include "../core/predvolby.h"
#include "../core/slova.h"

#include <QJsonArray>
#include <QPointer>
#include <algorithm>

namespace {
constexpr int kOdkladMs = 5000;
constexpr int kTichoMs = 1000;
constexpr int kTempoMs = 500;
// From this many messages in a reply on, they are read and compared with the list on a worker thread.
constexpr int kVelkaDavka = 400;
// A room's first load brings its newest messages, this many when the room has more.
constexpr int kStrana = 100;

// Refusals after which asking again would bring the same answer: the room is gone, the member is out, or its
// reply is past the size limit.
bool konecMistnosti(const QJsonObject &o)
{
    const QString kod = o.value(QLatin1String("kod")).toString();
    return kod == QLatin1String("mistnost_neni") || kod == QLatin1String("mistnost_nejsi_clen") ||
        kod == QLatin1String("mistnost_prilis_velka");
}

// The messages of a reply: objects only, an unreadable one skipped.
QList<Zprava> ctiZpravy(const QJsonArray &pole)
{
    QList<Zprava> l;
    l.reserve(pole.size());
    for (const QJsonValue &v : pole)
        if (v.isObject())
            if (auto z = Zprava::z(v.toObject()))
                l << std::move(*z);
    return l;
}
} // namespace

QList<Zprava> spojZpravy(const QList<Zprava> &stavajici, const QList<Zprava> &prijate)
{
    QList<Zprava> vysledek = stavajici;
    ZpravyModel::proved(vysledek, ZpravyModel::naplanuj(stavajici, 0, prijate));
    return vysledek;
}

MistnostStav::MistnostStav(QObject *parent)
    : QObject(parent),
      m_smycka(
          {.tempoMs = kTempoMs, .odklad = [](int) { return kOdkladMs; }, .vymenKlientaOd = 2, .vnejsiLimitMs = 0},
          [this](QNetworkAccessManager *k, bool) { return dotaz(k); }, [this](const Odpoved &o) { return zeSmycky(o); },
          this)
{
    connect(ChatData::ja(), &ChatData::zmena, this, [this] {
        m_model.nastavMistnost(zaznam());
        emit infoChanged();
    });
}

MistnostStav::~MistnostStav() { zastav(); }

void MistnostStav::zastav()
{
    ++m_beh;
    m_smycka.stop();
}

void MistnostStav::setMistnost(qint64 id)
{
    if (id == m_mistnost)
        return;
    zastav();
    m_mistnost = id;
    m_model.vymaz();
    m_davkaSmycky.reset();
    m_clenove.clear();
    m_clenoveModel.nastav({});
    m_kandidati.nastav({});
    m_rozepsanaZminka.reset();
    m_clenoveNacteni = false;
    m_hledaniAutori.clear();
    m_prekladaSe.clear();
    m_odpovedNa.reset();
    m_dalsiOd = 0;
    m_nacteno = false;
    m_maStarsi = false;
    m_nacitaStarsi = false;
    m_chyba.clear();
    m_obnovit = false;
    m_hubZnovu = false;
    m_model.nastavMistnost(zaznam());
    emit mistnostChanged();
    emit infoChanged();
    emit zmena();
    emit zpravyZmeneny();
    if (id > 0) {
        nactiAutoPreklad();
        prvniNacteni();
        nactiCleny();
    }
}

void MistnostStav::setNazevZadany(const QString &n)
{
    if (n == m_nazevZadany)
        return;
    m_nazevZadany = n;
    m_model.nastavMistnost(zaznam());
    emit infoChanged();
}

void MistnostStav::setTypZadany(const QString &t)
{
    if (t == m_typZadany)
        return;
    m_typZadany = t;
    m_model.nastavMistnost(zaznam());
    emit infoChanged();
}

Mistnost MistnostStav::zaznam() const
{
    if (const auto m = ChatData::ja()->podleId(m_mistnost))
        return *m;
    Mistnost m;
    m.id = m_mistnost;
    m.nazev = m_nazevZadany;
    m.typ = m_typZadany;
    return m;
}

int MistnostStav::clenu() const { return m_clenoveNacteni ? int(m_clenove.size()) : int(zaznam().clenu); }

QString MistnostStav::ciziJazyk() const
{
    const QString jazyk = zaznam().jazyk;
    return jazyk != S::jazyk() ? jazyk : QString();
}

QString MistnostStav::pripnutaText() const
{
    // Read again only when the list changed: the walk goes through a whole long room when nothing is pinned.
    if (m_pripnutaVerze == m_model.verze())
        return m_pripnuta;
    m_pripnutaVerze = m_model.verze();
    m_pripnuta.clear();
    const QList<Zprava> &zpravy = m_model.zpravy();
    for (auto i = zpravy.crbegin(); i != zpravy.crend(); ++i)
        if (i->pripnuta && !i->smazana) {
            m_pripnuta = i->text.isEmpty() ? i->typ : i->text;
            break;
        }
    return m_pripnuta;
}

QString MistnostStav::odpovedNaText() const
{
    if (!m_odpovedNa)
        return {};
    return m_odpovedNa->text.isEmpty() ? m_odpovedNa->typ : m_odpovedNa->text;
}

void MistnostStav::prevezmiDavku(Davka davka)
{
    QList<qint64> ids;
    ids.reserve(davka.plan.prijate.size());
    bool novyAutor = false;
    for (const Zprava &z : std::as_const(davka.plan.prijate)) {
        ids << z.id;
        if (m_clenoveNacteni && !z.cislo.isEmpty() && !m_hledaniAutori.contains(z.cislo) &&
            std::none_of(m_clenove.cbegin(), m_clenove.cend(), [&](const Clen &c) { return c.cislo == z.cislo; })) {
            m_hledaniAutori.insert(z.cislo); // once per author: a public room's visitors are no members
            novyAutor = true;
        }
    }
    // Someone who joined since the members were loaded writes: the members (and their count) load again.
    if (novyAutor)
        nactiCleny();
    // A plan made for an older list (a send or an action took messages over meanwhile) is made again here.
    if (!m_model.pouzij(davka.plan))
        m_model.prevezmi(std::move(davka.plan.prijate));
    if (davka.dalsiOd)
        m_dalsiOd = std::max(m_dalsiOd, *davka.dalsiOd);
    emit zpravyZmeneny();
    doplnPreklady(std::move(ids));
}

namespace {
// What a reply says besides its messages: the cursor and how many entries its list has (unreadable ones too).
void ctiOkolo(const QJsonObject &o, MistnostStav::Davka &d)
{
    const QJsonValue dalsi = o.value(QLatin1String("dalsi_od"));
    if (dalsi.isDouble())
        d.dalsiOd = qint64(dalsi.toDouble());
    d.prijato = o.value(QLatin1String("zpravy")).toArray().size();
}
} // namespace

MistnostStav::Davka MistnostStav::prectiHned(const QJsonObject &o, bool doPrazdneho) const
{
    Davka d;
    ctiOkolo(o, d);
    d.plan = ZpravyModel::naplanuj(doPrazdneho ? QList<Zprava>() : m_model.zpravy(), m_model.verze(),
                                   ctiZpravy(o.value(QLatin1String("zpravy")).toArray()));
    return d;
}

void MistnostStav::prevezmi(const QJsonObject &o, bool celek)
{
    Q_UNUSED(celek) // a whole list merges the same way: nothing the app holds is dropped
    prevezmiDavku(prectiHned(o));
}

QCoro::Task<std::optional<MistnostStav::Davka>> MistnostStav::precti(QJsonObject o, bool doPrazdneho)
{
    if (o.value(QLatin1String("zpravy")).toArray().size() < kVelkaDavka)
        co_return prectiHned(o, doPrazdneho);
    QPointer<MistnostStav> self(this);
    const int beh = m_beh;
    // The worker gets the reply and a copy of the list (shared, never written); it lets both go before it ends,
    // so the UI thread neither copies the list at its next change nor frees thousands of JSON values.
    QList<Zprava> snimekSeznamu = doPrazdneho ? QList<Zprava>() : m_model.zpravy();
    auto cteni =
        naPozadi([odpoved = std::move(o), snimek = std::move(snimekSeznamu), verze = m_model.verze()]() mutable {
            const QJsonObject mapa = std::move(odpoved);
            const QList<Zprava> stavajici = std::move(snimek);
            Davka d;
            ctiOkolo(mapa, d);
            d.plan = ZpravyModel::naplanuj(stavajici, verze, ctiZpravy(mapa.value(QLatin1String("zpravy")).toArray()));
            return d;
        });
    Davka davka = co_await cteni;
    if (!self || beh != m_beh)
        co_return std::nullopt;
    co_return davka;
}

void MistnostStav::oznacPrectene()
{
    if (m_model.zpravy().isEmpty())
        return;
    Chat::precteno(m_model.zpravy().constLast().id, m_mistnost);
    ChatData::ja()->oznacPrectenou(m_mistnost);
    ChatData::ja()->posledniVOtevrene(m_mistnost, m_model.zpravy().constLast());
}

QCoro::Task<> MistnostStav::prvniNacteni()
{
    QPointer<MistnostStav> self(this);
    const int beh = m_beh;
    const qint64 mistnost = m_mistnost;
    Odpoved o = co_await Chat::zpravy(mistnost);
    if (!self || beh != m_beh)
        co_return;
    if (o.selhalo()) {
        m_nacteno = true;
        // A reply past the size limit came from a reachable hub: it is this room's fault, not the connection's.
        m_chyba = S::t(o.prilisVelka ? QStringLiteral("mistnost_prilis_velka") : QStringLiteral("nedovolano_co"));
        emit zmena();
        co_return;
    }
    if (!o.ok()) {
        m_nacteno = true;
        m_chyba = prelozChybu(o.mapa);
        emit zmena();
        co_return;
    }
    auto cteni = precti(std::exchange(o.mapa, {}));
    auto davka = co_await cteni;
    if (!self || beh != m_beh || !davka)
        co_return;
    m_nacteno = true;
    // A full first page may have history before it.
    m_maStarsi = davka->prijato >= kStrana;
    prevezmiDavku(std::move(*davka));
    emit zmena();
    oznacPrectene();
    m_smycka.start();
}

void MistnostStav::nactiStarsi()
{
    if (!m_maStarsi || m_nacitaStarsi || m_mistnost < 1 || m_model.zpravy().isEmpty())
        return;
    [](QPointer<MistnostStav> self, qint64 mistnost, int beh, qint64 pred) -> QCoro::Task<> {
        self->m_nacitaStarsi = true;
        emit self->zmena();
        const Odpoved o = co_await Chat::starsi(mistnost, pred);
        if (!self || beh != self->m_beh || mistnost != self->m_mistnost)
            co_return;
        self->m_nacitaStarsi = false;
        if (!o.ok()) {
            // Tried again when the member scrolls up next time.
            emit self->zmena();
            co_return;
        }
        QList<Zprava> starsi;
        for (Zprava &z : ctiZpravy(o.mapa.value(QLatin1String("zpravy")).toArray()))
            if (z.id < pred)
                starsi << std::move(z);
        // A hub that knows no pages answers with the newest again: nothing older, the beginning is reached.
        self->m_maStarsi = !starsi.isEmpty() && o.mapa.value(QLatin1String("starsi")) != QJsonValue(false);
        QList<qint64> ids;
        for (const Zprava &z : std::as_const(starsi))
            ids << z.id;
        self->m_model.prevezmi(std::move(starsi));
        emit self->zmena();
        emit self->zpravyZmeneny();
        self->doplnPreklady(std::move(ids));
    }(this, m_mistnost, m_beh, m_model.zpravy().constFirst().id);
}

QCoro::Task<> MistnostStav::nactiCleny()
{
    QPointer<MistnostStav> self(this);
    const qint64 mistnost = m_mistnost;
    const Odpoved o = co_await Chat::clenove(mistnost);
    if (!self || mistnost != m_mistnost || !o.ok())
        co_return;
    m_clenove.clear();
    for (const QJsonValue &v : o.mapa.value(QLatin1String("clenove")).toArray())
        if (v.isObject())
            if (auto c = Clen::z(v.toObject()))
                m_clenove << *c;
    m_clenoveNacteni = true;
    m_clenoveModel.nastav(m_clenove);
    emit infoChanged();
}

QCoro::Task<Odpoved> MistnostStav::dotaz(QNetworkAccessManager *klient)
{
    QPointer<MistnostStav> self(this);
    const int beh = m_beh;
    m_davkaSmycky.reset();
    Odpoved o;
    if (m_obnovit)
        o = co_await Chat::zpravy(m_mistnost, false, klient, 0);
    else
        o = co_await Chat::zpravy(m_mistnost, true, klient, m_dalsiOd);
    if (self && beh == m_beh && o.prilisVelka) {
        // Asking again would bring the same oversized reply: the loop ends with the room's own error.
        Odpoved konec;
        konec.mapa = {{QStringLiteral("ok"), false}, {QStringLiteral("kod"), QStringLiteral("mistnost_prilis_velka")}};
        co_return konec;
    }
    if (!self || beh != m_beh || !o.ok())
        co_return o;
    // The messages are read (a whole room on a worker thread) before the loop hands the answer over; the answer
    // keeps only its verdict.
    // After a hub restart the reply is read as the whole list, not merged into ours.
    auto cteni = precti(std::exchange(o.mapa, {}), m_obnovit && m_hubZnovu);
    o.mapa.insert(QStringLiteral("ok"), true);
    o.surove.clear();
    auto davka = co_await cteni;
    if (self && beh == m_beh)
        m_davkaSmycky = std::move(davka);
    co_return o;
}

DlouhyDotaz::Krok MistnostStav::zeSmycky(const Odpoved &o)
{
    if (!o.ok()) {
        if (konecMistnosti(o.mapa)) {
            m_chyba = prelozChybu(o.mapa);
            emit zmena();
            return DlouhyDotaz::Krok::konec();
        }
        return DlouhyDotaz::Krok::odklad();
    }
    std::optional<Davka> davka = std::exchange(m_davkaSmycky, std::nullopt);
    if (!davka)
        davka = prectiHned(o.mapa, m_obnovit && m_hubZnovu);
    if (std::exchange(m_obnovit, false)) {
        if (std::exchange(m_hubZnovu, false)) {
            // The hub started afresh: its messages replace ours, and its cursor is the one to follow.
            m_dalsiOd = 0;
            m_model.nahradVse(std::move(davka->plan.prijate));
            davka->plan = ZpravyModel::Plan(); // nothing more to merge
            davka->plan.verze = m_model.verze();
        }
        prevezmiDavku(std::move(*davka));
        oznacPrectene();
        return DlouhyDotaz::Krok::dal();
    }
    if (davka->dalsiOd && *davka->dalsiOd < m_dalsiOd) {
        m_obnovit = true;
        m_hubZnovu = true;
        return DlouhyDotaz::Krok::dal(0);
    }
    if (davka->prijato > 0) {
        prevezmiDavku(std::move(*davka));
        oznacPrectene();
        return DlouhyDotaz::Krok::dal();
    }
    // A quiet period ends with a full refresh: reactions, votes, pins and deletions of older messages.
    m_obnovit = true;
    return DlouhyDotaz::Krok::dal(kTichoMs);
}

QCoro::Task<> MistnostStav::dotahni()
{
    QPointer<MistnostStav> self(this);
    const int beh = m_beh;
    Odpoved o = co_await Chat::zpravy(m_mistnost, false, {}, m_dalsiOd);
    if (!self || beh != m_beh || !o.ok())
        co_return;
    auto cteni = precti(std::exchange(o.mapa, {}));
    auto davka = co_await cteni;
    if (!self || beh != m_beh || !davka)
        co_return;
    prevezmiDavku(std::move(*davka));
    oznacPrectene();
    ChatData::ja()->nacti(true);
}

QCoro::Task<> MistnostStav::obnov()
{
    QPointer<MistnostStav> self(this);
    const int beh = m_beh;
    Odpoved o = co_await Chat::zpravy(m_mistnost);
    if (!self || beh != m_beh || !o.ok())
        co_return;
    auto cteni = precti(std::exchange(o.mapa, {}));
    auto davka = co_await cteni;
    if (!self || beh != m_beh || !davka)
        co_return;
    prevezmiDavku(std::move(*davka));
}
