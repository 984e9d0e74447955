// GStreamer's headers come before Qt's: GLib uses the word "signals" that Qt defines as a macro.
#include <gst/audio/audio.h>
#include <gst/gst.h>
#include <gst/sdp/sdp.h>
#define GST_USE_UNSTABLE_API
#include <gst/webrtc/webrtc.h>

#include "webrtc_jadro.h"

#include <QObject>

#include <QRandomGenerator>
#include <QStringList>
#include <cmath>
#include <mutex>

namespace {
constexpr int kTicho = 127; // audio level header: 0 = loudest, 127 = silence (-dBov)

void zajistiGst()
{
    // Several connections may be created in one process, so initialisation runs once, and it is
    // skipped when GStreamer is already up.
    static std::once_flag jednou;
    std::call_once(jednou, [] {
        if (!gst_is_initialized())
            gst_init(nullptr, nullptr);
    });
}

QString chybaGst(GError *e)
{
    // Takes ownership of the error: the message is copied before the error is freed, so callers
    // must not use `e` afterwards. A null error still yields a text, because an empty string from
    // spust means success.
    const QString s = e ? QString::fromUtf8(e->message) : QStringLiteral("unknown error");
    if (e)
        g_error_free(e);
    return s;
}

// Puts gathered candidates into an SDP text that has none, each at the end of its m-section.
QString sKandidaty(const QString &sdp, const QList<QPair<int, QString>> &kandidati)
{
    if (sdp.contains(QLatin1String("a=candidate")) || kandidati.isEmpty())
        return sdp;
    const QStringList radky = sdp.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QStringList ven;
    int sekce = -1;
    // Ends the section read so far. The session lines before the first m-line have sekce -1 and
    // get nothing; a section without candidates still gets its end-of-candidates line. With two
    // m-sections and candidates for 0 and 1, those for 0 land just before the second m-line.
    const auto uzavri = [&] {
        if (sekce < 0)
            return;
        for (const auto &k : kandidati)
            if (k.first == sekce)
                ven << QStringLiteral("a=") + k.second;
        ven << QStringLiteral("a=end-of-candidates");
    };
    for (const QString &r : radky) {
        if (r.startsWith(QLatin1String("m="))) {
            uzavri();
            ++sekce;
        }
        ven << r;
    }
    // No further m-line follows the last section, so it has to be closed here.
    uzavri();
    return ven.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}
} // namespace

// One peer connection on webrtcbin. GStreamer calls back from its own threads; every callback to the program
// is made on the thread that created the object.
class WebRtcGst : public QObject, public WebRtcJadro
{
public:
    WebRtcGst(Volby volby, Zpetne zpetne);
    ~WebRtcGst() override;

    QString spust() override;
    void vytvorNabidku() override;
    void prijmiPopis(const QString &typ, const QString &sdp) override;
    void posliText(const QString &text) override;
    void ztlum(bool ztlumit) override;
    double hlasitostPrijmu() const override { return m_hlasitost.load(); }
    bool kanalOtevren() const override { return m_kanalOtevren; }
    bool zdrojDodal() const override { return m_zdrojDodal.load(); }

private:
    struct Gst; // the GStreamer callbacks
    friend struct Gst;
    // The bridge from GStreamer's threads to the thread that owns the object; the plain,
    // non-atomic state below is changed there.
    void vHlavnimVlakne(std::function<void()> f);
    void odevzdejPopis();
    void nastavRtpCaps(quint32 ssrc);
    void napojKanal(GstWebRTCDataChannel *kanal);

