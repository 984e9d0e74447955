/*
 * Turns the list of rooms into flat rows grouped by section, and starts a new room or joins one by
 * code. Both of those actions run through aOtevri(), which sends the request, waits for the room
 * list to be loaded again and only then asks for the room to be opened. The m_pracuji flag is set
 * for that whole stretch and makes zaloz() and vstupKodem() ignore further calls meanwhile. What
 * differs between the two is passed in as functions: the request, and how to read a room id from
 * the answer.
 */
#include "chat_seznam.h"
#include "chat_api.h"
#include "chat_data.h"
#include "katalog.h"
#include "../core/api.h"
#include "../core/prvky/hodiny.h"
#include "../core/slova.h"

#include <QPointer>

QHash<int, QByteArray> MistnostiModel::roleNames() const
{
    return {{Sekce, "sekce"},       {Prazdno, "prazdno"},
            {Id, "mistnostId"},     {Nazev, "nazev"},
            {Ikona, "ikona"},       {Ztlumena, "ztlumena"},
            {Zminky, "zminky"},     {Neprectenych, "neprectenych"},
            {Posledni, "posledni"}, {Kdy, "kdy"}};
}

QVariant MistnostiModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_radky.size())
        return {};
    const Radek &r = m_radky.at(index.row());
    const Mistnost &m = r.mistnost;
    switch (role) {
    case Sekce: return r.sekce;
    case Prazdno: return r.prazdno;
    case Id: return int(m.id);
    case Nazev: return m.nazev;
    case Ikona: return m.ikona;
    case Ztlumena: return m.ztlumena;
    case Zminky: return int(m.zminky);
    case Neprectenych: return int(m.neprectenych);
    case Posledni:
        // Id 0 stands for a row without a room, such as the placeholder of an empty section, which
        // has no last message to show.
        if (m.id == 0)
            return QString();
        // A room with no message time yet shows its number of members instead.
        return m.cas > 0 ? m.posledniAutor + QStringLiteral(": ") + Katalog::ja()->nahled(m.posledniText)
                         : S::t(QStringLiteral("chat_clenove")) + QStringLiteral(" · ") + QString::number(m.clenu);
    case Kdy: return kdyKratce(m.cas, Hodiny::tedUnix());
    }
    return {};
}

void MistnostiModel::nastav(const QList<Mistnost> &mistnosti)
{
    const SekceMistnosti s = sekceMistnosti(mistnosti);
    QList<Radek> radky;
    const auto pridej = [&](const char *klic, const char *prazdno, const QList<Mistnost> &l) {
        // An empty section gets one placeholder row when it has a text for it. The public section
        // passes none, so it disappears when empty.
        if (l.isEmpty() && prazdno)
            radky.append({QLatin1String(klic), QLatin1String(prazdno), {}});
        for (const Mistnost &m : l)
            radky.append({QLatin1String(klic), {}, m});
    };
    pridej("chat_moje", "chat_prazdno_moje", s.vlastni);
    pridej("chat_verejne", nullptr, s.verejne);
    pridej("chat_zapasy", "chat_prazdno_zapasy", s.zapasy);
    // The rows are complete before the reset starts, so the view goes straight from the old list
    // to the new one.
    beginResetModel();
    m_radky = radky;
    endResetModel();
}

QStringList SeznamMistnostiStav::ikony()
{
    return {"💬", "🔥", "🎮", "🏆", "🎯", "🧠", "🎬", "🗺️", "🤝", "☕", "💡", "🌸", "⭐", "🛡️", "📡", "🎧"};
}

QStringList SeznamMistnostiStav::typy() { return {"soukroma", "pozvanka", "klan"}; }

QStringList SeznamMistnostiStav::jazyky() { return {"cs", "pl", "de", "es", "fr", "uk", "en"}; }

QString SeznamMistnostiStav::vlajka(const QString &jazyk)
{
    static const QHash<QString, QString> vlajky = {{"cs", "🇨🇿"}, {"pl", "🇵🇱"}, {"de", "🇩🇪"}, {"es", "🇪🇸"},
                                                   {"fr", "🇫🇷"}, {"uk", "🇺🇦"}, {"en", "🇬🇧"}};
    // A language not in the table still gets its code in capitals, after the space but without a
    // flag.
    return vlajky.value(jazyk) + QLatin1Char(' ') + jazyk.toUpper();
}

// Spaces around the name do not count: " a " is refused and "ab" passes. zaloz() sends the name
// trimmed the same way.
bool SeznamMistnostiStav::lzeZalozit(const QString &nazev) { return nazev.trimmed().size() >= 2; }

void SeznamMistnostiStav::nastavPracuji(bool p)
{
    if (p == m_pracuji)
        return;
    m_pracuji = p;
    emit pracujiChanged();
}

void SeznamMistnostiStav::zaloz(const QString &nazev, const QString &ikona, const QString &typ, const QString &jazyk)
{
    if (!lzeZalozit(nazev) || m_pracuji)
        return;
    // The new room comes as a whole room record.
    aOtevri([nazev = nazev.trimmed(), ikona, typ, jazyk] { return Chat::zaloz(nazev, typ, jazyk, ikona); },
            [](const QJsonValue &m) -> qint64 {
                if (!m.isObject())
                    return 0;
                const auto r = Mistnost::z(m.toObject());
                return r ? r->id : 0;
            });
}

void SeznamMistnostiStav::vstupKodem(const QString &kod)
{
    if (kod.trimmed().isEmpty() || m_pracuji)
        return;
    // The joined room comes as its number or a record with it; only a room of the reloaded list opens.
    aOtevri([kod = kod.trimmed()] { return Chat::vstupKodem(kod); },
            [](const QJsonValue &m) -> qint64 {
                // Anything that is neither a number nor a record with an id ends up as 0, which
                // opens nothing.
                const qint64 id =
                    m.isDouble() ? qint64(m.toDouble()) : m.toObject().value(QLatin1String("id")).toInteger();
                return ChatData::ja()->podleId(id) ? id : 0;
            });
}

// `dotaz` and `mistnost` are taken by value, so they and the texts they captured live in the
// coroutine until it ends, long after the calling method has returned.
QCoro::Task<> SeznamMistnostiStav::aOtevri(std::function<QCoro::Task<Odpoved>()> dotaz,
                                           std::function<qint64(const QJsonValue &)> mistnost)
{
    QPointer<SeznamMistnostiStav> self(this);
    nastavPracuji(true);
    const Odpoved o = co_await dotaz();
    // The object may be destroyed during either wait, so the pointer is checked after each one
    // before any member is touched.
    if (!self)
        co_return;
    if (!o.ok()) {
        nastavPracuji(false);
        emit zprava(o.selhalo() ? S::t(QStringLiteral("nedovolano_co")) : prelozChybu(o.mapa));
        co_return;
    }
    // The reload has to finish before `mistnost` is called, because vstupKodem() looks the room up
    // in the loaded list.
    co_await ChatData::ja()->nactiAPockej(true);
    if (!self)
        co_return;
    nastavPracuji(false);
    if (const qint64 id = mistnost(o.mapa.value(QLatin1String("mistnost"))); id >= 1)
        emit otevri(int(id));
}
