#pragma once
// The media side of one WebRTC peer connection, on GStreamer's webrtcbin. It lives in a module of its own
// (korvale_hlas) that is loaded when the first connection is made, so the program starts without GStreamer;
// `WebRtcSpojeni` is the program's side of it.
#include <QList>
#include <QString>
#include <functional>

struct WebRtcJadro
{
    enum class Druh { Zvuk, Data };
    struct Volby
    {
        Druh druh = Druh::Zvuk;
        QString zdroj; // pipeline fragment ending in raw audio; empty = the default input device
        QString vystup; // pipeline fragment taking raw audio; empty = the default output device
        QString iceAdresa; // when set, candidates only on this local address
    };
    // What the connection reports, always on the thread that created it; every one is set.
    struct Zpetne
    {
        std::function<void(const QString &typ, const QString &sdp)> popisHotov;
        std::function<void(const QString &text)> textPrijat;
        std::function<void()> kanalSeOtevrel;
        std::function<void(const QString &duvod)> selhani;
    };

    virtual ~WebRtcJadro() = default;
    virtual QString spust() = 0;
    virtual void vytvorNabidku() = 0;
    virtual void prijmiPopis(const QString &typ, const QString &sdp) = 0;
    virtual void posliText(const QString &text) = 0;
    virtual void ztlum(bool ztlumit) = 0;
    virtual double hlasitostPrijmu() const = 0;
    virtual bool kanalOtevren() const = 0;
    virtual bool zdrojDodal() const = 0;
};

// The module's one entry: a new connection (owned by the caller).
using NoveWebRtcJadro = WebRtcJadro *(*)(WebRtcJadro::Volby volby, WebRtcJadro::Zpetne zpetne);
inline constexpr char kNoveWebRtcJadro[] = "korvale_nove_webrtc_jadro";
