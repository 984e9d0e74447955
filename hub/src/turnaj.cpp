/*
 * Runs one tournament at a time as a state machine and answers the hub's requests about it. t_
 * holds the current tournament; krok() compares the clock with dalsiKrokMs and moves it through
 * its phases, handing the work of a phase to losuj(), odehrajKolo() or novy(). uloz() writes the
 * whole tournament to the store as one JSON document and nacti() reads an older one back for the
 * ceremony. The timer drives krok(), and the overview, member and ceremony routes call it first as
 * well, so they act on the phase that holds now. Poster and fanfare are drawn and synthesised
 * here, then kept in memory.
 */
#include "turnaj.h"
#include "wav.h"

#include <QBuffer>
#include <QImage>
#include <QJsonDocument>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <cmath>
#include <numbers>

namespace hub {

namespace {
const char *const kNazvy[] = {"Sakura Cup", "Storm Pool Open", "Skyfall Trophy", "Eclipse Clash"};
// Needs at least SIMULOVANYCH entries: novy() takes that many consecutive names, wrapping round,
// and a shorter list would give two teams the same name.
const char *const kSimulovane[] = {"NORTH", "Sakura Five", "Storm Riders", "Eclipse", "Night Owls", "Skyfall Crew"};

bool cesky(const Pozadavek &p) { return p.q(QStringLiteral("jazyk")) == QLatin1String("cs"); }
// Anything but "cs" in the `jazyk` parameter, a missing one included, gets the English text.
QString text(const Pozadavek &p, const char *cs, const char *en)
{
    return cesky(p) ? QString::fromUtf8(cs) : QString::fromUtf8(en);
}

// The upper bound is exclusive, so the range is 10000 to 99999 and the text has five digits
// without padding.
QString pin() { return QString::number(QRandomGenerator::global()->bounded(10000, 100000)); }

// A 5×7 pixel capital letter or digit, row by row (bit 4 = the left column); blanks for anything else.
const quint8 *znak(QChar c)
{
    static const quint8 pismena[26][7] = {
        {14, 17, 17, 31, 17, 17, 17}, {30, 17, 17, 30, 17, 17, 30}, {14, 17, 16, 16, 16, 17, 14},
        {30, 17, 17, 17, 17, 17, 30}, {31, 16, 16, 30, 16, 16, 31}, {31, 16, 16, 30, 16, 16, 16},
        {14, 17, 16, 23, 17, 17, 15}, {17, 17, 17, 31, 17, 17, 17}, {14, 4, 4, 4, 4, 4, 14},
        {7, 2, 2, 2, 2, 18, 12},      {17, 18, 20, 24, 20, 18, 17}, {16, 16, 16, 16, 16, 16, 31},
        {17, 27, 21, 21, 17, 17, 17}, {17, 17, 25, 21, 19, 17, 17}, {14, 17, 17, 17, 17, 17, 14},
        {30, 17, 17, 30, 16, 16, 16}, {14, 17, 17, 17, 21, 18, 13}, {30, 17, 17, 30, 20, 18, 17},
        {15, 16, 16, 14, 1, 1, 30},   {31, 4, 4, 4, 4, 4, 4},       {17, 17, 17, 17, 17, 17, 14},
        {17, 17, 17, 17, 17, 10, 4},  {17, 17, 17, 21, 21, 21, 10}, {17, 17, 10, 4, 10, 17, 17},
        {17, 17, 10, 4, 4, 4, 4},     {31, 1, 2, 4, 8, 16, 31}};
    static const quint8 cislice[10][7] = {
        {14, 17, 19, 21, 25, 17, 14}, {4, 12, 4, 4, 4, 4, 14},    {14, 17, 1, 2, 4, 8, 31},   {31, 2, 4, 2, 1, 17, 14},
        {2, 6, 10, 18, 31, 2, 2},     {31, 16, 30, 1, 1, 17, 14}, {6, 8, 16, 30, 17, 17, 14}, {31, 1, 2, 4, 8, 8, 8},
        {14, 17, 17, 14, 17, 17, 14}, {14, 17, 17, 15, 1, 2, 12}};
    // Only plain A–Z and 0–9 have a picture. Callers must upper-case and strip accents first, and
    // must check for null before reading rows.
    const char16_t u = c.unicode();
    if (u >= 'A' && u <= 'Z')
        return pismena[u - 'A'];
    if (u >= '0' && u <= '9')
        return cislice[u - '0'];
    return nullptr;
}

// Text in block capitals, centred on `stred`, each pixel a square of `bod`; accents are dropped.
void napis(QPainter &m, const QString &text, QPointF stred, double bod, const QColor &barva)
{
    QString t;
    // Form D splits an accented letter into its base letter and a combining mark; dropping the
    // marks leaves a letter that znak() knows, so "Ř" is drawn as "R".
    for (const QChar c : text.normalized(QString::NormalizationForm_D).toUpper())
        if (c.category() != QChar::Mark_NonSpacing)
            t.append(c);
    // A letter takes five columns and one of gap, and the last gap is taken off so the text
    // centres exactly. Three letters at `bod` 5 are 3·6·5 − 5 = 85 wide.
    const double sirka = t.size() * 6 * bod - bod;
    const QPointF zacatek(stred.x() - sirka / 2, stred.y() - 3.5 * bod);
    m.save();
    m.setRenderHint(QPainter::Antialiasing, false); // whole pixels, no seams between them
    m.setPen(Qt::NoPen);
    m.setBrush(barva);
    for (int i = 0; i < t.size(); ++i) {
        // A character without a picture, such as a space, draws nothing but still uses up its six
        // columns, because the position comes from the index i.
        const quint8 *z = znak(t.at(i));
        if (!z)
            continue;
        for (int r = 0; r < 7; ++r)
            for (int s = 0; s < 5; ++s)
                if (z[r] & (16 >> s))
                    m.drawRect(QRectF(zacatek.x() + (i * 6 + s) * bod, zacatek.y() + r * bod, bod, bod));
    }
    m.restore();
}

// The biggest pixel size at which the text fits the width (at most `nejvic`).
double bodPro(const QString &text, double sirka, double nejvic)
{
    // Counts six columns a letter, as napis() does. For a width of 420 and a limit of 7, a
    // 12-letter name gets 420 / 72 ≈ 5.8, while ten letters or fewer stay at 7. The max() keeps an
    // empty text from dividing by zero.
    return std::min(nejvic, sirka / std::max<qsizetype>(1, text.size() * 6));
}
} // namespace

// This is the stored form and zJson() reads the same keys, so a key renamed in one must be renamed
// in the other. It holds the match pins and player lists; replies to members are built by
// prehled() instead.
QJsonObject Turnaje::Turnaj::doJson() const
{
    QJsonArray ty, ko;
    for (const Tym &m : tymy)
        ty.append(QJsonObject{
            {"id", m.id}, {"nazev", m.nazev}, {"kapitan", m.kapitan}, {"hraci", m.hraci}, {"checkin", m.checkin}});
    for (const Kolo &k : kola) {
        QJsonArray z;
        for (const Zapas &x : k.zapasy)
            z.append(QJsonObject{
                {"a", x.a}, {"b", x.b}, {"skore", x.skore}, {"stav", x.stav}, {"vitez", x.vitez}, {"pin", x.pin}});
        ko.append(QJsonObject{{"kolo", k.kolo}, {"zapasy", z}});
    }
    // The phase is stored as its number, so reordering the values of Faze would change the meaning
    // of tournaments already saved.
    return {{"id", id},   {"nazev", nazev}, {"stav", stav},  {"faze", int(faze)}, {"dalsi", dalsiKrokMs},
            {"tymy", ty}, {"kola", ko},     {"vitez", vitez}};
}

// A missing key becomes 0, false or an empty text, so a field added later reads as its default
// from older rows.
Turnaje::Turnaj Turnaje::Turnaj::zJson(const QJsonObject &o)
{
    Turnaj t;
    t.id = o.value("id").toInteger();
    t.nazev = o.value("nazev").toString();
    t.stav = o.value("stav").toString();
    t.faze = Faze(o.value("faze").toInt());
    t.dalsiKrokMs = o.value("dalsi").toInteger();
    t.vitez = o.value("vitez").toInteger();
    for (const QJsonValue &v : o.value("tymy").toArray()) {
        const QJsonObject m = v.toObject();
        // Filled by position, here and for the matches below: the values must follow the order in
        // which Tym and Zapas declare their members. Swapping two members of the same type would
        // still compile and mix up the data.
        t.tymy.append({m.value("id").toInteger(), m.value("nazev").toString(), m.value("kapitan").toString(),
                       m.value("hraci").toString(), m.value("checkin").toBool()});
    }
    for (const QJsonValue &v : o.value("kola").toArray()) {
        Kolo k;
        k.kolo = v.toObject().value("kolo").toInt();
        for (const QJsonValue &z : v.toObject().value("zapasy").toArray()) {
            const QJsonObject x = z.toObject();
            k.zapasy.append({x.value("a").toInteger(), x.value("b").toInteger(), x.value("skore").toString(),
                             x.value("stav").toString(), x.value("vitez").toInteger(), x.value("pin").toString()});
        }
        t.kola.append(k);
    }
    return t;
}

// The pointer leads into `tymy`, so it holds only until that list changes or the tournament is
// replaced.
const Turnaje::Tym *Turnaje::Turnaj::tym(qint64 id) const
{
    for (const Tym &m : tymy)
        if (m.id == id)
            return &m;
    return nullptr;
}

// Id 0, which stands for a bye or a champion not yet known, matches no team and gives an empty
// name.
QString Turnaje::Turnaj::jmenoTymu(qint64 id) const
{
    const Tym *m = tym(id);
    return m ? m->nazev : QString();
}

// Picks up the newest stored tournament where it stopped, or posts the first one. A step that fell
// due while the hub was down is made up by the first krok(). A pace of zero or less is replaced by
// the default. The handlers capture `this`, so the object must outlive any call to them.
Turnaje::Turnaje(Brana &brana, Sklad &sklad, Hodiny &hodiny, Ucty &ucty, double tempoS)
    : sklad_(sklad), hodiny_(hodiny), ucty_(ucty), tempoS_(tempoS > 0 ? tempoS : VYCHOZI_TEMPO_S)
{
    QSqlQuery q = sklad_.dotaz(QStringLiteral("SELECT data FROM turnaje ORDER BY id DESC LIMIT 1"));
    if (q.next())
        t_ = Turnaj::zJson(QJsonDocument::fromJson(q.value(0).toByteArray()).object());
    else
        novy();
    brana.get(QStringLiteral("/hub/turnaj"), [this](const Pozadavek &p) {
        krok();
        return kladne(prehled(p.q(QStringLiteral("kdo"))));
    });
    // A member's action on the tournament as it stands now.
    using Akce = Vystup (Turnaje::*)(const QString &, const Pozadavek &);
    // Wraps a member method as a route handler: the token is checked first and a refusal goes back
    // as it is, then krok() brings the phase up to date, and only then does the action run.
    // Without that krok(), a sign-up could slip in after its deadline but before the next tick.
    const auto clenska = [this](Akce akce) {
        return [this, akce](const Pozadavek &p) {
            const Prihlaseny k = ucty_.kdo(p);
            if (k.odmitnuti)
                return *k.odmitnuti;
            krok();
            return (this->*akce)(k.cislo, p);
        };
    };
    brana.post(QStringLiteral("/hub/turnaj-tym"), clenska(&Turnaje::prihlaska));
    brana.post(QStringLiteral("/hub/turnaj-checkin"), clenska(&Turnaje::checkin));
    brana.get(QStringLiteral("/hub/ceremonie"), [this](const Pozadavek &p) {
        krok();
        return ceremonie(p);
    });
    brana.get(QStringLiteral("/soubory/turnaj/(\\d+)/plakat\\.png"), [this](const Pozadavek &p) {
        const qint64 id = p.casti.value(0).toLongLong();
        // Only a finished tournament gets into this cache, and its result no longer changes, so an
        // entry needs no refresh.
        if (!plakaty_.contains(id)) {
            const auto t = nacti(id);
            if (!t || t->stav != QLatin1String("dokoncen"))
                return odmitni(QStringLiteral("akce_neznama"), QStringLiteral("No such poster."), 404);
            plakaty_.insert(id, plakat(*t));
        }
        return Vystup::data(plakaty_.value(id), "image/png");
    });
    brana.get(QStringLiteral("/soubory/turnaj/(\\d+)/laudatio\\.wav"), [this](const Pozadavek &p) {
        const auto t = nacti(p.casti.value(0).toLongLong());
        if (!t || t->stav != QLatin1String("dokoncen"))
            return odmitni(QStringLiteral("akce_neznama"), QStringLiteral("No such sound."), 404);
        // The fanfare takes nothing from the tournament, so one copy, made at the first request,
        // serves all of them.
        if (fanfara_.isEmpty())
            fanfara_ = fanfara();
        return Vystup::data(fanfara_, "audio/wav");
    });
    // Looks four times per pace, but no more often than every 50 ms and no less often than once a
    // second. The default pace of 180 s would give 45000 ms and is cut to 1000.
    casovac_.setInterval(int(std::clamp(tempoS_ * 250, 50.0, 1000.0)));
    connect(&casovac_, &QTimer::timeout, this, [this] { krok(); });
    casovac_.start();
}

// The current tournament comes straight from memory; others are read from the store. The caller
// gets a copy, so changing it has no effect on t_.
std::optional<Turnaje::Turnaj> Turnaje::nacti(qint64 id)
{
    if (id == t_.id)
        return t_;
    QSqlQuery q = sklad_.dotaz(QStringLiteral("SELECT data FROM turnaje WHERE id = ?"), {id});
    if (!q.next())
        return std::nullopt;
    return Turnaj::zJson(QJsonDocument::fromJson(q.value(0).toByteArray()).object());
}

void Turnaje::uloz()
{
    sklad_.dotaz(QStringLiteral("INSERT OR REPLACE INTO turnaje(id, stav, data) VALUES(?, ?, ?)"),
                 {t_.id, t_.stav, QJsonDocument(t_.doJson()).toJson(QJsonDocument::Compact)});
}

// Replaces t_ with a fresh tournament whose id is one higher; from an empty t_ that is 1. It sets
// its own deadline from the present time and saves itself, so krok() must not move the deadline
// again.
void Turnaje::novy()
{
    const qint64 id = t_.id + 1;
    t_ = Turnaj{};
    t_.id = id;
    // Ids start at 1, hence the −1: tournament 1 takes the first name, and tournament 5 takes it
    // again.
    t_.nazev = QString::fromLatin1(kNazvy[(id - 1) % std::size(kNazvy)]);
    t_.stav = QStringLiteral("vypsan");
    t_.faze = Faze::Prihlasky;
    t_.dalsiKrokMs = hodiny_.ms() + tempoMs();
    // An empty std::function throws when called, so it is tested first. That matters in the
    // constructor, which may call novy() before napojBoty() can have been used; those teams then
    // have no captain.
    const QStringList boti = boti_ ? boti_() : QStringList();
    for (int i = 0; i < SIMULOVANYCH; ++i) {
        const QString kapitan = i < boti.size() ? boti.at(i) : QString();
        // Simulated teams get the ids 1 to SIMULOVANYCH, and krok() recognises them by that range.
        // In tournament 1 the name index runs from 1 to 5, and the starting point moves on by one
        // with each tournament.
        t_.tymy.append(
            {i + 1, QString::fromLatin1(kSimulovane[(id + i) % std::size(kSimulovane)]), kapitan, kapitan, false});
    }
    uloz();
}

void Turnaje::krok()
{
    bool zmena = false;
    // Makes up all the steps that are due, not just one. With a pace of 180 s, a step due at 0 s
    // and the clock at 600 s, it runs the steps of 0, 180, 360 and 540 s and leaves the next one
    // at 720 s.
    while (hodiny_.ms() >= t_.dalsiKrokMs) {
        zmena = true;
        // The next deadline is counted from the planned time, not from the present, so late ticks
        // do not add up to a drift.
        const qint64 kdy = t_.dalsiKrokMs;
        switch (t_.faze) {
        case Faze::Prihlasky:
            t_.faze = Faze::Checkin;
            for (Tym &m : t_.tymy)
                if (m.id <= SIMULOVANYCH)
                    m.checkin = true;
            break;
        case Faze::Checkin: losuj(); break;
        case Faze::Kola: odehrajKolo(); break;
        // `continue` goes back to the while loop and skips the deadline line below. The new
        // tournament's deadline lies one pace from now, so a long pause starts one new tournament
        // rather than a whole series.
        case Faze::Konec: novy(); continue; // novy() set its own clock
        }
        // Uses the phase after the step: a tournament that has just ended stays on show for four
        // paces, any other step for one.
        t_.dalsiKrokMs = kdy + (t_.faze == Faze::Konec ? 4 : 1) * tempoMs();
    }
    if (zmena)
        uloz();
}

// Builds the first round from the checked-in teams. Its number of matches is a power of two, which
// odehrajKolo() needs to pair the winners without a remainder.
void Turnaje::losuj()
{
    QList<qint64> tymy;
    for (const Tym &m : t_.tymy)
        if (m.checkin)
            tymy.append(m.id);
    if (tymy.size() < 2) {
        t_.stav = QStringLiteral("zrusen");
        t_.faze = Faze::Konec;
        return;
    }
    std::shuffle(tymy.begin(), tymy.end(), *QRandomGenerator::global());
    int velikost = 2;
    // Finds the smallest power of two that holds all the teams: 5 teams give 8, and 8 teams also
    // give 8.
    while (velikost < tymy.size())
        velikost *= 2;
    // The first teams of the draw get the byes; every bye faces one team.
    const int par = velikost / 2;
    // Each match needs one team for side a; the teams left over fill side b and decide how many
    // matches are really played. With 5 teams, `par` is 4 and `hranych` is 1, so three teams get a
    // bye.
    const int hranych = int(tymy.size()) - par;
    Kolo k;
    for (int i = 0; i < par; ++i) {
        Zapas z;
        z.a = tymy.at(i);
        // Byes take the first places and played matches the last. With 6 teams, `par` is 4 and
        // `hranych` 2: matches 0 and 1 are byes, match 2 takes team 4 of the draw as its side b
        // and match 3 takes team 5.
        if (i >= par - hranych) {
            z.b = tymy.at(par + i - (par - hranych));
            z.stav = QStringLiteral("bezi");
            z.pin = pin();
        } else {
            // A bye has its winner from the start, so odehrajKolo() passes it on without a score.
            z.stav = QStringLiteral("wo");
            z.vitez = z.a;
        }
        k.zapasy.append(z);
    }
    t_.kola = {k};
    t_.stav = QStringLiteral("losovan");
    t_.faze = Faze::Kola;
}

// Plays the last round and either names the champion or adds the next round, which waits for the
// next step. Four matches are followed by two and then one, so a draw of 5 to 8 teams needs three
// calls.
void Turnaje::odehrajKolo()
{
    Kolo &k = t_.kola.last();
    auto *n = QRandomGenerator::global();
    QList<qint64> vitezove;
    for (Zapas &z : k.zapasy) {
        if (z.stav == QLatin1String("bezi")) {
            // The loser gets 0 to 11, as the upper bound is exclusive; the winner has 13. The
            // score is written with side a first, whichever side won.
            const int porazeny = n->bounded(0, 12);
            const bool vyhralA = n->bounded(2) == 0;
            z.skore = vyhralA ? QStringLiteral("13:%1").arg(porazeny) : QStringLiteral("%1:13").arg(porazeny);
            z.vitez = vyhralA ? z.a : z.b;
            z.stav = QStringLiteral("hotovo");
        }
        // Winners are collected in match order, byes included, because the pairing below depends
        // on that order.
        vitezove.append(z.vitez);
    }
    // A single winner means the round just played was the final.
    if (vitezove.size() == 1) {
        t_.vitez = vitezove.first();
        t_.stav = QStringLiteral("dokoncen");
        t_.faze = Faze::Konec;
        return;
    }
    Kolo dalsi;
    dalsi.kolo = k.kolo + 1;
    // Neighbours meet: the winners of matches 0 and 1 play each other, then those of 2 and 3.
    for (int i = 0; i + 1 < vitezove.size(); i += 2)
        dalsi.zapasy.append({vitezove.at(i), vitezove.at(i + 1), QString(), QStringLiteral("bezi"), 0, pin()});
    // Appending may move the list's storage, so the reference `k` must not be used after this
    // line.
    t_.kola.append(dalsi);
}

// Builds the public picture of the tournament, with names in place of team ids. A pin appears only
// under `mojeDalsiKolo`, for the match that the member `kdo` has still to play.
QJsonObject Turnaje::prehled(const QString &kdo)
{
    QJsonArray tymy, kola;
    qint64 muj = 0;
    for (const Tym &m : t_.tymy) {
        tymy.append(QJsonObject{{"id", m.id}, {"nazev", m.nazev}, {"kapitan", m.kapitan}, {"checkin", m.checkin}});
        // The player list is split at commas and compared whole, so KV-1001 is not found inside
        // KV-10010. An empty `kdo` is ruled out first, because a simulated team without a captain
        // has an empty captain and would match it.
        if (!kdo.isEmpty() && (m.kapitan == kdo || m.hraci.split(QLatin1Char(',')).contains(kdo)))
            muj = m.id;
    }
    QJsonObject mojeDalsi;
    for (const Kolo &k : t_.kola) {
        QJsonArray zapasy;
        for (const Zapas &z : k.zapasy) {
            QJsonObject o{{"tymA", t_.jmenoTymu(z.a)}, {"skore", z.skore}, {"stav", z.stav}};
            // A bye sends null as the second team, which a client can tell from a team with an
            // empty name.
            o.insert(QStringLiteral("tymB"), z.b ? QJsonValue(t_.jmenoTymu(z.b)) : QJsonValue(QJsonValue::Null));
            zapasy.append(o);
            if (muj && z.stav == QLatin1String("bezi") && (z.a == muj || z.b == muj))
                mojeDalsi = {{"kolo", k.kolo}, {"pin", z.pin}, {"souper", t_.jmenoTymu(z.a == muj ? z.b : z.a)}};
        }
        kola.append(QJsonObject{{"kolo", k.kolo}, {"zapasy", zapasy}});
    }
    QJsonObject o{
        {"turnaj",
         QJsonObject{{"id", t_.id}, {"nazev", t_.nazev}, {"stav", t_.stav}, {"vitez", t_.jmenoTymu(t_.vitez)}}},
        {"tymu", int(t_.tymy.size())},
        {"tymy", tymy},
        {"checkinOtevren", t_.faze == Faze::Checkin},
        {"kola", kola},
        {"dalsiKrok", t_.dalsiKrokMs / 1000}};
    if (!mojeDalsi.isEmpty())
        o.insert(QStringLiteral("mojeDalsiKolo"), mojeDalsi);
    return o;
}

Vystup Turnaje::prihlaska(const QString &kdo, const Pozadavek &p)
{
    // The id sent by the client must be that of the current tournament, so a screen left open on
    // an earlier one cannot sign a team up for this one. Sign-up stays open during check-in, but a
    // team added then must still confirm before the draw.
    if (p.json.value(QStringLiteral("turnaj")).toInteger() != t_.id ||
        (t_.faze != Faze::Prihlasky && t_.faze != Faze::Checkin))
        return odmitni(
            QStringLiteral("akce_neznama"),
            text(p, "Přihlášky do tohoto turnaje jsou uzavřené.", "Sign-ups for this tournament are closed."));
    for (const Tym &m : t_.tymy)
        if (m.kapitan == kdo)
            return odmitni(QStringLiteral("akce_neznama"),
                           text(p, "Tvůj tým už je přihlášený.", "Your team is already signed up."));
    if (t_.tymy.size() >= NEJVIC_TYMU)
        return odmitni(QStringLiteral("akce_neznama"), text(p, "Turnaj je plný.", "The tournament is full."));
    QString nazev = p.json.value(QStringLiteral("nazev")).toString().trimmed().left(40);
    if (nazev.isEmpty())
        nazev = ucty_.jmeno(kdo);
    // Teams are only ever appended, so the last id is the highest. The simulated teams come first,
    // which gives the first member's team the id 6.
    const qint64 id = t_.tymy.isEmpty() ? 1 : t_.tymy.last().id + 1;
    t_.tymy.append({id, nazev, kdo, kdo, false});
    uloz();
    return kladne({{QStringLiteral("tym"), id}});
}

Vystup Turnaje::checkin(const QString &kdo, const Pozadavek &p)
{
    if (p.json.value(QStringLiteral("turnaj")).toInteger() != t_.id || t_.faze != Faze::Checkin)
        return odmitni(QStringLiteral("akce_neznama"),
                       text(p, "Check-in teď není otevřený.", "Check-in is not open now."));
    // Only the captain can confirm. Confirming twice does no harm: the flag is set again and the
    // reply is the same.
    for (Tym &m : t_.tymy)
        if (m.id == p.json.value(QStringLiteral("tym")).toInteger()) {
            if (m.kapitan != kdo)
                return odmitni(QStringLiteral("akce_neznama"),
                               text(p, "Check-in potvrzuje kapitán týmu.", "The team's captain checks in."));
            m.checkin = true;
            uloz();
            return kladne({{QStringLiteral("hlaska"),
                            text(p, "Účast potvrzena — uvidíme se u losování.", "Checked in — see you at the draw.")}});
        }
    return odmitni(QStringLiteral("akce_neznama"), text(p, "Takový tým v turnaji není.", "No such team here."));
}

Vystup Turnaje::ceremonie(const Pozadavek &p)
{
    // A missing or unreadable id becomes 0, and since ids start at 1 it ends in the refusal below.
    const auto t = nacti(p.q(QStringLiteral("id")).toLongLong());
    if (!t || t->stav != QLatin1String("dokoncen"))
        return odmitni(QStringLiteral("akce_neznama"),
                       text(p, "Tento turnaj ještě nemá vítěze.", "This tournament has no champion yet."));
    const QString vitez = t->jmenoTymu(t->vitez);
    const QString laudatio = cesky(p)
        ? QStringLiteral("Vítězem turnaje %1 je %2! Celý klub tleská — jejich jméno zůstane na podstavci poháru.")
              .arg(t->nazev, vitez)
        : QStringLiteral("The champion of %1 is %2! The whole club applauds — their name stays on the trophy base.")
              .arg(t->nazev, vitez);
    const QString soubory = QStringLiteral("/soubory/turnaj/%1/").arg(t->id);
    return kladne({{QStringLiteral("plakat"), soubory + QStringLiteral("plakat.png")},
                   {QStringLiteral("audio"), soubory + QStringLiteral("laudatio.wav")},
                   {QStringLiteral("laudatio"), laudatio}});
}

// Draws from back to front: sky, stars, rays, cup, then the lettering. It depends only on the
// tournament passed in, with no clock or shared random source.
QByteArray Turnaje::plakat(const Turnaj &t)
{
    // Upright, 4:5, as the app shows it: a night sky, a gold trophy, the champion and the tournament in pixels.
    constexpr int S = 480, V = 600;
    // A new QImage has undefined pixels; the gradient fill below covers the whole area before
    // anything else is drawn.
    QImage img(S, V, QImage::Format_RGB32);
    QPainter m(&img);
    m.setRenderHint(QPainter::Antialiasing);
    QLinearGradient nebe(0, 0, 0, V);
    nebe.setColorAt(0, QColor(0x1b, 0x10, 0x3a));
    nebe.setColorAt(1, QColor(0x06, 0x05, 0x12));
    m.fillRect(img.rect(), nebe);
    // Seeded from the tournament and its champion, so drawing the same poster again, after a
    // restart for instance, gives the same stars.
    QRandomGenerator hvezdy(quint32(t.id * 7919 + t.vitez));
    m.setPen(Qt::NoPen);
    for (int i = 0; i < 90; ++i) {
        m.setBrush(QColor(255, 255, 255, hvezdy.bounded(60, 220)));
        const double r = hvezdy.bounded(1.6) + 0.4;
        m.drawEllipse(QPointF(hvezdy.bounded(S), hvezdy.bounded(V)), r, r);
    }
    const QColor zlata(0xf5, 0xc5, 0x42), tmaveZlata(0xb8, 0x86, 0x0b);
    // Rays behind the cup.
    m.setBrush(QColor(0xf5, 0xc5, 0x42, 40));
    for (int i = 0; i < 12; ++i) {
        // Twelve rays, one every 30 degrees. Each is a thin triangle from the centre of the cup,
        // 0.08 rad to either side of its direction.
        const double u = i * std::numbers::pi / 6;
        QPainterPath paprsek;
        paprsek.moveTo(S / 2.0, 230);
        paprsek.lineTo(S / 2.0 + 400 * std::cos(u - 0.08), 230 + 400 * std::sin(u - 0.08));
        paprsek.lineTo(S / 2.0 + 400 * std::cos(u + 0.08), 230 + 400 * std::sin(u + 0.08));
        m.drawPath(paprsek);
    }
    // The gradient is fixed to the picture, not to the shape, so cup, stem and base share one
    // highlight at x = 150 + 0.45·180 = 231.
    QLinearGradient kov(150, 0, 330, 0);
    kov.setColorAt(0, tmaveZlata);
    kov.setColorAt(0.45, zlata);
    kov.setColorAt(1, tmaveZlata);
    m.setBrush(kov);
    QPainterPath pohar;
    pohar.moveTo(160, 120);
    pohar.lineTo(320, 120);
    pohar.cubicTo(320, 230, 280, 280, 252, 290);
    pohar.lineTo(252, 330);
    pohar.lineTo(228, 330);
    pohar.lineTo(228, 290);
    pohar.cubicTo(200, 280, 160, 230, 160, 120);
    m.drawPath(pohar);
    m.setBrush(Qt::NoBrush);
    m.setPen(QPen(zlata, 10));
    // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock: the left handle
    // runs from the top down the left side, the right one from the bottom up the right side.
    m.drawArc(QRectF(118, 135, 70, 80), 90 * 16, 180 * 16);
    m.drawArc(QRectF(292, 135, 70, 80), -90 * 16, 180 * 16);
    m.setPen(Qt::NoPen);
    m.setBrush(kov);
    m.drawRect(QRectF(195, 330, 90, 18));
    m.drawRect(QRectF(175, 348, 130, 26));
    const QString vitez = t.jmenoTymu(t.vitez);
    napis(m, QStringLiteral("CHAMPIONS"), QPointF(S / 2.0, 420), 5, zlata);
    napis(m, vitez, QPointF(S / 2.0, 480), bodPro(vitez, S - 60, 7), Qt::white);
    napis(m, t.nazev, QPointF(S / 2.0, 545), bodPro(t.nazev, S - 80, 4), QColor(0xc9, 0xb8, 0xff));
    // The painter must let go of the image before it is encoded.
    m.end();
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return png;
}

// Adds up the notes sample by sample. The first three follow one another with short gaps; the last
// three start together and form the chord. They end at 2.32 s, and the rest of the 2.5 s is
// silence.
QByteArray Turnaje::fanfara()
{
    // Four rising brass-like notes and a held chord, about two and a half seconds.
    constexpr int VZORKOVANI = 22050;
    const struct
    {
        double od, delka, hz;
    } noty[] = {{0, 0.22, 392},      {0.24, 0.22, 523.25}, {0.48, 0.22, 659.25},
                {0.72, 1.6, 783.99}, {0.72, 1.6, 523.25},  {0.72, 1.6, 659.25}};
    const int n = int(VZORKOVANI * 2.5);
    QList<qint16> vzorky(n);
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / VZORKOVANI;
        double v = 0;
        for (const auto &nota : noty) {
            const double u = t - nota.od;
            if (u < 0 || u > nota.delka)
                continue;
            // Rises over 20 ms and fades over the last 80 ms, since a note starting or stopping at
            // full level would click.
            const double obalka = std::min(1.0, u / 0.02) * std::min(1.0, (nota.delka - u) / 0.08);
            const double w = 2 * std::numbers::pi * nota.hz * u;
            // The second and third harmonics give the brassy colour. One note reaches at most
            // 1.75.
            v += obalka * (std::sin(w) + 0.5 * std::sin(2 * w) + 0.25 * std::sin(3 * w));
        }
        // Three notes at once give at most 0.16·3·1.75 = 0.84, so the clamp does not cut the
        // present chord. It guards the conversion to 16 bits if notes are added or made louder.
        vzorky[i] = qint16(std::lround(std::clamp(0.16 * v, -1.0, 1.0) * 32767));
    }
    return wavMono16(vzorky, VZORKOVANI);
}

} // namespace hub
