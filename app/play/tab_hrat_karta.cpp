/*
 * Holds one match card, loads it and carries the member's actions on it to the hub. After a card
 * arrives, its unknown names are fetched, then the MVP vote or the tips, whichever suits its
 * state. The getters work everything out from the stored replies on each read, so zmena is what
 * makes the screen catch up. Actions run as coroutines that check the object still exists after a
 * wait; m_pracuje guards creating, signing and cancelling, and m_hlasuje guards voting and
 * tipping.
 */
#include "tab_hrat_karta.h"
#include "tab_hrat.h"
#include "../core/adresy.h"
#include "../core/api.h"
#include "../core/ja.h"
#include "../core/prohlizec.h"
#include "../core/slova.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>

namespace {
const QString kKodOstrova = QStringLiteral("4071-2259-8163");

// Going through QVariant reads a number and a string alike, so an id sent as 42 or "42" gives the
// same text; a missing field gives an empty one.
QString text(const QJsonObject &o, const char *k) { return o.value(QLatin1String(k)).toVariant().toString(); }

bool stavJe(const QString &stav, std::initializer_list<const char *> stavy)
{
    for (const char *s : stavy)
        if (stav == QLatin1String(s))
            return true;
    return false;
}
} // namespace

QStringList rosterZKarty(const QJsonObject &karta)
{
    QStringList v;
    for (const char *k : {"tym_a", "tym_b", "kapitan_a", "kapitan_b"})
        for (const QString &s : text(karta, k).split(QLatin1Char(','))) {
            // With tym_a "7, 9", tym_b "4" and captains 7 and 4, the result is 7, 9, 4: spaces are
            // trimmed and captains already listed in a team are skipped.
            const QString id = s.trimmed();
            if (!id.isEmpty() && !v.contains(id))
                v << id;
        }
    return v;
}

QString mojeStranaNaKarte(const QJsonObject &karta, const QString &mojeId, const QString &jmeno)
{
    if (karta.isEmpty() || jmeno.isEmpty())
        return {};
    for (const auto &[klic, strana] : {std::pair{"kapitan_a", "a"}, std::pair{"kapitan_b", "b"}}) {
        const QString k = text(karta, klic).trimmed();
        // The card may name a captain by id or by name, so both are tried. The empty check keeps a
        // card without a captain from matching an empty mojeId. Side a is tested first and wins if
        // both match.
        if (!k.isEmpty() && (k == mojeId || k == jmeno))
            return QLatin1String(strana);
    }
    return {};
}

QString skoreKarty(const QJsonObject &karta)
{
    auto cast = [&](const char *k) {
        const QJsonValue v = karta.value(QLatin1String(k));
        // Only a value that is not a number shows the dash; a score of 0 is shown as 0.
        return v.isDouble() ? QString::number(qint64(v.toDouble())) : QStringLiteral("–");
    };
    return cast("skore_a") + QStringLiteral(" : ") + cast("skore_b");
}

KartaZapasu::KartaZapasu(QObject *parent) : QObject(parent)
{
    // Both timers are only set up here. They start once a draft reply says it is running, so a
    // card without a draft causes no polling.
    m_draftCasovac.setInterval(6000);
    connect(&m_draftCasovac, &QTimer::timeout, this, &KartaZapasu::nactiDraft);
    m_draftHodiny.setInterval(1000);
    connect(&m_draftHodiny, &QTimer::timeout, this, &KartaZapasu::draftZmena);
    connect(this, &KartaZapasu::zmena, this, &KartaZapasu::draftZmena); // the state and the captains' names
}

QString KartaZapasu::stavText() const
{
    static const QHash<QString, QString> klice = {{"domluva", "stav_domluva"},     {"sraz", "stav_sraz"},
                                                  {"jednopodpis", "stav_ceka"},    {"podepsana", "stav_podepsana"},
                                                  {"sporna", "stav_sporna"},       {"zrusena", "stav_zrusena"}};
    const auto k = klice.constFind(stav());
    // A state without a label is shown as the raw word from the card.
    return k == klice.cend() ? stav() : S::t(*k);
}

