/*
 * Turns the hub's JSON objects into chat records and answers small questions about them. The z
 * factories run their field reads inside bezpecne: the text, number, object and list readers take
 * a missing or null field as empty and throw SpatnyTyp for a type they refuse, which bezpecne
 * turns into an empty optional, so a caller gets a complete record or none. Flags are more lenient
 * and read as false, and a poll, challenge or effect that is not an object counts as absent.
 * Reading a room also passes its last message through textNahledu, so the record holds text ready
 * to show.
 */
#include "chat_zaznamy.h"
#include "../core/json_cteni.h"
#include "../core/slova.h"

#include <QHash>
#include <QJsonArray>
#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {
// A read that meets a value of the wrong type gives up on the whole record.
struct SpatnyTyp : std::runtime_error
{
    SpatnyTyp() : std::runtime_error("wrong type") { }
};

// Numbers and booleans are handed on to Json::text; only an object or an array is refused.
QString ctiText(const QJsonObject &o, const char *klic)
{
    const QJsonValue v = o.value(QLatin1String(klic));
    if (v.isNull() || v.isUndefined())
        return {};
    if (v.isObject() || v.isArray())
        throw SpatnyTyp();
    return Json::text(v);
}

// A number sent as a string, such as "5", is a wrong type here and fails the record; a missing or
// null value gives 0.
qint64 ctiCislo(const QJsonValue &v)
{
    if (v.isNull() || v.isUndefined())
        return 0;
    if (!v.isDouble())
        throw SpatnyTyp();
    return Json::cele(v); // truncated; beyond the integer range it stops at the range ends
}

qint64 ctiCislo(const QJsonObject &o, const char *klic) { return ctiCislo(o.value(QLatin1String(klic))); }

// Only a JSON true counts: a missing field, the number 1 and the string "true" all read as false,
// and nothing is thrown.
bool ctiPriznak(const QJsonObject &o, const char *klic) { return o.value(QLatin1String(klic)) == QJsonValue(true); }

QJsonObject ctiObjekt(const QJsonObject &o, const char *klic)
{
    const QJsonValue v = o.value(QLatin1String(klic));
    if (v.isNull() || v.isUndefined())
        return {};
    if (!v.isObject())
        throw SpatnyTyp();
    return v.toObject();
}

QStringList ctiTexty(const QJsonObject &o, const char *klic)
{
    const QJsonValue v = o.value(QLatin1String(klic));
    if (v.isNull() || v.isUndefined())
        return {};
    if (!v.isArray())
        throw SpatnyTyp();
    return Json::texty(v);
}

// The optional's type is deduced from what the lambda returns, so the lambda has to return the
// record by value. Only SpatnyTyp is caught; another exception would pass through to the caller.
template<typename F>
auto bezpecne(F cteni) -> std::optional<decltype(cteni())>
{
    try {
        return cteni();
    } catch (const SpatnyTyp &) {
        return std::nullopt;
    }
}
} // namespace

std::optional<Mistnost> Mistnost::z(const QJsonObject &o)
{
    return bezpecne([&] {
        Mistnost m;
        m.id = ctiCislo(o, "id");
        m.nazev = S::zServeru(ctiText(o, "nazev"));
        m.typ = ctiText(o, "typ");
        m.jazyk = ctiText(o, "jazyk");
        const QString ikona = ctiText(o, "ikona");
        // An empty or missing icon must not overwrite the default set in the struct.
        if (!ikona.isEmpty())
            m.ikona = ikona;
        m.majitel = ctiText(o, "majitel");
        m.kategorie = ctiText(o, "kategorie");
        m.clenu = ctiCislo(o, "clenu");
        m.neprectenych = ctiCislo(o, "neprectenych");
        m.zminky = ctiCislo(o, "zminky");
        // Without a last message p is an empty object, and the reads below then give empty texts
        // and time 0.
        const QJsonObject p = ctiObjekt(o, "posledni");
        m.posledniText = textNahledu(ctiText(p, "typ"), ctiText(p, "text"));
        m.posledniAutor = ctiText(p, "autor");
        m.cas = ctiCislo(p, "cas");
        m.ztlumena = ctiPriznak(o, "ztlumena");
        m.jsemMajitel = ctiPriznak(o, "jsem_majitel");
        m.pripnuto = ctiCislo(o, "pripnuto");
        return m;
    });
}

