/*
 * Collects what the office screen shows and carries out its taps. One cycle starts twelve loads
 * side by side, each writing its own part of the data, and signals the change when all have
 * finished; callers arriving meanwhile wait for that same cycle. The getters derive their values
 * from the stored replies at each call, so they accept data that is still missing. Taps on gates,
 * news and the play button are passed on to the gate opener or the app's tab switch. Since a
 * session change can delete the object during any wait, each continuation checks that it still
 * exists before touching members.
 */
#include "kancelar_data.h"
#include "brana.h"
#include "chat/chat_api.h"
#include "chat/chat_data.h"
#include "chat/chat_obsah.h"
#include "chat/dok_api.h"
#include "core/adresy.h"
#include "core/api.h"
#include "core/aplikace.h"
#include "core/ja.h"
#include "core/relace.h"
#include "core/slova.h"

#include <QJsonArray>
#include <qcorosignal.h>
#include <QSet>
#include <QPointer>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <vector>

SloupceSekce sloupceSekce(int bran, double x)
{
    constexpr double mezera = 12;
    // An empty section gets one full-width column, which also keeps the divisions below from
    // dividing by zero.
    if (bran <= 0)
        return {1, x};
    // Up to four gates share one row when each gets at least 128. Four gates in a width of 548
    // leave (548 - 36) / 4 = 128 and fit; at 500 they would get 116, so the general rule below
    // takes over.
    if (bran <= 4 && (x - (bran - 1) * mezera) / bran >= 128)
        return {bran, (x - (bran - 1) * mezera) / bran};
    // One column is allowed per 180 of width, the gap included, but never more than there are
    // gates. Four gates at 500 give floor(512 / 180) = 2 columns of 244; seven gates at 800 give 4
    // columns of 191.
    int sloupcu = std::min(bran, std::max(1, int(std::floor((x + mezera) / 180))));
    while (sloupcu > 1 && (x - (sloupcu - 1) * mezera) / sloupcu < 118)
        --sloupcu;
    return {sloupcu, (x - (sloupcu - 1) * mezera) / sloupcu};
}

// The fixed parts add up to 622, so three columns appear from a width of 1102, where 480 is left
// for the middle one.
bool triSloupce(double sirka) { return sirka - 36 - 236 - 320 - 30 >= 480; }

QString kdeJe(const QString &kde)
{
    const QString k = kde.trimmed().toLower();
    // The place is shown by name only if the current language has a text for it; an empty or
    // unknown place reads as the office.
    if (!k.isEmpty() && S::ma(QStringLiteral("pl_") + k, S::jazyk()))
        return S::t(QStringLiteral("pl_") + k);
    return S::t(QStringLiteral("pl_kancelar"));
}

QString datumKratce(const QString &datum, bool rok)
{
    // Only the start is matched, so a time after the date is ignored. "2024-03-05 18:00" gives "5.
    // 3." or, with the year, "5. 3. 2024", the number conversion dropping the leading zeros. Text
    // that does not begin with such a date is returned as it came.
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})"));
    const auto m = iso.match(datum.trimmed());
    if (!m.hasMatch())
        return datum;
    const QString den = QString::number(m.captured(3).toInt()) + QStringLiteral(". ") +
        QString::number(m.captured(2).toInt()) + QLatin1Char('.');
    return rok ? den + QLatin1Char(' ') + m.captured(1) : den;
}

