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
    QString s = QStringLiteral("✨ %1 → %2: %3").arg(jmenoAutora(z), komu, co);
    if (z.efekt->automaticky)
        s += QStringLiteral(" · ") + S::t(QStringLiteral("ef_zaznam_auto"));
    return s;
}
} // namespace

ZpravyModel::ZpravyModel(QObject *parent) : QAbstractListModel(parent) { }

int ZpravyModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_zpravy.size()); }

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
        const int r = z.odpovedNa > 0 ? radekId(z.odpovedNa) : -1;
        if (r < 0)
            return QString();
        const Zprava &c = m_zpravy.at(r);
        if (role == CitaceAutor)
            return jmenoAutora(c);
        return c.smazana ? S::t(QStringLiteral("chat_smazana")) : c.text.isEmpty() ? c.typ : c.text;
    }
    case Preklad: return viditelna ? z.preklady.value(S::jazyk()) : QString();
    case PrekladaSe: return m_prekladaSe.contains(z.id);
    case LzePrelozit: return z.jinyJazyk(S::jazyk()) && !z.preklady.contains(S::jazyk());
    case Reakce: return viditelna ? reakce(z) : QVariantList();
    case MediaUrl: return z.mediaUrl;
    case NalepkaId: return z.nalepkaId;
    case Anketa: return anketa(z);
    case Vyzva: return vyzva(z);
    case EfektPopis: return efektPopis(z);
    case LzeOdpovedet: return viditelna && !verejna;
    case LzePripnout:
    case LzeSmazat: return !z.smazana && !verejna && spravce;
    case LzeNahlasit: return !moje && !z.smazana;
    }
    return {};
}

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
    for (auto i = role.cbegin(); i != role.cend(); ++i)
        m.insert(QString::fromLatin1(i.value()), data(index(r), i.key()));
    return m;
}

void ZpravyModel::zmenenRadek(int radek) { emit dataChanged(index(radek), index(radek)); }

void ZpravyModel::nastav(const QList<Zprava> &nove)
{
    // Walk both id-sorted lists: unknown ids are inserted, known ones compared. A list that drops an id (not
    // something the merge produces) is taken over by a reset.
    int i = 0;
    for (const Zprava &z : std::as_const(m_zpravy)) {
        while (i < nove.size() && nove.at(i).id < z.id)
            ++i;
        if (i == nove.size() || nove.at(i).id != z.id) {
            beginResetModel();
            m_zpravy = nove;
            endResetModel();
            return;
        }
        ++i;
    }
    int radek = 0;
    for (int n = 0; n < nove.size();) {
        if (radek < m_zpravy.size() && m_zpravy.at(radek).id == nove.at(n).id) {
            if (!(m_zpravy.at(radek) == nove.at(n))) {
                m_zpravy[radek] = nove.at(n);
                zmenenRadek(radek);
            }
            ++radek;
            ++n;
            continue;
        }
        // A run of new messages before the next known one (or at the end).
        int konec = n;
        const qint64 dalsiZnama = radek < m_zpravy.size() ? m_zpravy.at(radek).id : -1;
        while (konec < nove.size() && (dalsiZnama < 0 || nove.at(konec).id < dalsiZnama))
            ++konec;
        beginInsertRows({}, radek, radek + (konec - n) - 1);
        for (int k = n; k < konec; ++k)
            m_zpravy.insert(radek + (k - n), nove.at(k));
        endInsertRows();
        radek += konec - n;
        n = konec;
    }
}

void ZpravyModel::vymaz()
{
    beginResetModel();
    m_zpravy.clear();
    m_prekladaSe.clear();
    endResetModel();
}

void ZpravyModel::nastavMistnost(const Mistnost &m)
{
    const bool jina = m.typ != m_mistnost.typ || m.jsemMajitel != m_mistnost.jsemMajitel;
    m_mistnost = m;
    if (jina)
        obnovVse();
}

void ZpravyModel::nastavPrekladaSe(const QSet<qint64> &ids)
{
    const QSet<qint64> zmenene = (ids - m_prekladaSe) + (m_prekladaSe - ids);
    m_prekladaSe = ids;
    for (qint64 id : zmenene)
        if (const int r = radekId(id); r >= 0)
            zmenenRadek(r);
}

void ZpravyModel::obnovVse()
{
    if (!m_zpravy.isEmpty())
        emit dataChanged(index(0), index(int(m_zpravy.size()) - 1));
}
