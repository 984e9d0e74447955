/*
 * Turns subtitle JSON into values, keeps a room's running and finished utterances, and builds the
 * line shown for one subtitle. A parsed subtitle goes to prijmi, which takes a speaker out of the
 * running list and into the history once his utterance ends, while predradHistorii puts older
 * finished ones in front. Both then trim the history through orizni, which drops the oldest.
 */
#include "titulky.h"
#include "../core/json_cteni.h"

#include <algorithm>

Titulek Titulek::z(const QJsonObject &o)
{
    Titulek t;
    t.od = Json::text(o.value(QLatin1String("od")));
    t.jmeno = Json::text(o.value(QLatin1String("jmeno")));
    t.jazykPuvodni = Json::text(o.value(QLatin1String("jazyk_puvodni")));
    t.textPuvodni = Json::text(o.value(QLatin1String("text_puvodni")));
    const QJsonObject p = o.value(QLatin1String("preklady")).toObject();
    for (auto i = p.begin(); i != p.end(); ++i)
        t.preklady.insert(i.key(), Json::text(i.value()));
    t.konec = o.value(QLatin1String("konec")).toBool(false);
    return t;
}

bool SeznamTitulku::prijmi(const Titulek &t)
{
    if (t.textPuvodni.trimmed().isEmpty())
        return false;
    const auto stejny =
        std::find_if(m_rozpracovane.begin(), m_rozpracovane.end(), [&](const Titulek &x) { return x.od == t.od; });
    if (t.konec) {
        // A finished subtitle goes to the history even if no partial text of that speaker came
        // before it.
        if (stejny != m_rozpracovane.end())
            m_rozpracovane.erase(stejny);
        m_historie << t;
        orizni();
    } else if (stejny != m_rozpracovane.end()) {
        *stejny = t; // a speaker keeps his place while his utterance runs
    } else {
        m_rozpracovane << t;
    }
    return true;
}

bool SeznamTitulku::predradHistorii(const QList<Titulek> &starsi)
{
    QList<Titulek> hotove;
    for (const Titulek &t : starsi)
        if (t.konec)
            hotove << t;
    if (hotove.isEmpty())
        return false;
    m_historie = hotove + m_historie;
    orizni();
    return true;
}

void SeznamTitulku::orizni()
{
    if (m_historie.size() > kHistorie)
        m_historie.remove(0, m_historie.size() - kHistorie);
}

void SeznamTitulku::vymaz()
{
    m_rozpracovane.clear();
    m_historie.clear();
}

QList<Titulek> SeznamTitulku::proObrazovku(int n) const
{
    if (n <= 0)
        return {};
    // With n = 3, five finished and two running, this takes the last three finished, appends the
    // two running and keeps the last three: one finished, two running.
    QList<Titulek> v = m_historie.mid(std::max<qsizetype>(0, m_historie.size() - n));
    v += m_rozpracovane;
    return v.mid(std::max<qsizetype>(0, v.size() - n));
}

RadekTitulku radekTitulku(const Titulek &t, const QString &jazyk)
{
    RadekTitulku r;
    r.jmeno = t.jmeno.isEmpty() ? t.od : t.jmeno;
    r.konec = t.konec;
    const QString preklad = t.preklady.value(jazyk);
    const bool maPreklad = !preklad.trimmed().isEmpty();
    // For a reader of "cs", an "en" original without a translation gets "[EN] "; a blank
    // translation counts as none.
    if (!t.jazykPuvodni.isEmpty() && t.jazykPuvodni != jazyk && !maPreklad)
        r.stitek = QLatin1Char('[') + t.jazykPuvodni.toUpper() + QLatin1String("] ");
    r.text = maPreklad ? preklad : t.textPuvodni;
    return r;
}

QString RadekTitulku::styl() const
{
    return QLatin1String("<b>") + jmeno.toHtmlEscaped() + QLatin1String(": </b>") + stitek.toHtmlEscaped() +
        text.toHtmlEscaped();
}
