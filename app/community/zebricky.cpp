/*
 * Turns the hub's leaderboard and season replies into table rows, headings, prizes and the fund's
 * breakdown. The raw replies stay in optional members and the getters read them for the chosen
 * board, so they must cope with a reply that has not come. Further pages are kept per board beside
 * the first reply and joined to it on display. Every change of the rows goes through prepocitej(),
 * which refills the model and emits zmeneno.
 */
#include "zebricky.h"
#include "core/api.h"
#include "core/json_cteni.h"
#include "core/slova.h"
#include "../core/zebricky_pravidla.h"

#include <QPointer>

using namespace Zebricky;

namespace {
QString t(const char *klic) { return S::t(QString::fromLatin1(klic)); }
QString jazyk() { return S::jazyk(); }
} // namespace

// Builds one display row, and klic decides which fields count: crew rows list members, klipy rows
// show a clip with its rating, the others show a name with points.
RadekZebricku RadekZebricku::z(const QJsonObject &r, const QString &klic)
{
    RadekZebricku x;
    x.poradi = int(Json::cele(r.value(QLatin1String("poradi"))));
    const QString kdo = Json::text(r.value(QLatin1String("kdo")));
    const QString jmeno = Json::text(r.value(QLatin1String("jmeno")));
    if (klic == QLatin1String("crew")) {
        for (const auto &[j, c] : clenoveParty(r))
            x.clenove.append(QVariant::fromValue(ClenParty{j, c}));
        // The party's own name is only a fallback for a row that yields no members.
        if (x.clenove.isEmpty())
            x.jmeno = Json::text(r.value(QLatin1String("parta")));
    } else {
        x.jmeno = jmeno.isEmpty() ? kdo : jmeno;
        // Only a kdo that passes jeCisloKV() is kept as a target to open; for others x.kdo stays
        // empty, though the text may still serve as the name.
        x.otevrit = jeCisloKV(kdo);
        x.kdo = x.otevrit ? kdo : QString();
        // Clips show their title here. Elsewhere kdo appears under the name only if it differs, so
        // a row without jmeno does not show the same text twice.
        if (klic == QLatin1String("klipy"))
            x.podJmenem = Json::text(r.value(QLatin1String("nazev")));
        else if (x.otevrit && kdo != x.jmeno)
            x.podJmenem = kdo;
    }
    // The comparison with JSON true is strict, so a missing kvalifikovan counts as not qualified.
    // The note still needs chybiZapasu above 0, so rows without that number get none.
    if (klic != QLatin1String("klipy") && r.value(QLatin1String("kvalifikovan")) != QJsonValue(true) &&
        Json::cele(r.value(QLatin1String("chybiZapasu"))) > 0)
        x.chybi = S::pocet(QStringLiteral("chybi_zapasu"), Json::cele(r.value(QLatin1String("chybiZapasu"))));
    if (klic == QLatin1String("klipy")) {
        x.hodnota = cislo(r.value(QLatin1String("elo"))) + QStringLiteral(" Elo");
        x.podHodnotou = cislo(r.value(QLatin1String("vyher"))) + QLatin1Char(' ') +
            S::pocet(QStringLiteral("vyher"), Json::cele(r.value(QLatin1String("vyher"))));
        x.odkaz = Json::text(r.value(QLatin1String("odkaz")));
    } else {
        x.hodnota = cislo(r.value(QLatin1String("body")));
        x.podHodnotou = zapasyKratce(r);
    }
    return x;
}

QVariant RadkyZebricku::data(const QModelIndex &i, int role) const
{
    if (!i.isValid() || i.row() >= m_radky.size() || role != Qt::UserRole)
        return {};
    return QVariant::fromValue(m_radky.at(i.row()));
}

// The list is swapped between the two reset calls, so attached views drop their old indexes and
// read all rows anew.
void RadkyZebricku::nastav(QList<RadekZebricku> radky)
{
    beginResetModel();
    m_radky = std::move(radky);
    endResetModel();
}

ZebrickyStav::ZebrickyStav(QObject *parent) : QObject(parent) { }

// Changing the board sends no request: the rows are rebuilt from replies already held.
void ZebrickyStav::setVybrany(const QString &k)
{
    if (k == m_vybrany)
        return;
    m_vybrany = k;
    prepocitej();
}

std::optional<QJsonObject> ZebrickyStav::tabulka(const QString &klic) const
{
    return m_odpoved ? tabulkaZ(*m_odpoved, klic) : std::nullopt;
}

// Only the first page is filtered here; the further rows were filtered by dalsiStrankaUloha()
// before they were stored.
QJsonArray ZebrickyStav::zobrazeneRadky(const QString &klic) const
{
    QJsonArray r = prosejRadky(tabulka(klic).value_or(QJsonObject()).value(QLatin1String("radky")).toArray());
    for (const QJsonValue &v : m_dalsiRadky.value(klic))
        r.append(v);
    return r;
}