QString KartaZapasu::stavBarva() const
{
    if (stav() == QLatin1String("podepsana"))
        return QStringLiteral("zelena");
    if (stav() == QLatin1String("sporna"))
        return QStringLiteral("cervena");
    if (stav() == QLatin1String("zrusena"))
        return QStringLiteral("seda");
    // The remaining states, an unknown or empty one included, share this colour.
    return QStringLiteral("zlata");
}

QString KartaZapasu::vysledek() const
{
    const QString vitez = text(m_karta, "vitez");
    if (vitez.isEmpty())
        return {};
    if (vitez == QLatin1String("REMIZA"))
        return S::t(QStringLiteral("remiza"));
    return S::t(QStringLiteral("vyhral_tym")).replace(QLatin1String("{t}"), vitez);
}

// Empty parts are dropped before joining, so "7,,9" gives two names and no stray comma.
QString KartaZapasu::tym(const char *klic) const
{
    QStringList v;
    for (const QString &s : text(m_karta, klic).split(QLatin1Char(',')))
        if (!s.trimmed().isEmpty())
            v << zobraz(s.trimmed());
    return v.join(QStringLiteral(", "));
}

bool KartaZapasu::jsemVRosteru() const
{
    if (Ja::jmeno.isEmpty())
        return false;
    const QStringList r = rosterZKarty(m_karta);
    // The roster can hold ids or names, so the member is looked up under both.
    return r.contains(TabHratStav::kdo()) || r.contains(Ja::jmeno);
}

QVariantMap KartaZapasu::mvpBlok() const
{
    QVariantMap b{{QStringLiteral("ukazat"), false}};
    if (!stavJe(stav(), {"jednopodpis", "podepsana"}))
        return b;
    // The crown from the MVP reply goes before the one on the card, which serves until that reply
    // arrives.
    const QString koruna = m_mvp.value(QLatin1String("koruna")).toString().isEmpty()
                               ? text(m_karta, "mvp")
                               : m_mvp.value(QLatin1String("koruna")).toString();
    // Before the MVP reply, an empty mvp field on the card means the vote is open. After it, only
    // a true uzavreno closes the vote; a missing field leaves it open.
    const bool otevreno = m_mvp.isEmpty() ? text(m_karta, "mvp").isEmpty()
                                          : m_mvp.value(QLatin1String("uzavreno")) != QJsonValue(true);
    if (otevreno) {
        // A signed-in member who did not play sees no open vote, while a visitor without a name
        // gets past this test.
        if (!Ja::jmeno.isEmpty() && !jsemVRosteru())
            return b;
        const QJsonObject hlasu = m_mvp.value(QLatin1String("hlasu")).toObject();
        QVariantList kandidati;
        // The member is left out under either id or name, so he is not offered himself. If nobody
        // else remains, the block stays hidden.
        for (const QString &id : rosterZKarty(m_karta))
            if (id != TabHratStav::kdo() && id != Ja::jmeno)
                kandidati << QVariantMap{{QStringLiteral("id"), id},
                                         {QStringLiteral("jmeno"), zobraz(id)},
                                         {QStringLiteral("hlasu"), hlasu.value(id).toInt()},
                                         {QStringLiteral("moje"), id == m_mujHlas}};
        if (kandidati.isEmpty())
            return b;
        return {{QStringLiteral("ukazat"), true}, {QStringLiteral("otevreno"), true}, {QStringLiteral("kandidati"), kandidati}};
    }
    if (koruna.isEmpty())
        return b;
    return {{QStringLiteral("ukazat"), true},
            {QStringLiteral("otevreno"), false},
            {QStringLiteral("koruna"), S::t(QStringLiteral("mvp_koruna_radek")).replace(QLatin1String("{j}"), zobraz(koruna))}};
}

