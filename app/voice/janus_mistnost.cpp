/*
 * Joins a voice room on a Janus server and keeps its participants, speakers and data channel
 * current until it is left. pripoj() works in a fixed order: socket, session, both plugin handles,
 * audio room, text room. Each request carries a transaction; prijmi() and udalostDat() file the
 * answer under it in m_odpovedi and emit _zmena, which wakes the coroutine waiting in cekejNa().
 * The object can be deleted during such a wait, so the coroutines check a QPointer before they
 * touch members again.
 */
#include "janus_mistnost.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QUrlQuery>
#include <QWebSocketHandshakeOptions>
#include <qcorosignal.h>
#include <qcorotimer.h>

namespace {
const QString kAudio = QStringLiteral("janus.plugin.audiobridge");
const QString kText = QStringLiteral("janus.plugin.textroom");
constexpr int kKeepaliveMs = 25000;

// Ids may come as JSON numbers or strings, and both must give the same key. Going through qint64
// keeps all digits: 1234567 becomes "1234567", where formatting the double would give
// "1.23457e+06".
QString text(const QJsonValue &v) { return v.isDouble() ? QString::number(qint64(v.toDouble())) : v.toString(); }

// Turns an answer into an error text, empty meaning success. Janus reports session faults in a
// top-level "error" object and plugin faults inside plugindata.data, so both places are looked at.
QString chybaJanusu(const QJsonObject &o)
{
    // posli() returns an empty object on time-out, so this must be tested first or silence would
    // pass for success.
    if (o.isEmpty())
        return QStringLiteral("the media server did not answer");
    const QJsonObject e = o.value(QLatin1String("error")).toObject();
    if (!e.isEmpty())
        return e.value(QLatin1String("reason")).toString();
    const QJsonObject data = o.value(QLatin1String("plugindata")).toObject().value(QLatin1String("data")).toObject();
    if (data.contains(QLatin1String("error")))
        return data.value(QLatin1String("error")).toString();
    return {};
}
} // namespace

JanusMistnost::JanusMistnost(QObject *parent) : JanusMistnost(Volby(), parent) { }

JanusMistnost::JanusMistnost(Volby volby, QObject *parent) : MediaMistnost(parent), m_volby(std::move(volby))
{
    connect(&m_ws, &QWebSocket::textMessageReceived, this, &JanusMistnost::prijmi);
    connect(&m_ws, &QWebSocket::connected, this, &JanusMistnost::_zmena);
    // Waiting steps are woken first to look at the socket state again; konec() then reports the
    // loss, but only if the join had finished.
    connect(&m_ws, &QWebSocket::disconnected, this, [this] {
        emit _zmena();
        konec();
    });
    // Qt 6.4 names the error signal error().
    connect(&m_ws, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, &JanusMistnost::_zmena);
    m_keepalive.setInterval(kKeepaliveMs);
    // Janus drops a session that stays idle too long. The returned task is not awaited: it starts
    // at once, and the plain "ack" completes it.
    connect(&m_keepalive, &QTimer::timeout, this, [this] {
        if (m_relace)
            posli({{"janus", "keepalive"}});
    });
}

JanusMistnost::~JanusMistnost() { odpoj(); }

// Tests the condition again after each _zmena until it holds or time runs out. The condition comes
// before the deadline, so a result that is already there counts even when late. The limit applies
// to each wait, so a join made of several waits may take longer than limitMs in total.
QCoro::Task<bool> JanusMistnost::cekejNa(std::function<bool()> hotovo)
{
    QPointer<JanusMistnost> self(this);
    const QDeadlineTimer konec(m_volby.limitMs);
    while (!hotovo()) {
        if (m_odpojeno || konec.hasExpired())
            co_return false;
        // The remaining time can reach 0 after the check above; at least 1 ms keeps the timeout
        // positive.
        const std::chrono::milliseconds zbyva(std::max<qint64>(1, konec.remainingTime()));
        co_await qCoro(this, &JanusMistnost::_zmena, zbyva);
        if (!self)
            co_return false;
    }
    co_return true;
}

