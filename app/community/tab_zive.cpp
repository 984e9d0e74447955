/*
 * Loads the hub's replies, keeps them mostly as raw JSON and turns them into rows and texts when
 * the view reads a property. Each load or action is a coroutine that stores its result in members
 * and emits the one signal zmena, after which the view reads everything again. Because the object
 * may be destroyed while a request is under way, each coroutine holds a QPointer to it and checks
 * that before touching a member again. Actions also raise a busy flag, which their public method
 * tests to refuse a second call.
 */
#include "tab_zive.h"
#include "../chat/chat_data.h"
#include "../core/api.h"
#include "../core/ja.h"
#include "../core/navigace.h"
#include "../core/relace.h"
#include "../core/slova.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QPointer>
#include <QUrl>
#include <algorithm>

namespace {
// Missing, null and text values give 0, and a fraction is cut off: 3.9 becomes 3. Callers
// therefore treat a missing number as none.
int celeCisloZ(const QJsonValue &v) { return v.isDouble() ? static_cast<int>(v.toDouble()) : 0; }

// A request that failed outright has no error to translate, so it gets a general text; otherwise
// the text comes from the reply itself.
QString chybaOdpovedi(const Odpoved &o)
{
    return o.selhalo() ? S::t(QStringLiteral("server_neodpovida")) : prelozChybu(o.mapa);
}

// The icon is decoded as UTF-8 since emoji do not exist in Latin-1; the key is plain ASCII.
QVariantMap radek(const char *klic, const char *ikona, const QString &hodnota)
{
    return {{"klic", QString::fromLatin1(klic)}, {"ikona", QString::fromUtf8(ikona)}, {"hodnota", hodnota}};
}
} // namespace

TabZiveStav::TabZiveStav(QObject *parent) : QObject(parent) { }

// Percent-encoding also covers characters such as "/" and "?", so a login stays a single path
// segment.
QString TabZiveStav::kanal(const QString &login)
{
    return QStringLiteral("https://www.twitch.tv/") + QString::fromUtf8(QUrl::toPercentEncoding(login));
}

// --- figures ------------------------------------------------------------------------------------------------

QVariantList TabZiveStav::cisla() const
{
    QString prenosy = S::t(QStringLiteral("nacitam"));
    if (m_liveNacteno) {
        // With 2 club streams and 5 from the world the text gets {n} = 7, {k} = 2 and {s} = 5; a
        // sum of zero gets the quiet text instead.
        const int n = m_pocetClenu + m_pocetSvet;
        prenosy = n == 0 ? S::t(QStringLiteral("on_air_ticho_co"))
                         : S::t(QStringLiteral("zive_prenosy_rozpad"))
                               .replace(QLatin1String("{n}"), QString::number(n))
                               .replace(QLatin1String("{k}"), QString::number(m_pocetClenu))
                               .replace(QLatin1String("{s}"), QString::number(m_pocetSvet));
    }
    // These three rows come from the same overview reply, so they share its state: all without a
    // connection, all loading, or all with figures.
    QString fronta, hovor, klipu;
    if (m_stavPrehledu == StavSite::Nedovolano) {
        fronta = hovor = klipu = S::t(QStringLiteral("bez_spojeni"));
    } else if (m_stavPrehledu == StavSite::Nacitam) {
        fronta = hovor = klipu = S::t(QStringLiteral("nacitam"));
    } else {
        // For vefronte 3 and doStartu 2 the text gets {n} = 3 and {m} = 2. Zero or a missing value
        // reads as nobody waiting.
        const int vefronte = celeCisloZ(m_prehled.value(QLatin1String("vefronte")));
        fronta = vefronte < 1 ? S::t(QStringLiteral("nikdo_neceka"))
                              : S::t(QStringLiteral("ceka_n"))
                                    .replace(QLatin1String("{n}"), QString::number(vefronte))
                                    .replace(QLatin1String("{m}"),
                                             QString::number(celeCisloZ(m_prehled.value(QLatin1String("doStartu")))));
        const int v = celeCisloZ(m_prehled.value(QLatin1String("vHovoru")));
        hovor = v < 1 ? S::t(QStringLiteral("zive_nikdo_v_hovoru")) : QString::number(v);
        const int k = celeCisloZ(m_prehled.value(QLatin1String("klipu")));
        klipu = k < 1 ? S::t(QStringLiteral("zive_zadny_klip")) : QString::number(k);
    }
    return {radek("prenosy", "📡", prenosy), radek("fronta", "⏳", fronta), radek("v_hovoru", "🎙", hovor),
            radek("klipy_dnes", "🎬", klipu)};
}

