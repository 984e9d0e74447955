/*
 * Keeps one room's messages sorted by id and turns each into the named values a view reads through
 * data(). A received batch takes two steps: naplanuj() compares it with a list and lists the
 * changed rows and the runs of new ones, then pouzij() carries that plan out on the model's own
 * list and tells the view. prevezmi() does both in one go. Each change of the list raises m_verze,
 * and pouzij() refuses a plan made for another version, because its row numbers would no longer
 * fit. Setting the room or the translating marks leaves the version alone.
 */
#include "chat_model.h"
#include "chat_data.h"
#include "chat_obsah.h"
#include "../core/prvky/hodiny.h"
#include "../core/ja.h"
#include "../core/slova.h"

#include <algorithm>

namespace {
QString jmenoAutora(const Zprava &z) { return z.jmeno.isEmpty() ? z.cislo : z.jmeno; }

QVariantList reakce(const Zprava &z)
{
    QVariantList l;
    for (auto i = z.reakce.constBegin(); i != z.reakce.constEnd(); ++i)
        l << QVariantMap{{QStringLiteral("emoji"), i.key()},
                         {QStringLiteral("pocet"), i.value()},
                         {QStringLiteral("moje"), z.mojeReakce.contains(i.key())}};
    return l;
}

// Gives an empty QVariant for a message without a poll. podilyAnkety() returns one share per
// option, so at(i) below stays in range, while value(i) gives 0 for an option that has no vote
// count.
QVariant anketa(const Zprava &z)
{
    if (!z.anketa)
        return {};
    QVariantList moznosti;
    const QList<int> podily = podilyAnkety(*z.anketa);
    for (int i = 0; i < z.anketa->moznosti.size(); ++i)
        moznosti << QVariantMap{{QStringLiteral("text"), z.anketa->moznosti.at(i)},
                                {QStringLiteral("hlasy"), z.anketa->hlasy.value(i)},
                                {QStringLiteral("podil"), podily.at(i)},
                                {QStringLiteral("moje"), z.anketa->mujHlas == i}};
    return QVariantMap{{QStringLiteral("otazka"), z.anketa->otazka},
                       {QStringLiteral("moznosti"), moznosti},
                       {QStringLiteral("celkem"), hlasuAnkety(*z.anketa)}};
}

QVariant vyzva(const Zprava &z)
{
    if (!z.vyzva)
        return {};
    // The time text is worked out against the clock on each read of the role, so it moves on only
    // when the view reads the row again.
    return QVariantMap{{QStringLiteral("rezim"), z.vyzva->rezim},
                       {QStringLiteral("kdy"), kdyVyzvy(z.vyzva->kdy, Hodiny::tedUnix())},
                       {QStringLiteral("prihlasen"), z.vyzva->prihlaseni.contains(Ja::cislo)},
                       {QStringLiteral("zapasMistnost"), z.vyzva->zapasMistnost},
                       {QStringLiteral("prihlaseni"),
                        S::t(QStringLiteral("chat_prihlasenych"))
                            .replace(QLatin1String("{n}"), QString::number(z.vyzva->prihlaseni.size()))
                            .replace(QLatin1String("{k}"), QString::number(z.vyzva->kapacita))},
                       {QStringLiteral("plna"), z.vyzva->stav == QLatin1String("plna")}};
}

QString efektPopis(const Zprava &z)
{
    if (!z.efekt)
        return {};
    const QString komu = z.efekt->komuJmeno.isEmpty() ? z.efekt->komu : z.efekt->komuJmeno;
    const QString co = z.efekt->nazev.isEmpty() ? z.efekt->efekt : z.efekt->nazev;
    // The three texts go in with one arg() call, which fills all places in a single pass. With
    // chained calls a name containing "%2" would be taken for a place to fill.
    QString s = QStringLiteral("✨ %1 → %2: %3").arg(jmenoAutora(z), komu, co);
    if (z.efekt->automaticky)
        s += QStringLiteral(" · ") + S::t(QStringLiteral("ef_zaznam_auto"));
    return s;
}
} // namespace