QCoro::Task<QJsonObject> JanusMistnost::posli(QJsonObject zprava, bool cekatNaUdalost)
{
    const QString t = QString::number(++m_transakce);
    zprava.insert(QStringLiteral("transaction"), t);
    zprava.insert(QStringLiteral("token"), m_token);
    // The "create" request goes out before there is a session and so carries no session_id; later
    // requests get it here.
    if (m_relace && !zprava.contains(QLatin1String("session_id")))
        zprava.insert(QStringLiteral("session_id"), m_relace);
    // Must be registered before sending, because prijmi() ignores transactions it does not find
    // here. Removing the entry after the wait also makes a late answer be dropped instead of
    // staying in m_odpovedi.
    m_cekaNaUdalost.insert(t, cekatNaUdalost);
    m_ws.sendTextMessage(QString::fromUtf8(QJsonDocument(zprava).toJson(QJsonDocument::Compact)));
    QPointer<JanusMistnost> self(this);
    const std::function<bool()> prislaOdpoved = [this, t] { return m_odpovedi.contains(t); };
    const bool prislo = co_await cekejNa(prislaOdpoved);
    if (!self)
        co_return {};
    m_cekaNaUdalost.remove(t);
    co_return prislo ? m_odpovedi.take(t) : QJsonObject();
}

// The data channel counterpart of posli(). It needs m_data with an open channel, which
// pripojData() waits for first. The "d" marks these transactions, as their answers share
// m_odpovedi with those from the socket.
QCoro::Task<QJsonObject> JanusMistnost::posliDatum(QJsonObject zprava)
{
    const QString t = QStringLiteral("d") + QString::number(++m_transakce);
    zprava.insert(QStringLiteral("transaction"), t);
    m_data->posliText(QString::fromUtf8(QJsonDocument(zprava).toJson(QJsonDocument::Compact)));
    QPointer<JanusMistnost> self(this);
    const std::function<bool()> prislaOdpoved = [this, t] { return m_odpovedi.contains(t); };
    const bool prislo = co_await cekejNa(prislaOdpoved);
    if (!self)
        co_return {};
    co_return prislo ? m_odpovedi.take(t) : QJsonObject();
}

QCoro::Task<qint64> JanusMistnost::pripojPlugin(QString plugin)
{
    const QJsonObject z{{"janus", "attach"}, {"plugin", plugin}};
    const QJsonObject o = co_await posli(z);
    // A refusal or time-out has no data.id and reads as 0, which pripoj() treats as a missing
    // handle.
    co_return qint64(o.value(QLatin1String("data")).toObject().value(QLatin1String("id")).toDouble());
}

