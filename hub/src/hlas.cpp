/*
 * Serves the voice requests of chat rooms and keeps the voice server's token lists in step with
 * the hub's own records. `pristup` comes first in every handler and yields either a refusal or a
 * member and his room. A token request then runs through a chain of callbacks: make the rooms,
 * register the token, put it on both rooms' lists, and only then record it and answer. `tokeny_`
 * and `ucastnici_` describe the same access from two sides and must change together, because
 * `stav` needs both to tell who a participant is. Finished subtitles are kept in memory for later
 * readers, and all subtitles are announced in the text room when there is a voice server.
 */
#include "hlas.h"
#include "log.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrlQuery>

namespace hub {

namespace {
// The request that changes who may join one room of a plugin ("enable" turns the check on).
QJsonObject pristupDoMistnosti(const QString &mistnost, const QString &tajemstvi, const char *akce,
                               const QString &token = {})
{
    QJsonObject r{{"request", "allowed"}, {"room", mistnost}, {"secret", tajemstvi}, {"action", akce}};
    // Only "add" and "remove" name a token; "enable" is sent without a list.
    if (!token.isEmpty())
        r.insert(QStringLiteral("allowed"), QJsonArray{token});
    return r;
}
} // namespace

Hlas::Hlas(Brana &b, Ucty &ucty, Mistnosti &mistnosti, Hodiny &hodiny, const Volby &volby)
    : ucty_(ucty), mistnosti_(mistnosti), hodiny_(hodiny), ws_(volby.janusWs), ice_(volby.hlasIce)
{
    // With one of the three settings missing, `janus_` stays null: `token` refuses, `stav` reports
    // an empty call and subtitles are only stored. `zalozMistnosti` and `spocitejHovory` use the
    // pointer unchecked, relying on the check in `token` and on the timer being started only here.
    if (!volby.janusWs.isEmpty() && !volby.janusAdmin.isEmpty() && !volby.janusTajemstvi.isEmpty()) {
        janus_ = std::make_unique<JanusAdmin>(volby.janusAdmin, volby.janusTajemstvi);
        pocitani_.setInterval(10000);
        QObject::connect(&pocitani_, &QTimer::timeout, [this] { spocitejHovory(); });
        pocitani_.start();
    }
    // These two wait for the voice server, so they take over the responder and answer later. The
    // subtitle handlers need nothing from it and return their answer at once.
    b.postDrz(QStringLiteral("/hub/hlas/token"), [this](const Pozadavek &p, Odpovidac &&o) { token(p, std::move(o)); });
    b.getDrz(QStringLiteral("/hub/hlas/stav"), [this](const Pozadavek &p, Odpovidac &&o) { stav(p, std::move(o)); });
    b.get(QStringLiteral("/hub/hlas/titulky"), [this](const Pozadavek &p) { return titulky(p); });
    b.post(QStringLiteral("/hub/hlas/titulky"), [this](const Pozadavek &p) { return posliTitulek(p); });
    // Leaving a room must also end the voice access, otherwise the token handed out earlier would
    // go on opening the call.
    mistnosti_.priOdchodu([this](qint64 mistnost, const QString &cislo) { odeber(mistnost, cislo); });
}

// A room type missing from this list has no voice, so a new type stays silent until it is added
// here.
bool Hlas::maHlas(const QString &typ)
{
    static const QStringList sHlasem = {"soukroma", "pozvanka", "klan", "zapas", "tym"};
    return sHlasem.contains(typ);
}

// `mistnost` is set only when every check passes and is 0 otherwise, so callers must test
// `odmitnuti` before using it. The type and membership checks read the room that was found, hence
// existence is tested first.
Hlas::Pristup Hlas::pristup(const Pozadavek &p, const QString &mistnostId)
{
    Pristup a;
    const Prihlaseny kdo = ucty_.kdo(p);
    if (kdo.odmitnuti) {
        a.odmitnuti = kdo.odmitnuti;
        return a;
    }
    a.cislo = kdo.cislo;
    // Text that is not a number becomes 0 and is looked up like any other id.
    const auto m = mistnosti_.mistnost(mistnostId.toLongLong());
    if (!m)
        a.odmitnuti = odmitni(QStringLiteral("hlas_mistnost_neni"), QStringLiteral("This room does not exist."));
    else if (m->typ == QLatin1String("verejna"))
        a.odmitnuti = odmitni(QStringLiteral("hlas_verejna"), QStringLiteral("Public rooms have no voice."));
    else if (!maHlas(m->typ))
        a.odmitnuti = odmitni(QStringLiteral("hlas_mistnost_neni"), QStringLiteral("This room has no voice."));
    else if (!mistnosti_.jeClen(m->id, a.cislo))
        a.odmitnuti = odmitni(QStringLiteral("hlas_nejsi_clen"), QStringLiteral("You are not in this room."));
    else
        a.mistnost = m->id;
    return a;
}

// Runs on every token request instead of remembering which rooms were made. `postupne` accepts
// "already exists" as success, so repeating it does no harm, and a room the voice server has lost
// is made again.
void Hlas::zalozMistnosti(qint64 mistnost, const QString &nazev, std::function<void(bool)> hotovo)
{
    const QString s = janus_->tajemstvi();
    const QString id = janusMistnost(mistnost);
    // Both rooms carry the secret (nobody else may edit, destroy or open them) and let in only the tokens the hub
    // allows for this room: a token of one room opens no other. Talking events: a participant talks once the
    // average level of 25 packets (half a second) is below 55.
    const QJsonObject audio{{"request", "create"},
                            {"room", id},
                            {"admin_key", s},
                            {"secret", s},
                            {"description", nazev},
                            {"is_private", true},
                            {"sampling_rate", 48000},
                            {"audiolevel_event", true},
                            {"audio_active_packets", 25},
                            {"audio_level_average", 55},
                            {"allowed", QJsonArray{}}};
    const QJsonObject text{{"request", "create"}, {"room", id}, {"admin_key", s}, {"secret", s}, {"is_private", true}};
    // The order matters: "enable" needs an existing room. The text room is created without a list
    // of allowed tokens, so its check depends on the "enable" that follows.
    janus_->postupne({{JanusAdmin::AUDIO, audio},
                      {JanusAdmin::AUDIO, pristupDoMistnosti(id, s, "enable")}, // a room made before the check
                      {JanusAdmin::TEXT, text},
                      {JanusAdmin::TEXT, pristupDoMistnosti(id, s, "enable")}},
                     std::move(hotovo));
}

// The answer is sent from the last callback, long after this method has returned. The callbacks
// therefore hold copies of the access data and never touch the request `p`.
void Hlas::token(const Pozadavek &p, Odpovidac &&o)
{
    const Pristup a = pristup(p, p.pole(QStringLiteral("mistnost_id")));
    if (a.odmitnuti)
        return o.posli(*a.odmitnuti);
    if (!janus_)
        return o.posli(odmitni(QStringLiteral("hlas_vypnuto"), QStringLiteral("Voice is switched off on this hub.")));
    const auto m = mistnosti_.mistnost(a.mistnost);
    // Shared because the success path and the failure path both hold the responder, and
    // `std::function` needs captures that can be copied. Each path through the chain answers once.
    auto kanal = std::make_shared<Odpovidac>(std::move(o));
    const auto nedostupny = [kanal] {
        kanal->posli(odmitni(QStringLiteral("hlas_nedostupny"), QStringLiteral("The voice server does not answer.")));
    };
    zalozMistnosti(a.mistnost, m ? m->nazev : QString(), [this, a, kanal, nedostupny](bool ok) {
        if (!ok)
            return nedostupny();
        const QString token = Ucty::nahodnyHex(24);
        // A token passes two gates: the server must know it, and each room must list it. It is
        // registered first and listed second.
        janus_->pridejToken(token, [this, a, kanal, token, nedostupny](std::optional<QJsonObject> r) {
            if (!r)
                return nedostupny();
            const QString id = janusMistnost(a.mistnost), s = janus_->tajemstvi();
            janus_->postupne({{JanusAdmin::AUDIO, pristupDoMistnosti(id, s, "add", token)},
                              {JanusAdmin::TEXT, pristupDoMistnosti(id, s, "add", token)}},
                             [this, a, kanal, token, nedostupny](bool ok) {
                                 if (!ok) {
                                     // The server already knows the token at this point, so a
                                     // failed list change takes it back instead of leaving behind
                                     // a token nobody received.
                                     janus_->odeberToken(token);
                                     return nedostupny();
                                 }
                                 vydejToken(a, token, *kanal);
                             });
        });
    });
}

// `vyhodit` tells a departure from a renewal: a member who left is kicked, one who merely got a
// new token is not. The entry in `tokeny_` is the caller's to remove or overwrite. The participant
// id is forgotten even without a voice server, and `stav` stops listing it from then on.
void Hlas::zrusPristup(qint64 mistnost, const QString &token, const QString &ucastnik, bool vyhodit)
{
    ucastnici_.remove(ucastnik);
    if (!janus_)
        return;
    const QString id = janusMistnost(mistnost), s = janus_->tajemstvi();
    janus_->odeberToken(token);
    // The outcome is ignored, since the hub's own record no longer holds this access.
    janus_->postupne({{JanusAdmin::AUDIO, pristupDoMistnosti(id, s, "remove", token)},
                      {JanusAdmin::TEXT, pristupDoMistnosti(id, s, "remove", token)}},
                     [](bool) {});
    if (!vyhodit)
        return;
    // Out of the call and the subtitles' text room; someone not in them now is simply not found.
    janus_->plugin(JanusAdmin::AUDIO, {{"request", "kick"}, {"room", id}, {"secret", s}, {"id", ucastnik}},
                   [](std::optional<QJsonObject>) {});
    janus_->plugin(JanusAdmin::TEXT, {{"request", "kick"}, {"room", id}, {"secret", s}, {"username", ucastnik}},
                   [](std::optional<QJsonObject>) {});
}

void Hlas::odeber(qint64 mistnost, const QString &cislo)
{
    // `find` is used because `operator[]` would add an empty entry for a room that never had
    // voice, and such a room would then be polled and reported by `mistnostiSHlasem`. Once a room
    // is in, it stays even after its last member is taken out, so polling can still bring its
    // count down to 0.
    const auto i = tokeny_.find(mistnost);
    if (i == tokeny_.end() || !i->contains(cislo))
        return;
    const Vstupenka v = i->take(cislo);
    zrusPristup(mistnost, v.token, v.ucastnik, true);
}

void Hlas::vydejToken(const Pristup &a, const QString &token, Odpovidac &kanal)
{
    // Without an earlier token, `value` gives an empty ticket and nothing is revoked.
    const Vstupenka stara = tokeny_[a.mistnost].value(a.cislo);
    if (!stara.token.isEmpty()) // the member's earlier token of this room stops working
        zrusPristup(a.mistnost, stara.token, stara.ucastnik, false);
    // A fresh random id goes with each token, so it reveals no member number and can be matched to
    // exactly one ticket.
    const Vstupenka nova{token, QStringLiteral("u") + Ucty::nahodnyHex(12)};
    tokeny_[a.mistnost].insert(a.cislo, nova);
    ucastnici_.insert(nova.ucastnik, a.cislo);
    QUrl url(ws_);
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("mistnost"), janusMistnost(a.mistnost));
    q.addQueryItem(QStringLiteral("ja"), nova.ucastnik); // the participant id to join with
    // The name is encoded before it enters the query, so that its characters cannot split it:
    // "A&B" goes in as "A%26B" and stays one value.
    q.addQueryItem(QStringLiteral("jmeno"), QString::fromUtf8(QUrl::toPercentEncoding(ucty_.jmeno(a.cislo))));
    if (!ice_.isEmpty())
        q.addQueryItem(QStringLiteral("ice"), ice_);
    url.setQuery(q);
    kanal.posli(kladne({{"url", url.toString(QUrl::FullyEncoded)}, {"token", token}, {"titulky", true}}));
}