// A failed load keeps the old m_prehled but changes the state, and cisla() reads the figures only
// in the state Mam, so outdated numbers are not shown as current.
void TabZiveStav::prevezmiPrehled(const QJsonObject &odpoved, StavSite stav)
{
    if (stav == StavSite::Mam)
        m_prehled = odpoved;
    m_stavPrehledu = stav;
    emit zmena();
}

// --- streams ------------------------------------------------------------------------------------------------

void TabZiveStav::prevezmiLive(const QJsonObject &o)
{
    // The list is replaced, not extended, so a repeated load does not double the streams.
    m_streamy = QJsonArray();
    int clenu = 0;
    for (const QJsonValue &v : o.value(QLatin1String("streamy")).toArray()) {
        if (!v.isObject())
            continue;
        m_streamy.append(v);
        clenu += v.toObject().value(QLatin1String("zdroj")).toString() == QLatin1String("clen") ? 1 : 0;
    }
    // The reply's own counts win, even when they differ from the length of the list. Without them
    // the list is counted: 10 streams, 4 of them with zdroj "clen", give 4 and 6.
    const QJsonValue pc = o.value(QLatin1String("pocet_clenu")), ps = o.value(QLatin1String("pocet_svet"));
    m_pocetClenu = pc.isDouble() ? pc.toInt() : clenu;
    m_pocetSvet = ps.isDouble() ? ps.toInt() : int(m_streamy.size()) - clenu;
    m_liveNacteno = true;
    emit zmena();
}

// One stored list serves both groups. Whatever does not carry zdroj "clen", a missing value
// included, belongs to the world.
QVariantList TabZiveStav::streamy(bool clenu) const
{
    QVariantList v;
    for (const QJsonValue &x : m_streamy) {
        const QJsonObject s = x.toObject();
        if ((s.value(QLatin1String("zdroj")).toString() == QLatin1String("clen")) != clenu)
            continue;
        // The limit is tested after the filter, so it counts only streams of the requested group;
        // the other group cannot use up the places.
        if (v.size() == kStreamuMax)
            break;
        const QString login = s.value(QLatin1String("login")).toString();
        QString jmeno = s.value(QLatin1String("jmeno")).toString();
        v.append(QVariantMap{{"login", login},
                             {"adresa", login.isEmpty() ? QString() : kanal(login)},
                             {"jmeno", jmeno.isEmpty() ? login : jmeno},
                             {"titulek", s.value(QLatin1String("titulek")).toString()},
                             {"divaku",
                              S::pocet(QStringLiteral("divaku_n"), celeCisloZ(s.value(QLatin1String("divaku"))))}});
    }
    return v;
}

// --- clips --------------------------------------------------------------------------------------------------