// Returns an empty string on success, otherwise the reason; "left" means that this object was
// deleted during a wait. A failed join does not close the socket or the session: that is left to
// odpoj(), which the destructor also calls.
QCoro::Task<QString> JanusMistnost::pripoj(QString adresa, QString token)
{
    QPointer<JanusMistnost> self(this);
    QUrl url(adresa);
    const QUrlQuery q(url);
    m_mistnost = q.queryItemValue(QStringLiteral("mistnost"), QUrl::FullyDecoded);
    m_ja = {q.queryItemValue(QStringLiteral("ja"), QUrl::FullyDecoded),
            q.queryItemValue(QStringLiteral("jmeno"), QUrl::FullyDecoded)};
    m_ice = q.queryItemValue(QStringLiteral("ice"), QUrl::FullyDecoded);
    m_token = token;
    // The query was meant for this class only. Removing it keeps the identity and name out of the
    // handshake request.
    url.setQuery(QString());
    if (!url.isValid() || m_mistnost.isEmpty() || m_ja.identita.isEmpty())
        co_return QStringLiteral("the voice address is incomplete");

    QWebSocketHandshakeOptions volby;
    volby.setSubprotocols({QStringLiteral("janus-protocol")});
    m_ws.open(QNetworkRequest(url), volby);
    // Being unconnected also counts as decided, so a refused connection fails at once rather than
    // after limitMs.
    const std::function<bool()> rozhodnuto = [this] {
        return m_ws.state() == QAbstractSocket::ConnectedState || m_ws.state() == QAbstractSocket::UnconnectedState;
    };
    const bool spojeno = co_await cekejNa(rozhodnuto);
    if (!self)
        co_return QStringLiteral("left");
    if (!spojeno || m_ws.state() != QAbstractSocket::ConnectedState)
        co_return QStringLiteral("cannot reach the media server: ") + m_ws.errorString();

    const QJsonObject vytvor{{"janus", "create"}};
    const QJsonObject relace = co_await posli(vytvor);
    if (!self)
        co_return QStringLiteral("left");
    if (const QString e = chybaJanusu(relace); !e.isEmpty())
        co_return e;
    m_relace = qint64(relace.value(QLatin1String("data")).toObject().value(QLatin1String("id")).toDouble());
    m_keepalive.start();

    m_zvukHandle = co_await pripojPlugin(kAudio);
    if (!self)
        co_return QStringLiteral("left");
    m_dataHandle = co_await pripojPlugin(kText);
    if (!self)
        co_return QStringLiteral("left");
    if (!m_zvukHandle || !m_dataHandle)
        co_return QStringLiteral("the media server refused the voice plugins");

    QString chyba = co_await pripojZvuk();
    if (!self)
        co_return QStringLiteral("left");
    // The text room is tried only once the audio room has let us in, so the first error is the one
    // returned.
    if (chyba.isEmpty())
        chyba = co_await pripojData();
    if (!self)
        co_return QStringLiteral("left");
    // From here on konec() may emit odpojena. Before this point a failure is told only through the
    // return value.
    if (chyba.isEmpty())
        m_pripojeno = true;
    co_return chyba;
}

// Joins the AudioBridge room. Here our side makes the offer and sends it along with the join, and
// the server's answer is applied in udalostZvuku().
QCoro::Task<QString> JanusMistnost::pripojZvuk()
{
    QPointer<JanusMistnost> self(this);
    m_zvuk = std::make_unique<WebRtcSpojeni>(
        WebRtcSpojeni::Volby{WebRtcSpojeni::Druh::Zvuk, m_volby.zdroj, m_volby.vystup, m_ice});
    QString chyba;
    connect(m_zvuk.get(), &WebRtcSpojeni::popisHotov, this, [this](const QString &typ, const QString &sdp) {
        m_popis = qMakePair(typ, sdp);
        emit _zmena();
    });
    connect(m_zvuk.get(), &WebRtcSpojeni::selhani, this, [this](const QString &d) { qDebug() << "media:" << d; });
    if (const QString e = m_zvuk->spust(); !e.isEmpty())
        co_return e;
    // The audio and data connections share m_popis, so it is emptied before the offer is requested
    // and the wait below can end only on a fresh description.
    m_popis.reset();
    m_zvuk->vytvorNabidku();
    const std::function<bool()> maPopis = [this] { return m_popis.has_value(); };
    if (!co_await cekejNa(maPopis))
        co_return self ? QStringLiteral("no audio offer") : QStringLiteral("left");
    // The room lets in only the tokens the hub allowed for it; the same token opens the session.
    const QJsonObject body{{"request", "join"},     {"room", m_mistnost}, {"id", m_ja.identita},
                           {"display", m_ja.jmeno}, {"muted", false},     {"token", m_token}};
    const QJsonObject jsep{{"type", m_popis->first}, {"sdp", m_popis->second}};
    const QJsonObject z{{"janus", "message"}, {"handle_id", m_zvukHandle}, {"body", body}, {"jsep", jsep}};
    // Janus acknowledges a plugin request at once and sends the outcome later as an event; true
    // makes posli() wait for that event.
    const QJsonObject o = co_await posli(z, true);
    if (!self)
        co_return QStringLiteral("left");
    if (const QString e = chybaJanusu(o); !e.isEmpty())
        co_return e;
    co_return QString();
}