void Hlas::stav(const Pozadavek &p, Odpovidac &&o)
{
    const Pristup a = pristup(p, p.q(QStringLiteral("mistnost_id")));
    if (a.odmitnuti)
        return o.posli(*a.odmitnuti);
    // No voice server means nobody is in a call, which is a normal answer here and not a refusal
    // as in `token`.
    if (!janus_)
        return o.posli(kladne({{"v_hlasu", QJsonArray{}}, {"pocet", 0}}));
    auto kanal = std::make_shared<Odpovidac>(std::move(o));
    const QJsonObject dotaz{{"request", "listparticipants"}, {"room", janusMistnost(a.mistnost)}};
    janus_->plugin(JanusAdmin::AUDIO, dotaz, [this, kanal, mistnost = a.mistnost](std::optional<QJsonObject> r) {
        if (!r)
            return kanal->posli(
                odmitni(QStringLiteral("hlas_nedostupny"), QStringLiteral("The voice server does not answer.")));
        QJsonArray lidi;
        // This counts everyone the server reports, while `pocet` counts only those recognised
        // below. With three participants, one under an unknown id, `vHovoru_` gets 3 and `pocet`
        // is 2.
        vHovoru_[mistnost] = int(r->value(QLatin1String("participants")).toArray().size());
        for (const QJsonValue &v : r->value(QLatin1String("participants")).toArray()) {
            // Who a participant is follows from the id the hub gave out with his token; the name from the store.
            // One that joined under an id the hub did not give out for this room is nobody's and left out.
            const QJsonObject u = v.toObject();
            // Going through a variant gives text whether the server sends the id as a string or as
            // a number.
            const QString id = u.value(QLatin1String("id")).toVariant().toString();
            const QString cislo = ucastnici_.value(id);
            // The second test catches an id that belongs to a member but was issued for another
            // room.
            if (cislo.isEmpty() || tokeny_.value(mistnost).value(cislo).ucastnik != id)
                continue;
            lidi.append(QJsonObject{{"id", id},
                                    {"jmeno", ucty_.jmeno(cislo)},
                                    {"cislo", cislo},
                                    {"mluvi_ted", u.value(QLatin1String("talking")).toBool()}});
        }
        kanal->posli(kladne({{"v_hlasu", lidi}, {"pocet", lidi.size()}})); // a room not made yet has nobody
    });
}