    Volby m_volby;
    Zpetne m_zpetne;
    GstElement *m_roura = nullptr;
    // A reference of our own besides the one the pipeline holds, released separately in the
    // destructor.
    GstElement *m_webrtc = nullptr;
    std::atomic<bool> m_cekamNaPopis{false}; // a local description waits for candidate gathering to end
    std::atomic<int> m_urovenMikrofonu{127}; // last outgoing level (0 loud .. 127 silent), for the audio-level header
    // In dB; -200 stands for nothing heard and is also the value before any received audio was
    // measured.
    std::atomic<double> m_hlasitost{-200.0};
    // Set by the first microphone buffer and never cleared, so it tells that the source has
    // delivered at least once. It stays false on a data connection, which has no microphone
    // branch.
    std::atomic<bool> m_zdrojDodal{false};
    bool m_kanalOtevren = false;
    GstWebRTCDataChannel *m_kanal = nullptr; // the open channel we send on
    QList<GstWebRTCDataChannel *> m_napojene; // channels whose messages we take
    QList<QPair<int, QString>> m_kandidati; // gathered local candidates: m-line, attribute
};

// Callbacks in the C form GStreamer expects, each with the WebRtcGst passed as `data`. They mostly
// run on GStreamer's threads, so there they touch only atomics and what stays fixed once spust has
// set it; anything else goes through vHlavnimVlakne.
struct WebRtcGst::Gst
{
    // Runs synchronously on whichever thread posts the message. Errors become selhani on the
    // owner's thread; level readings come from the element that novyPad puts in the playback
    // branch, so they measure received audio.
    static GstBusSyncReply zprava(GstBus *, GstMessage *m, gpointer data)
    {
        auto *s = static_cast<WebRtcGst *>(data);
        if (GST_MESSAGE_TYPE(m) == GST_MESSAGE_ERROR) {
            GError *e = nullptr;
            gst_message_parse_error(m, &e, nullptr);
            const QString duvod = chybaGst(e);
            s->vHlavnimVlakne([s, duvod] { s->m_zpetne.selhani(duvod); });
        } else if (GST_MESSAGE_TYPE(m) == GST_MESSAGE_ELEMENT) {
            const GstStructure *st = gst_message_get_structure(m);
            if (st && gst_structure_has_name(st, "level")) {
                const GValue *rms = gst_structure_get_value(st, "rms");
                // The level element still reports in a GValueArray, deprecated by GLib but the only form it has.
                G_GNUC_BEGIN_IGNORE_DEPRECATIONS
                if (rms && G_VALUE_HOLDS(rms, g_value_array_get_type())) {
                    auto *pole = static_cast<GValueArray *>(g_value_get_boxed(rms));
                    // The loudest channel counts: readings of -30 and -18 dB give -18. Starting at
                    // -200 keeps the result finite even when a silent channel reports minus
                    // infinity.
                    double nejvic = -200.0;
                    for (guint i = 0; pole && i < pole->n_values; ++i)
                        nejvic = std::max(nejvic, g_value_get_double(g_value_array_get_nth(pole, i)));
                    s->m_hlasitost.store(std::isfinite(nejvic) ? nejvic : -200.0);
                }
                G_GNUC_END_IGNORE_DEPRECATIONS
            }
        }
        // Nothing reads the bus queue, so messages are dropped here; passed on, they would pile up
        // for as long as the connection lives.
        return GST_BUS_DROP;
    }

    // Loudness of the outgoing raw audio (S16), kept for the audio-level header of the next packets.
    static GstPadProbeReturn merMikrofon(GstPad *, GstPadProbeInfo *info, gpointer data)
    {
        auto *s = static_cast<WebRtcGst *>(data);
        s->m_zdrojDodal.store(true, std::memory_order_relaxed);
        GstBuffer *b = GST_PAD_PROBE_INFO_BUFFER(info);
        GstMapInfo map;
        if (b && gst_buffer_map(b, &map, GST_MAP_READ)) {
            const auto *vzorky = reinterpret_cast<const gint16 *>(map.data);
            const gsize n = map.size / 2;
            double soucet = 0;
            for (gsize i = 0; i < n; ++i)
                soucet += double(vzorky[i]) * vzorky[i];
            gst_buffer_unmap(b, &map);
            // Samples are scaled to full scale 1.0, then turned into positive dB below it: an RMS
            // of 3277 is about 0.1, hence -20 dB and level 20. An empty or all-zero buffer would
            // need the logarithm of zero, so it is given 127 directly.
            const double rms = n ? std::sqrt(soucet / n) / 32768.0 : 0.0;
            const double dbov = rms > 0 ? 20.0 * std::log10(rms) : -double(kTicho);
            s->m_urovenMikrofonu.store(std::clamp(int(std::lround(-dbov)), 0, kTicho));
        }
        return GST_PAD_PROBE_OK;
    }

