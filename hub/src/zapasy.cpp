/*
 * Keeps unfinished lobbies in memory and moves them on: the queue founds them, then members'
 * actions and a timer step them. Each step runs an Automat on the entry in bezici_, with this
 * object as its surroundings; uloz then stores the lobby if its version changed, wakes the held
 * polls and drops it from memory once it is over. Lookups of ended lobbies fall back to the
 * database in najdi. A stored change also raises zmena_, after which the queue is asked to form
 * matches again. No reference into bezici_ may be used after uloz, which can erase the entry.
 */
#include "zapasy.h"
#include "katalog.h"
#include "lobby_pohled.h"

#include <QJsonDocument>
#include <QRandomGenerator>

namespace hub {

namespace {
// The waiting-room key of a lobby: dotazLobby parks requests under it and uloz wakes them by it,
// so both must build it here.
QString klic(qint64 id) { return QStringLiteral("lobby:%1").arg(id); }
// Actions accepted over HTTP. Keep it in step with the chain in akce: a name handled there but
// absent here is answered with 404 by akceHttp.
const QStringList AKCE = {
    QStringLiteral("pripraven"),    QStringLiteral("odejit"),   QStringLiteral("hlas"),
    QStringLiteral("vyber"),        QStringLiteral("strana"),   QStringLiteral("mapa"),
    QStringLiteral("potvrdit"),     QStringLiteral("vysledek"), QStringLiteral("vysledek_potvrdit"),
    QStringLiteral("vysledek_spor")};
} // namespace

Zapasy::Zapasy(Brana &brana, Sklad &sklad, Hodiny &hodiny, Cekarna &cekarna, Ucty &ucty, Udalosti &udalosti,
               Fronta &fronta, Mistnosti &mistnosti, double tempo, int drzetS)
    : sklad_(sklad), hodiny_(hodiny), cekarna_(cekarna), ucty_(ucty), udalosti_(udalosti), fronta_(fronta),
      mistnosti_(mistnosti), tempo_(tempo), drzetS_(drzetS)
{
    // Picks up lobbies a previous run left unfinished; the three excluded states are final and
    // stay in the database only.
    QSqlQuery q =
        sklad_.dotaz(QStringLiteral("SELECT id, data FROM lobby WHERE stav NOT IN ('vysledek', 'spor', 'zrusena')"));
    while (q.next()) {
        Lobby l = Lobby::zJson(QJsonDocument::fromJson(q.value(1).toByteArray()).object());
        // Marks the loaded version as already stored, so the first tick does not write every lobby
        // back unchanged.
        ulozenaVerze_[l.id] = l.verze;
        bezici_[l.id] = l;
    }
    brana.getDrz(QStringLiteral("/hub/lobby/(\\d+)"),
                 [this](const Pozadavek &p, Odpovidac &&o) { dotazLobby(p, std::move(o)); });
    brana.post(QStringLiteral("/hub/lobby/(\\d+)/([a-z_]+)"), [this](const Pozadavek &p) { return akceHttp(p); });
    // The queue gets two callbacks: one to ask whether a member is already in a running lobby, one
    // to found a lobby from a formed group.
    fronta_.napoj([this](const QString &c) { return jeVLobby(c); },
                  [this](const QString &rezim, int mod, const QList<ZaznamFronty> &h) { zaloz(rezim, mod, h); });
    // The clock ticks faster at a higher tempo, within 20 to 200 ms: tempo 1 gives 200 ms, tempo 4
    // gives 50, and tempo 20 would give 10 but is held at 20.
    hodinky_.setInterval(qBound(20, int(200 / tempo_), 200));
    connect(&hodinky_, &QTimer::timeout, this, [this] { tikVse(); });
    hodinky_.start();
}

QString Zapasy::textChyby(const QString &kod)
{
    static const QHash<QString, QString> texty = {
        {QStringLiteral("lobby_neni"), QStringLiteral("That lobby no longer exists.")},
        {QStringLiteral("lobby_nejsi"), QStringLiteral("You are not in this lobby.")},
        {QStringLiteral("lobby_neni_pripraven"), QStringLiteral("The ready check is over.")},
        {QStringLiteral("lobby_uz_potvrzeno"), QStringLiteral("You have already confirmed.")},
        {QStringLiteral("lobby_krok"), QStringLiteral("That is not possible in this phase.")},
        {QStringLiteral("lobby_volba"), QStringLiteral("Unknown choice.")},
        {QStringLiteral("lobby_uz_hlasoval"), QStringLiteral("You have already voted.")},
        {QStringLiteral("lobby_nejsi_kapitan"), QStringLiteral("Only a captain picks.")},
        {QStringLiteral("lobby_neni_tvuj_tah"), QStringLiteral("It is the other captain's pick.")},
        {QStringLiteral("lobby_hrac_neni"), QStringLiteral("That player cannot be picked.")},
        {QStringLiteral("lobby_tym_plny"), QStringLiteral("That team is full.")},
        {QStringLiteral("lobby_mapa_neni"), QStringLiteral("Unknown map.")},
        {QStringLiteral("kod_necitelny"), QStringLiteral("The result code cannot be read.")},
    };
    // Keys without an entry, "akce_neznama" among them, fall back to this text.
    return texty.value(kod, QStringLiteral("Unknown action."));
}

// Founds a lobby in two writes. The row goes in first with an empty document because the automaton
// needs the id the database assigns; uloz then fills it, since no stored version is known for that
// id yet.
qint64 Zapasy::zaloz(const QString &rezim, int mod, const QList<ZaznamFronty> &hraci)
{
    const qint64 id = sklad_.vloz(QStringLiteral("INSERT INTO lobby(stav, data, zmeneno) VALUES('pripraven', '{}', ?)"),
                                  {hodiny_.s()});
    QList<LobbyHrac> h;
    for (const ZaznamFronty &z : hraci)
        h.append(hracZClena(z.cislo, z.nas));
    bezici_[id] = Automat::zaloz(id, rezim, mod, h, *this);
    uloz(id);
    return id;
}

// Scans the running lobbies only, so a member is free again as soon as uloz drops an ended one.
bool Zapasy::jeVLobby(const QString &cislo) const
{
    for (const auto &[id, l] : bezici_)
        if (l.clenem(cislo))
            return true;
    return false;
}

// Returns a copy, from memory when the lobby is running and otherwise from its stored document.
// Changing the copy does not affect the running lobby.
std::optional<Lobby> Zapasy::najdi(qint64 id)
{
    if (auto it = bezici_.find(id); it != bezici_.end())
        return it->second;
    const QVariant data = sklad_.hodnota(QStringLiteral("SELECT data FROM lobby WHERE id = ?"), {id});
    if (!data.isValid())
        return std::nullopt;
    Lobby l = Lobby::zJson(QJsonDocument::fromJson(data.toByteArray()).object());
    // A document without the matching id, such as the '{}' a row starts with, counts as no lobby.
    return l.id == id ? std::optional<Lobby>(l) : std::nullopt;
}

std::optional<Lobby> Zapasy::mojeLobby(const QString &cislo)
{
    for (const auto &[id, l] : bezici_)
        if (l.clenem(cislo))
            return l;
    return std::nullopt;
}

// A snapshot of the ids, so a caller may step lobbies, and thereby remove some, while walking the
// list.
QList<qint64> Zapasy::bezici() const
{
    QList<qint64> v;
    for (const auto &[id, l] : bezici_)
        v.append(id);
    return v;
}

// The pointer leads into bezici_ and lasts only until that lobby ends and uloz erases it; null
// when the lobby is not running.
const Lobby *Zapasy::bezici(qint64 id) const
{
    auto it = bezici_.find(id);
    return it == bezici_.end() ? nullptr : &it->second;
}

QString Zapasy::akce(qint64 id, const QString &cislo, const QString &druh, const QJsonObject &telo)
{
    auto it = bezici_.find(id);
    // A lobby that has ended still exists, so acting on it is refused as the wrong phase; only an
    // id without any stored lobby is reported as missing.
    if (it == bezici_.end())
        return najdi(id) ? QStringLiteral("lobby_krok") : QStringLiteral("lobby_neni");
    // Reads a text field of the request; an absent or non-text value becomes an empty string,
    // which the automaton then has to judge.
    auto t = [&](const char *k) { return telo.value(QLatin1String(k)).toString(); };
    Automat a(it->second, *this);
    QString kod;
    if (druh == QLatin1String("pripraven"))
        kod = a.pripraven(cislo);
    else if (druh == QLatin1String("odejit"))
        kod = a.odejit(cislo);
    else if (druh == QLatin1String("hlas"))
        kod = a.hlas(cislo, t("volba"));
    else if (druh == QLatin1String("vyber"))
        kod = a.vyber(cislo, t("hrac"));
    else if (druh == QLatin1String("strana"))
        kod = a.strana(cislo, t("tym"));
    else if (druh == QLatin1String("mapa"))
        kod = a.mapa(cislo, t("mapa"));
    else if (druh == QLatin1String("potvrdit"))
        kod = a.potvrdit(cislo);
    else if (druh == QLatin1String("vysledek"))
        kod = a.vysledek(cislo, t("kod_vysledku"), t("vitez"));
    else if (druh == QLatin1String("vysledek_potvrdit"))
        kod = a.vysledekPotvrdit(cislo);
    else if (druh == QLatin1String("vysledek_spor"))
        kod = a.vysledekSpor(cislo, t("duvod"));
    else
        kod = QStringLiteral("akce_neznama");
    // Runs after refusals as well; uloz compares versions, so an action that changed nothing costs
    // no write.
    uloz(id);
    if (zmena_)
        fronta_.zkusSestavit();
    // Cleared after the queue call, not before: a lobby founded during that call raises the flag
    // again through zaloz and uloz, and would otherwise trigger one more round.
    zmena_ = false;
    return kod;
}

// Stores a running lobby if its version moved since the last save, and does nothing for an unknown
// id. The default of -1 makes a lobby never saved before count as changed.
void Zapasy::uloz(qint64 id)
{
    auto it = bezici_.find(id);
    if (it == bezici_.end() || ulozenaVerze_.value(id, -1) == it->second.verze)
        return;
    const Lobby &l = it->second;
    // State, document and player list are written together, so the stored lobby and its players
    // cannot disagree. Players are sent again on every save, and pairs already present are
    // ignored.
    sklad_.transakce([&] {
        sklad_.dotaz(QStringLiteral("UPDATE lobby SET stav = ?, data = ?, zmeneno = ? WHERE id = ?"),
                     {l.stav, QJsonDocument(l.naJson()).toJson(QJsonDocument::Compact), hodiny_.s(), id});
        for (const LobbyHrac &h : l.hraci)
            sklad_.dotaz(QStringLiteral("INSERT OR IGNORE INTO lobby_hraci(lobby, cislo) VALUES(?, ?)"), {id, h.cislo});
    });
    ulozenaVerze_[id] = l.verze;
    zmena_ = true;
    // Wakes the polls after the write and before the erase, so whoever looks the lobby up finds
    // the new state in memory or in the database.
    cekarna_.probud(klic(id));
    // The reference l dies with the erase, so nothing may read it below. The version entry goes
    // too, or the table would grow with each finished lobby.
    if (l.skoncila()) {
        bezici_.erase(it);
        ulozenaVerze_.remove(id);
    }
}

void Zapasy::tikVse()
{
    // Walks a copy of the ids because uloz may erase the current entry, and looks each one up
    // again in case an earlier step removed it.
    for (qint64 id : bezici()) {
        auto it = bezici_.find(id);
        if (it == bezici_.end())
            continue;
        Automat(it->second, *this).tik();
        uloz(id);
    }
    if (zmena_)
        fronta_.zkusSestavit();
    zmena_ = false;
}

QJsonObject Zapasy::pohled(const Lobby &l, const QString &cislo, const QString &zaklad)
{
    // The viewer's own ratings of the other players are fetched only once a result is proposed or
    // the lobby is over; in earlier phases the map stays empty and polls spare the query.
    QHash<QString, int> moje;
    if (l.skoncila() || l.stav == QLatin1String("vysledek_navrh")) {
        QSqlQuery q = sklad_.dotaz(
            QStringLiteral("SELECT koho, hodnota FROM hodnoceni WHERE kdo = ? AND kontext = 'zapas' AND zapas = ?"),
            {cislo, l.id});
        while (q.next())
            moje.insert(q.value(0).toString(), q.value(1).toInt());
    }
    return pohledLobby(l, cislo, hodiny_.ms(), zaklad, moje);
}

// Long poll: answers at once unless the client asked to wait and already knows the current
// fingerprint, in which case the request is parked until the lobby changes or the time runs out.
void Zapasy::dotazLobby(const Pozadavek &p, Odpovidac &&o)
{
    const Prihlaseny k = ucty_.kdo(p);
    if (k.odmitnuti)
        return o.posli(*k.odmitnuti);
    const qint64 id = p.casti.value(0).toLongLong();
    // Number, id and base address are copied out because the closure below outlives the request
    // `p`.
    const QString cislo = k.cislo;
    const QString zaklad = QStringLiteral("http://") + QString::fromLatin1(p.hlavicka("Host"));
    // The current answer, or nothing while the state is the one the client already knows.
    auto odpoved = [this, id, cislo, zaklad](const QString &znam) -> std::optional<Vystup> {
        const auto l = najdi(id);
        if (!l)
            return odmitni(QStringLiteral("lobby_neni"), textChyby(QStringLiteral("lobby_neni")));
        if (!l->hrac(cislo))
            return odmitni(QStringLiteral("lobby_nejsi"), textChyby(QStringLiteral("lobby_nejsi")));
        const QJsonObject v = pohled(*l, cislo, zaklad);
        if (!znam.isEmpty() && v.value(QStringLiteral("otisk")).toString() == znam)
            return std::nullopt;
        return Vystup::json(v);
    };
    // Without cekat=1 the known fingerprint is dropped, and an empty one always yields an answer,
    // so such a request is never held.
    const QString znam = p.q(QStringLiteral("cekat")) == QLatin1String("1") ? p.q(QStringLiteral("znam")) : QString();
    if (auto hned = odpoved(znam))
        return o.posli(*hned);
    // The first closure is tried on waking and may again find nothing new. The second is for the
    // deadline and passes an empty fingerprint, so its optional always holds a value to
    // dereference. The hold is set in seconds and the clock runs in milliseconds: 25 becomes
    // 25000.
    cekarna_.drz(
        klic(id), std::move(o), [odpoved, znam] { return odpoved(znam); }, [odpoved] { return *odpoved(QString()); },
        hodiny_.ms() + drzetS_ * 1000);
}

Vystup Zapasy::akceHttp(const Pozadavek &p)
{
    const Prihlaseny k = ucty_.kdo(p);
    if (k.odmitnuti)
        return *k.odmitnuti;
    const qint64 id = p.casti.value(0).toLongLong();
    const QString druh = p.casti.value(1);
    if (!AKCE.contains(druh))
        return odmitni(QStringLiteral("akce_neznama"), textChyby(QStringLiteral("akce_neznama")), 404);
    // An empty key means success; any other key is both the refusal's code and the index of its
    // text.
    const QString kod = akce(id, k.cislo, druh, p.json);
    if (!kod.isEmpty())
        return odmitni(kod, textChyby(kod));
    // Looked up afresh because the action may have ended the lobby, which then lives only in the
    // database.
    const auto l = najdi(id);
    if (!l)
        return odmitni(QStringLiteral("lobby_neni"), textChyby(QStringLiteral("lobby_neni")));
    return Vystup::json(pohled(*l, k.cislo, QStringLiteral("http://") + QString::fromLatin1(p.hlavicka("Host"))));
}

LobbyHrac Zapasy::hracZClena(const QString &cislo, int nas)
{
    // A number without a member yields default values instead of a failure; the lobby still keeps
    // the number it was given.
    const Clen c = ucty_.clen(cislo).value_or(Clen{});
    LobbyHrac h;
    h.cislo = cislo;
    h.jmeno = c.jmeno;
    h.rating = c.rating;
    h.bot = c.bot;
    h.skin = c.skin;
    // Never below 1, so a zero from the queue entry becomes 1.
    h.nas = qMax(1, nas);
    return h;
}

qint64 Zapasy::ted() { return hodiny_.ms(); }

std::optional<LobbyHrac> Zapasy::nahradnik(const Lobby &l)
{
    // Everyone on the lobby's player list is excluded, so the queue cannot return someone who is
    // already in it.
    QSet<QString> krome;
    for (const LobbyHrac &h : l.hraci)
        krome.insert(h.cislo);
    const auto z = fronta_.vezmiDalsiho(l.mod, krome);
    if (!z)
        return std::nullopt;
    return hracZClena(z->cislo, z->nas);
}

void Zapasy::zpetDoFronty(const Lobby &l, const LobbyHrac &h) { fronta_.vratPrvniho(h.cislo, l.rezim, l.mod, h.nas); }

void Zapasy::ohlas(const Lobby &, const QString &cislo, const QString &druh, const QJsonObject &data)
{
    udalosti_.pridej(cislo, druh, data);
}

int Zapasy::potrestej(const QString &cislo) { return fronta_.potrestej(cislo); }

void Zapasy::zalozMistnosti(Lobby &l) { mistnosti_.zalozProLobby(l); }

void Zapasy::zapisVysledek(Lobby &l)
{
    const QJsonObject sazby = katalog::sazby();
    // All players are settled in one transaction, so a failure cannot leave one team paid and the
    // other not.
    sklad_.transakce([&] {
        for (LobbyHrac *h : l.aktivni()) {
            if (h->tym.isEmpty())
                continue;
            // Players carry the team in lower case and the winner is stored in upper case, hence
            // the conversion; without it nobody would win.
            const bool vyhra = h->tym.toUpper() == l.vitez;
            // Starts from the account's current rating, not the copy taken on joining: 1000
            // becomes 1025 after a win and 975 after a loss. The rank is derived from this new
            // value in the same update.
            const int rating = ucty_.clen(h->cislo).value_or(Clen{}).rating + (vyhra ? 25 : -25);
            const int sakura = sazby.value(QStringLiteral("ucast")).toInt() +
                (vyhra ? sazby.value(QStringLiteral("vyhra")).toInt() : 0);
            sklad_.dotaz(
                QStringLiteral("UPDATE clenove SET rating = ?, rank = ?, zapasu = zapasu + 1, vyher = vyher + ?,"
                               " sakura = sakura + ? WHERE cislo = ?"),
                {rating, katalog::rankPodleRatingu(rating), vyhra ? 1 : 0, sakura, h->cislo});
            // Kept in the lobby itself, so the rating after the match becomes part of its document
            // at the next save.
            h->ratingPo = rating;
        }
    });
}

quint32 Zapasy::nahoda(quint32 pod) { return QRandomGenerator::global()->bounded(pod); }

} // namespace hub