Vystup Hlas::titulky(const Pozadavek &p)
{
    const Pristup a = pristup(p, p.q(QStringLiteral("mistnost_id")));
    if (a.odmitnuti)
        return *a.odmitnuti;
    // A room without finished subtitles gives an empty list, and the history can be read without a
    // voice server too.
    QJsonArray v;
    for (const QJsonObject &t : titulky_.value(a.mistnost))
        v.append(t);
    return kladne({{"titulky", v}});
}

Vystup Hlas::posliTitulek(const Pozadavek &p)
{
    const Pristup a = pristup(p, p.pole(QStringLiteral("mistnost_id")));
    if (a.odmitnuti)
        return *a.odmitnuti;
    // Anything but an object turns into an empty one and is refused by the text check.
    QJsonObject t = p.json.value(QStringLiteral("titulek")).toObject();
    if (t.value(QLatin1String("text_puvodni")).toString().trimmed().isEmpty())
        return odmitni(QStringLiteral("akce_neznama"), QStringLiteral("`titulek.text_puvodni` is missing."));
    // Author and name are overwritten with those of the logged-in member, so nobody can post under
    // another name. The other fields pass through as they came, except the time, which `titulek`
    // sets.
    t.insert(QStringLiteral("od"), a.cislo);
    t.insert(QStringLiteral("jmeno"), ucty_.jmeno(a.cislo));
    titulek(a.mistnost, t);
    return kladne();
}