QVariantMap KartaZapasu::tipBlok() const
{
    // Visitors see it too (its buttons are for citizens only); members on the card do not.
    const bool ukazat = stavJe(stav(), {"domluva", "sraz"}) && !jsemVRosteru();
    return {{QStringLiteral("ukazat"), ukazat},
            {QStringLiteral("muj"), m_tip.value(QLatin1String("muj_tip")).toString()},
            {QStringLiteral("pocet"), m_tip.value(QLatin1String("pocet_tipu")).toInt()}};
}

QString KartaZapasu::zrusenoText() const
{
    if (maKartu() || !m_zruseno)
        return {};
    return S::t(QStringLiteral("sraz_zrusen_jak"))
        .replace(QLatin1String("{kdo}"), m_zrusilKdo.isEmpty() ? QStringLiteral("?") : zobraz(m_zrusilKdo));
}

void KartaZapasu::nastavZruseno(bool zruseno, const QString &kdo)
{
    // The same report coming again ends here, so it causes neither a redraw nor another request
    // for the name.
    if (zruseno == m_zruseno && kdo == m_zrusilKdo)
        return;
    m_zruseno = zruseno;
    m_zrusilKdo = kdo;
    // Not waited for: the notice shows the bare identity first, and dotahniJmena() signals again
    // once the name is known.
    if (zruseno && !kdo.isEmpty() && !m_jmena.contains(kdo))
        dotahniJmena({kdo});
    emit zmena();
}

void KartaZapasu::nactiKartu(int id, const QString &pin)
{
    if (id > 0)
        nacti(id, pin);
}

QCoro::Task<> KartaZapasu::nacti(qint64 id, QString pin)
{
    QPointer<KartaZapasu> self(this);
    const Odpoved o = co_await Hub::karta(id);
    if (!self || !o.ok())
        co_return; // loads fail quietly and keep the last card
    m_karta = o.mapa.value(QLatin1String("karta")).toObject();
    // A PIN handed in by the caller goes before the one on the card.
    m_pin = !pin.isEmpty() ? pin : text(m_karta, "pin");
    // Votes and tips belong to the previous card and are dropped before the signal, so they are
    // not drawn on the new one. obnovTask() keeps them, as it reads the same card again.
    m_mvp = {};
    m_tip = {};
    emit zmena();
    co_await nactiJmena();
    // The object can go away during any of these waits, so it is checked again before each next
    // step.
    if (self)
        co_await nactiRitualy();
    if (self)
        co_await nactiDraftTask();
}

void KartaZapasu::obnov() { obnovTask(); }

QCoro::Task<> KartaZapasu::obnovTask()
{
    if (!maKartu())
        co_return;
    QPointer<KartaZapasu> self(this);
    const Odpoved o = co_await Hub::karta(idKarty());
    if (!self || !o.ok())
        co_return;
    m_karta = o.mapa.value(QLatin1String("karta")).toObject();
    // A PIN already held is kept; the refresh only fills in a missing one.
    if (m_pin.isEmpty())
        m_pin = text(m_karta, "pin");
    emit zmena();
    co_await nactiJmena();
    if (self)
        co_await nactiRitualy();
}

QCoro::Task<> KartaZapasu::nactiJmena()
{
    QStringList chybi;
    // Only names not yet cached are asked for. One the hub did not return stays uncached and is
    // asked for again at the next load.
    for (const QString &id : rosterZKarty(m_karta))
        if (!m_jmena.contains(id))
            chybi << id;
    co_await dotahniJmena(chybi);
}

QCoro::Task<> KartaZapasu::dotahniJmena(QStringList chybi)
{
    if (chybi.isEmpty())
        co_return;
    QPointer<KartaZapasu> self(this);
    const QMap<QString, QString> j = co_await Hub::jmena(chybi);
    if (!self || j.isEmpty())
        co_return;
    for (auto i = j.begin(); i != j.end(); ++i)
        m_jmena.insert(i.key(), i.value());
    emit zmena();
}

