/*
 * Loads two picture catalogues from the hub and shapes them for QML. Katalog holds effects and
 * emoji and loads again when the app's language differs from the one loaded; Nalepky holds
 * stickers and reaction pictures and loads once with success. In both, zajisti starts a coroutine,
 * lets only one run at a time and announces its end with zmena. The lookups read just what is held
 * and start no request, so zajisti has to be called first.
 */
#include "katalog.h"
#include "chat_api.h"
#include "chat_obsah.h"
#include "../core/efekt_znak.h"
#include "../core/json_cteni.h"
#include "../core/relace.h"
#include "../core/slova.h"

#include <QJsonArray>
#include <algorithm>

namespace {
// A relative path such as "/a.png" is put behind zaklad. An empty address stays empty instead of
// turning into the bare base, which would look like a picture.
QString sZakladem(const QString &url, const QString &zaklad)
{
    return url.isEmpty() || url.startsWith(QLatin1String("http")) ? url : zaklad + url;
}
} // namespace

Efekt Efekt::z(const QJsonObject &o, const QString &zaklad)
{
    return {o.value(QLatin1String("id")).toString(), o.value(QLatin1String("nazev")).toString(),
            sZakladem(o.value(QLatin1String("nahled_url")).toString(), zaklad),
            o.value(QLatin1String("cena_sakura")).toInt(), o.value(QLatin1String("vyrobit")).toBool()};
}

Katalog *Katalog::ja() { return Relace::ja()->sluzba<Katalog>(); }

Katalog *Katalog::create(QQmlEngine *, QJSEngine *)
{
    // C++ callers share this object through ja(), so the QML engine must not take ownership and
    // delete it.
    QJSEngine::setObjectOwnership(ja(), QJSEngine::CppOwnership);
    return ja();
}

void Katalog::zajisti()
{
    // Nothing is asked before a language is chosen, while a load is running, or when the current
    // language is already loaded.
    if (!S::jazykZvolen() || m_nacitam || m_nactenJazyk == S::jazyk())
        return;
    m_nacitam = true;
    [](QPointer<Katalog> self, QString jazyk) -> QCoro::Task<> {
        const Odpoved e = co_await Chat::efekty();
        if (!self)
            co_return;
        // The old effects are cleared only after a good reply, so a failed request leaves them in
        // use.
        if (e.ok()) {
            const QString zaklad = e.mapa.value(QLatin1String("zaklad_url")).toString();
            self->m_efekty.clear();
            for (const QJsonValue &v : e.mapa.value(QLatin1String("polozky")).toArray())
                if (v.isObject())
                    if (Efekt f = Efekt::z(v.toObject(), zaklad); !f.id.isEmpty())
                        self->m_efekty << f;
            // Only an explicit false switches the effects off; a missing field leaves them on.
            self->m_zapnuto = e.mapa.value(QLatin1String("zapnuto")) != QJsonValue(false);
            const int h = e.mapa.value(QLatin1String("strop_hodina")).toInt(),
                      d = e.mapa.value(QLatin1String("strop_den")).toInt();
            // A missing, zero or negative limit falls back to 3 and 10.
            self->m_stropHodina = h > 0 ? h : 3;
            self->m_stropDen = d > 0 ? d : 10;
        }
        const Odpoved m = co_await Chat::emojiKv();
        if (!self)
            co_return;
        if (m.ok()) {
            const QString zaklad = m.mapa.value(QLatin1String("zaklad_url")).toString();
            const QJsonObject emoji = m.mapa.value(QLatin1String("emoji")).toObject();
            QHash<QString, EmojiKv> nove;
            for (auto i = emoji.begin(); i != emoji.end(); ++i)
                if (i.value().isObject()) {
                    const QJsonObject o = i.value().toObject();
                    nove.insert(i.key(),
                                {i.key(), o.value(QLatin1String("nazev")).toString(),
                                 sZakladem(o.value(QLatin1String("url")).toString(), zaklad),
                                 o.value(QLatin1String("vyrobit")).toBool()});
                }
            self->m_emoji = nove;
        }
        // This is the language the load began with, not the current one: if it changed meanwhile,
        // the next zajisti sees a difference and loads again.
        self->m_nactenJazyk = jazyk;
        self->m_nacitam = false;
        emit self->zmena();
    }(this, S::jazyk());
}

std::optional<EmojiKv> Katalog::emojiPodle(const QString &kod) const
{
    const auto i = m_emoji.constFind(kod);
    return i == m_emoji.cend() ? std::nullopt : std::optional(*i);
}

std::optional<Efekt> Katalog::podleId(const QString &id) const
{
    for (const Efekt &e : m_efekty)
        if (e.id == id)
            return e;
    return std::nullopt;
}

QList<EmojiKv> Katalog::emojiSObrazkem() const
{
    QList<EmojiKv> v;
    for (const EmojiKv &e : m_emoji)
        if (e.maObrazek())
            v << e;
    // A QHash has no fixed order, so sorting by code keeps the emoji from changing places between
    // calls.
    std::sort(v.begin(), v.end(), [](const EmojiKv &a, const EmojiKv &b) { return a.kod < b.kod; });
    return v;
}

// True when entries have arrived but none has a picture yet; an empty catalogue gives false.
bool Katalog::emojiSeVyrabi() const { return !m_emoji.isEmpty() && emojiSObrazkem().isEmpty(); }