// Written as a list of exceptions, so a room type named nowhere here gives true; maHlas lists the
// accepted types instead, so the same unknown type gives false there.
bool Mistnost::maEfekty() const
{
    return typ != QLatin1String("verejna") && typ != QLatin1String("novinka") && typ != QLatin1String("deni");
}

bool Mistnost::maHlas() const
{
    static const QStringList sHlasem = {"soukroma", "pozvanka", "klan", "zapas", "tym"};
    return sHlasem.contains(typ);
}

QString typStitek(const Mistnost &m)
{
    // The translation key is built from the type, "klan" giving chat_typ_klan, so a type added to
    // this condition needs a text under its own key.
    if (m.typ == QLatin1String("soukroma") || m.typ == QLatin1String("pozvanka") || m.typ == QLatin1String("klan"))
        return S::t(QStringLiteral("chat_typ_") + m.typ);
    if (m.typ == QLatin1String("verejna"))
        return S::t(QStringLiteral("dok_typ_verejna"));
    if (m.typ == QLatin1String("zapas") || m.typ == QLatin1String("tym"))
        return S::t(QStringLiteral("dok_typ_zapas"));
    return {};
}

std::optional<Zprava> Zprava::z(const QJsonObject &o)
{
    return bezpecne([&] {
        Zprava z;
        z.id = ctiCislo(o, "id");
        const QJsonObject autor = ctiObjekt(o, "autor");
        z.cislo = ctiText(autor, "cislo");
        z.jmeno = ctiText(autor, "jmeno");
        z.text = ctiText(o, "text");
        z.jazyk = ctiText(o, "jazyk");
        z.cas = ctiCislo(o, "cas");
        z.odpovedNa = ctiCislo(o, "odpoved_na");
        const QJsonObject reakce = ctiObjekt(o, "reakce");
        // A count of the wrong type throws and fails the whole message, while a null count keeps
        // its key with 0.
        for (auto i = reakce.begin(); i != reakce.end(); ++i)
            z.reakce.insert(i.key(), ctiCislo(i.value()));
        z.mojeReakce = ctiTexty(o, "moje_reakce");
        z.pripnuta = ctiPriznak(o, "pripnuta");
        z.smazana = ctiPriznak(o, "smazana");
        z.skryta = ctiPriznak(o, "skryta");
        const QJsonObject preklady = ctiObjekt(o, "preklady");
        // Unlike the reactions, a translation of the wrong type does not fail the message:
        // toVariant().toString() gives an empty string for an object.
        for (auto i = preklady.begin(); i != preklady.end(); ++i)
            z.preklady.insert(i.key(), i.value().toVariant().toString());
        const QString typ = ctiText(o, "typ");
        if (!typ.isEmpty())
            z.typ = typ;
        z.mediaUrl = ctiText(o, "media_url");
        z.nahledUrl = ctiText(o, "nahled_url");
        z.sirka = ctiCislo(o, "sirka");
        z.vyska = ctiCislo(o, "vyska");
        z.nalepkaId = ctiText(o, "nalepka_id");
        if (o.value(QLatin1String("anketa")).isObject()) {
            const QJsonObject a = o.value(QLatin1String("anketa")).toObject();
            Anketa anketa;
            anketa.otazka = ctiText(a, "otazka");
            anketa.moznosti = ctiTexty(a, "moznosti");
            const QJsonObject hlasy = ctiObjekt(a, "hlasy");
            // JSON keys are strings, so {"0": 3, "2": 1} becomes 3 votes for option 0 and 1 vote
            // for option 2.
            for (auto i = hlasy.begin(); i != hlasy.end(); ++i) {
                bool cislo = false;
                const int moznost = i.key().toInt(&cislo);
                if (cislo) // a key that is no option index would otherwise count for option 0
                    anketa.hlasy.insert(moznost, ctiCislo(i.value()));
            }
            const QJsonValue muj = a.value(QLatin1String("muj_hlas"));
            // The type is tested first because ctiCislo would turn null into 0, which is a real
            // option. A 2 stays 2; null, a string, -3 or a number beyond int becomes -1, no vote.
            const qint64 hlas = muj.isDouble() ? ctiCislo(muj) : -1;
            anketa.mujHlas = hlas >= 0 && hlas <= std::numeric_limits<int>::max() ? int(hlas) : -1;
            z.anketa = anketa;
        }
        if (o.value(QLatin1String("vyzva")).isObject()) {
            const QJsonObject v = o.value(QLatin1String("vyzva")).toObject();
            // Filled by position, so the order must follow the fields of ChatVyzva: swapping kdy
            // and kapacita, both qint64, would still compile.
            z.vyzva = ChatVyzva{ctiText(v, "rezim"),       ctiCislo(v, "kdy"), ctiCislo(v, "kapacita"),
                                ctiTexty(v, "prihlaseni"), ctiText(v, "stav"), ctiCislo(v, "zapas_mistnost")};
        }
        if (o.value(QLatin1String("efekt")).isObject()) {
            const QJsonObject e = o.value(QLatin1String("efekt")).toObject();
            z.efekt = EfektZpravy{ctiText(e, "efekt"), ctiText(e, "nazev"), ctiText(e, "komu_jmeno"),
                                  ctiText(e, "komu"), ctiPriznak(e, "auto")};
        }
        z.emojiKv = ctiTexty(o, "emoji_kv");
        return z;
    });
}

