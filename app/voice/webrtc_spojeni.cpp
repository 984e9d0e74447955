/*
 * Forwards each call to a core object made by a factory function from a loadable module, and turns
 * the core's four callbacks into Qt signals. If the factory is not found, the core stays null:
 * `spust` then returns the reason, and the other calls here do nothing.
 */
#include "webrtc_spojeni.h"
#include "../core/moduly.h"

WebRtcSpojeni::WebRtcSpojeni(Volby volby, QObject *parent) : QObject(parent)
{
    const auto nove = reinterpret_cast<NoveWebRtcJadro>(
        Moduly::funkce(QStringLiteral("korvale_hlas"), kNoveWebRtcJadro, &m_chybiModul));
    if (!nove)
        return;
    // The callbacks are filled in before the factory call, because the core receives them by move
    // and this object keeps no copy to change later.
    WebRtcJadro::Zpetne zpetne;
    zpetne.popisHotov = [this](const QString &typ, const QString &sdp) { emit popisHotov(typ, sdp); };
    zpetne.textPrijat = [this](const QString &text) { emit textPrijat(text); };
    zpetne.kanalSeOtevrel = [this] { emit kanalSeOtevrel(); };
    zpetne.selhani = [this](const QString &duvod) { emit selhani(duvod); };
    m_jadro.reset(nove(std::move(volby), std::move(zpetne)));
}

// The core goes first: what it still had queued for this object goes with it.
WebRtcSpojeni::~WebRtcSpojeni() = default;

QString WebRtcSpojeni::spust()
{
    if (!m_jadro)
        return QStringLiteral("voice module missing: ") + m_chybiModul;
    return m_jadro->spust();
}

void WebRtcSpojeni::vytvorNabidku()
{
    if (m_jadro)
        m_jadro->vytvorNabidku();
}

void WebRtcSpojeni::prijmiPopis(const QString &typ, const QString &sdp)
{
    if (m_jadro)
        m_jadro->prijmiPopis(typ, sdp);
}

void WebRtcSpojeni::posliText(const QString &text)
{
    if (m_jadro)
        m_jadro->posliText(text);
}

void WebRtcSpojeni::ztlum(bool ztlumit)
{
    if (m_jadro)
        m_jadro->ztlum(ztlumit);
}
