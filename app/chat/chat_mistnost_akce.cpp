// What the member does in an open room: sending text and quick phrases, replying, message actions, translations
// and the automatic translation setting.
#include "chat_mistnost.h"
#include "chat_data.h"
#include "../core/api.h"
#include "../core/ja.h"
#include "../core/predvolby.h"
#include "../core/slova.h"
#include "../core/prvky/hodiny.h"

#include <algorithm>
#include <QPointer>

namespace {
// Limits what the automatic walk starts. A translation asked for by hand does not check this
// limit, but it counts towards it while in flight.
constexpr int kPrekladuNaraz = 2;

// The setting is kept per room, so switching it in one room leaves the others alone.
QString klicAutoPrekladu(qint64 mistnost) { return QStringLiteral("chat_auto_%1").arg(mistnost); }
} // namespace

// An empty state gives an empty text, which the caller takes as "show nothing".
QString textEfektu(const QString &stav, qint64 dalsiZaS)
{
    if (stav.isEmpty())
        return {};
    if (stav == QLatin1String("ok"))
        return S::t(QStringLiteral("efekt_poslan"));
    // Seconds are rounded up to whole minutes: 60 gives (60 + 59) / 60 = 1, and 61 gives 2. A wait
    // below one second falls through to the table's cooldown text, which needs no number.
    if (stav == QLatin1String("cooldown") && dalsiZaS >= 1)
        return S::t(QStringLiteral("ef_dalsi_za")).replace(QLatin1String("{n}"), QString::number((dalsiZaS + 59) / 60));
    static const QHash<QString, QString> klice = {
        {QStringLiteral("ztlumeno"), QStringLiteral("efekt_ztlumeno")},
        {QStringLiteral("cooldown"), QStringLiteral("efekt_cooldown")},
        {QStringLiteral("limit_hod"), QStringLiteral("efekt_limit_hod")},
        {QStringLiteral("limit_den"), QStringLiteral("efekt_limit_den")},
        {QStringLiteral("bez_adresata"), QStringLiteral("efekt_komu")},
        {QStringLiteral("sam_sebe"), QStringLiteral("efekt_sam_sebe")},
        {QStringLiteral("blok"), QStringLiteral("efekt_blok")},
        {QStringLiteral("neznamy"), QStringLiteral("efekt_neni")},
        {QStringLiteral("katalog"), QStringLiteral("efekt_katalog")},
        {QStringLiteral("bez_sakury"), QStringLiteral("efekt_nemas_sakura")},
        {QStringLiteral("verejna"), QStringLiteral("efekt_verejna")},
        {QStringLiteral("vypnuto"), QStringLiteral("efekt_vypnuto")},
    };
    // A state missing from the table gets the same text as "neznamy", so a new one still shows
    // something.
    return S::t(klice.value(stav, QStringLiteral("efekt_neni")));
}

// These are text keys, not the phrases themselves. The list also decides what posliFrazi accepts:
// a key outside it is dropped without a message.
QStringList MistnostStav::fraze()
{
    return {QStringLiteral("fr_rush_a"), QStringLiteral("fr_rush_b"), QStringLiteral("fr_rotate"),
            QStringLiteral("fr_hold"),   QStringLiteral("fr_push"),   QStringLiteral("fr_need_heal"),
            QStringLiteral("fr_plant"),  QStringLiteral("fr_defuse"), QStringLiteral("fr_nice"),
            QStringLiteral("fr_gg"),     QStringLiteral("fr_sorry"),  QStringLiteral("fr_minuta")};
}

QVariantList MistnostStav::frazeQml()
{
    QVariantList l;
    for (const QString &k : fraze())
        l << k;
    return l;
}

void MistnostStav::ohlasChybu(const Odpoved &o)
{
    emit zprava(o.selhalo() ? S::t(QStringLiteral("nedovolano_co")) : prelozChybu(o.mapa));
}

void MistnostStav::posli(const QString &text, const QString &prelozitDo)
{
    const QString orez = text.trimmed();
    // While an earlier text or phrase is in flight, another send is ignored, not queued.
    if (orez.isEmpty() || m_posilam || m_mistnost < 1)
        return;
    ZpravaVen z;
    z.text = orez;
    // 0 stands for "not an answer".
    z.odpovedNa = m_odpovedNa ? m_odpovedNa->id : 0;
    z.prelozitDo = prelozitDo;
    odesli(z, Druh::Text);
}

void MistnostStav::posliFrazi(const QString &klic)
{
    if (m_posilam || m_mistnost < 1 || !fraze().contains(klic))
        return;
    ZpravaVen z;
    z.text = S::t(klic);
    z.prelozitDo = ciziJazyk();
    odesli(z, Druh::Fraze);
}