void Hlas::titulek(qint64 mistnost, QJsonObject t)
{
    t.insert(QStringLiteral("cas"), hodiny_.s());
    // Only a subtitle marked "konec" enters the history; unfinished ones are just sent to the
    // call. With 40 stored, the 41st pushes out the oldest. Storing comes before the server check,
    // so the history also fills when voice is off.
    if (t.value(QLatin1String("konec")).toBool()) {
        QList<QJsonObject> &h = titulky_[mistnost];
        h.append(t);
        while (h.size() > HISTORIE)
            h.removeFirst();
    }
    if (!janus_)
        return;
    // JSON is packed as text twice: the subtitle becomes the string in "obsah", and this envelope
    // becomes the "text" of the announcement. A receiver has to parse both layers.
    const QJsonObject obal{{"tema", "titulky"},
                           {"obsah", QString::fromUtf8(QJsonDocument(t).toJson(QJsonDocument::Compact))}};
    const QJsonObject oznameni{{"request", "announcement"},
                               {"room", janusMistnost(mistnost)},
                               {"secret", janus_->tajemstvi()},
                               {"text", QString::fromUtf8(QJsonDocument(obal).toJson(QJsonDocument::Compact))}};
    janus_->plugin(JanusAdmin::TEXT, oznameni, [](std::optional<QJsonObject>) {});
}


// Adds up the last known counts without asking the server, so the sum can lag behind the calls.
int Hlas::vHovoru() const
{
    int n = 0;
    for (const int v : vHovoru_)
        n += v;
    return n;
}

void Hlas::spocitejHovory()
{
    // Only rooms whose voice was asked for in this run can have a call.
    for (const qint64 mistnost : tokeny_.keys()) {
        const QJsonObject dotaz{{"request", "listparticipants"}, {"room", janusMistnost(mistnost)}};
        janus_->plugin(JanusAdmin::AUDIO, dotaz, [this, mistnost](std::optional<QJsonObject> r) {
            // A failed request keeps the previous count; an answer without participants sets it to
            // 0.
            if (r)
                vHovoru_[mistnost] = int(r->value(QLatin1String("participants")).toArray().size());
        });
    }
}

} // namespace hub
