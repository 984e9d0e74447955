/*
 * Runs one voice call: fetches a token, joins a media room, and turns its signals into the
 * participant list and subtitles that QML reads. pripoj sets m_mistnost before joining and m_id
 * only after success, so a set room with m_id 0 means a join is under way. Requests may end after
 * the member has left, so each continuation compares its room with the current one before changing
 * state. Leaving and failed joins both go through uklid, and zmena tells the screens to read
 * again.
 */
#include "hlas.h"
#include "janus_mistnost.h"
#include "../chat/chat_api.h"
#include "../core/api.h"
#include "../core/ja.h"
#include "../core/json_cteni.h"
#include "../core/slova.h"
#include "../core/relace.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringDecoder>

namespace {
TovarnaMedia &tovarna()
{
    // Kept inside a function so it exists at first use; the returned reference lets nastavTovarnu
    // replace it.
    static TovarnaMedia t;
    return t;
}

MediaMistnost *novaMistnost()
{
    if (tovarna())
        return tovarna()();
    return new JanusMistnost();
}
} // namespace

Hlas::Hlas(QObject *parent) : QObject(parent) { }

Hlas *Hlas::ja() { return Relace::ja()->sluzba<Hlas>(); }

Hlas *Hlas::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(ja(), QJSEngine::CppOwnership);
    return ja();
}

void Hlas::nastavTovarnu(TovarnaMedia t) { tovarna() = std::move(t); }

QCoro::Task<QString> Hlas::pripoj(qint64 mistnost)
{
    if (!Ja::obcan())
        co_return S::t(QStringLiteral("hlas_jen_obcan"));
    // Id 0 stands for no room, so pripoj(0) while idle also ends here with nothing done.
    if (m_pripojuji || mistnost == m_id)
        co_return QString();
    if (m_id != 0)
        odejdi();
    m_pripojuji = true;
    emit zmena();

    // The controller may be destroyed during any await below, so self is tested before a member is
    // touched again.
    QPointer<Hlas> self(this);
    const Odpoved o = co_await Chat::hlasToken(mistnost);
    if (!self)
        co_return QString();
    // Failures after this point return through here; without it m_pripojuji would stay set and
    // block later joins.
    const auto konec = [this](const QString &zprava) {
        m_pripojuji = false;
        emit zmena();
        return zprava;
    };
    if (o.selhalo())
        co_return konec(S::t(QStringLiteral("nedovolano_co")));
    if (!o.ok())
        co_return konec(prelozChybu(o.mapa));
    const QString url = Json::text(o[QLatin1String("url")]);
    const QString token = Json::text(o[QLatin1String("token")]);
    if (url.isEmpty() || token.isEmpty())
        co_return konec(S::t(QStringLiteral("hlas_nedostupny")));
    // Subtitles count as on unless the hub answers with an explicit false.
    m_titulky = o[QLatin1String("titulky")] != QJsonValue(false);

    QPointer<MediaMistnost> m = novaMistnost();
    QString chyba;
    if (!m) {
        chyba = QStringLiteral("no media client");
    } else {
        // Set before the join is awaited, so odejdi can end a call that is still connecting.
        m_mistnost = m;
        m_posluchac = new MediaPosluchac(m);
        connect(m_posluchac, &MediaPosluchac::dataPrijata, this, &Hlas::prijmiData);
        connect(m_posluchac, &MediaPosluchac::mluviciZmena, this, [this](const QList<MediaUcastnik> &l) {
            // The signal carries the whole list of speakers, so the old set is replaced, not added
            // to.
            m_mluvici.clear();
            for (const MediaUcastnik &u : l)
                m_mluvici.insert(u.identita);
            prepocitejLidi();
        });
        connect(m_posluchac, &MediaPosluchac::ucastnikPripojen, this, [this] {
            prepocitejLidi();
            zjistiJmena();
        });
        connect(m_posluchac, &MediaPosluchac::ucastnikOdpojen, this, &Hlas::prepocitejLidi);
        connect(m_posluchac, &MediaPosluchac::odpojena, this, &Hlas::odejdi);

        chyba = co_await m->pripoj(url, token);
        if (!self)
            co_return QString();
        // odejdi during an await clears m_mistnost, so the comparison with m fails and the join
        // must not be completed.
        const auto zmizela = [&] { return !self || !m || m_mistnost != m; };
        if (chyba.isEmpty() && zmizela())
            chyba = QStringLiteral("the room went away while joining");
        if (chyba.isEmpty())
            chyba = co_await m->nastavMikrofon(true);
        if (!self)
            co_return QString();
        if (chyba.isEmpty() && zmizela())
            chyba = QStringLiteral("the room went away while joining");
        if (chyba.isEmpty() && !m->zvukPovolen()) {
            const QString zvuk = co_await m->spustZvuk();
            Q_UNUSED(zvuk) // playback may stay blocked; the call still works without it
            if (!self)
                co_return QString();
            if (zmizela())
                chyba = QStringLiteral("the room went away while joining");
        }
    }
    if (!chyba.isEmpty()) {
        qDebug().noquote() << QStringLiteral("HLAS · připojení selhalo: ") + chyba;
        // Works for a half-finished join too: the room is disconnected and the listener dropped.
        // konec then sends the zmena that uklid does not.
        uklid();
        co_return konec(S::t(QStringLiteral("hlas_mikrofon")));
    }

    // From here the call counts as joined. Participant signals during the join could not fetch
    // names, because zjistiJmena stops at id 0, hence the explicit call below.
    m_id = mistnost;
    m_mikrofon = true;
    m_pripojuji = false;
    prepocitejLidi();
    // A light haptic tick belongs here; desktops have none.
    emit zmena();
    zjistiJmena();
    // Not awaited: the join is reported as done while older subtitles are still loading.
    dotahniHistorii(mistnost);
    co_return QString();
}