int ZebrickyStav::celkemCislo(const QString &klic) const
{
    const QJsonValue p = tabulka(klic).value_or(QJsonObject()).value(QLatin1String("pocet"));
    // The reply's pocet covers rows not loaded yet. Without it the total equals the rows shown, so
    // dalsi() offers no further page.
    return p.isUndefined() || p.isNull() ? int(zobrazeneRadky(klic).size()) : int(Json::cele(p));
}

QVariantList ZebrickyStav::cipy() const
{
    QVariantList v;
    for (const QString &k : nabidka()) {
        const qint64 pocet = Json::cele(tabulka(k).value_or(QJsonObject()).value(QLatin1String("pocet")));
        // An unknown or zero count leaves the chip without a number instead of showing 0.
        v.append(
            QVariant::fromValue(PolozkaZebricku{k, nazevZebricku(k), pocet > 0 ? cislo(pocet) : QString(), false}));
    }
    return v;
}

QString ZebrickyStav::nadpis() const
{
    // The server's heading in the current language comes first, the built-in board name second.
    const QString n = textZeServeru(tabulka(m_vybrany).value_or(QJsonObject()).value(QLatin1String("nadpis")), jazyk());
    return n.isEmpty() ? nazevZebricku(m_vybrany) : n;
}

QString ZebrickyStav::pozn() const
{
    return textZeServeru(tabulka(m_vybrany).value_or(QJsonObject()).value(QLatin1String("pozn")), jazyk());
}

QVariantList ZebrickyStav::ceny() const
{
    QVariantList v;
    if (!m_sezona)
        return v;
    // Prizes come from the season reply, not from the leaderboard reply, so they can be missing
    // while the rows are already there.
    const auto t = tabulkaZ(*m_sezona, m_vybrany);
    for (const QJsonValue &r : t.value_or(QJsonObject()).value(QLatin1String("radky")).toArray()) {
        if (!r.isObject())
            continue;
        const QJsonObject o = r.toObject();
        v.append(QVariant::fromValue(CenaZebricku{Json::text(o.value(QLatin1String("misto"))),
                                                  Json::text(o.value(QLatin1String("penize"))),
                                                  textZeServeru(o.value(QLatin1String("navic")), jazyk())}));
    }
    return v;
}

QString ZebrickyStav::prazdno() const
{
    if (!m_model.radky().isEmpty())
        return {};
    return m_vybrany == QLatin1String("klipy") ? t("zebricek_prazdno_klipy") : t("zebricek_prazdno");
}

bool ZebrickyStav::dalsi() const
{
    const int zobrazeno = int(m_model.radky().size());
    // With 50 rows shown of 120 there is more to load; an empty table offers nothing, whatever
    // total the reply states.
    return zobrazeno > 0 && zobrazeno < celkemCislo(m_vybrany);
}

QString ZebrickyStav::celkem() const
{
    if (m_model.radky().isEmpty())
        return {};
    return t("z_celkem")
        .replace(QLatin1String("{a}"), cislo(qint64(m_model.radky().size())))
        .replace(QLatin1String("{b}"), cislo(celkemCislo(m_vybrany)));
}

QString ZebrickyStav::klipTyden() const
{
    if (m_vybrany != QLatin1String("klipy") || !tabulka(m_vybrany))
        return {};
    const QJsonObject tab = *tabulka(m_vybrany);
    return t("klip_tyden")
               .replace(QLatin1String("{t}"), Json::text(tab.value(QLatin1String("tyden"))))
               .replace(QLatin1String("{n}"), cislo(tab.value(QLatin1String("souboju")))) +
        QStringLiteral(" · ") + t("klip_prah");
}

QString ZebrickyStav::skryto() const
{
    // Adds the hidden rows of the first page, counted on each call, to those of later pages kept
    // in m_skryto: 2 and 1 give 3.
    const int n =
        schovanoTestovacich(tabulka(m_vybrany).value_or(QJsonObject()).value(QLatin1String("radky")).toArray()) +
        m_skryto.value(m_vybrany);
    return n > 0 ? t("skryto_testovacich").replace(QLatin1String("{n}"), cislo(n)) : QString();
}

bool ZebrickyStav::maFond() const { return m_sezona && m_sezona->value(QLatin1String("fond")).isObject(); }

QString ZebrickyStav::fondNadpis() const
{
    if (!maFond())
        return {};
    const QJsonObject f = m_sezona->value(QLatin1String("fond")).toObject();
    const QString n = textZeServeru(f.value(QLatin1String("nadpis")), jazyk());
    return n.isEmpty() ? Json::text(f.value(QLatin1String("celkem"))) : n;
}

