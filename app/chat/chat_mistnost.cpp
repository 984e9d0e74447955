#include "chat_mistnost.h"
#include "chat_api.h"
#include "chat_data.h"
#include "../core/api.h"
#include "../core/ja.h"
#include "../core/slova.h"

#include <QJsonArray>
#include <QPointer>
#include <algorithm>

namespace {
constexpr int kOdkladMs = 5000;
constexpr int kTichoMs = 1000;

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
    std::stable_sort(vysledek.begin(), vysledek.end(), [](const Zprava &a, const Zprava &b) { return a.id < b.id; });
    return vysledek;
}

MistnostStav::MistnostStav(QObject *parent) : QObject(parent)
{
}

MistnostStav::~MistnostStav()
{
    zastav();
}

void MistnostStav::zastav()
{
    m_zastaveno = true;
    ++m_beh;
    m_klient.reset();
    m_pauza.zrus();
    m_smyckaBezi = false;
}

void MistnostStav::setMistnost(qint64 id)
{
    if (id == m_mistnost)
        return;
    zastav();
    m_mistnost = id;
    m_zpravy.clear();
    m_dalsiOd = 0;
    m_nacteno = false;
    m_chyba.clear();
    m_zastaveno = false;
    emit mistnostChanged();
    emit zmena();
    if (id > 0)
        prvniNacteni();
}

void MistnostStav::prevezmi(const QJsonObject &o, bool celek)
{
    Q_UNUSED(celek)   // a whole list merges the same way: nothing the app holds is dropped
    QList<Zprava> prijate;
    for (const QJsonValue &v : o.value(QLatin1String("zpravy")).toArray())
        if (v.isObject())
            if (auto z = Zprava::z(v.toObject()))
                prijate << *z;
    m_zpravy = spojZpravy(m_zpravy, prijate);
    const QJsonValue dalsi = o.value(QLatin1String("dalsi_od"));
    if (dalsi.isDouble())
        m_dalsiOd = std::max(m_dalsiOd, qint64(dalsi.toDouble()));
    emit zmena();
}

void MistnostStav::oznacPrectene()
{
    if (m_zpravy.isEmpty())
        return;
    Chat::precteno(m_zpravy.constLast().id, m_mistnost, Ja::token);
    ChatData::ja()->oznacPrectenou(m_mistnost);
}

QCoro::Task<> MistnostStav::prvniNacteni()
{
    QPointer<MistnostStav> self(this);
    const int beh = m_beh;
    const qint64 mistnost = m_mistnost;
    m_klient = Chat::novyKlient();
    const Odpoved o = co_await Chat::zpravy(mistnost, Ja::token, false, {}, 0);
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
    smycka();
}

QCoro::Task<> MistnostStav::smycka()
{
    QPointer<MistnostStav> self(this);
    const int beh = m_beh;
    const qint64 mistnost = m_mistnost;
    m_smyckaBezi = true;
    const auto konec = [&] { return !self || beh != m_beh || m_zastaveno || !m_klient; };
    while (!konec()) {
        const Odpoved o = co_await Chat::zpravy(mistnost, Ja::token, true, m_klient.get(), m_dalsiOd);
        if (konec())
            co_return;
        if (o.selhalo() || !o.ok()) {
            if (!o.selhalo() && konecMistnosti(o.mapa)) {
                m_chyba = prelozChybu(o.mapa);
                m_smyckaBezi = false;
                emit zmena();
                co_return;
            }
            co_await m_pauza.cekej(kOdkladMs);
            continue;
        }
        if (!o.mapa.value(QLatin1String("zpravy")).toArray().isEmpty()) {
            prevezmi(o.mapa, false);
            oznacPrectene();
            continue;
        }
        // A quiet period ends with a full refresh: reactions, votes, pins and deletions of older messages.
        co_await m_pauza.cekej(kTichoMs);
        if (konec())
            co_return;
        const Odpoved cely = co_await Chat::zpravy(mistnost, Ja::token, false, m_klient.get(), 0);
        if (konec())
            co_return;
        if (cely.ok())
            prevezmi(cely.mapa, true);
    }
}

void MistnostStav::posli(const QString &text, qint64 odpovedNa)
{
    const QString orez = text.trimmed();
    if (orez.isEmpty() || m_posilam || m_mistnost < 1)
        return;
    m_posilam = true;
    emit zmena();
    [](QPointer<MistnostStav> self, qint64 mistnost, QString text, qint64 odpovedNa) -> QCoro::Task<> {
        ZpravaVen z;
        z.text = text;
        z.odpovedNa = odpovedNa;
        const Odpoved o = co_await Chat::posli(mistnost, Ja::token, z);
        if (!self)
            co_return;
        self->m_posilam = false;
        emit self->zmena();
        if (o.selhalo()) {
            emit self->zprava(S::t(QStringLiteral("nedovolano_co")));
            co_return;
        }
        if (!o.ok()) {
            emit self->zprava(prelozChybu(o.mapa));
            co_return;
        }
        emit self->odeslano();
        self->dotahni();
    }(this, m_mistnost, orez, odpovedNa);
}

QCoro::Task<> MistnostStav::dotahni()
{
    QPointer<MistnostStav> self(this);
    const qint64 mistnost = m_mistnost;
    const Odpoved o = co_await Chat::zpravy(mistnost, Ja::token, false, {}, m_dalsiOd);
    if (!self || mistnost != m_mistnost || !o.ok())
        co_return;
    prevezmi(o.mapa, false);
    oznacPrectene();
    ChatData::ja()->nacti(true);
}

QVariantList MistnostStav::seznam() const
{
    QVariantList l;
    l.reserve(m_zpravy.size());
    for (const Zprava &z : m_zpravy) {
        QString text = z.text;
        if (z.smazana)
            text = S::t(QStringLiteral("chat_smazana"));
        else if (z.skryta)
            text = S::t(QStringLiteral("chat_skryta"));
        else if (z.preklady.contains(S::jazyk()))
            text = z.preklady.value(S::jazyk());
        l << QVariantMap{{QStringLiteral("id"), z.id},
                         {QStringLiteral("jmeno"), z.jmeno.isEmpty() ? z.cislo : z.jmeno},
                         {QStringLiteral("text"), text},
                         {QStringLiteral("cas"), hodina(z.cas)},
                         {QStringLiteral("moje"), !Ja::cislo.isEmpty() && z.cislo == Ja::cislo},
                         {QStringLiteral("tlumena"), z.smazana || z.skryta}};
    }
    return l;
}
