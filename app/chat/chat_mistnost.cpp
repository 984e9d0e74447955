#include "chat_mistnost.h"
#include "chat_api.h"
#include "chat_data.h"
#include "../core/api.h"
#include "../core/ja.h"
#include "../core/predvolby.h"
#include "../core/slova.h"

#include <QJsonArray>
#include <QPointer>
#include <algorithm>

namespace {
constexpr int kOdkladMs = 5000;
constexpr int kTichoMs = 1000;
constexpr int kTempoMs = 500;

bool konecMistnosti(const QJsonObject &o)
{
    const QString kod = o.value(QLatin1String("kod")).toString();
    return kod == QLatin1String("mistnost_neni") || kod == QLatin1String("mistnost_nejsi_clen");
}
} // namespace

QList<Zprava> spojZpravy(const QList<Zprava> &stavajici, const QList<Zprava> &prijate)
{
    QHash<qint64, int> indexy;
    QList<Zprava> vysledek = stavajici;
    for (int i = 0; i < vysledek.size(); ++i)
        indexy.insert(vysledek.at(i).id, i);
    for (const Zprava &z : prijate) {
        const auto it = indexy.constFind(z.id);
        if (it == indexy.constEnd()) {
            indexy.insert(z.id, int(vysledek.size()));
            vysledek << z;
            continue;
        }
        Zprava nova = z;
        const Zprava &stara = vysledek.at(*it);
        if (!stara.preklady.isEmpty()) {
            const auto prvni = stara.preklady.constBegin();
            nova = nova.sPrekladem(prvni.key(), prvni.value());
        }
        vysledek[*it] = nova;
    }
    const auto podleId = [](const Zprava &a, const Zprava &b) { return a.id < b.id; };
    if (!std::is_sorted(vysledek.cbegin(), vysledek.cend(), podleId))
        std::stable_sort(vysledek.begin(), vysledek.end(), podleId);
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
    m_zpravy.clear();
    m_model.vymaz();
    m_clenove.clear();
    m_clenoveModel.nastav({});
    m_kandidati.nastav({});
    m_rozepsanaZminka.reset();
    m_clenoveNacteni = false;
    m_prekladaSe.clear();
    m_odpovedNa.reset();
    m_dalsiOd = 0;
    m_nacteno = false;
    m_chyba.clear();
    m_obnovit = false;
    m_hubZnovu = false;
    m_model.nastavMistnost(zaznam());
    emit mistnostChanged();
    emit infoChanged();
    emit zmena();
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
    for (auto i = m_zpravy.crbegin(); i != m_zpravy.crend(); ++i)
        if (i->pripnuta && !i->smazana)
            return i->text.isEmpty() ? i->typ : i->text;
    return {};
}

QString MistnostStav::odpovedNaText() const
{
    if (!m_odpovedNa)
        return {};
    return m_odpovedNa->text.isEmpty() ? m_odpovedNa->typ : m_odpovedNa->text;
}

void MistnostStav::nahradZpravy(QList<Zprava> nove)
{
    m_zpravy = std::move(nove);
    m_model.nastav(m_zpravy);
}

void MistnostStav::prevezmi(const QJsonObject &o, bool celek)
{
    Q_UNUSED(celek) // a whole list merges the same way: nothing the app holds is dropped
    QList<Zprava> prijate;
    for (const QJsonValue &v : o.value(QLatin1String("zpravy")).toArray())
        if (v.isObject())
            if (auto z = Zprava::z(v.toObject()))
                prijate << *z;
    nahradZpravy(spojZpravy(m_zpravy, prijate));
    const QJsonValue dalsi = o.value(QLatin1String("dalsi_od"));
    if (dalsi.isDouble())
        m_dalsiOd = std::max(m_dalsiOd, qint64(dalsi.toDouble()));
    emit zmena();
    doplnPreklady();
}

void MistnostStav::oznacPrectene()
{
    if (m_zpravy.isEmpty())
        return;
    Chat::precteno(m_zpravy.constLast().id, m_mistnost);
    ChatData::ja()->oznacPrectenou(m_mistnost);
}

QCoro::Task<> MistnostStav::prvniNacteni()
{
    QPointer<MistnostStav> self(this);
    const int beh = m_beh;
    const qint64 mistnost = m_mistnost;
    const Odpoved o = co_await Chat::zpravy(mistnost);
    if (!self || beh != m_beh)
        co_return;
    m_nacteno = true;
    if (o.selhalo()) {
        m_chyba = S::t(QStringLiteral("nedovolano_co"));
        emit zmena();
        co_return;
    }
    if (!o.ok()) {
        m_chyba = prelozChybu(o.mapa);
        emit zmena();
        co_return;
    }
    prevezmi(o.mapa, true);
    oznacPrectene();
    m_smycka.start();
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
    if (m_obnovit)
        return Chat::zpravy(m_mistnost, false, klient, 0);
    return Chat::zpravy(m_mistnost, true, klient, m_dalsiOd);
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
    if (std::exchange(m_obnovit, false)) {
        if (std::exchange(m_hubZnovu, false)) {
            // The hub started afresh: its messages replace ours, and its cursor is the one to follow.
            m_dalsiOd = 0;
            nahradZpravy({});
        }
        prevezmi(o.mapa, true);
        oznacPrectene();
        return DlouhyDotaz::Krok::dal();
    }
    const QJsonValue dalsi = o.mapa.value(QLatin1String("dalsi_od"));
    if (dalsi.isDouble() && qint64(dalsi.toDouble()) < m_dalsiOd) {
        m_obnovit = true;
        m_hubZnovu = true;
        return DlouhyDotaz::Krok::dal(0);
    }
    if (!o.mapa.value(QLatin1String("zpravy")).toArray().isEmpty()) {
        prevezmi(o.mapa, false);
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
    const qint64 mistnost = m_mistnost;
    const qint64 od = m_dalsiOd;
    const Odpoved o = co_await Chat::zpravy(mistnost, false, {}, od);
    if (!self || mistnost != m_mistnost || !o.ok())
        co_return;
    prevezmi(o.mapa, false);
    oznacPrectene();
    ChatData::ja()->nacti(true);
}

QCoro::Task<> MistnostStav::obnov()
{
    QPointer<MistnostStav> self(this);
    const qint64 mistnost = m_mistnost;
    const Odpoved o = co_await Chat::zpravy(mistnost);
    if (!self || mistnost != m_mistnost || !o.ok())
        co_return;
    prevezmi(o.mapa, true);
}