namespace {
// Entries that are not objects are dropped, and a missing or wrongly typed value gives an empty
// list, so callers need no check of their own.
QVariantList mapy(const QJsonValue &seznam)
{
    QVariantList v;
    for (const QJsonValue &x : seznam.toArray())
        if (x.isObject())
            v << x.toObject().toVariantMap();
    return v;
}

QString kamText(Kam k)
{
    switch (k) {
    case Kam::vAppce:
        return QStringLiteral("vAppce");
    case Kam::web:
        return QStringLiteral("web");
    case Kam::sal:
        return QStringLiteral("sal");
    case Kam::ven:
        return QStringLiteral("ven");
    case Kam::stavi:
        break;
    }
    return QStringLiteral("stavi");
}

QVariantMap mistnostProKancelar(const Mistnost &m)
{
    QString nahled;
    // The author is put in front only when there is a last message; otherwise the preview stays
    // empty instead of showing a lone colon.
    if (!m.posledniText.isEmpty())
        nahled = m.posledniAutor + QStringLiteral(": ") + nahledZpravy(m.posledniText, [](const QString &) { return QString(); });
    return {{QStringLiteral("id"), m.id},
            {QStringLiteral("nazev"), m.nazev},
            {QStringLiteral("ikona"), m.ikona},
            {QStringLiteral("stitek"), typStitek(m)},
            {QStringLiteral("nahled"), nahled},
            {QStringLiteral("neprectenych"), m.neprectenych},
            {QStringLiteral("zminky"), m.zminky},
            {QStringLiteral("ztlumena"), m.ztlumena},
            {QStringLiteral("verejna"), m.typ == QLatin1String("verejna")}};
}

QString stavText(StavBrany s)
{
    return s == StavBrany::jede ? QStringLiteral("jede") : s == StavBrany::sal ? QStringLiteral("sal") : QStringLiteral("stavi");
}
} // namespace

KancelarData *KancelarData::ja() { return Relace::ja()->sluzba<KancelarData>(); }

KancelarData *KancelarData::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(ja(), QJSEngine::CppOwnership);
    return ja();
}

void KancelarData::nacti(bool znovu) { nactiAPockej(znovu); }

// The way to load and know when it is done. If a cycle is running, even a forced call joins it
// instead of starting a second one that would write the same members.
QCoro::Task<> KancelarData::nactiAPockej(bool znovu)
{
    if (m_nacita) {
        co_await qCoro(this, &KancelarData::cyklusSkoncil);
        co_return;
    }
    // Data is reused only while it is younger than `kOdstupS` seconds and was loaded under the
    // current token, so another member signing in gets a fresh load at once.
    if (!znovu && m_naposledy && m_tokenCyklu == Relace::ja()->token() &&
        m_naposledy->secsTo(QDateTime::currentDateTimeUtc()) < kOdstupS)
        co_return;
    co_await cyklus();
}

QCoro::Task<> KancelarData::cyklus()
{
    QPointer<KancelarData> ja(this);
    m_nacita = true;
    // The token is noted at the start: if the session changes during the cycle, the next call sees
    // a different token and loads again.
    m_tokenCyklu = Relace::ja()->token();
    emit zmena();
    // All twelve start now; waiting for them one after the other waits for the slowest.
    std::vector<QCoro::Task<>> nacteni;
    nacteni.reserve(12);
    nacteni.push_back(_prehled());
    nacteni.push_back(_hrat());
    nacteni.push_back(_turnaj());
    nacteni.push_back(_live());
    nacteni.push_back(_novinky());
    nacteni.push_back(_tadyTed());
    nacteni.push_back(_kamaradi());
    nacteni.push_back(_skiny());
    nacteni.push_back(_statistiky());
    nacteni.push_back(_zebricek());
    nacteni.push_back(_krb());
    nacteni.push_back(_vyzva());
    for (QCoro::Task<> &t : nacteni)
        co_await t;
    // The local pointer is the only thing that may be read here until it is known that the object
    // survived the waits.
    if (!ja)
        co_return;
    // The flag drops before the signals go out, so a caller woken by `cyklusSkoncil` that asks for
    // a load again does not wait for a signal that has already passed.
    m_nacita = false;
    m_naposledy = QDateTime::currentDateTimeUtc();
    ++m_cyklu;
    emit zmena();
    emit cyklusSkoncil();
}

// Every load checks that the office data still exists after its wait (a new session drops it).
#define KANCELAR_ZIJE                                                                                                \
    if (!ja)                                                                                                           \
    co_return