    // Every packet carries the level, so the server can tell who is talking.
    static GstPadProbeReturn pridejUroven(GstPad *, GstPadProbeInfo *info, gpointer data)
    {
        auto *s = static_cast<WebRtcGst *>(data);
        GstBuffer *b = GST_PAD_PROBE_INFO_BUFFER(info);
        if (!b)
            return GST_PAD_PROBE_OK;
        // Metadata may only be added to a writable buffer. Making it writable can give a different
        // buffer and uses up the old reference, so the probe info must be pointed at the result or
        // the pipeline would go on with a stale pointer.
        b = gst_buffer_make_writable(b);
        GST_PAD_PROBE_INFO_DATA(info) = b;
        const int uroven = s->m_urovenMikrofonu.load();
        // The last argument is the voice flag: true for levels below 87, that is anything louder
        // than -87 dBov. A muted microphone measures 127 and so is sent as no voice.
        gst_buffer_add_audio_level_meta(b, guint8(uroven), uroven < kTicho - 40);
        return GST_PAD_PROBE_OK;
    }

    // Builds the playback branch when webrtcbin exposes a pad for incoming media. This happens on
    // a GStreamer thread while the pipeline is already running.
    static void novyPad(GstElement *, GstPad *pad, gpointer data)
    {
        auto *s = static_cast<WebRtcGst *>(data);
        // Only source pads deliver received media; a sink pad belongs to what we send.
        if (GST_PAD_DIRECTION(pad) != GST_PAD_SRC)
            return;
        const QString vystup = s->m_volby.vystup.isEmpty() ? QStringLiteral("autoaudiosink") : s->m_volby.vystup;
        // The level element reports every 100 ms (the interval is in nanoseconds); those messages
        // feed hlasitostPrijmu through zprava.
        const QByteArray popis = QStringLiteral("queue ! rtpopusdepay ! opusdec ! audioconvert ! audioresample ! "
                                                "level interval=100000000 post-messages=true ! %1")
                                     .arg(vystup)
                                     .toUtf8();
        GError *e = nullptr;
        // TRUE exposes the queue's unlinked input as a ghost pad of the bin, which is the "sink"
        // pad fetched below for linking.
        GstElement *bin = gst_parse_bin_from_description(popis.constData(), TRUE, &e);
        if (!bin) {
            const QString duvod = chybaGst(e);
            s->vHlavnimVlakne([s, duvod] { s->m_zpetne.selhani(duvod); });
            return;
        }
        gst_bin_add(GST_BIN(s->m_roura), bin);
        // A bin added to a running pipeline does not start by itself. It is brought to the
        // parent's state before linking, so the first packets do not meet an inactive pad.
        gst_element_sync_state_with_parent(bin);
        GstPad *vstup = gst_element_get_static_pad(bin, "sink");
        gst_pad_link(pad, vstup);
        gst_object_unref(vstup);
    }

    static void kandidat(GstElement *, guint mline, gchar *text, gpointer data)
    {
        auto *s = static_cast<WebRtcGst *>(data);
        const QString k = QString::fromUtf8(text);
        s->vHlavnimVlakne([s, mline, k] {
            // Stored without "a=", because sKandidaty adds that prefix itself and would otherwise
            // write it twice. The list is changed on the owner's thread, where odevzdejPopis reads
            // it.
            s->m_kandidati << qMakePair(int(mline), k.startsWith(QLatin1String("a=")) ? k.mid(2) : k);
        });
    }