void Hlas::odejdi()
{
    // Both are checked because during a join the id is still 0 while the room exists.
    if (m_id == 0 && !m_mistnost)
        return;
    uklid();
    emit zmena();
}

void Hlas::uklid()
{
    m_id = 0;
    m_lidi.clear();
    m_mluvici.clear();
    m_jmena.clear();
    m_zjistitZnovu = false;
    m_seznam.vymaz();
    m_titulky = false;
    QPointer<MediaPosluchac> posluchac = m_posluchac;
    QPointer<MediaMistnost> mistnost = m_mistnost;
    // The members are emptied before odpoj, so if disconnecting leads back into odejdi, it finds
    // no call and returns.
    m_posluchac = nullptr;
    m_mistnost = nullptr;
    // The room may be the one whose signal brought us here: nothing is deleted under its feet.
    if (posluchac) {
        posluchac->disconnect();
        posluchac->deleteLater();
    }
    if (mistnost) {
        mistnost->odpoj();
        mistnost->deleteLater();
    }
}

void Hlas::prepocitejLidi()
{
    if (!m_mistnost)
        return;
    QList<VHlasu> lidi;
    const MediaUcastnik ja = m_mistnost->mistni();
    // The local member comes first and may use the name from the media room; the others are named
    // through jmenoUcastnika.
    lidi << VHlasu{ja.jmeno.isEmpty() ? Ja::jmeno : ja.jmeno, m_mluvici.contains(ja.identita)};
    for (const MediaUcastnik &u : m_mistnost->vzdaleni())
        lidi << VHlasu{jmenoUcastnika(u.identita), m_mluvici.contains(u.identita)};
    m_lidi = lidi;
    emit zmena();
}

QString Hlas::jmenoUcastnika(const QString &identita) const
{
    const QString jmeno = m_jmena.value(identita);
    return jmeno.isEmpty() ? S::t(QStringLiteral("who_someone")) : jmeno;
}