QCoro::Task<> KancelarData::_prehled()
{
    QPointer<KancelarData> ja(this);
    const Odpoved o = co_await Hub::prehled();
    KANCELAR_ZIJE;
    // A failed reply leaves the earlier values in place, so a short outage does not blank the
    // screen. The next two loads follow the same rule.
    if (o.ok())
        m_prehled = o.mapa.toVariantMap();
}

QCoro::Task<> KancelarData::_hrat()
{
    QPointer<KancelarData> ja(this);
    const Odpoved o = co_await Hub::hratPrehled();
    KANCELAR_ZIJE;
    if (o.ok())
        m_hrat = o.mapa.toVariantMap();
}

QCoro::Task<> KancelarData::_turnaj()
{
    QPointer<KancelarData> ja(this);
    const Odpoved o = co_await Hub::turnaj();
    KANCELAR_ZIJE;
    if (o.ok())
        m_turnaj = o.mapa.toVariantMap();
}

QCoro::Task<> KancelarData::_live()
{
    QPointer<KancelarData> ja(this);
    const Odpoved o = co_await Hub::live();
    KANCELAR_ZIJE;
    // Only an explicit false in "ok" rejects the reply; one without that field is accepted.
    if (o.selhalo() || o.mapa.value(QLatin1String("ok")) == QJsonValue(false))
        co_return;
    m_streamy = mapy(o.mapa.value(QLatin1String("streamy")));
    // When the server sends no member count, it is taken from the list: of three streams with two
    // marked "clen" the result is 2.
    if (o.mapa.value(QLatin1String("pocet_clenu")).isDouble()) {
        m_pocetClenu = o.mapa.value(QLatin1String("pocet_clenu")).toInt();
    } else {
        m_pocetClenu = int(std::count_if(m_streamy.begin(), m_streamy.end(), [](const QVariant &s) {
            return s.toMap().value(QStringLiteral("zdroj")).toString() == QLatin1String("clen");
        }));
    }
    m_liveNacteno = true;
}

QCoro::Task<> KancelarData::_novinky()
{
    QPointer<KancelarData> ja(this);
    const Odpoved o = co_await Hub::novinky();
    KANCELAR_ZIJE;
    // A reply without an array of items changes nothing, while an empty array counts as loaded, so
    // "no news" and "not loaded yet" stay apart.
    if (o.selhalo() || !o.mapa.value(QLatin1String("items")).isArray())
        co_return;
    m_novinky = mapy(o.mapa.value(QLatin1String("items")));
    m_novinkyNacteny = true;
}

QCoro::Task<> KancelarData::_tadyTed()
{
    QPointer<KancelarData> ja(this);
    const Odpoved o = co_await Hub::kdoJeTady();
    KANCELAR_ZIJE;
    if (!o.ok())
        co_return;
    m_lidi = mapy(o.mapa.value(QLatin1String("lidi")));
    const QJsonValue p = o.mapa.value(QLatin1String("pocet"));
    // The count may arrive as a number or as text: 12 and "12" both give 12. Anything else clears
    // the value, so an old count does not stay beside the new list of people.
    if (p.isDouble())
        m_pocet = p.toInt();
    else if (bool cislo = false; p.isString() && (p.toString().toInt(&cislo), cislo))
        m_pocet = p.toString().toInt();
    else
        m_pocet.reset();
    m_tadyNacteno = true;
}

QCoro::Task<> KancelarData::_kamaradi()
{
    if (!Ja::obcan())
        co_return;
    QPointer<KancelarData> ja(this);
    const Odpoved o = co_await Hub::pratele();
    KANCELAR_ZIJE;
    if (!o.ok())
        co_return;
    QStringList pratele;
    for (const QJsonValue &x : o.mapa.value(QLatin1String("pratele")).toArray())
        if (!x.toString().isEmpty())
            pratele << x.toString();
    m_pratele = pratele;
    // Without friends there is nobody to look up. The old names may stay, because `pratelTady`
    // returns 0 for an empty friend list before it reads them.
    if (pratele.isEmpty())
        co_return;
    const QMap<QString, QString> jmena = co_await Hub::jmena(pratele);
    KANCELAR_ZIJE;
    m_jmenaPratel.clear();
    for (auto it = jmena.begin(); it != jmena.end(); ++it)
        m_jmenaPratel.insert(it.key(), it.value());
}