ZpravyModel::ZpravyModel(QObject *parent) : QAbstractListModel(parent) { }

int ZpravyModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_zpravy.size()); }

// Binary search, so it holds only while m_zpravy is sorted by id. With ids 10, 20, 30 the search
// for 20 gives row 1; the search for 25 stops at the row of 30, whose id differs, and gives -1.
int ZpravyModel::radekId(qint64 id) const
{
    const auto it = std::lower_bound(m_zpravy.cbegin(), m_zpravy.cend(), id,
                                     [](const Zprava &z, qint64 hledane) { return z.id < hledane; });
    return it != m_zpravy.cend() && it->id == id ? int(it - m_zpravy.cbegin()) : -1;
}

QVariant ZpravyModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_zpravy.size())
        return {};
    const Zprava &z = m_zpravy.at(index.row());
    // An empty own number must not count as a match, or messages without a number would show as
    // the member's own.
    const bool moje = !Ja::cislo.isEmpty() && z.cislo == Ja::cislo;
    const bool verejna = m_mistnost.typ == QLatin1String("verejna");
    const bool spravce = moje || m_mistnost.jsemMajitel;
    const bool viditelna = !z.smazana && !z.skryta;
    switch (role) {
    case Id: return z.id;
    case Jmeno: return jmenoAutora(z);
    case Cas: return hodina(z.cas);
    case Moje: return moje;
    case Smazana: return z.smazana;
    case Skryta: return z.skryta;
    case Pripnuta: return z.pripnuta;
    case Typ: return z.typ;
    case Text: return z.text;
    case CitaceAutor:
    case CitaceText: {
        // A quote is looked up among the loaded messages only. When the quoted one is not in the
        // list, both quote roles give an empty string.
        const int r = z.odpovedNa > 0 ? radekId(z.odpovedNa) : -1;
        if (r < 0)
            return QString();
        const Zprava &c = m_zpravy.at(r);
        if (role == CitaceAutor)
            return jmenoAutora(c);
        // A quoted message without text is represented by its type.
        return c.smazana ? S::t(QStringLiteral("chat_smazana")) : c.text.isEmpty() ? c.typ : c.text;
    }
    case Preklad: return viditelna ? z.preklady.value(S::jazyk()) : QString();
    case PrekladaSe: return m_prekladaSe.contains(z.id);
    // Offered only until a translation into the interface language is stored with the message.
    case LzePrelozit: return z.jinyJazyk(S::jazyk()) && !z.preklady.contains(S::jazyk());
    case Reakce: return viditelna ? reakce(z) : QVariantList();
    case MediaUrl: return z.mediaUrl;
    case NalepkaId: return z.nalepkaId;
    case Anketa: return anketa(z);
    case Vyzva: return vyzva(z);
    case EfektPopis: return efektPopis(z);
    case LzeOdpovedet: return viditelna && !verejna;
    case LzePripnout:
    // Pinning and deleting share one rule: the message is not deleted, the room is not public, and
    // the member wrote the message or owns the room.
    case LzeSmazat: return !z.smazana && !verejna && spravce;
    case LzeNahlasit: return !moje && !z.smazana;
    }
    return {};
}

// These names are also the keys of the map zprava() builds, so renaming one changes both what
// views bind to and what callers of zprava() read.
QHash<int, QByteArray> ZpravyModel::roleNames() const
{
    return {{Id, "id"},
            {Jmeno, "jmeno"},
            {Cas, "cas"},
            {Moje, "moje"},
            {Smazana, "smazana"},
            {Skryta, "skryta"},
            {Pripnuta, "pripnuta"},
            {Typ, "typ"},
            {Text, "text"},
            {CitaceAutor, "citaceAutor"},
            {CitaceText, "citaceText"},
            {Preklad, "preklad"},
            {PrekladaSe, "prekladaSe"},
            {LzePrelozit, "lzePrelozit"},
            {Reakce, "reakce"},
            {MediaUrl, "mediaUrl"},
            {NalepkaId, "nalepkaId"},
            {Anketa, "anketa"},
            {Vyzva, "vyzva"},
            {EfektPopis, "efektPopis"},
            {LzeOdpovedet, "lzeOdpovedet"},
            {LzePripnout, "lzePripnout"},
            {LzeSmazat, "lzeSmazat"},
            {LzeNahlasit, "lzeNahlasit"}};
}