QVariantMap TabZiveStav::klip(const QJsonObject &k)
{
    const QString nazev = k.value(QLatin1String("nazev")).toString();
    // Going through QVariant also accepts a number as the author; QJsonValue::toString() alone
    // would give an empty string for it.
    const QString autor = k.value(QLatin1String("autor")).toVariant().toString();
    // A missing id becomes 0, which sdilejKlip() refuses. prazdnyNazev tells the view that nazev
    // is a substitute text and not the clip's own title.
    return {{"id", k.value(QLatin1String("id")).toInteger()},
            {"nazev", nazev.isEmpty() ? S::t(QStringLiteral("klip_bez_nazvu")) : nazev},
            {"prazdnyNazev", nazev.isEmpty()},
            {"autor", autor.isEmpty() ? QStringLiteral("?") : autor},
            {"odkaz", k.value(QLatin1String("odkaz")).toString()},
            {"elo", celeCisloZ(k.value(QLatin1String("elo")))}};
}

// The duel and the board are taken over together, so one zmena shows both from the same load.
void TabZiveStav::prevezmiKlipy(const QJsonObject &duel, const QJsonObject &klipy)
{
    m_duel = duel;
    m_klipy = klipy;
    m_klipyNacteny = true;
    emit zmena();
}

QVariantList TabZiveStav::deska() const
{
    QVariantList v;
    for (const QJsonValue &x : m_klipy.value(QLatin1String("klipy")).toArray()) {
        if (v.size() == kDeskaMax)
            break;
        QVariantMap k = klip(x.toObject());
        // The place is the position in the reply, whose order is kept: the first clip is added
        // while v is empty and gets "1.".
        k.insert(QStringLiteral("misto"), QString::number(v.size() + 1) + QLatin1Char('.'));
        v.append(k);
    }
    return v;
}

// Empty without a prah object, the announcement text once vyhlasit is true, otherwise progress
// against the threshold. Week totals of 3 clips and 12 duels against a prah of 5 and 20 give {mk}
// = 3, {ms} = 12, {k} = 5 and {s} = 20.
QString TabZiveStav::prahText() const
{
    const QJsonValue prah = m_klipy.value(QLatin1String("prah"));
    if (!prah.isObject())
        return {};
    if (m_klipy.value(QLatin1String("vyhlasit")).toBool())
        return S::t(QStringLiteral("arena_vyhlasi_se"));
    const QJsonObject p = prah.toObject();
    return S::t(QStringLiteral("arena_prah"))
        .replace(QLatin1String("{mk}"), QString::number(celeCisloZ(m_klipy.value(QLatin1String("klipu")))))
        .replace(QLatin1String("{ms}"), QString::number(celeCisloZ(m_klipy.value(QLatin1String("souboju")))))
        .replace(QLatin1String("{k}"), QString::number(celeCisloZ(p.value(QLatin1String("klipu")))))
        .replace(QLatin1String("{s}"), QString::number(celeCisloZ(p.value(QLatin1String("souboju")))));
}

// --- the Square ---------------------------------------------------------------------------------------------

QJsonArray TabZiveStav::zpravyZOdpovedi(const QJsonObject &odpoved)
{
    QList<QJsonObject> l;
    for (const QJsonValue &v : odpoved.value(QLatin1String("zpravy")).toArray())
        if (v.isObject())
            l.append(v.toObject());
    // The stable sort keeps messages of the same second in the reply's order. A message without
    // kdy counts as time 0 and comes first, so it is also the first to be cut.
    std::stable_sort(l.begin(), l.end(), [](const QJsonObject &a, const QJsonObject &b) {
        return a.value(QLatin1String("kdy")).toInteger() < b.value(QLatin1String("kdy")).toInteger();
    });
    QJsonArray v;
    // Of 42 messages the loop takes indexes 12 to 41. With 10 the difference is -20 and the
    // maximum lifts the start to 0.
    for (qsizetype i = std::max<qsizetype>(0, l.size() - kZpravMax); i < l.size(); ++i)
        v.append(l.at(i));
    return v;
}