QCoro::Task<> KancelarData::_skiny()
{
    QPointer<KancelarData> ja(this);
    const Odpoved o = co_await Hub::skiny();
    KANCELAR_ZIJE;
    if (!o.ok())
        co_return;
    m_skiny = mapy(o.mapa.value(QLatin1String("skiny")));
    const QJsonValue muj = o.mapa.value(QLatin1String("muj"));
    // The id may come as text or as a number and is kept as text either way, so 17 and "17"
    // compare equal later. An empty text means no choice.
    if (muj.isString() && !muj.toString().isEmpty())
        m_muj = muj.toString();
    else if (muj.isDouble())
        m_muj = QString::number(muj.toInteger());
    else
        m_muj.reset();
    m_skinyNacteny = true;
}

QCoro::Task<> KancelarData::_statistiky()
{
    // The request is made for a member number, so a visitor or an empty number ends here.
    if (!Ja::obcan() || Ja::cislo.isEmpty())
        co_return;
    QPointer<KancelarData> ja(this);
    const Odpoved o = co_await Hub::hrac(Ja::cislo);
    KANCELAR_ZIJE;
    if (!o.ok())
        co_return;
    // "staty" is preferred and "zapasy" is used when it is not an object. If neither is one, the
    // value becomes invalid, which the screen can tell from an empty set of statistics.
    if (o.mapa.value(QLatin1String("staty")).isObject())
        m_staty = o.mapa.value(QLatin1String("staty")).toObject().toVariantMap();
    else if (o.mapa.value(QLatin1String("zapasy")).isObject())
        m_staty = o.mapa.value(QLatin1String("zapasy")).toObject().toVariantMap();
    else
        m_staty = QVariant();
}

QCoro::Task<> KancelarData::_zebricek()
{
    QPointer<KancelarData> ja(this);
    const Odpoved o = co_await Hub::leaderboard();
    KANCELAR_ZIJE;
    if (o.ok())
        m_zebricek = mapy(o.mapa.value(QLatin1String("sakura")));
}

QCoro::Task<> KancelarData::_krb()
{
    if (!Ja::obcan())
        co_return;
    QPointer<KancelarData> ja(this);
    QList<Mistnost> mistnosti = ChatData::ja()->mistnosti();
    // The rooms the chat already holds are used first, then the chat is asked to load them, and
    // only if that too leaves nothing are they requested directly. The list is a copy, so it has
    // to be read again after the wait.
    if (mistnosti.isEmpty()) {
        co_await ChatData::ja()->nactiAPockej();
        KANCELAR_ZIJE;
        mistnosti = ChatData::ja()->mistnosti();
    }
    if (mistnosti.isEmpty()) {
        const Odpoved o = co_await Chat::mistnosti();
        KANCELAR_ZIJE;
        if (o.ok())
            for (const QJsonValue &x : o.mapa.value(QLatin1String("mistnosti")).toArray())
                if (const auto m = Mistnost::z(x.toObject()))
                    mistnosti << *m;
    }
    // The first room is the fallback and a room of category "namesti" takes its place; with
    // several of those the last one wins. An id of 0 means there are no rooms.
    qint64 krb = mistnosti.isEmpty() ? 0 : mistnosti.first().id;
    for (const Mistnost &m : mistnosti)
        if (m.kategorie == QLatin1String("namesti"))
            krb = m.id;
    m_krb = krb;
}

QCoro::Task<> KancelarData::_vyzva()
{
    QPointer<KancelarData> ja(this);
    const std::optional<QJsonObject> v = co_await Hub::vyzvaDne();
    KANCELAR_ZIJE;
    if (v)
        m_vyzva = v->toVariantMap();
}

#undef KANCELAR_ZIJE