QVariantMap ZpravyModel::zprava(int id) const
{
    const int r = radekId(id);
    if (r < 0)
        return {};
    QVariantMap m;
    const auto role = roleNames();
    // Reads every role through data(), so the map holds the same values the view gets for that
    // row.
    for (auto i = role.cbegin(); i != role.cend(); ++i)
        m.insert(QString::fromLatin1(i.value()), data(index(r), i.key()));
    return m;
}

void ZpravyModel::zmenenRadek(int radek) { emit dataChanged(index(radek), index(radek)); }

void ZpravyModel::zmenenyRadky(int od, int doRadku) { emit dataChanged(index(od), index(doRadku)); }

namespace {
bool mensiId(const Zprava &z, qint64 id) { return z.id < id; }

// A received message replacing a known one keeps the first translation obtained earlier.
Zprava sPreklademZ(Zprava nova, const Zprava &stara)
{
    if (stara.preklady.isEmpty())
        return nova;
    // On the same language the older text wins, because insert() overwrites the one that came with
    // the new message.
    const auto prvni = stara.preklady.constBegin();
    nova.preklady.insert(prvni.key(), prvni.value());
    return nova;
}

// Moves a run of the plan's messages into the list before row `pred`.
void vlozBeh(QList<Zprava> &zpravy, int pred, QList<Zprava> &prijate, const ZpravyModel::Plan::Beh &beh)
{
    // An empty list has no rows to change, so nothing reads the batch after it has been moved away
    // here.
    if (zpravy.isEmpty() && beh.od == 0 && beh.pocet == prijate.size()) {
        zpravy = std::move(prijate); // the first load: the batch becomes the list
        return;
    }
    if (pred == zpravy.size()) { // new messages: the usual case
        for (int i = beh.od; i < beh.od + beh.pocet; ++i)
            zpravy.append(std::move(prijate[i]));
        return;
    }
    // Makes room for the whole run first and then moves the messages over the blanks, so the rows
    // behind shift once and not once per message.
    zpravy.insert(pred, beh.pocet, Zprava());
    const auto od = prijate.begin() + beh.od;
    std::move(od, od + beh.pocet, zpravy.begin() + pred);
}

// Where each change of a plan lands once the new runs are in: its row moves down by the new messages before it.
QList<int> radkyPoVlozeni(const ZpravyModel::Plan &plan)
{
    QList<int> radky;
    radky.reserve(plan.zmeny.size());
    int posun = 0;
    auto beh = plan.vlozeni.cbegin();
    for (const auto &zmena : plan.zmeny) {
        // A run placed before the changed row itself also pushes it down, hence "<=". Both lists
        // ascend, so the run iterator never has to go back. With a run of one before row 1 and
        // another before row 3, a change at row 1 lands at row 2.
        for (; beh != plan.vlozeni.cend() && beh->pred <= zmena.first; ++beh)
            posun += beh->pocet;
        radky << zmena.first + posun;
    }
    return radky;
}
} // namespace