QVariantList TabZiveStav::zpravy() const
{
    // The time is read once, so all ages in the list are measured from the same moment.
    const qint64 ted = QDateTime::currentSecsSinceEpoch();
    QVariantList v;
    for (const QJsonValue &x : m_zpravy) {
        const QJsonObject z = x.toObject();
        QString autor = z.value(QLatin1String("autor")).toVariant().toString();
        if (autor.isEmpty())
            autor = QStringLiteral("?");
        const qint64 kdy = z.value(QLatin1String("kdy")).toInteger();
        v.append(QVariantMap{{"autor", autor},
                             {"host", autor.startsWith(QLatin1String("Host-"))},
                             {"obcan", z.value(QLatin1String("obcan")).toBool()},
                             {"text", z.value(QLatin1String("text")).toVariant().toString()},
                             {"vek", kdy > 0 ? kdyKratce(kdy, ted) : QString()}});
    }
    return v;
}

// --- loading ------------------------------------------------------------------------------------------------

void TabZiveStav::nacti()
{
    // The four loads are started without waiting for one another. Each fills its own members and
    // emits zmena, so a slow or failed one does not hold back the rest.
    nactiPrehled();
    nactiChatTask();
    nactiLive();
    nactiKlipyTask();
}

void TabZiveStav::nactiChat() { nactiChatTask(); }
void TabZiveStav::nactiKlipy() { nactiKlipyTask(); }

QCoro::Task<> TabZiveStav::nactiPrehled()
{
    QPointer<TabZiveStav> self(this);
    const Odpoved o = co_await Hub::prehled();
    if (self)
        prevezmiPrehled(o.mapa, o.ok() ? StavSite::Mam : StavSite::Nedovolano);
}

QCoro::Task<> TabZiveStav::nactiChatTask()
{
    QPointer<TabZiveStav> self(this);
    const Odpoved o = co_await Hub::chat();
    if (!self)
        co_return;
    // After a failure the previous messages stay, yet zpravyNacteny still turns true so that the
    // view stops waiting.
    if (o.ok())
        m_zpravy = zpravyZOdpovedi(o.mapa);
    m_zpravyNacteny = true;
    emit zmena();
}

QCoro::Task<> TabZiveStav::nactiLive()
{
    QPointer<TabZiveStav> self(this);
    const Odpoved o = co_await Hub::live();
    if (!self)
        co_return;
    if (o.ok()) {
        prevezmiLive(o.mapa);
        co_return;
    }
    // A failed load ends the waiting too, but leaves the streams and counts as they were.
    m_liveNacteno = true;
    emit zmena();
}

QCoro::Task<> TabZiveStav::nactiKlipyTask()
{
    QPointer<TabZiveStav> self(this);
    // Both requests are made before the first co_await, so the second does not have to wait for
    // the first reply.
    auto duel = Hub::duel();
    auto klipy = Hub::klipy();
    const Odpoved d = co_await duel;
    const Odpoved k = co_await klipy;
    if (!self)
        co_return;
    // One failed reply discards the other as well, and the earlier pair of duel and board stays
    // together.
    if (d.ok() && k.ok()) {
        prevezmiKlipy(d.mapa, k.mapa);
        co_return;
    }
    m_klipyNacteny = true;
    emit zmena();
}

// --- actions ------------------------------------------------------------------------------------------------

void TabZiveStav::posli(const QString &text)
{
    // posliTask() raises m_posila before its first co_await, so a second press finds the flag set
    // and sends nothing.
    if (text.trimmed().isEmpty() || m_posila)
        return;
    posliTask(text.trimmed());
}

// The text is taken by value: the coroutine outlives the call, and a reference could point to a
// string that is already gone.
QCoro::Task<> TabZiveStav::posliTask(QString text)
{
    QPointer<TabZiveStav> self(this);
    m_posila = true;
    emit zmena();
    const Odpoved o = co_await Hub::posliChat(text);
    if (!self)
        co_return;
    if (o.ok()) {
        emit odeslano();
        // The reload is not awaited, so m_posila drops without waiting for the new messages.
        nactiChatTask();
    } else {
        Navigace::ja()->zprava(chybaOdpovedi(o));
    }
    m_posila = false;
    emit zmena();
}