QCoro::Task<QJsonObject> KancelarData::prihlasNaZapas(qint64 id, bool odhlasit)
{
    QPointer<KancelarData> ja(this);
    // Two awaits, not one over a conditional: GCC 12 destroys a conditional's temporary twice there.
    Odpoved o;
    if (odhlasit)
        o = co_await Hub::zapasOdhlasit(id);
    else
        o = co_await Hub::zapasPrihlasit(id);
    // Only the match overview is loaded again, not the whole cycle. That load sends no signal
    // itself, so the change is announced here, after another check that the object outlived the
    // wait. The server's reply is returned in any case, so the caller can show why a request was
    // refused.
    if (ja && o.ok()) {
        co_await _hrat();
        if (ja)
            emit zmena();
    }
    co_return o.mapa;
}

bool KancelarData::maVyzvu() const
{
    if (!m_vyzva.isValid())
        return false;
    const QVariantMap v = m_vyzva.toMap();
    // The tasks may lie at the top level or inside "vyzva"; a non-empty list in either place is
    // enough.
    return !v.value(QStringLiteral("ukoly")).toList().isEmpty() ||
        !v.value(QStringLiteral("vyzva")).toMap().value(QStringLiteral("ukoly")).toList().isEmpty();
}

QVariantList KancelarData::zapasyVypsane() const
{
    QVariantList v;
    for (const QVariant &x : m_hrat.toMap().value(QStringLiteral("zapasy_vypsane")).toList())
        if (x.typeId() == QMetaType::QVariantMap)
            v << x;
    // The earliest start comes first, which `podtitulTabule` relies on. Matches with equal times
    // keep the server's order, and one without a time counts as 0 and goes to the front.
    std::stable_sort(v.begin(), v.end(), [](const QVariant &a, const QVariant &b) {
        return a.toMap().value(QStringLiteral("kdy")).toLongLong() < b.toMap().value(QStringLiteral("kdy")).toLongLong();
    });
    return v;
}

QVariant KancelarData::veFronte() const
{
    const QVariantList rezimy = m_hrat.toMap().value(QStringLiteral("rezimy")).toList();
    // When modes are listed, their queues are summed: 3 and 2 waiting give 5. Without modes the
    // general overview supplies the number, and an invalid value then means "unknown" as opposed
    // to a queue of 0.
    if (!rezimy.isEmpty()) {
        qint64 soucet = 0;
        for (const QVariant &r : rezimy)
            soucet += r.toMap().value(QStringLiteral("ve_fronte")).toLongLong();
        return soucet;
    }
    const QVariant v = m_prehled.toMap().value(QStringLiteral("vefronte"));
    return v.canConvert<double>() && v.isValid() && !v.isNull() ? v : QVariant();
}

int KancelarData::pratelTady() const
{
    if (m_pratele.isEmpty() || m_lidi.isEmpty())
        return 0;
    QSet<QString> jmena;
    // Both sides are trimmed and put in lower case, because people present are matched with
    // friends by name, not by id: " Ema" and "ema" are the same person here.
    for (const QVariant &j : m_jmenaPratel)
        jmena.insert(j.toString().trimmed().toLower());
    int n = 0;
    // People present are counted, not friends, so two of them under one friend's name count as 2.
    // The "name" field is read only when "jmeno" is absent altogether, and blank names never
    // match.
    for (const QVariant &clovek : m_lidi) {
        const QVariantMap c = clovek.toMap();
        const QString jmeno = c.value(QStringLiteral("jmeno"), c.value(QStringLiteral("name"))).toString();
        if (!jmeno.trimmed().isEmpty() && jmena.contains(jmeno.trimmed().toLower()))
            ++n;
    }
    return n;
}