    static void stavSberu(GstElement *w, GParamSpec *, gpointer data)
    {
        auto *s = static_cast<WebRtcGst *>(data);
        GstWebRTCICEGatheringState stav;
        g_object_get(w, "ice-gathering-state", &stav, nullptr);
        if (stav == GST_WEBRTC_ICE_GATHERING_STATE_COMPLETE)
            s->vHlavnimVlakne([s] { s->odevzdejPopis(); });
    }

    // Continues both create-offer and create-answer: the reply carries the description under the
    // name of whichever was asked for. It becomes the local description, which starts candidate
    // gathering; the program gets it only when gathering is complete.
    static void poPopisu(GstPromise *p, gpointer data)
    {
        auto *s = static_cast<WebRtcGst *>(data);
        const GstStructure *odpoved = gst_promise_get_reply(p);
        GstWebRTCSessionDescription *popis = nullptr;
        if (odpoved && gst_structure_has_field(odpoved, "offer"))
            gst_structure_get(odpoved, "offer", GST_TYPE_WEBRTC_SESSION_DESCRIPTION, &popis, nullptr);
        else if (odpoved && gst_structure_has_field(odpoved, "answer"))
            gst_structure_get(odpoved, "answer", GST_TYPE_WEBRTC_SESSION_DESCRIPTION, &popis, nullptr);
        // The description read from the reply is a copy of our own, so the promise can go now,
        // while the copy must be freed below.
        gst_promise_unref(p);
        if (!popis) {
            s->vHlavnimVlakne([s] { s->m_zpetne.selhani(QStringLiteral("no local description")); });
            return;
        }
        // Set before the description is applied, since gathering may finish on another thread at
        // once and odevzdejPopis ignores a completion nobody waits for.
        s->m_cekamNaPopis.store(true);
        g_signal_emit_by_name(s->m_webrtc, "set-local-description", popis, nullptr);
        gst_webrtc_session_description_free(popis);
        // Checks the state by hand as well: if gathering is already complete, no further change
        // would be notified and the description would never be handed over.
        stavSberu(s->m_webrtc, nullptr, s);
    }

    static void poVzdalenemPopisu(GstPromise *p, gpointer data)
    {
        auto *s = static_cast<WebRtcGst *>(data);
        gst_promise_unref(p);
        // Follows a remote offer. The data channel is created and attached on the owner's thread,
        // as napojKanal changes the channel list, and only then is the answer requested, whose
        // result goes to poPopisu.
        s->vHlavnimVlakne([s] {
            GstWebRTCDataChannel *kanal = nullptr;
            g_signal_emit_by_name(s->m_webrtc, "create-data-channel", "JanusDataChannel", nullptr, &kanal);
            if (kanal)
                s->napojKanal(kanal);
            GstPromise *dalsi = gst_promise_new_with_change_func(poPopisu, s, nullptr);
            g_signal_emit_by_name(s->m_webrtc, "create-answer", nullptr, dalsi);
        });
    }

    static void kanalOdJinud(GstElement *, GstWebRTCDataChannel *kanal, gpointer data)
    {
        auto *s = static_cast<WebRtcGst *>(data);
        // Keeps the channel alive until the queued call runs. napojKanal takes a reference of its
        // own, so this one is released right after it.
        g_object_ref(kanal);
        s->vHlavnimVlakne([s, kanal] {
            s->napojKanal(kanal);
            g_object_unref(kanal);
        });
    }

