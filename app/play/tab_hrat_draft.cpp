/*
 * Keeps a card's draft in step with the hub and shapes the last reply into the block the screen
 * draws. Both the polling request and a pick hand their reply to nastavDraft(), which stores it,
 * restarts the countdown's reference point and signals the change. One timer repeats the request
 * while the draft runs; the other only redraws the seconds. Once a polled reply no longer says the
 * draft is running, the whole card is read again.
 */
#include "tab_hrat_draft.h"
#include "tab_hrat_karta.h"
#include "tab_hrat.h"
#include "../core/ja.h"
#include "../core/api.h"
#include "../core/slova.h"

#include <QJsonArray>
#include <QPointer>

QVariantMap draftBloku(const QJsonObject &draft, const QString &mojeStrana, bool vybira, int modFronty)
{
    const QString naTahu = draft.value(QLatin1String("naTahu")).toString(QStringLiteral("a"));
    const int mod = draft.value(QLatin1String("mod")).toInt(modFronty);
    const int vaha = draft.value(naTahu == QLatin1String("b") ? QLatin1String("vahaB") : QLatin1String("vahaA")).toInt(0);
    // With mod 5 and vahaB 3, side b has 2 places left, so a group whose nas is 3 cannot be tapped
    // while a single player can.
    const int volno = mod - vaha;
    // Without the empty check, a member who captains neither side would match a reply whose naTahu
    // is an empty string.
    const bool muzu = !mojeStrana.isEmpty() && mojeStrana == naTahu;
    QVariantList cipy;
    for (const QJsonValue &v : draft.value(QLatin1String("zbyva")).toArray()) {
        const QJsonObject s = v.toObject();
        const QString id = s.value(QLatin1String("hrac_id")).toVariant().toString();
        const int nas = s.value(QLatin1String("nas")).toInt(1);
        QStringList jmena;
        for (const QJsonValue &j : s.value(QLatin1String("jmena")).toArray())
            jmena << j.toVariant().toString();
        QString text = jmena.isEmpty() ? id : jmena.join(QStringLiteral(", "));
        if (nas > 1)
            text += QStringLiteral(" ×%1").arg(nas);
        cipy << QVariantMap{{QStringLiteral("id"), id},
                            {QStringLiteral("text"), text},
                            {QStringLiteral("lze"), muzu && nas <= volno && !vybira}};
    }
    return {{QStringLiteral("naTahu"), naTahu},
            {QStringLiteral("volno"), volno},
            {QStringLiteral("muzu"), muzu},
            {QStringLiteral("prazdno"), cipy.isEmpty()},
            {QStringLiteral("cipy"), cipy}};
}

// The card and the draft reply must agree, so a draft reply still held after the card has moved on
// no longer shows a block.
bool KartaZapasu::draftBezi() const
{
    return (stav() == QLatin1String("domluva") || stav() == QLatin1String("sraz")) &&
           m_karta.value(QLatin1String("deleni")).toString() == QLatin1String("draft") &&
           m_draft.value(QLatin1String("stav")).toString() == QLatin1String("bezi");
}

int KartaZapasu::draftZbyvaS() const
{
    const int s = m_draft.value(QLatin1String("tahDoS")).toInt(0);
    // The hub counts the seconds from its reply, so the time since then is taken off: tahDoS 30
    // after 12.4 s leaves 18, and it stops at 0.
    return m_draftPrijato.isValid() ? std::max(0, s - int(m_draftPrijato.elapsed() / 1000)) : s;
}

QVariantMap KartaZapasu::draftBlok() const
{
    if (!draftBezi())
        return {{QStringLiteral("ukazat"), false}};
    QVariantMap b = draftBloku(m_draft, mojeStranaNaKarte(m_karta, TabHratStav::kdo(), Ja::jmeno), m_vybira, m_modFronty);
    const QString a = zobraz(m_draft.value(QLatin1String("kapitanA")).toVariant().toString());
    const QString bb = zobraz(m_draft.value(QLatin1String("kapitanB")).toVariant().toString());
    b.insert(QStringLiteral("ukazat"), true);
    b.insert(QStringLiteral("kapitanA"), a);
    b.insert(QStringLiteral("kapitanB"), bb);
    b.insert(QStringLiteral("naTahuText"), S::t(QStringLiteral("draft_na_tahu"))
                                               .replace(QLatin1String("{kdo}"), b.value("naTahu") == "b" ? bb : a)
                                               .replace(QLatin1String("{s}"), QString::number(draftZbyvaS())));
    return b;
}

void KartaZapasu::nastavDraft(const QJsonObject &d)
{
    // Stored first, because draftBezi() below reads m_draft to decide whether the countdown should
    // tick.
    m_draft = d;
    m_draftPrijato.start();
    if (draftBezi())
        m_draftHodiny.start();
    else
        m_draftHodiny.stop();
    emit draftZmena();
}

void KartaZapasu::nactiDraft() { nactiDraftTask(); }

QCoro::Task<> KartaZapasu::nactiDraftTask()
{
    // A card not split by a draft also drops the old draft, so nothing of a previous card's draft
    // stays behind.
    if (!maKartu() || m_karta.value(QLatin1String("deleni")).toString() != QLatin1String("draft")) {
        m_draftCasovac.stop();
        nastavDraft({});
        co_return;
    }
    QPointer<KartaZapasu> self(this);
    const Odpoved o = co_await Hub::draftStav(idKarty());
    // A failed load changes neither the draft nor the timer, so polling that already runs simply
    // tries again on its next tick.
    if (!self || !o.ok())
        co_return;
    nastavDraft(o.mapa);
    if (o.mapa.value(QLatin1String("stav")).toString() == QLatin1String("bezi")) {
        m_draftCasovac.start();
    } else {
        m_draftCasovac.stop();
        // obnovTask() does not lead back to this task, so reading the card again here cannot loop.
        co_await obnovTask();
    }
}

void KartaZapasu::vybratDraft(const QString &hrac)
{
    if (m_vybira || !maKartu())
        return;
    // Refuses a second pick and, through draftBloku(), makes the chips untappable until the reply
    // is in.
    m_vybira = true;
    emit draftZmena();
    // The pointer and the id are parameters and not captures: the coroutine keeps its parameters
    // across the wait, while captures would vanish with the temporary lambda.
    [](QPointer<KartaZapasu> self, QString hrac) -> QCoro::Task<> {
        const Odpoved o = co_await Hub::draftVyber(hrac, self->idKarty());
        if (!self)
            co_return;
        // Cleared before nastavDraft(), whose signal makes the screen read the chips again.
        self->m_vybira = false;
        if (self->vyhodnot(o)) {
            self->nastavDraft(o.mapa);
            const QString hlaska = o.mapa.value(QLatin1String("hlaska")).toString();
            if (!hlaska.isEmpty())
                emit self->zprava(hlaska);
            if (o.mapa.value(QLatin1String("hotovo")).toBool()) {
                self->m_draftCasovac.stop();
                co_await self->obnovTask();
            }
        } else {
            // nastavDraft() did not run on this path, so the signal is sent here to unlock the
            // chips.
            emit self->draftZmena();
        }
    }(this, hrac);
}
