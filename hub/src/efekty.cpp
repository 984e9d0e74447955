/*
 * Decides whether an effect code in a text message reaches the member it mentions, and serves the
 * setting for whose effects a member takes. zeZpravy runs through a chain of refusals and, when
 * none applies, adds a row to efekty_odeslane and raises the personal event. Those rows are the
 * shared state: the cooldown, both caps and the remaining counts shown in nastaveni are computed
 * from them, so there is no counter to reset. uklid drops rows once they fall out of the daily
 * window.
 */
#include "efekty.h"
#include "efekty_katalog.h"

#include <QRegularExpression>

namespace hub {

namespace {
// The first entry is also the default for a member with no stored choice, so the order matters.
const QStringList PRIJIMAT = {QStringLiteral("vsichni"), QStringLiteral("kamaradi"), QStringLiteral("nikdo")};
constexpr qint64 HODINA_MS = 3600 * 1000, DEN_MS = 24 * HODINA_MS;
} // namespace

Efekty::Efekty(Brana &b, Sklad &sklad, Hodiny &hodiny, Ucty &ucty, Pratele &pratele, Udalosti &udalosti, bool zapnuto)
    : sklad_(sklad), hodiny_(hodiny), ucty_(ucty), pratele_(pratele), udalosti_(udalosti), zapnuto_(zapnuto)
{
    b.get(QStringLiteral("/hub/efekty/nastaveni"), [this](const Pozadavek &p) { return nastaveni(p); });
    b.post(QStringLiteral("/hub/efekty/nastaveni"), [this](const Pozadavek &p) { return nastav(p); });
}

QString Efekty::prijimat(const QString &cislo)
{
    const QVariant v = sklad_.hodnota(QStringLiteral("SELECT prijimat FROM efekty_prijem WHERE cislo = ?"), {cislo});
    return v.isValid() ? v.toString() : PRIJIMAT.first();
}

// Counts over a sliding window. The comparison is strict, so a send exactly one hour old no longer
// weighs on the hourly cap.
int Efekty::odeslanoOd(const QString &od, qint64 odMs)
{
    return sklad_.hodnota(QStringLiteral("SELECT COUNT(*) FROM efekty_odeslane WHERE od = ? AND kdy > ?"), {od, odMs})
        .toInt();
}

Vystup Efekty::nastaveni(const Pozadavek &p)
{
    const Prihlaseny k = ucty_.kdo(p);
    if (k.odmitnuti)
        return *k.odmitnuti;
    const qint64 ted = hodiny_.ms();
    // The daily remainder also limits the hourly one: with 9 sent in the day and 1 of them in the
    // last hour, the hourly cap leaves 2, but zbyva_hodina is min(1, 2) = 1.
    const int den = qMax(0, STROP_DEN - odeslanoOd(k.cislo, ted - DEN_MS));
    return kladne(
        {{QStringLiteral("prijimat"), prijimat(k.cislo)},
         {QStringLiteral("zbyva_hodina"), qMin(den, qMax(0, STROP_HODINA - odeslanoOd(k.cislo, ted - HODINA_MS)))},
         {QStringLiteral("zbyva_den"), den}});
}

Vystup Efekty::nastav(const Pozadavek &p)
{
    const Prihlaseny k = ucty_.kdo(p);
    if (k.odmitnuti)
        return *k.odmitnuti;
    const QJsonValue v = p.json.value(QStringLiteral("prijimat"));
    // zeZpravy compares the stored word literally, and a word outside the list would act there
    // like "vsichni".
    if (!v.isString() || !PRIJIMAT.contains(v.toString()))
        return odmitni(QStringLiteral("akce_neznama"),
                       QStringLiteral("`prijimat` is one of \"vsichni\", \"kamaradi\", \"nikdo\"."));
    sklad_.dotaz(QStringLiteral("INSERT OR REPLACE INTO efekty_prijem(cislo, prijimat) VALUES(?, ?)"),
                 {k.cislo, v.toString()});
    return kladne({{QStringLiteral("prijimat"), v.toString()}});
}

QString Efekty::adresat(const QString &text)
{
    static const QRegularExpression zminka(QStringLiteral("(^|\\s)@([^\\s@]{1,32})"));
    QStringList jmena;
    for (auto it = zminka.globalMatch(text); it.hasNext();)
        jmena.append(it.next().captured(2).toCaseFolded());
    if (jmena.isEmpty())
        return {};
    QHash<QString, QString> cisla; // name -> number of the earliest member of that name (read last)
    QSqlQuery q = sklad_.dotaz(QStringLiteral("SELECT jmeno, cislo FROM clenove ORDER BY poradi DESC"));
    while (q.next())
        cisla.insert(q.value(0).toString().toCaseFolded(), q.value(1).toString());
    // Mentions are tried in text order and unknown names are passed over: "@xyz @Jana" goes to
    // Jana when only she is a member.
    for (const QString &j : jmena)
        if (cisla.contains(j))
            return cisla.value(j);
    return {};
}

// The first refusal wins, and only a delivered effect is recorded, so refused tries use up neither
// the caps nor the cooldown.
std::optional<Efekty::Vysledek> Efekty::zeZpravy(const Pozadavek &p, const QString &od, const Mistnost &m,
                                                 const QString &text, qint64 zprava)
{
    static const QRegularExpression kod(QStringLiteral(":efekt:([a-z0-9_]{1,40}):"));
    const QRegularExpressionMatch nalez = kod.match(text);
    if (!nalez.hasMatch())
        return std::nullopt;
    const auto ne = [](const char *stav, qint64 zaS = 0) { return Vysledek{QLatin1String(stav), zaS}; };
    const Efekt *e = najdiEfekt(nalez.captured(1));
    if (m.typ == QLatin1String("verejna"))
        return ne("verejna");
    if (!zapnuto_)
        return ne("vypnuto");
    // Has to come before the price check, which dereferences e.
    if (!e)
        return ne("neznamy");
    if (e->cenaSakura > 0)
        return ne("bez_sakury"); // nobody can unlock a priced effect on this hub
    const QString komu = adresat(text);
    if (komu.isEmpty())
        return ne("bez_adresata");
    if (komu == od)
        return ne("sam_sebe");
    if (pratele_.blokovano(od, komu))
        return ne("blok");
    const QString bere = prijimat(komu);
    if (bere == QLatin1String("nikdo") || (bere == QLatin1String("kamaradi") && !pratele_.jsouPratele(od, komu)))
        return ne("ztlumeno");
    const qint64 ted = hodiny_.ms();
    // MAX over no rows still gives one row holding NULL, so a first effect between these two skips
    // the cooldown.
    const QVariant posledni =
        sklad_.hodnota(QStringLiteral("SELECT MAX(kdy) FROM efekty_odeslane WHERE od = ? AND komu = ?"), {od, komu});
    // Rounds up to whole seconds: 30 500 ms after the last send, 89 500 ms remain and (89 500 +
    // 999) / 1000 gives 90. Answering 89 would invite a retry that is still too early.
    if (!posledni.isNull() && ted - posledni.toLongLong() < ROZESTUP_S * 1000)
        return ne("cooldown", qMax<qint64>(1, (posledni.toLongLong() + ROZESTUP_S * 1000 - ted + 999) / 1000));
    if (odeslanoOd(od, ted - HODINA_MS) >= STROP_HODINA)
        return ne("limit_hod");
    if (odeslanoOd(od, ted - DEN_MS) >= STROP_DEN)
        return ne("limit_den");
    sklad_.dotaz(QStringLiteral("INSERT INTO efekty_odeslane(od, komu, kdy) VALUES(?, ?, ?)"), {od, komu, ted});
    const QString id = QLatin1String(e->id);
    udalosti_.pridej(komu, QStringLiteral("efekt"),
                     {{QStringLiteral("efekt"), id},
                      {QStringLiteral("nazev"), e->nazev(p.q(QStringLiteral("jazyk")))},
                      {QStringLiteral("od_jmeno"), ucty_.jmeno(od)},
                      {QStringLiteral("zprava"), zprava},
                      {QStringLiteral("cas"), hodiny_.s()},
                      {QStringLiteral("delka_ms"), e->delkaMs},
                      {QStringLiteral("url"), p.zaklad() + QStringLiteral("/assets/img/efekty/%1_velky.png").arg(id)},
                      {QStringLiteral("zvuk_url"), p.zaklad() + QStringLiteral("/assets/zvuk/efekty/%1.wav").arg(id)},
                      {QStringLiteral("auto"), false}});
    return ne("ok");
}

void Efekty::uklid()
{
    // A day is the longest window the checks look at, so these rows can no longer change a result.
    // The <= complements the strict > in odeslanoOd.
    sklad_.dotaz(QStringLiteral("DELETE FROM efekty_odeslane WHERE kdy <= ?"), {hodiny_.ms() - DEN_MS});
}

} // namespace hub