QList<Efekt> Katalog::naNabidku() const
{
    if (!m_zapnuto)
        return {};
    // Free effects come first in the hub's order, then the paid ones by rising price, equal prices
    // staying in the hub's order: prices 5, 0, 2 come out as 0, 2, 5.
    QList<Efekt> zdarma, placene;
    for (const Efekt &e : m_efekty)
        (e.cenaSakura < 1 ? zdarma : placene) << e;
    std::stable_sort(placene.begin(), placene.end(),
                     [](const Efekt &a, const Efekt &b) { return a.cenaSakura < b.cenaSakura; });
    return zdarma + placene;
}

QVariantList Katalog::kvEmojiQml() const
{
    QVariantList v;
    for (const EmojiKv &e : emojiSObrazkem())
        v << QVariantMap{{QStringLiteral("kod"), e.kod},
                         {QStringLiteral("nazev"), e.nazev},
                         {QStringLiteral("url"), e.url},
                         {QStringLiteral("znak"), glyfEmoji(e.kod)}};
    return v;
}

QVariantList Katalog::efektyZdarmaQml() const
{
    QVariantList v;
    // Built on naNabidku, so the list is empty while the effects are switched off.
    for (const Efekt &e : naNabidku())
        if (e.cenaSakura < 1)
            v << QVariantMap{{QStringLiteral("id"), e.id},
                             {QStringLiteral("nazev"), e.nazev},
                             {QStringLiteral("nahled"), e.nahledUrl},
                             {QStringLiteral("znak"), efektZnak(e.id)},
                             {QStringLiteral("vyrobit"), e.vyrobit},
                             {QStringLiteral("znacka"), e.znacka()}};
    return v;
}

QString Katalog::obrazekEmoji(const QString &kod) const
{
    // An unknown code and an emoji without a picture both give an empty string, and bohatyText
    // passes that answer on through its callback.
    const auto e = emojiPodle(kod);
    return e && e->maObrazek() ? e->url : QString();
}

QString Katalog::bohatyText(const QString &text, qreal velikost) const
{
    return textSEmoji(text, velikost, [this](const QString &k) { return obrazekEmoji(k); });
}

bool Katalog::jeBohaty(const QString &text) { return potrebujeBohatyText(text); }

QString Katalog::nahled(const QString &text) const
{
    // The callback turns an effect's id into its name, or an empty string when the catalogue does
    // not hold it.
    return nahledZpravy(text, [this](const QString &id) {
        const auto e = podleId(id);
        return e ? e->nazev : QString();
    });
}

QString Katalog::glyf(const QString &kod) { return glyfEmoji(kod); }

// The leading :: picks the free function; without it the name would mean this method, which would
// call itself without end.
QString Katalog::glyfReakce(const QString &kod) { return ::glyfReakce(kod); }

Nalepky *Nalepky::ja() { return Relace::ja()->sluzba<Nalepky>(); }

Nalepky *Nalepky::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(ja(), QJSEngine::CppOwnership);
    return ja();
}

void Nalepky::zajisti()
{
    // m_nacteno is set only after a good reply, so a call after a failed load tries again.
    if (m_nacteno || m_nacitam)
        return;
    m_nacitam = true;
    [](QPointer<Nalepky> self) -> QCoro::Task<> {
        const Odpoved o = co_await Chat::nalepky();
        if (!self)
            co_return;
        // Reset before the result is looked at; otherwise a failed load would block every later
        // one.
        self->m_nacitam = false;
        if (!o.ok()) {
            emit self->zmena();
            co_return;
        }
        self->m_hotove.clear();
        for (const QJsonValue &b : o.mapa.value(QLatin1String("balicky")).toArray())
            for (const QJsonValue &n : b.toObject().value(QLatin1String("nalepky")).toArray()) {
                const QJsonObject s = n.toObject();
                // A sticker needs a url and must not be marked vyrobit; a missing mark counts as
                // ready. The reactions below follow the same rule.
                if (!s.value(QLatin1String("url")).toString().isEmpty() &&
                    s.value(QLatin1String("vyrobit")) != QJsonValue(true))
                    self->m_hotove << s;
            }
        self->m_reakce.clear();
        const QJsonObject r = o.mapa.value(QLatin1String("reakce")).toObject();
        for (auto i = r.begin(); i != r.end(); ++i) {
            // A value that is no object becomes an empty one here, has no url and is skipped.
            const QJsonObject s = i.value().toObject();
            if (!s.value(QLatin1String("url")).toString().isEmpty() &&
                s.value(QLatin1String("vyrobit")) != QJsonValue(true))
                self->m_reakce.insert(i.key(), s.value(QLatin1String("url")).toString());
        }
        self->m_nacteno = true;
        emit self->zmena();
    }(this);
}

QVariantList Nalepky::hotoveQml() const
{
    QVariantList v;
    for (const QJsonObject &s : m_hotove) {
        const QString url = s.value(QLatin1String("url")).toString();
        const QString nahled = s.value(QLatin1String("nahled_url")).toString();
        const QString alt = s.value(QLatin1String("alt")).toString();
        // The id may arrive as a number or a string. Going through toVariant gives text for both,
        // where toString alone would give an empty string for a number; obrazek compares ids the
        // same way, so an id handed out here is found there.
        v << QVariantMap{{QStringLiteral("id"), s.value(QLatin1String("id")).toVariant().toString()},
                         {QStringLiteral("url"), url},
                         {QStringLiteral("nahled"), nahled.isEmpty() ? url : nahled},
                         {QStringLiteral("nazev"), alt.isEmpty() ? s.value(QLatin1String("nazev")).toString() : alt}};
    }
    return v;
}

QString Nalepky::obrazek(const QString &id) const
{
    for (const QJsonObject &s : m_hotove)
        if (s.value(QLatin1String("id")).toVariant().toString() == id)
            return s.value(QLatin1String("url")).toString();
    return {};
}