QCoro::Task<> KartaZapasu::nactiRitualy()
{
    if (!maKartu())
        co_return;
    QPointer<KartaZapasu> self(this);
    const qint64 id = idKarty();
    // The state picks the request, in line with what mvpBlok() and tipBlok() show. A visitor gets
    // the tip block without a request, so his count stays at 0.
    if (stavJe(stav(), {"jednopodpis", "podepsana"})) {
        const Odpoved o = co_await Hub::mvp(id);
        if (self && o.ok()) {
            m_mvp = o.mapa;
            emit zmena();
        }
    } else if (stavJe(stav(), {"domluva", "sraz"}) && !Ja::jmeno.isEmpty() && !jsemVRosteru()) {
        const Odpoved o = co_await Hub::tip(id);
        if (self && o.ok()) {
            m_tip = o.mapa;
            emit zmena();
        }
    }
}

bool KartaZapasu::vyhodnot(const Odpoved &o)
{
    if (o.ok())
        return true;
    emit zprava(o.selhalo() ? S::t(QStringLiteral("server_neodpovida")) : prelozChybu(o.mapa));
    return false;
}

void KartaZapasu::nastavPracuje(bool p)
{
    m_pracuje = p;
    emit zmena();
}

void KartaZapasu::zaloz()
{
    if (m_pracuje || maKartu())
        return;
    nastavPracuje(true);
    [](QPointer<KartaZapasu> self) -> QCoro::Task<> {
        // Named first: GCC 12 destroys a conditional's temporary twice inside a co_await operand, which took a
        // reference from the member's name and freed it while still in use.
        const QString tymA = Ja::jmeno.isEmpty() ? QStringLiteral("host") : Ja::jmeno;
        const Odpoved o = co_await Hub::zalozKartu(tymA);
        if (!self)
            co_return;
        if (o.ok()) {
            // Left set, the notice about the earlier meeting would come back as soon as no card is
            // held.
            self->m_zruseno = false;
            // The busy flag stays up until the card and its extras are loaded, so no other guarded
            // action starts on a half-loaded card.
            co_await self->nacti(o.mapa.value(QLatin1String("karta")).toInteger(), text(o.mapa, "pin"));
        } else if (o.selhalo()) {
            emit self->zprava(S::t(QStringLiteral("server_neodpovida")));
        } else {
            // A refusal that names no reason we can show says the card was not made.
            const QString kod = text(o.mapa, "kod");
            // A code counts as a reason only if S::t() returns something other than the code
            // itself; otherwise the member would read a bare key.
            const bool maDuvod = !text(o.mapa, "chyba").isEmpty() || (!kod.isEmpty() && S::t(kod) != kod);
            emit self->zprava(maDuvod ? prelozChybu(o.mapa) : S::t(QStringLiteral("nezalozeno")));
        }
        // Checked once more, because the object may have gone while nacti() was waiting.
        if (self)
            self->nastavPracuje(false);
    }(this);
}

void KartaZapasu::podepis(const QString &kod, const QString &my, const QString &oni)
{
    if (m_pracuje || !maKartu())
        return;
    nastavPracuje(true);
    [](QPointer<KartaZapasu> self, QString kod, int a, int b) -> QCoro::Task<> {
        const Odpoved o = co_await Hub::podepis(self->idKarty(), kod, a, b);
        if (!self)
            co_return;
        if (self->vyhodnot(o)) {
            emit self->zprava(S::t(QStringLiteral("podepsano_pripsano")));
            // Signing stays blocked until the refreshed card is in, so a second signature is not
            // sent from the old state.
            co_await self->obnovTask();
        }
        if (self)
            self->nastavPracuje(false);
    }(this, kod, my.trimmed().toInt(), oni.trimmed().toInt());
}