// False when the message's language is unknown (empty) or its text is only white space. A visible
// text message in "en" gives true for the target "cs" and false for "en".
bool Zprava::jinyJazyk(const QString &cilovy) const
{
    return typ == QLatin1String("text") && !smazana && !skryta && !jazyk.isEmpty() && jazyk != cilovy &&
        std::any_of(text.cbegin(), text.cend(), [](QChar c) { return !c.isSpace(); });
}

// Works on a copy and leaves this record as it was; an earlier translation into the same language
// is replaced.
Zprava Zprava::sPrekladem(const QString &cilovy, const QString &preklad) const
{
    Zprava kopie = *this;
    kopie.preklady.insert(cilovy, preklad);
    return kopie;
}

std::optional<Clen> Clen::z(const QJsonObject &o)
{
    return bezpecne([&] {
        Clen c;
        c.cislo = ctiText(o, "cislo");
        c.jmeno = ctiText(o, "jmeno");
        const QString role = ctiText(o, "role");
        // As with the icon of a room, an empty role or stav leaves the struct's default, "clen" or
        // "offline".
        if (!role.isEmpty())
            c.role = role;
        const QString stav = ctiText(o, "stav");
        if (!stav.isEmpty())
            c.stav = stav;
        return c;
    });
}

QString textNahledu(const QString &typ, const QString &text)
{
    struct Druh
    {
        const char *znak, *klic;
    };
    static const QHash<QString, Druh> druhy = {{QStringLiteral("nalepka"), {"🏷️", "chat_nalepky"}},
                                               {QStringLiteral("gif"), {"🎞️", "chat_gify"}},
                                               {QStringLiteral("anketa"), {"📊", "chat_anketa"}},
                                               {QStringLiteral("vyzva"), {"⚔️", "chat_vyzva"}}};
    // The table holds translation keys, not texts, so the label is looked up anew on each call. An
    // "anketa" with the text "Pizza?" gives the sign, the label and ": Pizza?"; with a blank text
    // it gives the sign and label alone.
    const auto d = druhy.constFind(typ);
    if (d == druhy.constEnd())
        return text;
    const QString nazev = QString::fromUtf8(d->znak) + QLatin1Char(' ') + S::t(QString::fromLatin1(d->klic));
    return text.trimmed().isEmpty() ? nazev : nazev + QStringLiteral(": ") + text;
}