// Walks the sorted batch along the sorted list. For a list with ids 10, 20, 30 and a batch 15, 20
// (edited), 40, id 15 becomes a run before row 1, 20 a change of row 1 and 40 a run before row 3,
// one past the end. Applied, this gives 10, 15, 20, 30, 40. `stavajici` must be sorted with one
// message per id, otherwise the searches miss rows.
ZpravyModel::Plan ZpravyModel::naplanuj(const QList<Zprava> &stavajici, quint64 verze, QList<Zprava> prijate)
{
    Plan p;
    p.verze = verze;
    const auto podleId = [](const Zprava &a, const Zprava &b) { return a.id < b.id; };
    // The sort must be stable: copies of one id have to keep their order of arrival, because the
    // later one wins below.
    if (!std::is_sorted(prijate.cbegin(), prijate.cend(), podleId))
        std::stable_sort(prijate.begin(), prijate.end(), podleId);
    // One message per id: a later copy in the batch replaces an earlier one like any received message.
    qsizetype n = 0;
    // Packs the batch in place, with n messages kept so far. For ids 5, 5, 7 the second 5 replaces
    // the first at index 0 and 7 moves from index 2 to 1, leaving n = 2. The test of n against i
    // avoids moving a message onto itself.
    for (qsizetype i = 0; i < prijate.size(); ++i) {
        if (n > 0 && prijate.at(n - 1).id == prijate.at(i).id)
            prijate[n - 1] = sPreklademZ(std::move(prijate[i]), prijate.at(n - 1));
        else if (n++ != i)
            prijate[n - 1] = std::move(prijate[i]);
    }
    prijate.resize(n);
    p.prijate = std::move(prijate);
    // Both lists are sorted: each search starts where the previous one ended.
    auto od = stavajici.cbegin();
    for (int i = 0; i < p.prijate.size(); ++i) {
        const qint64 id = p.prijate.at(i).id;
        od = std::lower_bound(od, stavajici.cend(), id, mensiId);
        const int radek = int(od - stavajici.cbegin());
        if (od != stavajici.cend() && od->id == id) {
            // The stored translation is carried over before the comparison. Otherwise a message
            // received again without it would differ from the stored one and count as a change.
            if (!od->preklady.isEmpty())
                p.prijate[i] = sPreklademZ(std::move(p.prijate[i]), *od);
            if (!(p.prijate.at(i) == *od))
                p.zmeny.append({radek, i});
            ++od;
        } else if (!p.vlozeni.isEmpty() && p.vlozeni.constLast().pred == radek &&
                   p.vlozeni.constLast().od + p.vlozeni.constLast().pocet == i) {
            // The next new message at the same place joins the run: ids 11 and 12 received after a
            // last id 10 at row 0 give one run of two before row 1.
            ++p.vlozeni.last().pocet;
        } else {
            p.vlozeni.append({radek, i, 1});
        }
    }
    // Only the messages the plan uses stay with it: the unchanged ones of a whole room end here, on the thread
    // that made the plan, not on the one that applies it.
    QList<int> novy(p.prijate.size(), -1);
    for (const auto &[radek, i] : std::as_const(p.zmeny))
        novy[i] = 0;
    for (const Plan::Beh &b : std::as_const(p.vlozeni))
        std::fill(novy.begin() + b.od, novy.begin() + b.od + b.pocet, 0);
    // Here novy marks used messages with 0 and the others with -1; the loop then replaces each 0
    // by the new index. If only indexes 3 and 4 of five are used, they become 0 and 1, and the
    // plan's indexes are rewritten to match.
    if (novy.contains(-1)) {
        QList<Zprava> uzite;
        for (int i = 0; i < p.prijate.size(); ++i) {
            if (novy.at(i) < 0)
                continue;
            novy[i] = int(uzite.size());
            uzite << std::move(p.prijate[i]);
        }
        p.prijate = std::move(uzite);
        for (auto &zmena : p.zmeny)
            zmena.second = novy.at(zmena.second);
        for (Plan::Beh &b : p.vlozeni)
            b.od = novy.at(b.od); // a run's messages stay neighbours
    }
    return p;
}

// Carries a plan out on a plain list, with no version check and no notices to a view. The list
// must be the one the plan was made for, as the row numbers are used as they stand.
void ZpravyModel::proved(QList<Zprava> &zpravy, Plan plan)
{
    const QList<int> radky = radkyPoVlozeni(plan);
    int posun = 0;
    for (const Plan::Beh &beh : std::as_const(plan.vlozeni)) {
        // The plan counts rows of the old list, so each run shifts by the messages already
        // inserted above it.
        vlozBeh(zpravy, beh.pred + posun, plan.prijate, beh);
        posun += beh.pocet;
    }
    for (int i = 0; i < plan.zmeny.size(); ++i)
        zpravy[radky.at(i)] = std::move(plan.prijate[plan.zmeny.at(i).second]);
}