void KartaZapasu::potvrd()
{
    if (!maKartu())
        return;
    [](QPointer<KartaZapasu> self) -> QCoro::Task<> {
        const Odpoved o = co_await Hub::potvrd(self->idKarty());
        if (!self)
            co_return;
        if (self->vyhodnot(o))
            emit self->zprava(S::t(QStringLiteral("podepsana_co")));
        // A refusal refreshes too, as the card may have changed on the hub; only a missing answer
        // leaves it alone.
        if (!o.selhalo())
            co_await self->obnovTask();
    }(this);
}

void KartaZapasu::zrus()
{
    if (m_pracuje || !maKartu())
        return;
    nastavPracuje(true);
    [](QPointer<KartaZapasu> self) -> QCoro::Task<> {
        const Odpoved o = co_await Hub::zrusKartu(self->idKarty());
        if (!self)
            co_return;
        if (self->vyhodnot(o)) {
            const QString hlaska = text(o.mapa, "hlaska");
            emit self->zprava(hlaska.isEmpty() ? S::t(QStringLiteral("sraz_zrusen_co")) : hlaska);
            // Everything tied to the card is emptied before zruseno is sent, so its listeners
            // already find maKartu() false.
            self->m_karta = {};
            self->m_pin.clear();
            self->m_mvp = {};
            self->m_tip = {};
            self->m_draftCasovac.stop();
            // An empty draft also stops the countdown timer and signals the draft block to hide.
            self->nastavDraft({});
            emit self->zruseno();
        }
        // Its zmena is also what tells the screen that the card is gone.
        self->nastavPracuje(false);
    }(this);
}

void KartaZapasu::hlasujMvp(const QString &id)
{
    if (m_hlasuje || !maKartu())
        return;
    // Shared with tipni(), so a vote and a tip cannot be under way together.
    m_hlasuje = true;
    emit zmena();
    [](QPointer<KartaZapasu> self, QString id) -> QCoro::Task<> {
        const Odpoved o = co_await Hub::mvpHlasuj(self->idKarty(), id);
        if (!self)
            co_return;
        if (self->vyhodnot(o)) {
            // Remembered only once the hub took the vote; mvpBlok() marks the member's choice from
            // this and not from the reply.
            self->m_mujHlas = id;
            emit self->zprava(S::t(QStringLiteral("mvp_hlas_dan")).replace(QLatin1String("{j}"), self->zobraz(id)));
        }
        self->m_hlasuje = false;
        emit self->zmena();
        // Runs after a refusal as well, bringing the vote counts up to date.
        co_await self->obnovTask();
    }(this, id);
}

void KartaZapasu::tipni(const QString &tym)
{
    if (m_hlasuje || !maKartu())
        return;
    m_hlasuje = true;
    emit zmena();
    [](QPointer<KartaZapasu> self, QString tym) -> QCoro::Task<> {
        const Odpoved o = co_await Hub::tipni(self->idKarty(), tym);
        if (!self)
            co_return;
        self->vyhodnot(o);
        self->m_hlasuje = false;
        emit self->zmena();
        // A tip leaves the card itself alone, so only the tips are read again.
        co_await self->nactiRitualy();
    }(this, tym);
}

void KartaZapasu::kopiruj()
{
    QString t = Adresy::ostrov() + kKodOstrova;
    // Without a PIN the copied text ends after the island, with no empty label behind it.
    if (!m_pin.isEmpty())
        t += QStringLiteral("   ") + S::t(QStringLiteral("pin_zapasu")) + QLatin1Char(' ') + m_pin;
    if (QClipboard *c = QGuiApplication::clipboard())
        c->setText(t);
    emit zprava(S::t(QStringLiteral("zkopirovano")));
    Prohlizec::otevri(Adresy::ostrov()); // a failure to open is not the member's problem here
}