QCoro::Task<> Hlas::zjistiJmena()
{
    if (m_zjistuje) {
        // A request is already running, and its answer may predate this change, so another round
        // is noted instead of sent in parallel.
        m_zjistitZnovu = true;
        co_return;
    }
    QPointer<Hlas> self(this);
    const qint64 mistnost = m_id;
    if (mistnost == 0)
        co_return;
    m_zjistuje = true;
    const Odpoved o = co_await Chat::hlasStav(mistnost);
    if (!self)
        co_return;
    m_zjistuje = false;
    // Names from a call already left must not enter the table of the next one.
    if (m_id != mistnost)
        co_return;
    if (o.ok()) {
        for (const QJsonValue &v : o[QLatin1String("v_hlasu")].toArray()) {
            const QJsonObject u = v.toObject();
            const QString id = Json::text(u.value(QLatin1String("id")));
            const QString jmeno = Json::text(u.value(QLatin1String("jmeno")));
            if (!id.isEmpty() && !jmeno.isEmpty())
                m_jmena.insert(id, jmeno);
        }
        prepocitejLidi();
    }
    // Three joins during one request set the flag three times but cause one further request. It is
    // lowered first, so changes during that request can raise it again.
    if (std::exchange(m_zjistitZnovu, false))
        zjistiJmena();
}

void Hlas::prepniMikrofon()
{
    if (!m_mistnost)
        return;
    // The button changes at once and the room is asked afterwards; nastavMikrofon turns it back if
    // that fails.
    m_mikrofon = !m_mikrofon;
    emit zmena();
    nastavMikrofon(m_mikrofon);
}

QCoro::Task<> Hlas::nastavMikrofon(bool zapnuto)
{
    QPointer<MediaMistnost> m = m_mistnost;
    const QString chyba = co_await m->nastavMikrofon(zapnuto);
    // A failure from a room that is no longer current must not alter the microphone state of the
    // present call.
    if (chyba.isEmpty() || !m || m != m_mistnost)
        co_return;
    m_mikrofon = !zapnuto;
    emit zmena();
}

void Hlas::prijmiData(const MediaUcastnik &od, const QString &tema, const QByteArray &obsah)
{
    if (tema != QLatin1String(kTema))
        return;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(obsah);
    // A payload that is not valid UTF-8 is dropped whole, rather than shown with replacement
    // characters.
    if (utf8.hasError())
        return;
    const QJsonDocument d = QJsonDocument::fromJson(text.toUtf8());
    if (!d.isObject())
        return;
    QJsonObject o = d.object();
    if (!od.identita.isEmpty()) {
        // insert overwrites existing keys: a message from participant "7" whose payload says "od":
        // "9" is still listed under "7".
        o.insert(QStringLiteral("od"), od.identita);
        o.insert(QStringLiteral("jmeno"), jmenoUcastnika(od.identita));
    }
    prijmiTitulek(o);
}

void Hlas::prijmiTitulek(const QJsonObject &o)
{
    // A subtitle the list does not accept leaves the time of the last one untouched and redraws
    // nothing.
    if (!m_seznam.prijmi(Titulek::z(o)))
        return;
    m_posledniTitulek = QDateTime::currentDateTimeUtc();
    emit zmena();
}

QCoro::Task<> Hlas::dotahniHistorii(qint64 mistnost)
{
    QPointer<Hlas> self(this);
    const Odpoved o = co_await Chat::hlasTitulky(mistnost);
    // History for a room the member has since left is discarded, so it cannot mix with another
    // call's subtitles.
    if (!self || !o.ok() || m_id != mistnost)
        co_return;
    QList<Titulek> starsi;
    for (const QJsonValue &v : o[QLatin1String("titulky")].toArray())
        if (v.isObject())
            starsi << Titulek::z(v.toObject());
    if (m_seznam.predradHistorii(starsi))
        emit zmena();
}

QVariantList Hlas::radky(int n) const
{
    QVariantList v;
    for (const Titulek &t : proObrazovku(n)) {
        const RadekTitulku r = radekTitulku(t, S::jazyk());
        v << QVariantMap{{QStringLiteral("text"), r.styl()}, {QStringLiteral("konec"), r.konec}};
    }
    return v;
}

QVariantList Hlas::lidiQml() const
{
    QVariantList v;
    for (const VHlasu &c : m_lidi)
        v << QVariantMap{{QStringLiteral("jmeno"), c.jmeno}, {QStringLiteral("mluvi"), c.mluvi}};
    return v;
}

double Hlas::posledniTitulekQml() const
{
    // Milliseconds since 1970, with 0 meaning no subtitle yet. uklid does not reset the time, so
    // it outlasts the call.
    return m_posledniTitulek ? double(m_posledniTitulek->toMSecsSinceEpoch()) : 0.0;
}
