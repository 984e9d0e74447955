#pragma once
// One WebRTC peer connection on GStreamer's webrtcbin, in one of two shapes: audio (Opus both ways, the
// microphone or a given source out, the others' mix to the speakers or a given sink) or data (one data channel
// for text). Offers, answers and candidates are exchanged as whole SDP texts: a description is handed over only
// once candidate gathering has finished, so no trickle is needed. GStreamer calls back from its own threads;
// every signal here arrives on the object's thread.
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <atomic>
#include <functional>

typedef struct _GstElement GstElement;
typedef struct _GstWebRTCDataChannel GstWebRTCDataChannel;

class WebRtcSpojeni : public QObject
{
    Q_OBJECT

public:
    enum class Druh { Zvuk, Data };
    struct Volby
    {
        Druh druh = Druh::Zvuk;
        QString zdroj; // pipeline fragment ending in raw audio; empty = the default input device
        QString vystup; // pipeline fragment taking raw audio; empty = the default output device
        QString iceAdresa; // when set, candidates only on this local address
    };

    explicit WebRtcSpojeni(Volby volby, QObject *parent = nullptr);
    ~WebRtcSpojeni() override;

    // Builds and starts the pipeline; "" on success, else why not (missing element, no device).
    QString spust();
    // Audio: creates the offer; `popisHotov("offer", sdp)` follows.
    void vytvorNabidku();
    // Takes the other side's description; for an offer (data) the answer follows through `popisHotov`.
    void prijmiPopis(const QString &typ, const QString &sdp);
    void posliText(const QString &text); // data: over the open channel
    void ztlum(bool ztlumit); // audio: silence the outgoing audio
    // Audio: loudness of what arrives, in dB (RMS of the last 100 ms); -200 before anything arrived.
    double hlasitostPrijmu() const { return m_hlasitost.load(); }
    bool kanalOtevren() const { return m_kanalOtevren; }
    // Audio: the source has delivered sound. A capture device that could not be opened may still let the pipeline
    // start and then deliver nothing; only arriving sound tells that the microphone works.
    bool zdrojDodal() const { return m_zdrojDodal.load(); }

signals:
    void popisHotov(const QString &typ, const QString &sdp);
    void textPrijat(const QString &text);
    void kanalSeOtevrel();
    void selhani(const QString &duvod);

private:
    struct Gst; // the GStreamer callbacks
    friend struct Gst;
    void vHlavnimVlakne(std::function<void()> f);
    void odevzdejPopis();
    void nastavRtpCaps(quint32 ssrc);
    void napojKanal(GstWebRTCDataChannel *kanal);

    Volby m_volby;
    GstElement *m_roura = nullptr;
    GstElement *m_webrtc = nullptr;
    std::atomic<bool> m_cekamNaPopis{false}; // a local description waits for candidate gathering to end
    std::atomic<int> m_urovenMikrofonu{127}; // last outgoing level (0 loud .. 127 silent), for the audio-level header
    std::atomic<double> m_hlasitost{-200.0};
    std::atomic<bool> m_zdrojDodal{false};
    bool m_kanalOtevren = false;
    GstWebRTCDataChannel *m_kanal = nullptr; // the open channel we send on
    QList<GstWebRTCDataChannel *> m_napojene; // channels whose messages we take
    QList<QPair<int, QString>> m_kandidati; // gathered local candidates: m-line, attribute
};