// Turns the gate table into plain maps for QML: enums become words and image paths become full
// addresses, while names stay text keys for the screen to translate.
QVariantList KancelarData::sekce() const
{
    QVariantList v;
    for (const SkupinaBran &s : skupinyBran(Adresy::ostrov())) {
        QVariantList brany;
        for (const Brana &b : s.brany)
            brany << QVariantMap{{QStringLiteral("klic"), b.klic},
                                 {QStringLiteral("obrazek"), obrazek(b.obrazek)},
                                 {QStringLiteral("nazevKlic"), b.nazevKlic},
                                 {QStringLiteral("popisKlic"), b.popisKlic},
                                 {QStringLiteral("kam"), kamText(b.kam)},
                                 {QStringLiteral("stav"), stavText(b.stav())},
                                 {QStringLiteral("dlouhyNazev"), b.dlouhyNazev}};
        v << QVariantMap{{QStringLiteral("nazevKlic"), s.nazevKlic},
                         {QStringLiteral("popisKlic"), s.popisKlic},
                         {QStringLiteral("jede"), s.jede()},
                         {QStringLiteral("stavi"), s.stavi()},
                         {QStringLiteral("salu"), s.salu()},
                         {QStringLiteral("brany"), brany}};
    }
    return v;
}

// Finds the gate by key and opens it according to its kind. An unknown key does nothing.
void KancelarData::aktivuj(const QString &klic)
{
    for (const SkupinaBran &s : skupinyBran(Adresy::ostrov()))
        for (const Brana &b : s.brany) {
            if (b.klic != klic)
                continue;
            switch (b.kam) {
            case Kam::vAppce:
                Aplikace::ja()->setChciTab(b.tab);
                break;
            case Kam::web:
                Brany::ja()->otevriBranu(b.cesta, S::t(b.nazevKlic));
                break;
            case Kam::sal:
                // The base is put in front here only because `otevriSal` expects a full address;
                // it takes the base off again.
                Brany::ja()->otevriSal(Adresy::site() + b.cesta, S::t(b.nazevKlic));
                break;
            case Kam::ven:
                ChatData::ja()->hraje();
                Brany::otevriVen(b.cesta);
                break;
            case Kam::stavi:
                break; // being built: no action
            }
            // Leaves both loops after the first match, since the `break` statements above end only
            // the switch.
            return;
        }
}

QVariantMap KancelarData::sloupce(int bran, double sirka) const
{
    const SloupceSekce s = sloupceSekce(bran, sirka);
    return {{QStringLiteral("sloupcu"), s.sloupcu}, {QStringLiteral("sirka"), s.sirka}};
}

QString KancelarData::obrazek(const QString &cesta) const
{
    return Adresy::naSite(cesta);
}

QString praveTedNadpis(const QVariant &prehled)
{
    const QVariantMap p = prehled.toMap();
    // Streams take precedence over the queue: with 2 streams and 5 waiting the heading is about
    // the broadcast. Missing numbers read as 0, so before the overview has loaded the last text is
    // used.
    if (p.value(QStringLiteral("streamu")).toDouble() > 0)
        return S::t(QStringLiteral("prave_se_vysila"));
    if (p.value(QStringLiteral("vefronte")).toDouble() > 0)
        return S::t(QStringLiteral("fronta_bezi"));
    return S::t(QStringLiteral("dnes_se_hraje"));
}

QString praveTedText(const QVariant &prehled)
{
    // An invalid overview means it has not arrived yet, which must be told apart from one that
    // arrived with an empty queue.
    if (!prehled.isValid())
        return S::t(QStringLiteral("nacitam_deni"));
    const QVariantMap p = prehled.toMap();
    if (!(p.value(QStringLiteral("vefronte")).toDouble() > 0))
        return S::t(QStringLiteral("bud_prvni"));
    // The number comes from "doStartu", not from the queue length tested above.
    return S::t(QStringLiteral("chybi_lidi"))
        .replace(QStringLiteral("{n}"), QString::number(p.value(QStringLiteral("doStartu")).toLongLong()));
}

QString KancelarData::praveTedNadpis() const { return ::praveTedNadpis(m_prehled); }

QString KancelarData::praveTedText() const { return ::praveTedText(m_prehled); }