// The message is taken by value because the callers start this and return at once: their local
// copy is gone by the time the reply comes.
QCoro::Task<> MistnostStav::odesli(ZpravaVen z, Druh druh)
{
    QPointer<MistnostStav> self(this);
    const qint64 mistnost = m_mistnost;
    // Other kinds neither set nor clear m_posilam, so the reply to a sticker cannot release
    // controls that a text in flight still holds.
    const bool drzi = druh != Druh::Jine;
    if (drzi) {
        m_posilam = true;
        emit zmena();
    }
    const Odpoved o = co_await Chat::posli(mistnost, z);
    // During the wait the object may be destroyed or switched to another room. The reply then
    // belongs to neither, so no member may be touched before this check.
    if (!self || mistnost != m_mistnost)
        co_return;
    if (drzi) {
        m_posilam = false;
        emit zmena();
    }
    if (!o.ok()) {
        ohlasChybu(o);
        co_return;
    }
    // Only typed text uses up the field and the chosen message. After a phrase, the member's draft
    // and pending answer stay as they were, and after a failed send everything stays for another
    // try.
    if (druh == Druh::Text) {
        m_odpovedNa.reset();
        emit odeslano();
        emit zmena();
    }
    // A reply without these fields yields an empty state and 0 seconds, hence no snackbar.
    const QString efekt = textEfektu(o.mapa.value(QLatin1String("efekt_stav")).toString(),
                                     qint64(o.mapa.value(QLatin1String("dalsi_mozny_za_s")).toDouble()));
    if (!efekt.isEmpty())
        emit zprava(efekt);
    // The sent message is not put into the list here; it arrives with this fetch.
    dotahni();
}

void MistnostStav::odpovedet(int id)
{
    const int r = m_model.radekId(id);
    if (r < 0 || zaznam().typ == QLatin1String("verejna"))
        return;
    // A copy is kept, so the quoted message stays available even when the list's rows change.
    m_odpovedNa = m_model.zpravy().at(r);
    emit zmena();
}

void MistnostStav::zrusOdpoved()
{
    if (!m_odpovedNa)
        return;
    m_odpovedNa.reset();
    emit zmena();
}

void MistnostStav::akce(int id, const QString &akce, const QString &emoji, const QString &duvod)
{
    if (m_mistnost < 1 || id < 1)
        return;
    // The lambda captures nothing and gets everything as parameters: those are copied into the
    // coroutine, while captures would die with the lambda object at the end of this statement,
    // before the reply.
    [](QPointer<MistnostStav> self, qint64 mistnost, qint64 id, QString akce, QString emoji,
       QString duvod) -> QCoro::Task<> {
        const Odpoved o = co_await Chat::zpravaAkce(mistnost, id, akce, emoji, duvod.trimmed());
        if (!self || mistnost != self->m_mistnost)
            co_return;
        if (!o.ok()) {
            self->ohlasChybu(o);
            co_return;
        }
        if (akce == QLatin1String("nahlasit"))
            emit self->zprava(S::t(QStringLiteral("chat_nahlaseno")));
        self->obnov();
    }(this, m_mistnost, id, akce, emoji, duvod);
}

void MistnostStav::nactiAutoPreklad()
{
    // A room with no stored choice translates automatically.
    m_autoPreklad = Predvolby::store().value(klicAutoPrekladu(m_mistnost), true).toBool();
}

void MistnostStav::prepniAutoPreklad()
{
    m_autoPreklad = !m_autoPreklad;
    Predvolby::store().setValue(klicAutoPrekladu(m_mistnost), m_autoPreklad);
    Predvolby::uloz();
    emit zmena();
    // Switching on starts translating at once. When switched off this returns immediately, and
    // translations already in flight still finish and are stored.
    doplnPreklady();
}

void MistnostStav::prelozZpravu(int id)
{
    m_prekladNeslo.remove(id); // asked by hand: try again even after an automatic failure
    prekladej(id, true);
}

// Runs one translation and then walks the list again, so each finished one hands its slot to the
// next waiting message. The set m_prekladaSe keeps a message from being asked for twice at the
// same time.
QCoro::Task<> MistnostStav::prekladej(qint64 id, bool rucne)
{
    if (m_prekladaSe.contains(id) || m_mistnost < 1)
        co_return;
    QPointer<MistnostStav> self(this);
    const qint64 mistnost = m_mistnost;
    // Read before the wait, so the result is stored under the language it was requested in even if
    // the interface language changes meanwhile.
    const QString jazyk = S::jazyk();
    m_prekladaSe.insert(id);
    m_model.nastavPrekladaSe(m_prekladaSe);
    const Odpoved o = co_await Chat::preklad(jazyk, mistnost, id);
    if (!self || mistnost != m_mistnost)
        co_return;
    m_prekladaSe.remove(id);
    m_model.nastavPrekladaSe(m_prekladaSe);
    // The row is looked up only after the wait, since a merge may have moved it. If the message is
    // gone, its translation is dropped.
    const int r = m_model.radekId(id);
    if (o.ok() && r >= 0) {
        m_model.nahradZpravu(m_model.zpravy().at(r).sPrekladem(jazyk, o.mapa.value(QLatin1String("text")).toString()));
    } else if (!o.ok()) {
        // An automatic translation that failed is not retried by itself: the walk would ask for it again at once.
        m_prekladNeslo.insert(id);
        if (rucne)
            ohlasChybu(o);
    }
    doplnPreklady();
}