void TabZiveStav::hlasujKlip(qint64 vitez)
{
    if (!duelPripraven() || m_hlasuje)
        return;
    hlasujTask(vitez);
}

QCoro::Task<> TabZiveStav::hlasujTask(qint64 vitez)
{
    QPointer<TabZiveStav> self(this);
    m_hlasuje = true;
    emit zmena();
    // The pair is read from m_duel before the wait, so the vote names the duel that stood when it
    // was cast, even if a reload replaces it meanwhile.
    const qint64 a = m_duel.value(QLatin1String("a")).toObject().value(QLatin1String("id")).toInteger();
    const qint64 b = m_duel.value(QLatin1String("b")).toObject().value(QLatin1String("id")).toInteger();
    const QString hlasujici = Ja::cislo.isEmpty() ? Ja::jmeno : Ja::cislo;
    const Odpoved o = co_await Hub::hlasujKlip(a, b, vitez, hlasujici);
    if (!self)
        co_return;
    if (!o.ok())
        Navigace::ja()->zprava(chybaOdpovedi(o));
    // The flag is dropped before the reload, which is awaited last; no member is touched after it,
    // so self needs no further check.
    m_hlasuje = false;
    emit zmena();
    if (o.ok())
        co_await nactiKlipyTask();
}

void TabZiveStav::posliKlip(const QString &odkaz, const QString &nazev)
{
    if (odkaz.trimmed().isEmpty() || m_posilaKlip)
        return;
    posliKlipTask(odkaz.trimmed(), nazev.trimmed());
}

QCoro::Task<> TabZiveStav::posliKlipTask(QString odkaz, QString nazev)
{
    QPointer<TabZiveStav> self(this);
    m_posilaKlip = true;
    emit zmena();
    const Odpoved o = co_await Hub::posliKlip(odkaz, nazev, Ja::jmeno, Ja::cislo);
    if (!self)
        co_return;
    m_posilaKlip = false;
    emit zmena();
    if (o.ok()) {
        emit klipOdeslan();
        Navigace::ja()->zprava(S::t(QStringLiteral("klip_je_v_arene")));
        co_await nactiKlipyTask();
    } else {
        Navigace::ja()->zprava(chybaOdpovedi(o));
    }
}

void TabZiveStav::zeptej(const QString &otazka)
{
    if (otazka.trimmed().isEmpty() || m_pta)
        return;
    zeptejTask(otazka.trimmed());
}

QCoro::Task<> TabZiveStav::zeptejTask(QString otazka)
{
    QPointer<TabZiveStav> self(this);
    m_pta = true;
    // The old answer goes before the request leaves, so it cannot stand under the new question.
    m_odpoved.clear();
    emit zmena();
    const Hub::OdpovedNyry o = co_await Hub::nyra(otazka, S::jazyk());
    if (!self)
        co_return;
    if (o.selhalo()) {
        m_odpoved = S::t(QStringLiteral("nyra_neslysi"));
    } else {
        // An empty answer gets the same text as a failure but still emits zodpovezeno. After a
        // failure the signal is not sent, so the question can stay in its field for another try.
        m_odpoved = o.text.isEmpty() ? S::t(QStringLiteral("nyra_neslysi")) : o.text;
        emit zodpovezeno();
    }
    m_pta = false;
    emit zmena();
}

void TabZiveStav::sdilejKlip(qint64 id, const QString &nazev)
{
    // klip() gives id 0 when the reply has none, and no link can be made from that.
    if (id <= 0)
        return;
    // Desktops have no share sheet: the text goes to the clipboard.
    const QString text = (nazev.isEmpty() ? S::t(QStringLiteral("klip")) : nazev) + QLatin1Char('\n') +
        Hub::klipUrl(QString::number(id));
    if (QClipboard *c = QGuiApplication::clipboard())
        c->setText(text);
    Navigace::ja()->zprava(S::t(QStringLiteral("h_zkopirovano")));
}
