#pragma once
// One WebRTC peer connection in one of two shapes: audio (Opus both ways, the microphone or a given source out,
// the others' mix to the speakers or a given sink) or data (one data channel for text). Offers, answers and
// candidates are exchanged as whole SDP texts: a description is handed over only once candidate gathering has
// finished, so no trickle is needed. Every signal arrives on the object's thread. The media work is done by the
// voice module, loaded with the first connection; without it `spust` says why nothing can start.
#include "webrtc_jadro.h"

#include <QObject>
#include <QString>
#include <memory>

class WebRtcSpojeni : public QObject
{
    Q_OBJECT

public:
    using Druh = WebRtcJadro::Druh;
    using Volby = WebRtcJadro::Volby;

    explicit WebRtcSpojeni(Volby volby, QObject *parent = nullptr);
    ~WebRtcSpojeni() override;

    // Builds and starts the pipeline; "" on success, else why not (no voice module, missing element, no device).
    QString spust();
    // Audio: creates the offer; `popisHotov("offer", sdp)` follows.
    void vytvorNabidku();
    // Takes the other side's description; for an offer (data) the answer follows through `popisHotov`.
    void prijmiPopis(const QString &typ, const QString &sdp);
    void posliText(const QString &text); // data: over the open channel
    void ztlum(bool ztlumit); // audio: silence the outgoing audio
    // Audio: loudness of what arrives, in dB (RMS of the last 100 ms); -200 before anything arrived.
    double hlasitostPrijmu() const { return m_jadro ? m_jadro->hlasitostPrijmu() : -200.0; }
    bool kanalOtevren() const { return m_jadro && m_jadro->kanalOtevren(); }
    // Audio: the source has delivered sound. A capture device that could not be opened may still let the pipeline
    // start and then deliver nothing; only arriving sound tells that the microphone works.
    bool zdrojDodal() const { return m_jadro && m_jadro->zdrojDodal(); }

signals:
    void popisHotov(const QString &typ, const QString &sdp);
    void textPrijat(const QString &text);
    void kanalSeOtevrel();
    void selhani(const QString &duvod);

private:
    std::unique_ptr<WebRtcJadro> m_jadro;
    QString m_chybiModul; // why the voice module could not be loaded
};
