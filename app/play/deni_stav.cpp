/*
 * Loads the club feed and turns each stored entry into a row for QML, with its icon, label and
 * readable text. nacti replaces the stored entries, while hlas sends one vote and patches the
 * matching entry in place. Rows are built from m_deni and m_hlasuje on every read, so a change to
 * either reaches the page through zmena. Both requests are coroutines that check a QPointer after
 * the wait, since the object may be gone by then.
 */
#include "deni_stav.h"
#include "hrat_api.h"
#include "../core/api.h"
#include "../core/navigace.h"
#include "../core/slova.h"

#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>

QString DeniStav::glyf(const QString &typ)
{
    static const QHash<QString, QString> g = {
        {QStringLiteral("vysledek"), QStringLiteral("🏁")}, {QStringLiteral("duel"), QStringLiteral("⚔")},
        {QStringLiteral("klip"), QStringLiteral("🎬")},     {QStringLiteral("novy_obcan"), QStringLiteral("🎌")},
        {QStringLiteral("turnaj"), QStringLiteral("🏆")},   {QStringLiteral("zapas_vypsan"), QStringLiteral("📋")},
        {QStringLiteral("novinka"), QStringLiteral("📣")}};
    return g.value(typ, QStringLiteral("•"));
}

QString DeniStav::citelne(const QString &text)
{
    // The word boundaries leave longer words alone: "crews" and "my_crew" do not match, because an
    // underscore counts as a word character.
    static const QRegularExpression rezim(QStringLiteral("\\b(ranked_solo|ranked_duo|crew|scrim|arena)\\b"));
    QString v;
    qsizetype od = 0;
    for (auto it = rezim.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // For "5v5 · ranked_solo" the match starts at 6, so the six characters before it are
        // copied and lb_ranked_solo is looked up; od then moves to 17, the end of the text.
        v += text.mid(od, m.capturedStart() - od) + S::t(QStringLiteral("lb_") + m.captured(1));
        od = m.capturedEnd();
    }
    return v + text.mid(od);
}

QVariantList DeniStav::radky() const
{
    QVariantList v;
    for (const QJsonValue &x : m_deni) {
        const QJsonObject d = x.toObject();
        const QString typ = d.value(QLatin1String("typ")).toString();
        const qint64 id = d.value(QLatin1String("id")).toInteger();
        v.append(QVariantMap{{QStringLiteral("id"), id},
                             {QStringLiteral("typ"), typ},
                             {QStringLiteral("glyf"), glyf(typ)},
                             {QStringLiteral("stitek"), S::t(QStringLiteral("deni_typ_") + typ)},
                             {QStringLiteral("titulek"), d.value(QLatin1String("titulek")).toString()},
                             {QStringLiteral("text"), citelne(d.value(QLatin1String("text")).toString())},
                             {QStringLiteral("komentaru"), d.value(QLatin1String("komentaru")).toInt()},
                             {QStringLiteral("mid"), d.value(QLatin1String("mid")).toInteger()},
                             {QStringLiteral("like"), d.value(QLatin1String("like")).toInt()},
                             {QStringLiteral("dislike"), d.value(QLatin1String("dislike")).toInt()},
                             {QStringLiteral("muj"), d.value(QLatin1String("muj")).toInt()},
                             {QStringLiteral("hlasuje"), m_hlasuje.contains(id)}});
    }
    return v;
}

void DeniStav::nacti() { nactiTask(); }

QCoro::Task<> DeniStav::nactiTask()
{
    QPointer<DeniStav> self(this);
    const Odpoved o = co_await Zapasy::deni(m_plny ? kPlny : kKratky);
    if (!self)
        co_return;
    if (o.ok()) {
        m_deni = o.mapa.value(QLatin1String("deni")).toArray();
        m_stav = 1;
    } else {
        // Entries from an earlier successful load stay in m_deni, so radky can still return them
        // in this state.
        m_stav = 2;
    }
    emit zmena();
}

void DeniStav::hlas(qint64 id, int hodnota)
{
    if (id <= 0 || m_hlasuje.contains(id))
        return;
    // Marked before the request starts, so a second tap on the same entry is dropped by the check
    // above until hlasTask removes the id.
    m_hlasuje.insert(id);
    emit zmena();
    hlasTask(id, hodnota);
}

QCoro::Task<> DeniStav::hlasTask(qint64 id, int hodnota)
{
    QPointer<DeniStav> self(this);
    const Odpoved o = co_await Zapasy::deniHlas(id, hodnota);
    if (!self)
        co_return;
    if (o.ok()) {
        for (int i = 0; i < m_deni.size(); ++i) {
            QJsonObject d = m_deni[i].toObject();
            if (d.value(QLatin1String("id")).toInteger() != id)
                continue;
            // A count absent from the reply keeps its old value, whereas a missing muj becomes 0.
            for (const char *k : {"like", "dislike"})
                if (o.mapa.contains(QLatin1String(k)))
                    d.insert(QLatin1String(k), o.mapa.value(QLatin1String(k)));
            d.insert(QStringLiteral("muj"), o.mapa.value(QLatin1String("muj")).toInt());
            m_deni[i] = d;
        }
    } else if (!o.selhalo()) {
        Navigace::ja()->zprava(prelozChybu(o.mapa));
    }
    // Reached after success and failure alike; otherwise the entry would stay locked against
    // voting.
    m_hlasuje.remove(id);
    emit zmena();
}