QString KancelarData::podtitulTabule() const
{
    const QVariantList zapasy = zapasyVypsane();
    if (!zapasy.isEmpty()) {
        // The list is sorted by time, so this is the nearest match. Mode "aram" with `mod` 5 and
        // the name "Host" gives "ARAM 5 v 5 · Host"; a size of 0 or an empty name leaves its part
        // out.
        const QVariantMap z = zapasy.first().toMap();
        QStringList casti{z.value(QStringLiteral("rezim")).toString().toUpper()};
        const qint64 mod = z.value(QStringLiteral("mod")).toLongLong();
        if (mod > 0)
            casti << QString::number(mod) << QStringLiteral("v") << QString::number(mod);
        const QString kdo = z.value(QStringLiteral("kdo_jmeno")).toString();
        if (!kdo.isEmpty())
            casti << QStringLiteral("· ") + kdo;
        return casti.join(QLatin1Char(' ')).trimmed();
    }
    // With no match listed the tournament's name stands in, or an empty text when there is none.
    return m_turnaj.toMap().value(QStringLiteral("turnaj")).toMap().value(QStringLiteral("nazev")).toString();
}

void KancelarData::otevriNovinku(const QVariantMap &polozka)
{
    const QString odkaz = polozka.value(QStringLiteral("odkaz")).toString().trimmed();
    if (odkaz.isEmpty())
        return;
    const QString site = Adresy::site();
    // On the site only when the base is followed by a path, a query or nothing ("https://site.evil" is not).
    const bool naWebu = !site.isEmpty() && odkaz.startsWith(site) &&
        (odkaz.size() == site.size() || odkaz.at(site.size()) == QLatin1Char('/') ||
         odkaz.at(site.size()) == QLatin1Char('?'));
    // A bare path ("/party/") is a page of the site too; "//host" is not a path.
    const bool cestaWebu = odkaz.startsWith(QLatin1Char('/')) && !odkaz.startsWith(QLatin1String("//"));
    if (!naWebu && !cestaWebu) {
        Brany::otevriVen(odkaz);
        return;
    }
    // Both forms of a site link end up as a path, so the gate opener can add language and sign-on.
    // The base followed by "/party/" is cut to "/party/", and the bare base becomes an empty path.
    const QString cesta = naWebu ? odkaz.mid(site.size()) : odkaz;
    // Links to the app's own page open the news hall instead. The slash in the second test keeps a
    // path such as "/appka2" out of this branch.
    if (cesta == QLatin1String("/appka") || cesta.startsWith(QLatin1String("/appka/")))
        otevriSalNovinek(S::t(QStringLiteral("office_novinky")));
    else
        Brany::ja()->otevriBranu(cesta, S::t(QStringLiteral("office_novinky")));
}

void KancelarData::otevriSalNovinek(const QString &nazev)
{
    Brany::ja()->otevriSal(Adresy::site() + QStringLiteral("/news3d.html"), nazev);
}

void KancelarData::hraj()
{
    ChatData::ja()->hraje();
    Brany::otevriVen(Adresy::ostrov());
}

QVariantList KancelarData::pripnuteMistnosti() const
{
    QVariantList v;
    // The chat's rooms are handed in, so a pinned room is shown with its current unread count and
    // preview.
    for (const Mistnost &m : DokPiny::ja()->mistnosti(ChatData::ja()->mistnosti()))
        v << mistnostProKancelar(m);
    return v;
}

QVariantList KancelarData::ostatniMistnosti() const
{
    QList<Mistnost> ostatni;
    for (const Mistnost &m : ChatData::ja()->mistnosti())
        if (!DokPiny::ja()->je(m.id) && m.typ != QLatin1String("zapas"))
            ostatni << m;
    // The rooms with most unread messages come first and equal ones keep the chat's order. Unread
    // counts 0, 5, 2, 5 and 1 are shown as 5, 5, 2, 1, the four-room limit dropping the last.
    std::stable_sort(ostatni.begin(), ostatni.end(),
                     [](const Mistnost &a, const Mistnost &b) { return a.neprectenych > b.neprectenych; });
    QVariantList v;
    for (const Mistnost &m : ostatni.mid(0, 4))
        v << mistnostProKancelar(m);
    return v;
}