    // Reached from the channel's on-open signal, or directly from napojKanal when the channel was
    // open already. Both may happen for one channel, which the handling below tolerates.
    static void otevren(GstWebRTCDataChannel *kanal, gpointer data)
    {
        auto *s = static_cast<WebRtcGst *>(data);
        g_object_ref(kanal);
        s->vHlavnimVlakne([s, kanal] {
            // The reference taken above passes to m_kanal, so the previous channel's is given up
            // first. If the same channel arrives twice, the new reference replaces the old one and
            // the count stays right.
            if (s->m_kanal)
                g_object_unref(s->m_kanal);
            s->m_kanal = kanal; // the open one carries what we send
            // Several channels may open, but the program is told once, at the first.
            if (!s->m_kanalOtevren) {
                s->m_kanalOtevren = true;
                s->m_zpetne.kanalSeOtevrel();
            }
        });
    }

    static void text(GstWebRTCDataChannel *, gchar *t, gpointer data)
    {
        auto *s = static_cast<WebRtcGst *>(data);
        // The characters belong to the signal emission and may be gone when the queued call runs,
        // so they are copied into a QString here.
        const QString text = QString::fromUtf8(t);
        s->vHlavnimVlakne([s, text] { s->m_zpetne.textPrijat(text); });
    }
};

WebRtcGst::WebRtcGst(Volby volby, Zpetne zpetne) : m_volby(std::move(volby)), m_zpetne(std::move(zpetne))
{
    zajistiGst();
}

WebRtcGst::~WebRtcGst()
{
    if (m_roura) {
        // Must come first: once the streaming threads have stopped, the probes and pad callbacks
        // can no longer run into a half-destroyed object. Handlers are then disconnected while the
        // channels and webrtcbin are still held, and the references are dropped last.
        gst_element_set_state(m_roura, GST_STATE_NULL); // joins every streaming thread
        GstBus *bus = gst_element_get_bus(m_roura);
        gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
        gst_object_unref(bus);
        for (GstWebRTCDataChannel *k : std::as_const(m_napojene))
            g_signal_handlers_disconnect_by_data(k, this);
        g_signal_handlers_disconnect_by_data(m_webrtc, this);
        gst_object_unref(m_webrtc);
        gst_object_unref(m_roura);
    }
    // Outside the pipeline branch, since these references are our own and do not depend on the
    // pipeline.
    for (GstWebRTCDataChannel *k : std::as_const(m_napojene))
        g_object_unref(k);
    if (m_kanal)
        g_object_unref(m_kanal);
}

void WebRtcGst::vHlavnimVlakne(std::function<void()> f)
{
    // Queued even when called from the owner's own thread, so the program is never called from
    // inside a GStreamer callback and calls posted by one thread keep their order. With `this` as
    // context, calls still pending are discarded when the object is destroyed. The owner's thread
    // needs a running event loop.
    QMetaObject::invokeMethod(this, std::move(f), Qt::QueuedConnection);
}