// Joins the TextRoom over a second connection, with the roles reversed: the server offers and we
// answer. The join itself travels over the data channel, so it has to wait until the channel is
// open.
QCoro::Task<QString> JanusMistnost::pripojData()
{
    QPointer<JanusMistnost> self(this);
    m_data = std::make_unique<WebRtcSpojeni>(WebRtcSpojeni::Volby{WebRtcSpojeni::Druh::Data, {}, {}, m_ice});
    connect(m_data.get(), &WebRtcSpojeni::popisHotov, this, [this](const QString &typ, const QString &sdp) {
        m_popis = qMakePair(typ, sdp);
        emit _zmena();
    });
    connect(m_data.get(), &WebRtcSpojeni::kanalSeOtevrel, this, &JanusMistnost::_zmena);
    connect(m_data.get(), &WebRtcSpojeni::textPrijat, this, &JanusMistnost::udalostDat);
    if (const QString e = m_data->spust(); !e.isEmpty())
        co_return e;
    // Still holds the audio offer; without the reset it would be taken for the data answer.
    m_popis.reset();
    // The server offers; our answer goes back with "ack".
    const QJsonObject zNastav{
        {"janus", "message"}, {"handle_id", m_dataHandle}, {"body", QJsonObject{{"request", "setup"}}}};
    const QJsonObject nastav = co_await posli(zNastav, true);
    if (!self)
        co_return QStringLiteral("left");
    const QJsonObject nabidka = nastav.value(QLatin1String("jsep")).toObject();
    if (nabidka.value(QLatin1String("type")) != QLatin1String("offer"))
        co_return chybaJanusu(nastav).isEmpty() ? QStringLiteral("no data offer") : chybaJanusu(nastav);
    m_data->prijmiPopis(QStringLiteral("offer"), nabidka.value(QLatin1String("sdp")).toString());
    const std::function<bool()> maPopis = [this] { return m_popis.has_value(); };
    if (!co_await cekejNa(maPopis))
        co_return self ? QStringLiteral("no data answer") : QStringLiteral("left");
    const QJsonObject jsep{{"type", m_popis->first}, {"sdp", m_popis->second}};
    const QJsonObject zAck{
        {"janus", "message"}, {"handle_id", m_dataHandle}, {"body", QJsonObject{{"request", "ack"}}}, {"jsep", jsep}};
    const QJsonObject ack = co_await posli(zAck, true);
    if (!self)
        co_return QStringLiteral("left");
    if (const QString e = chybaJanusu(ack); !e.isEmpty())
        co_return e;
    // odpoj() may release m_data during this wait, hence the null test.
    const std::function<bool()> kanal = [this] { return m_data && m_data->kanalOtevren(); };
    if (!co_await cekejNa(kanal))
        co_return self ? QStringLiteral("the data channel did not open") : QStringLiteral("left");
    const QJsonObject zVstup{{"textroom", "join"},
                             {"room", m_mistnost},
                             {"username", m_ja.identita},
                             {"display", m_ja.jmeno},
                             {"token", m_token}};
    const QJsonObject vstup = co_await posliDatum(zVstup);
    if (!self)
        co_return QStringLiteral("left");
    if (vstup.value(QLatin1String("textroom")) != QLatin1String("success"))
        co_return vstup.isEmpty() ? QStringLiteral("no answer from the text room")
                                  : vstup.value(QLatin1String("error")).toString();
    // Those already in the room cause no "join" event for us, so their names are taken from this
    // reply.
    for (const QJsonValue &v : vstup.value(QLatin1String("participants")).toArray())
        zapisOdesilatele(v.toObject());
    co_return QString();
}