// A stale plan is refused before anything is touched. A plan without changes succeeds without
// raising the version, so other plans made for the same version stay usable.
bool ZpravyModel::pouzij(Plan &plan)
{
    if (plan.verze != m_verze)
        return false;
    if (plan.zmeny.isEmpty() && plan.vlozeni.isEmpty())
        return true;
    ++m_verze;
    // The new runs first, from the top down; then the changed rows at their new places, told as runs of
    // neighbouring rows.
    const QList<int> radky = radkyPoVlozeni(plan);
    int posun = 0;
    for (const Plan::Beh &beh : std::as_const(plan.vlozeni)) {
        // The last row is inclusive: a run of 3 before row 5 is announced as rows 5 to 7. The list
        // may change only between the begin and end calls, and by exactly these rows.
        beginInsertRows({}, beh.pred + posun, beh.pred + posun + beh.pocet - 1);
        vlozBeh(m_zpravy, beh.pred + posun, plan.prijate, beh);
        endInsertRows();
        posun += beh.pocet;
    }
    // Changed rows 2, 3 and 7 are announced as 2 to 3 and 7 to 7. All rows of a run are replaced
    // before its notice, so a view reading them at once gets the new messages.
    for (int i = 0; i < plan.zmeny.size();) {
        int j = i;
        m_zpravy[radky.at(j)] = std::move(plan.prijate[plan.zmeny.at(j).second]);
        while (j + 1 < plan.zmeny.size() && radky.at(j + 1) == radky.at(j) + 1) {
            ++j;
            m_zpravy[radky.at(j)] = std::move(plan.prijate[plan.zmeny.at(j).second]);
        }
        zmenenyRadky(radky.at(i), radky.at(j));
        i = j + 1;
    }
    plan.prijate.clear();
    return true;
}

void ZpravyModel::prevezmi(QList<Zprava> prijate)
{
    Plan plan = naplanuj(m_zpravy, m_verze, std::move(prijate));
    pouzij(plan);
}

// Takes the list as given, without sorting or merging. The translating marks stay, whereas vymaz()
// clears them too.
void ZpravyModel::nahradVse(QList<Zprava> zpravy)
{
    beginResetModel();
    m_zpravy = std::move(zpravy);
    ++m_verze;
    endResetModel();
}

void ZpravyModel::nahradZpravu(const Zprava &z)
{
    const int r = radekId(z.id);
    // An unknown or equal message leaves the version as it is, so a plan being made elsewhere can
    // still be applied.
    if (r < 0 || m_zpravy.at(r) == z)
        return;
    ++m_verze;
    m_zpravy[r] = z;
    zmenenRadek(r);
}

void ZpravyModel::vymaz()
{
    beginResetModel();
    m_zpravy.clear();
    ++m_verze;
    m_prekladaSe.clear();
    endResetModel();
}

void ZpravyModel::nastavMistnost(const Mistnost &m)
{
    // Only the kind and the ownership enter into data(), so a change of other room details does
    // not make the view read its rows again.
    const bool jina = m.typ != m_mistnost.typ || m.jsemMajitel != m_mistnost.jsemMajitel;
    m_mistnost = m;
    if (jina)
        obnovVse();
}

void ZpravyModel::nastavPrekladaSe(const QSet<qint64> &ids)
{
    // The ids found in just one of the two sets: going from {1, 2} to {2, 3} refreshes 1 and 3.
    // The new set is stored before the notices, because the view may read the role as soon as it
    // is told.
    const QSet<qint64> zmenene = (ids - m_prekladaSe) + (m_prekladaSe - ids);
    m_prekladaSe = ids;
    for (qint64 id : zmenene)
        if (const int r = radekId(id); r >= 0)
            zmenenRadek(r);
}

void ZpravyModel::obnovVse()
{
    // An empty list has no first or last row to name in the notice.
    if (!m_zpravy.isEmpty())
        emit dataChanged(index(0), index(int(m_zpravy.size()) - 1));
}