// Builds the pipeline, hooks up the callbacks and starts it; returns an empty string on success,
// else the reason. It has to succeed before vytvorNabidku or prijmiPopis, which use m_webrtc
// without a check.
QString WebRtcGst::spust()
{
    QString popis = QStringLiteral("webrtcbin name=w bundle-policy=max-bundle latency=200");
    // Ranges from 1 to 2^30, so never 0. The same number goes to the payloader and into the caps
    // of nastavRtpCaps, which have to agree.
    const quint32 ssrc = QRandomGenerator::global()->bounded(1u << 30) + 1;
    if (m_volby.druh == Druh::Zvuk) {
        const QString zdroj = m_volby.zdroj.isEmpty() ? QStringLiteral("autoaudiosrc") : m_volby.zdroj;
        // The element names are handles for later: "mic" for muting and measuring, "pay" for the
        // level probe, "rtp" for the caps. Mono 16-bit samples are forced because merMikrofon
        // reads the buffer as such.
        popis += QStringLiteral(" %1 ! audioconvert ! audioresample ! audio/x-raw,format=S16LE,rate=48000,channels=1 ! "
                                "volume name=mic ! opusenc bitrate=32000 ! rtpopuspay name=pay pt=111 ssrc=%2 ! "
                                "capsfilter name=rtp ! w.")
                     .arg(zdroj)
                     .arg(ssrc);
    }
    GError *e = nullptr;
    m_roura = gst_parse_launch(popis.toUtf8().constData(), &e);
    // The parser can return a partly built pipeline together with an error; that counts as failure
    // too. Clearing m_roura makes the destructor and ztlum treat the connection as never started.
    if (!m_roura || e) {
        if (m_roura)
            gst_object_unref(std::exchange(m_roura, nullptr));
        return chybaGst(e);
    }
    if (!GST_IS_PIPELINE(m_roura)) { // a lone webrtcbin comes back as itself
        // This is the data connection, whose description has a single element. A pipeline around
        // it supplies the bus and clock that are needed below.
        GstElement *roura = gst_pipeline_new(nullptr);
        gst_bin_add(GST_BIN(roura), m_roura);
        m_roura = roura;
    }
    m_webrtc = gst_bin_get_by_name(GST_BIN(m_roura), "w");
    if (m_volby.druh == Druh::Zvuk)
        nastavRtpCaps(ssrc);

    // The handler is in place before the pipeline starts, so errors raised during start-up are
    // reported as well.
    GstBus *bus = gst_element_get_bus(m_roura);
    gst_bus_set_sync_handler(bus, &Gst::zprava, this, nullptr);
    gst_object_unref(bus);

    // Candidates only where we are told, and never a port mapping on the router.
    GstObject *ice = nullptr;
    g_object_get(m_webrtc, "ice-agent", &ice, nullptr);
    if (ice) {
        // Properties are looked up before use, because which of them exist depends on the
        // installed ICE implementation; asking GObject for an unknown one only logs a warning and
        // leaves the value unset.
        if (g_object_class_find_property(G_OBJECT_GET_CLASS(ice), "agent")) {
            GObject *agent = nullptr;
            g_object_get(ice, "agent", &agent, nullptr);
            if (agent) {
                if (g_object_class_find_property(G_OBJECT_GET_CLASS(agent), "upnp"))
                    g_object_set(agent, "upnp", FALSE, nullptr);
                g_object_unref(agent);
            }
        }
        if (g_object_class_find_property(G_OBJECT_GET_CLASS(ice), "ice-tcp"))
            g_object_set(ice, "ice-tcp", FALSE, nullptr);
        if (!m_volby.iceAdresa.isEmpty()) {
            gboolean pridano = FALSE;
            g_signal_emit_by_name(ice, "add-local-ip-address", m_volby.iceAdresa.toUtf8().constData(), &pridano);
        }
        gst_object_unref(ice);
    }

    // Connected before the pipeline plays, so no pad, candidate or state change is missed.
    g_signal_connect(m_webrtc, "pad-added", G_CALLBACK(&Gst::novyPad), this);
    g_signal_connect(m_webrtc, "on-ice-candidate", G_CALLBACK(&Gst::kandidat), this);
    g_signal_connect(m_webrtc, "notify::ice-gathering-state", G_CALLBACK(&Gst::stavSberu), this);
    g_signal_connect(m_webrtc, "on-data-channel", G_CALLBACK(&Gst::kanalOdJinud), this);

    if (m_volby.druh == Druh::Zvuk) {
        GstElement *mic = gst_bin_get_by_name(GST_BIN(m_roura), "mic");
        // Measured behind the volume element, so a muted microphone counts as silence, and before
        // the encoder, while the samples are still raw.
        GstPad *ven = gst_element_get_static_pad(mic, "src");
        gst_pad_add_probe(ven, GST_PAD_PROBE_TYPE_BUFFER, &Gst::merMikrofon, this, nullptr);
        gst_object_unref(ven);
        gst_object_unref(mic);
        GstElement *pay = gst_bin_get_by_name(GST_BIN(m_roura), "pay");
        // The level is attached to the encoded buffer just before the payloader, which writes it
        // into the RTP header extension declared in nastavRtpCaps.
        GstPad *vstup = gst_element_get_static_pad(pay, "sink");
        gst_pad_add_probe(vstup, GST_PAD_PROBE_TYPE_BUFFER, &Gst::pridejUroven, this, nullptr);
        gst_object_unref(vstup);
        gst_object_unref(pay);
        // Both ways: the mix of the others comes back on the same transceiver.
        GArray *transceivery = nullptr;
        // The transceiver exists already: linking the audio branch to webrtcbin during parsing
        // created it. The direction is set before any offer or answer is made, so it gets into the
        // SDP.
        g_signal_emit_by_name(m_webrtc, "get-transceivers", &transceivery);
        for (guint i = 0; transceivery && i < transceivery->len; ++i)
            g_object_set(g_array_index(transceivery, GstWebRTCRTPTransceiver *, i), "direction",
                         GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_SENDRECV, nullptr);
        if (transceivery)
            g_array_unref(transceivery);
    }
    // Only an immediate failure is caught here; a device that fails later posts an error message
    // and is reported through selhani. The pipeline is kept in either case for the destructor to
    // take down.
    if (gst_element_set_state(m_roura, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE)
        return QStringLiteral("the audio device could not be opened");
    return QString();
}

// What goes out: Opus with its SSRC (the server drops packets of an unknown one), two channels in the SDP as
// Opus wants, and the audio-level header extension with voice activity, so the server can tell who talks.
void WebRtcGst::nastavRtpCaps(quint32 ssrc)
{
    // Payload type 111 and the SSRC repeat the payloader's settings in spust; if they differed,
    // the caps filter could not agree on a format and no audio would flow.
    GstCaps *caps =
        gst_caps_new_simple("application/x-rtp", "media", G_TYPE_STRING, "audio", "encoding-name", G_TYPE_STRING,
                            "OPUS", "payload", G_TYPE_INT, 111, "clock-rate", G_TYPE_INT, 48000, "encoding-params",
                            G_TYPE_STRING, "2", "ssrc", G_TYPE_UINT, ssrc, nullptr);
    GValue pole = G_VALUE_INIT;
    // An extension with attributes is described by three strings in fixed order: direction, URI,
    // attributes. The 1 in "extmap-1" is the extension's id in the SDP and in the packets.
    gst_value_array_init(&pole, 3);
    for (const char *cast : {"", "urn:ietf:params:rtp-hdrext:ssrc-audio-level", "vad=on"}) {
        GValue v = G_VALUE_INIT;
        g_value_init(&v, G_TYPE_STRING);
        g_value_set_string(&v, cast);
        gst_value_array_append_and_take_value(&pole, &v);
    }
    // Moves the array into the caps, so it must not be cleared here.
    gst_structure_take_value(gst_caps_get_structure(caps, 0), "extmap-1", &pole);
    GstElement *filtr = gst_bin_get_by_name(GST_BIN(m_roura), "rtp");
    g_object_set(filtr, "caps", caps, nullptr);
    gst_object_unref(filtr);
    gst_caps_unref(caps);
}

// Returns at once. The result travels through poPopisu, candidate gathering and odevzdejPopis to
// popisHotov, or ends in selhani.
void WebRtcGst::vytvorNabidku()
{
    GstPromise *p = gst_promise_new_with_change_func(&Gst::poPopisu, this, nullptr);
    g_signal_emit_by_name(m_webrtc, "create-offer", nullptr, p);
}

// Takes the other side's description; any type but "offer" is treated as an answer. An offer leads
// on to our own answer through poVzdalenemPopisu, while an answer completes the exchange and needs
// no continuation.
void WebRtcGst::prijmiPopis(const QString &typ, const QString &sdp)
{
    GstSDPMessage *zprava = nullptr;
    gst_sdp_message_new_from_text(sdp.toUtf8().constData(), &zprava);
    if (!zprava) {
        m_zpetne.selhani(QStringLiteral("unreadable description"));
        return;
    }
    const bool nabidka = typ == QLatin1String("offer");
    // The new description takes over the parsed message, so freeing the description below frees
    // both.
    GstWebRTCSessionDescription *popis =
        gst_webrtc_session_description_new(nabidka ? GST_WEBRTC_SDP_TYPE_OFFER : GST_WEBRTC_SDP_TYPE_ANSWER, zprava);
    GstPromise *p = nabidka ? gst_promise_new_with_change_func(&Gst::poVzdalenemPopisu, this, nullptr) : nullptr;
    g_signal_emit_by_name(m_webrtc, "set-remote-description", popis, p);
    gst_webrtc_session_description_free(popis);
}

void WebRtcGst::odevzdejPopis()
{
    // Both the state notification and the manual check in poPopisu may queue this call. The
    // exchange lets just the first through, so one description is handed over once.
    if (!m_cekamNaPopis.exchange(false))
        return;
    GstWebRTCSessionDescription *popis = nullptr;
    g_object_get(m_webrtc, "local-description", &popis, nullptr);
    if (!popis) {
        m_zpetne.selhani(QStringLiteral("no local description"));
        return;
    }
    gchar *text = gst_sdp_message_as_text(popis->sdp);
    const QString typ = popis->type == GST_WEBRTC_SDP_TYPE_OFFER ? QStringLiteral("offer") : QStringLiteral("answer");
    // Candidates were queued to this thread as they were gathered, ahead of the completion, so the
    // list is filled by now. The program thus gets one complete SDP and has no candidates to send
    // separately.
    const QString sdp = sKandidaty(QString::fromUtf8(text), m_kandidati);
    g_free(text);
    gst_webrtc_session_description_free(popis);
    m_zpetne.popisHotov(typ, sdp);
}

void WebRtcGst::napojKanal(GstWebRTCDataChannel *kanal)
{
    // A channel met twice is attached once; a second connection would deliver each of its messages
    // twice.
    if (m_napojene.contains(kanal))
        return;
    g_object_ref(kanal);
    m_napojene << kanal;
    g_signal_connect(kanal, "on-open", G_CALLBACK(&Gst::otevren), this);
    g_signal_connect(kanal, "on-message-string", G_CALLBACK(&Gst::text), this);
    GstWebRTCDataChannelState stav;
    g_object_get(kanal, "ready-state", &stav, nullptr);
    // A channel that opened before the handler was connected will not signal it again, so the
    // opening is handled by hand.
    if (stav == GST_WEBRTC_DATA_CHANNEL_STATE_OPEN)
        Gst::otevren(kanal, this);
}

void WebRtcGst::posliText(const QString &text)
{
    // Until a channel has opened the text is dropped without notice; kanalOtevren or
    // kanalSeOtevrel tells when sending works.
    if (!m_kanal)
        return;
    g_signal_emit_by_name(m_kanal, "send-string", text.toUtf8().constData());
}

// The pipeline keeps running while muted and sends silence, so unmuting needs no new negotiation.
// Without a pipeline, or on a data connection that has no "mic", the call does nothing.
void WebRtcGst::ztlum(bool ztlumit)
{
    if (!m_roura)
        return;
    GstElement *mic = gst_bin_get_by_name(GST_BIN(m_roura), "mic");
    if (!mic)
        return;
    g_object_set(mic, "mute", ztlumit ? TRUE : FALSE, nullptr);
    gst_object_unref(mic);
}

// C linkage keeps the exported name unmangled, so it matches kNoveWebRtcJadro when the loader
// looks it up. The connection returned is idle until spust is called, and it belongs to the thread
// that made this call.
extern "C" Q_DECL_EXPORT WebRtcJadro *korvale_nove_webrtc_jadro(WebRtcJadro::Volby volby, WebRtcJadro::Zpetne zpetne)
{
    return new WebRtcGst(std::move(volby), std::move(zpetne));
}