void JanusMistnost::prijmi(const QString &zprava)
{
    const QJsonObject o = QJsonDocument::fromJson(zprava.toUtf8()).object();
    const QString druh = o.value(QLatin1String("janus")).toString();
    const QString t = o.value(QLatin1String("transaction")).toString();
    const qint64 od = qint64(o.value(QLatin1String("sender")).toDouble());
    // The event is handled before the answer is filed below, so the server's audio description is
    // already applied when the join coroutine goes on. A message without a sender reads as 0,
    // which would match a handle not yet attached; the second test rules that out.
    if (druh == QLatin1String("event") && od == m_zvukHandle && m_zvukHandle)
        udalostZvuku(o.value(QLatin1String("plugindata")).toObject().value(QLatin1String("data")).toObject(),
                     o.value(QLatin1String("jsep")).toObject());
    if ((druh == QLatin1String("hangup") || druh == QLatin1String("detached")) && m_pripojeno)
        konec();
    if (druh == QLatin1String("timeout"))
        konec();
    // For a request waiting for its event, the "ack" is passed over: if transaction 7 was sent
    // with true, its "ack" is ignored and the "event" with the same 7 is stored. A keepalive, sent
    // with false, is finished by the "ack".
    if (!t.isEmpty() && m_cekaNaUdalost.contains(t) && !(druh == QLatin1String("ack") && m_cekaNaUdalost.value(t))) {
        m_odpovedi.insert(t, o);
        emit _zmena();
    }
}

void JanusMistnost::udalostZvuku(const QJsonObject &data, const QJsonObject &jsep)
{
    if (jsep.value(QLatin1String("type")) == QLatin1String("answer") && m_zvuk)
        m_zvuk->prijmiPopis(QStringLiteral("answer"), jsep.value(QLatin1String("sdp")).toString());
    const QString druh = data.value(QLatin1String("audiobridge")).toString();
    if (druh == QLatin1String("destroyed")) {
        konec();
        return;
    }
    if (druh == QLatin1String("talking") || druh == QLatin1String("stopped-talking")) {
        nastavMluvi(text(data.value(QLatin1String("id"))), druh == QLatin1String("talking"));
        return;
    }
    // A list is merged into m_ostatni, not taken as the full state: newcomers are added and
    // changed names replaced, but nobody is removed for being absent. Departures come under the
    // keys handled below.
    for (const QJsonValue &v : data.value(QLatin1String("participants")).toArray()) {
        const QJsonObject p = v.toObject();
        const MediaUcastnik u{text(p.value(QLatin1String("id"))), p.value(QLatin1String("display")).toString()};
        // Once muted the server judges nobody's level any more: a muted participant is not speaking.
        if (p.value(QLatin1String("muted")).toBool())
            nastavMluvi(u.identita, false);
        // We are kept out of the list of others, but only after the mute check, which applies to
        // us too.
        if (u.identita.isEmpty() || u.identita == m_ja.identita)
            continue;
        const auto it = std::find_if(m_ostatni.begin(), m_ostatni.end(),
                                     [&](const MediaUcastnik &x) { return x.identita == u.identita; });
        if (it == m_ostatni.end()) {
            m_ostatni << u;
            emit ucastnikPripojen(u);
        } else if (it->jmeno != u.jmeno) {
            *it = u;
        }
    }
    // Both keys carry the id of the one who is gone. An id not in the list, such as our own, is
    // passed over.
    for (const char *klic : {"leaving", "kicked"}) {
        if (!data.contains(QLatin1String(klic)))
            continue;
        const QString id = text(data.value(QLatin1String(klic)));
        const auto it =
            std::find_if(m_ostatni.begin(), m_ostatni.end(), [&](const MediaUcastnik &x) { return x.identita == id; });
        if (it == m_ostatni.end())
            continue;
        // Copied because erase() invalidates the iterator and the signal still needs the name.
        const MediaUcastnik u = *it;
        m_ostatni.erase(it);
        if (m_mluvi.remove(id))
            emit mluviciZmena({}); // a recount follows below anyway
        emit ucastnikOdpojen(u);
    }
}

