/*
 * Keeps the members waiting for a match and the standing challenges in one table, told apart by
 * typ. pridej stores a record and, unless it is a challenge, at once tries to form a lobby of that
 * size; once 2 × mod members are found, they leave the table and go to the sestav_ callback.
 * Challenges are skipped there, and one that gets taken leaves through prijmiVyzvu. A timer throws
 * out idle and expired records, while tresty locks a member out of the queue for a time. No lobby
 * forms until napoj has supplied the callback.
 */
#include "fronta.h"
#include "katalog.h"

#include <QJsonArray>

namespace hub {

namespace {
// zRadku reads these columns by position, so the two must change together.
const QString VYBER =
    QStringLiteral("SELECT cislo, rezim, mod, nas, strana, typ, deleni, kdy, plati_do, prednost FROM fronta");

ZaznamFronty zRadku(const QSqlQuery &q)
{
    ZaznamFronty z;
    z.cislo = q.value(0).toString();
    z.rezim = q.value(1).toString();
    z.mod = q.value(2).toInt();
    z.nas = q.value(3).toInt();
    z.strana = q.value(4).toString();
    z.typ = q.value(5).toString();
    z.deleni = q.value(6).toString();
    z.kdy = q.value(7).toLongLong();
    z.platiDo = q.value(8).toLongLong();
    z.prednost = q.value(9).toInt();
    return z;
}

QString textVyzvy(const QString &jazyk)
{
    return jazyk == QLatin1String("cs") ? QStringLiteral("Čekáme na soupeře, který výzvu přijme.")
                                        : QStringLiteral("Waiting for a team to take the challenge.");
}
} // namespace

Fronta::Fronta(Brana &brana, Sklad &sklad, Hodiny &hodiny, Ucty &ucty, Udalosti &udalosti)
    : sklad_(sklad), hodiny_(hodiny), ucty_(ucty), udalosti_(udalosti), startMs_(hodiny.ms())
{
    brana.get(QStringLiteral("/hub/fronta"), [this](const Pozadavek &) { return kategorie(); });
    brana.post(QStringLiteral("/hub/fronta"), [this](const Pozadavek &p) { return doFronty(p); });
    brana.post(QStringLiteral("/hub/fronta-pryc"), [this](const Pozadavek &p) { return zFronty(p); });
    brana.get(QStringLiteral("/hub/muj"), [this](const Pozadavek &p) { return muj(p); });
    // Expiry takes effect on this tick. The reading methods do not look at plati_do, so a record
    // can outlive it by up to about five seconds and still be matched.
    hlidac_.setInterval(5000);
    connect(&hlidac_, &QTimer::timeout, this, [this] { hlidej(); });
    hlidac_.start();
}

void Fronta::napoj(JeVLobby jeVLobby, Sestav sestav)
{
    jeVLobby_ = std::move(jeVLobby);
    sestav_ = std::move(sestav);
}

std::optional<ZaznamFronty> Fronta::zaznam(const QString &cislo)
{
    QSqlQuery q = sklad_.dotaz(VYBER + QStringLiteral(" WHERE cislo = ?"), {cislo});
    return q.next() ? std::optional<ZaznamFronty>(zRadku(q)) : std::nullopt;
}

// Priority goes first, then the longest wait, and rowid settles equal seconds. Without a positive
// mod all sizes come in one list. The rows are copied out before returning, so callers may delete
// records while walking the list.
QList<ZaznamFronty> Fronta::cekajici(int mod)
{
    QSqlQuery q = mod > 0
        ? sklad_.dotaz(VYBER + QStringLiteral(" WHERE mod = ? ORDER BY prednost DESC, kdy, rowid"), {mod})
        : sklad_.dotaz(VYBER + QStringLiteral(" ORDER BY prednost DESC, kdy, rowid"));
    QList<ZaznamFronty> v;
    while (q.next())
        v.append(zRadku(q));
    return v;
}

QString Fronta::pridej(ZaznamFronty z)
{
    const auto dosud = zaznam(z.cislo);
    const qint64 ted = hodiny_.s();
    // A member queued at 12:00 who repeats the same choice at 12:05 keeps kdy 12:00 and only gets
    // a later plati_do. If he changes mod from 2 to 3 instead, kdy becomes 12:05 and any priority
    // is lost.
    const bool stejny = dosud && dosud->rezim == z.rezim && dosud->mod == z.mod && dosud->nas == z.nas &&
        dosud->strana == z.strana && dosud->typ == z.typ && dosud->deleni == z.deleni;
    z.kdy = stejny ? dosud->kdy : ted; // the same choice keeps its place, a change starts the wait over
    z.prednost = stejny ? dosud->prednost : 0;
    z.platiDo = ted + PLATNOST_S;
    sklad_.dotaz(
        QStringLiteral(
            "INSERT OR REPLACE INTO fronta(cislo, rezim, mod, nas, strana, typ, deleni, kdy, plati_do, prednost)"
            " VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {z.cislo, z.rezim, z.mod, z.nas, z.strana, z.typ, z.deleni, z.kdy, z.platiDo, z.prednost});
    // This may take the member straight out of the table again, when he completes a lobby.
    if (!z.vyzva())
        zkusSestavit(z.mod);
    return {};
}

void Fronta::odeber(const QString &cislo)
{
    sklad_.dotaz(QStringLiteral("DELETE FROM fronta WHERE cislo = ?"), {cislo});
}

// Takes the first fitting record out of the table and hands it over, so the caller then holds the
// only copy. Challenges, the numbers in krome and members already in a lobby are passed over and
// keep their place.
std::optional<ZaznamFronty> Fronta::vezmiDalsiho(int mod, const QSet<QString> &krome)
{
    for (const ZaznamFronty &z : cekajici(mod)) {
        if (z.vyzva() || krome.contains(z.cislo) || (jeVLobby_ && jeVLobby_(z.cislo)))
            continue;
        odeber(z.cislo);
        return z;
    }
    return std::nullopt;
}

// The final 1 is prednost, which sorts before kdy: the member comes ahead of ordinary records even
// if they have waited longer. No lobby is tried here; that waits for the next zkusSestavit or
// pridej of this size.
void Fronta::vratPrvniho(const QString &cislo, const QString &rezim, int mod, int nas)
{
    const qint64 ted = hodiny_.s();
    sklad_.dotaz(
        QStringLiteral(
            "INSERT OR REPLACE INTO fronta(cislo, rezim, mod, nas, strana, typ, deleni, kdy, plati_do, prednost)"
            " VALUES(?, ?, ?, ?, '', '', '', ?, ?, 1)"),
        {cislo, rezim, mod, nas, ted, ted + PLATNOST_S});
}

void Fronta::zkusSestavit()
{
    for (int mod = 1; mod <= 5; ++mod)
        zkusSestavit(mod);
}

void Fronta::zkusSestavit(int mod)
{
    if (!sestav_)
        return;
    // Repeats because the queue may hold enough members for several lobbies, and stops at the
    // first round that cannot fill one.
    for (;;) {
        QList<ZaznamFronty> vybrani;
        bool clovek = false;
        for (const ZaznamFronty &z : cekajici(mod)) {
            if (z.vyzva() || (jeVLobby_ && jeVLobby_(z.cislo)))
                continue;
            vybrani.append(z);
            clovek |= !ucty_.clen(z.cislo).value_or(Clen{}).bot;
            if (vybrani.size() == 2 * mod)
                break;
        }
        if (vybrani.size() < 2 * mod || !clovek) // no lobby of simulated members alone
            return;
        // Members are matched by size alone, and the first in line sets the mode for the whole
        // lobby.
        QString rezim = vybrani.first().rezim;
        const qint64 ted = hodiny_.s();
        for (const ZaznamFronty &z : vybrani) {
            // All the chosen members leave the table before sestav_ runs, so neither the next
            // round nor a callback that reaches back into the queue picks them twice.
            odeber(z.cislo);
            double &p = prumerCekani_[z.rezim];
            // A running average per requested mode, kept in memory. The first wait is taken whole
            // and later ones weigh a fifth: an average of 30 s and a new wait of 80 s give 0.8 ×
            // 30 + 0.2 × 80 = 40 s.
            p = p <= 0 ? double(ted - z.kdy) : 0.8 * p + 0.2 * double(ted - z.kdy);
        }
        sestav_(rezim, mod, vybrani);
    }
}

int Fronta::prumerneCekaniS(const QString &rezim) const { return int(prumerCekani_.value(rezim, 0)); }

// Cuts the time back to a multiple of 86400 seconds, which in Unix time is midnight UTC.
qint64 Fronta::zacatekDne() const { return hodiny_.s() - hodiny_.s() % 86400; }

// Earlier penalties are counted before the new one is inserted, so 0 means this is the first of
// the day. The second and later ones get TREST_DRUHY_S. Returns the length in seconds.
int Fronta::potrestej(const QString &cislo)
{
    const int dnes =
        sklad_
            .hodnota(QStringLiteral("SELECT COUNT(*) FROM tresty WHERE cislo = ? AND kdy >= ?"), {cislo, zacatekDne()})
            .toInt();
    const int trest = dnes >= 1 ? TREST_DRUHY_S : TREST_S;
    sklad_.dotaz(QStringLiteral("INSERT INTO tresty(cislo, kdy, trest_s) VALUES(?, ?, ?)"),
                 {cislo, hodiny_.s(), trest});
    return trest;
}

// Returns the end of the running penalty, or 0 when none runs, and the number of penalties today.
// MAX takes the latest end, so a short new penalty cannot shorten a longer one. The aggregate
// gives a row even for a member without penalties, and its NULLs read as 0.
std::pair<qint64, int> Fronta::trest(const QString &cislo)
{
    QSqlQuery q = sklad_.dotaz(QStringLiteral("SELECT MAX(kdy + trest_s), SUM(kdy >= ?) FROM tresty WHERE cislo = ?"),
                               {zacatekDne(), cislo});
    q.next();
    const qint64 konec = q.value(0).toLongLong();
    return {konec > hodiny_.s() ? konec : 0, q.value(1).toInt()};
}

Vystup Fronta::doFronty(const Pozadavek &p)
{
    const Prihlaseny k = ucty_.kdo(p);
    if (k.odmitnuti)
        return *k.odmitnuti;
    const auto [trestDo, dnes] = trest(k.cislo);
    if (trestDo > 0)
        return odmitni(QStringLiteral("fronta_trest"),
                       QStringLiteral("You missed a ready check; the queue is locked for a while."), 200,
                       {{QStringLiteral("zbyva_s"), trestDo - hodiny_.s()}, {QStringLiteral("pocet_dnes"), dnes}});
    if (jeVLobby_ && jeVLobby_(k.cislo))
        return odmitni(QStringLiteral("lobby_krok"), QStringLiteral("You are in a lobby right now."));
    ZaznamFronty z;
    z.cislo = k.cislo;
    z.mod = p.pole(QStringLiteral("mod")).toInt();
    z.rezim = p.pole(QStringLiteral("rezim"));
    if (z.rezim.isEmpty())
        z.rezim = z.mod == 5 ? QStringLiteral("ranked_solo") : QStringLiteral("arena");
    const katalog::Rezim *rezim = nullptr;
    for (const katalog::Rezim &r : katalog::rezimy())
        if (r.klic == z.rezim)
            rezim = &r;
    if (!rezim)
        return odmitni(QStringLiteral("rezim_neznamy"), QStringLiteral("Unknown mode: ") + z.rezim);
    // A mode without a list of sizes is played only at its own mod. This check must stay ahead of
    // qBound below, which uses mod as its upper limit, while a missing or non-numeric field gives
    // 0.
    if (rezim->velikosti.isEmpty() ? z.mod != rezim->mod : !rezim->velikosti.contains(z.mod))
        return odmitni(QStringLiteral("lobby_volba"),
                       QStringLiteral("This mode is not played with %1 per side.").arg(z.mod));
    // Pulled into range instead of refused: with mod 3, a nas of 7 becomes 3 and a missing one
    // becomes 1. Unknown values of strana, typ and deleni are likewise blanked, not rejected.
    z.nas = qBound(1, p.pole(QStringLiteral("nas")).toInt(), z.mod);
    z.strana = p.pole(QStringLiteral("strana"));
    if (z.strana != QLatin1String("a") && z.strana != QLatin1String("b"))
        z.strana.clear();
    z.typ = p.pole(QStringLiteral("typ")) == QLatin1String("vyzva") ? QStringLiteral("vyzva") : QString();
    z.deleni = p.pole(QStringLiteral("deleni"));
    if (!QStringList{QStringLiteral("sami"), QStringLiteral("los"), QStringLiteral("vyvazene"), QStringLiteral("draft")}
             .contains(z.deleni))
        z.deleni.clear();
    pridej(z);
    // Read back from the table, because pridej may already have moved the member into a lobby;
    // veFronte is then false.
    QJsonObject o{{QStringLiteral("veFronte"), zaznam(k.cislo).has_value()}};
    if (z.vyzva()) {
        o.insert(QStringLiteral("cekaNaText"), textVyzvy(p.q(QStringLiteral("jazyk"))));
        // pridej set kdy on its own copy, so z does not have it. The stored value is needed for
        // prijmiVyzvu to recognise this very challenge when the timer fires.
        const auto ulozeny = zaznam(k.cislo);
        if (prijmiVyzvu_ && ulozeny)
            QTimer::singleShot(vyzvaPoMs_, this, [this, cislo = k.cislo, kdy = ulozeny->kdy] { prijmiVyzvu(cislo, kdy); });
    }
    return kladne(o);
}

void Fronta::prijmiVyzvu(const QString &cislo, qint64 kdy)
{
    // Only the same challenge, still standing: not one withdrawn, replaced or posted again since.
    const auto z = zaznam(cislo);
    // Posting the same choice again keeps kdy, so two timers can fire for one challenge. Once the
    // first has taken it, the second finds no record and stops here.
    if (!z || !z->vyzva() || z->kdy != kdy || !prijmiVyzvu_)
        return;
    const auto [karta, pin] = prijmiVyzvu_(*z);
    // Without a card the challenge stays in the table, open to be withdrawn or to expire.
    if (karta <= 0)
        return;
    odeber(cislo);
    // muj compares this number with the card in play to report slozeno.
    slozene_.insert(cislo, karta);
}

Vystup Fronta::zFronty(const Pozadavek &p)
{
    const Prihlaseny k = ucty_.kdo(p);
    if (k.odmitnuti)
        return *k.odmitnuti;
    odeber(k.cislo);
    return kladne();
}

// kdo may be a number or a name. A number is tried first, and among members sharing a name the one
// with the lowest poradi is taken. For an unknown member the answer holds the defaults and
// veFronte false.
Vystup Fronta::muj(const Pozadavek &p)
{
    QString cislo = p.q(QStringLiteral("kdo"));
    if (!ucty_.clen(cislo))
        cislo =
            sklad_.hodnota(QStringLiteral("SELECT cislo FROM clenove WHERE jmeno = ? ORDER BY poradi LIMIT 1"), {cislo})
                .toString();
    QJsonObject o{{QStringLiteral("zruseno"), false},
                  {QStringLiteral("zrusilKdo"), QString()},
                  {QStringLiteral("slozeno"), false}};
    const auto z = cislo.isEmpty() ? std::nullopt : zaznam(cislo);
    // The card's fields overwrite the defaults above. The queue's fields are inserted later and
    // win over card fields of the same name.
    if (karty_ && !cislo.isEmpty()) {
        const QJsonObject k = karty_(cislo);
        for (auto i = k.begin(); i != k.end(); ++i)
            o.insert(i.key(), i.value());
        // The card in play is the one the queue composed: the member's app takes it over from the queue.
        if (slozene_.contains(cislo) && k.value(QStringLiteral("karta")).toInteger() == slozene_.value(cislo))
            o.insert(QStringLiteral("slozeno"), true);
    }
    o.insert(QStringLiteral("veFronte"), z.has_value());
    if (z) {
        o.insert(QStringLiteral("modCislo"), z->mod);
        o.insert(QStringLiteral("rezim"), z->rezim);
        o.insert(QStringLiteral("nas"), z->nas);
        o.insert(QStringLiteral("platiDo"), z->platiDo);
        o.insert(QStringLiteral("kdy"), z->kdy);
        o.insert(QStringLiteral("typ"), z->vyzva() ? QStringLiteral("vyzva") : QStringLiteral("volny"));
        if (z->vyzva())
            o.insert(QStringLiteral("cekaNaText"), textVyzvy(p.q(QStringLiteral("jazyk"))));
    }
    return kladne(o);
}

Vystup Fronta::kategorie()
{
    const QList<ZaznamFronty> vsichni = cekajici();
    QMap<int, int> podleModu;
    QHash<QString, int> podleRezimu;
    QMap<int, QSet<QString>> rezimyModu;
    QJsonArray vyzvy;
    for (const ZaznamFronty &z : vsichni) {
        // Challenges are listed on their own and stay out of the counts, as zkusSestavit does not
        // match them either.
        if (z.vyzva()) {
            vyzvy.append(QJsonObject{{QStringLiteral("cislo"), z.cislo},
                                     {QStringLiteral("kdo"), ucty_.jmeno(z.cislo)},
                                     {QStringLiteral("rezim"), z.rezim},
                                     {QStringLiteral("mod"), z.mod},
                                     {QStringLiteral("nas"), z.nas},
                                     {QStringLiteral("kdy"), z.kdy},
                                     {QStringLiteral("cekaNaText"), textVyzvy(QStringLiteral("en"))}});
            continue;
        }
        ++podleModu[z.mod];
        ++podleRezimu[z.rezim];
        rezimyModu[z.mod].insert(z.rezim);
    }
    // hori turns true once there are enough members for one side. With mod 3 and 4 waiting it is
    // true and doZapasu is 6 - 4 = 2; with 7 waiting doZapasu stays at 0.
    auto radek = [](int mod, int lidi) {
        return QJsonObject{{QStringLiteral("lidi"), lidi},
                           {QStringLiteral("hori"), lidi >= mod},
                           {QStringLiteral("doZapasu"), qMax(0, 2 * mod - lidi)}};
    };
    QJsonArray kategorie;
    for (int mod : {5, 1, 2, 3, 4}) {
        QJsonObject k = radek(mod, podleModu.value(mod));
        k.insert(QStringLiteral("mod"), mod);
        // A QSet has no fixed order, so sorting keeps the answer the same from call to call.
        QStringList r = rezimyModu.value(mod).values();
        r.sort();
        k.insert(QStringLiteral("rezimy"), QJsonArray::fromStringList(r));
        kategorie.append(k);
    }
    QJsonObject rezimy;
    for (const katalog::Rezim &r : katalog::rezimy()) {
        // A mode without a list of sizes shows everyone waiting at its size, whatever mode they
        // chose, in line with matching by size. A mode with a list counts its own members over all
        // sizes.
        QJsonObject o = radek(r.mod, r.velikosti.isEmpty() ? podleModu.value(r.mod) : podleRezimu.value(r.klic));
        QJsonArray velikosti;
        for (int v : r.velikosti.isEmpty() ? QList<int>{r.mod} : r.velikosti)
            velikosti.append(v);
        o.insert(QStringLiteral("velikosti"), velikosti);
        rezimy.insert(r.klic, o);
    }
    return kladne({{QStringLiteral("kategorie"), kategorie},
                   {QStringLiteral("rezimy"), rezimy},
                   {QStringLiteral("vyzvy"), vyzvy},
                   {QStringLiteral("vyzev"), vyzvy.size()},
                   // everyone waiting for a match (challenges are not in it): the arena's count
                   {QStringLiteral("celkemVeFronte"), int(vsichni.size() - vyzvy.size())}});
}

void Fronta::hlidej()
{
    const qint64 ted = hodiny_.ms();
    for (const ZaznamFronty &z : cekajici()) {
        const bool bot = ucty_.clen(z.cislo).value_or(Clen{}).bot;
        QString duvod;
        // Idle time counts from the start of the hub at the earliest, so a restart gives each
        // member the full NECINNOST_S again. Simulated members are exempt from this rule but still
        // expire. When both reasons apply, "neaktivni" is reported.
        if (!bot && ted - qMax(ucty_.posledniAktivitaMs(z.cislo), startMs_) > NECINNOST_S * 1000LL)
            duvod = QStringLiteral("neaktivni");
        else if (z.platiDo * 1000 < ted)
            duvod = QStringLiteral("vyprselo");
        if (duvod.isEmpty())
            continue;
        odeber(z.cislo);
        if (!bot)
            udalosti_.pridej(z.cislo, QStringLiteral("fronta_vyhozen"), {{QStringLiteral("duvod"), duvod}});
    }
}

} // namespace hub