bool MistnostStav::chciPreklad(const Zprava &z, const QString &jazyk) const
{
    return z.jinyJazyk(jazyk) && !z.preklady.contains(jazyk) && !m_prekladaSe.contains(z.id) &&
        !m_prekladNeslo.contains(z.id);
}

// Goes from the newest message back, so the most recent ones are translated first. With five
// waiting and none in flight, it starts the last two and stops; the end of either one calls this
// again for the third.
void MistnostStav::doplnPreklady()
{
    if (!m_autoPreklad)
        return;
    const QString jazyk = S::jazyk();
    m_jazykPrekladu = jazyk;
    const QList<Zprava> &zpravy = m_model.zpravy();
    for (auto i = zpravy.crbegin(); i != zpravy.crend(); ++i) {
        // Checked on every turn because prekladej adds the id to the set before it first waits.
        if (m_prekladaSe.size() >= kPrekladuNaraz)
            return;
        if (chciPreklad(*i, jazyk))
            prekladej(i->id, false);
    }
}

void MistnostStav::doplnPreklady(QList<qint64> ids)
{
    // Messages older than the batch were walked before: whatever of them still waits, waits for a translation in
    // flight, whose end walks the whole list again.
    if (!m_autoPreklad)
        return;
    const QString jazyk = S::jazyk();
    // Older messages may now need a translation too, so the batch alone is not enough.
    if (jazyk != m_jazykPrekladu) // the whole list was walked for another language
        return doplnPreklady();
    std::sort(ids.begin(), ids.end(), std::greater<>());
    for (const qint64 id : std::as_const(ids)) {
        if (m_prekladaSe.size() >= kPrekladuNaraz)
            return;
        // An id no longer in the list gives a negative row and is skipped.
        const int r = m_model.radekId(id);
        if (r >= 0 && chciPreklad(m_model.zpravy().at(r), jazyk))
            prekladej(id, false);
    }
}

void MistnostStav::posliNalepku(const QString &id)
{
    if (m_mistnost < 1 || id.isEmpty())
        return;
    ZpravaVen z;
    z.typ = QStringLiteral("nalepka");
    z.nalepkaId = id;
    odesli(z, Druh::Jine);
}

void MistnostStav::posliGif(const QString &url, const QString &nahled, int sirka, int vyska)
{
    if (m_mistnost < 1 || url.isEmpty())
        return;
    ZpravaVen z;
    z.typ = QStringLiteral("gif");
    z.mediaUrl = url;
    z.nahledUrl = nahled;
    z.sirka = sirka;
    z.vyska = vyska;
    odesli(z, Druh::Jine);
}

bool MistnostStav::lzeAnketu(const QString &otazka, const QStringList &moznosti)
{
    // Options of spaces only do not count: "A", " ", "B" makes two and passes.
    qsizetype plne = 0;
    for (const QString &t : moznosti)
        plne += t.trimmed().isEmpty() ? 0 : 1;
    return !otazka.trimmed().isEmpty() && plne >= 2;
}

void MistnostStav::posliAnketu(const QString &otazka, const QStringList &moznosti)
{
    QJsonArray m;
    for (const QString &t : moznosti)
        if (!t.trimmed().isEmpty())
            m.append(t.trimmed());
    // The limit applies after blank options are dropped, so eight fields with two left empty still
    // pass. Too many options refuse the whole poll; none are cut off.
    if (m_mistnost < 1 || !lzeAnketu(otazka, moznosti) || m.size() > kMoznostiMax)
        return;
    ZpravaVen z;
    z.typ = QStringLiteral("anketa");
    z.otazka = otazka.trimmed();
    z.moznosti = m;
    odesli(z, Druh::Jine);
}

void MistnostStav::posliVyzvu(const QString &rezim, int zaHodin, int kapacita)
{
    if (m_mistnost < 1 || rezim.trimmed().isEmpty())
        return;
    ZpravaVen z;
    z.typ = QStringLiteral("vyzva");
    z.rezim = rezim.trimmed();
    // Unix time in seconds: 2 hours from now adds 7200. The multiplication is done in 64 bits.
    z.kdy = Hodiny::tedUnix() + qint64(zaHodin) * 3600;
    z.kapacita = kapacita;
    odesli(z, Druh::Jine);
}

void MistnostStav::hlasuj(int zprava, int moznost)
{
    // Option 0 is valid, whereas message ids start at 1.
    if (m_mistnost < 1 || zprava < 1 || moznost < 0)
        return;
    [](QPointer<MistnostStav> self, qint64 mistnost, qint64 zprava, int moznost) -> QCoro::Task<> {
        const Odpoved o = co_await Chat::zpravaAkce(mistnost, zprava, QStringLiteral("hlas"), {}, {}, moznost);
        if (!self || mistnost != self->m_mistnost)
            co_return;
        if (!o.ok()) {
            self->ohlasChybu(o);
            co_return;
        }
        // The vote is not counted locally; the reload brings the message's new state.
        self->obnov();
    }(this, m_mistnost, zprava, moznost);
}