void JanusMistnost::nastavMluvi(const QString &id, bool mluvi)
{
    // Repeated reports change nothing and emit nothing, so a muted participant in every list
    // causes no stream of signals.
    if (id.isEmpty() || mluvi == m_mluvi.contains(id))
        return;
    if (mluvi)
        m_mluvi.insert(id);
    else
        m_mluvi.remove(id);
    // The events carry ids only: the participant list gives the names.
    QList<MediaUcastnik> mluvici;
    // We come first, then the others in the order they joined. An id missing from m_ostatni stays
    // in the set but is left out of the list, having no name yet.
    if (m_mluvi.contains(m_ja.identita))
        mluvici << m_ja;
    for (const MediaUcastnik &u : std::as_const(m_ostatni))
        if (m_mluvi.contains(u.identita))
            mluvici << u;
    emit mluviciZmena(mluvici);
}

void JanusMistnost::udalostDat(const QString &zprava)
{
    const QJsonObject o = QJsonDocument::fromJson(zprava.toUtf8()).object();
    const QString t = o.value(QLatin1String("transaction")).toString();
    // A transaction marks a reply to posliDatum(); anything without one is an event of the room.
    if (!t.isEmpty()) {
        m_odpovedi.insert(t, o);
        emit _zmena();
        return;
    }
    const QString druh = o.value(QLatin1String("textroom")).toString();
    if (druh == QLatin1String("join")) {
        zapisOdesilatele(o);
        return;
    }
    if (druh == QLatin1String("leave") || druh == QLatin1String("kicked")) {
        m_odesilatele.remove(text(o.value(QLatin1String("username"))));
        return;
    }
    if (druh != QLatin1String("message") && druh != QLatin1String("announcement"))
        return;
    // A participant's message is his under the username the server knows him by; only the room's owner (who
    // holds its secret) makes announcements, and those speak for themselves.
    MediaUcastnik od;
    if (druh == QLatin1String("message")) {
        od.identita = text(o.value(QLatin1String("from")));
        if (od.identita.isEmpty() || od.identita == m_ja.identita)
            return; // the server's echo of what we sent
        od.jmeno = jmenoOdesilatele(od.identita);
    }
    // The text is itself a JSON document, so it is parsed a second time. Text that is not JSON
    // gives an empty object, hence no topic, and is dropped below.
    const QJsonObject obal = QJsonDocument::fromJson(o.value(QLatin1String("text")).toString().toUtf8()).object();
    const QString tema = obal.value(QLatin1String("tema")).toString();
    if (tema.isEmpty())
        return;
    emit dataPrijata(od, tema, obal.value(QLatin1String("obsah")).toString().toUtf8());
}

void JanusMistnost::zapisOdesilatele(const QJsonObject &u)
{
    const QString jmeno = text(u.value(QLatin1String("username")));
    if (!jmeno.isEmpty())
        m_odesilatele.insert(jmeno, u.value(QLatin1String("display")).toString());
}

// Tries the text room's name first, then the audio participant's, and finally the identity: "17"
// with no known name is shown as "17".
QString JanusMistnost::jmenoOdesilatele(const QString &identita) const
{
    QString jmeno = m_odesilatele.value(identita);
    if (jmeno.isEmpty())
        for (const MediaUcastnik &u : m_ostatni)
            if (u.identita == identita)
                jmeno = u.jmeno;
    return jmeno.isEmpty() ? identita : jmeno;
}

// True means that the message was handed to the channel, not that anyone received it. The payload
// must be UTF-8, since it travels as a JSON string and invalid bytes would be replaced.
bool JanusMistnost::posliData(const QString &tema, const QByteArray &obsah)
{
    if (!m_data || !m_data->kanalOtevren())
        return false;
    const QJsonObject obal{{"tema", tema}, {"obsah", QString::fromUtf8(obsah)}};
    // Nobody waits for this transaction. "ack" is false so that the server sends no reply, which
    // udalostDat() would store in m_odpovedi with no one to take it out.
    const QJsonObject z{{"textroom", "message"},
                        {"transaction", QStringLiteral("d") + QString::number(++m_transakce)},
                        {"room", m_mistnost},
                        {"text", QString::fromUtf8(QJsonDocument(obal).toJson(QJsonDocument::Compact))},
                        {"ack", false}};
    m_data->posliText(QString::fromUtf8(QJsonDocument(z).toJson(QJsonDocument::Compact)));
    return true;
}