QVariantList ZebrickyStav::fond() const
{
    QVariantList v;
    if (!maFond())
        return v;
    const QJsonObject rozpad =
        m_sezona->value(QLatin1String("fond")).toObject().value(QLatin1String("rozpad")).toObject();
    // The reply's own order, which the parsed object does not keep.
    QStringList klice = Json::poradiKlicu(m_sezonaSurova, {QStringLiteral("fond"), QStringLiteral("rozpad")});
    // If the number of keys read from the raw text differs from the parsed object, that order
    // cannot be used and the object's sorted keys take its place, so no item is lost.
    if (klice.size() != rozpad.size())
        klice = rozpad.keys();
    for (const QString &k : klice) {
        if (k == QLatin1String("sakura"))
            continue;
        // These two items show a translated text under fond_klipy or fond_sky_trial instead of the
        // amount from the reply.
        const bool tlumene = k == QLatin1String("klipy") || k == QLatin1String("sky_trial");
        v.append(QVariant::fromValue(PolozkaZebricku{
            k, nazevZebricku(k), tlumene ? S::t(QStringLiteral("fond_") + k) : Json::text(rozpad.value(k)), tlumene}));
    }
    return v;
}

QString ZebrickyStav::metoda() const
{
    return m_odpoved ? textZeServeru(m_odpoved->value(QLatin1String("metoda")), jazyk()) : QString();
}
QString ZebrickyStav::poznVzorec() const
{
    return m_odpoved ? textZeServeru(m_odpoved->value(QLatin1String("poznVzorec")), jazyk()) : QString();
}
QString ZebrickyStav::zdroj() const
{
    const QString z = m_odpoved ? textZeServeru(m_odpoved->value(QLatin1String("zdrojText")), jazyk()) : QString();
    return z.isEmpty() ? QString() : t("zdroj_cisel").replace(QLatin1String("{z}"), z);
}

// Must run after any change of the chosen board, the replies or the further rows, because the
// model holds its own finished copy.
void ZebrickyStav::prepocitej()
{
    QList<RadekZebricku> radky;
    for (const QJsonValue &r : zobrazeneRadky(m_vybrany))
        radky.append(RadekZebricku::z(r.toObject(), m_vybrany));
    m_model.nastav(std::move(radky));
    emit zmeneno();
}

void ZebrickyStav::nacti() { nactiUloha(); }

void ZebrickyStav::dalsiStranka(const QString &klic) { dalsiStrankaUloha(klic); }

QCoro::Task<> ZebrickyStav::nactiUloha()
{
    QPointer<ZebrickyStav> ja(this);
    const Odpoved o = co_await Hub::zebricky();
    if (!ja)
        co_return;
    // A failure only sets m_chyba; the last good reply stays, so the table does not go blank.
    if (o.ok()) {
        m_odpoved = o.mapa;
        m_chyba = false;
    } else {
        m_chyba = true;
    }
    prepocitej();
    // The season is requested after the boards are already shown, and its failure changes nothing
    // on screen.
    const Odpoved s = co_await Hub::sezona();
    if (!ja)
        co_return;
    if (s.ok()) {
        m_sezona = s.mapa;
        // The raw text is kept beside the parsed map because fond() reads the order of keys from
        // it.
        m_sezonaSurova = s.surove;
        prepocitej();
    }
}

QCoro::Task<> ZebrickyStav::dalsiStrankaUloha(QString klic)
{
    // One page at a time for all boards together: while m_nacitaSe names a board, a request for
    // another is dropped too.
    if (!m_nacitaSe.isEmpty())
        co_return;
    m_nacitaSe = klic;
    emit zmeneno();
    QPointer<ZebrickyStav> ja(this);
    // A board without an entry has only page 1, which came with the main reply, so its first
    // request asks for page 2.
    const int strana = m_strany.value(klic, 1) + 1;
    const Odpoved o = co_await Hub::zebricky(klic, strana);
    if (!ja)
        co_return;
    const QJsonArray radky = tabulkaZ(o.mapa, klic).value_or(QJsonObject()).value(QLatin1String("radky")).toArray();
    const QJsonArray viditelne = prosejRadky(radky);
    const int skryte = schovanoTestovacich(radky);
    // The page number moves only when the reply brought rows, so after a failed or empty reply the
    // next try asks for the same page. A page with hidden rows alone still counts, or it would be
    // requested again and again.
    if (!viditelne.isEmpty() || skryte > 0) {
        QJsonArray &dalsi = m_dalsiRadky[klic];
        for (const QJsonValue &r : viditelne)
            dalsi.append(r);
        m_skryto[klic] += skryte;
        m_strany[klic] = strana;
    }
    // Cleared before prepocitej(), whose signal then also tells the view that loading has ended.
    m_nacitaSe.clear();
    prepocitej();
}