// Switches the microphone both locally and on the server, returning an empty string on success.
// Turning it on first requires real sound from the source; turning it off skips that check.
QCoro::Task<QString> JanusMistnost::nastavMikrofon(bool zapnuto)
{
    if (!m_zvuk || !m_zvukHandle)
        co_return QStringLiteral("not in a voice room");
    QPointer<JanusMistnost> self(this);
    if (zapnuto && !m_zvuk->zdrojDodal()) {
        // The flag is set on a streaming thread; it is looked at here every 50 ms rather than signalled across.
        const QDeadlineTimer konec(m_volby.mikrofonMs);
        // With the default 3000 ms this looks about 60 times. m_zvuk is tested on each pass
        // because odpoj() may release it between two looks.
        while (m_zvuk && !m_zvuk->zdrojDodal() && !m_odpojeno && !konec.hasExpired()) {
            co_await QCoro::sleepFor(std::chrono::milliseconds(50));
            if (!self)
                co_return QStringLiteral("left");
        }
        if (!m_zvuk || !m_zvuk->zdrojDodal())
            co_return QStringLiteral("the microphone gives no sound (no capture device, or it could not be opened)");
    }
    // The local side changes first, so muting takes effect here without waiting for the server's
    // answer.
    m_zvuk->ztlum(!zapnuto);
    const QJsonObject z{{"janus", "message"},
                        {"handle_id", m_zvukHandle},
                        {"body", QJsonObject{{"request", "configure"}, {"muted", !zapnuto}}}};
    const QJsonObject o = co_await posli(z, true);
    if (!self)
        co_return QStringLiteral("left");
    co_return chybaJanusu(o);
}

QCoro::Task<QString> JanusMistnost::spustZvuk() { co_return QString(); }

QList<MediaUcastnik> JanusMistnost::vzdaleni() const { return m_ostatni; }

double JanusMistnost::hlasitostPrijmu() const { return m_zvuk ? m_zvuk->hlasitostPrijmu() : -200.0; }

// Reports the loss of a finished join once. The flag is cleared before the signal, so a "timeout"
// followed by the socket closing emits odpojena a single time, and a deliberate odpoj() emits
// none.
void JanusMistnost::konec()
{
    if (m_odpojeno || !m_pripojeno)
        return;
    m_pripojeno = false;
    emit odpojena();
}

void JanusMistnost::odpoj()
{
    if (m_odpojeno)
        return;
    // Set before anything is closed: it makes waits in cekejNa() give up and keeps konec() silent
    // when the socket reports its closing. It is never cleared, so joining again takes a new
    // object.
    m_odpojeno = true;
    m_keepalive.stop();
    if (m_ws.state() == QAbstractSocket::ConnectedState && m_relace) {
        // Leaving the session hangs up both handles; nothing waits for the answer.
        const QJsonObject z{{"janus", "destroy"},
                            {"session_id", m_relace},
                            {"token", m_token},
                            {"transaction", QString::number(++m_transakce)}};
        m_ws.sendTextMessage(QString::fromUtf8(QJsonDocument(z).toJson(QJsonDocument::Compact)));
        // Pushes the message out before the socket is closed on the next step.
        m_ws.flush();
    }
    m_ws.close();
    m_zvuk.reset();
    m_data.reset();
    m_ostatni.clear();
    m_odesilatele.clear();
    m_mluvi.clear();
    // Wakes any step still waiting, which then sees m_odpojeno and ends instead of sitting out its
    // time limit.
    emit _zmena();
}
