/*
 * Keeps the home shell's shown tab and layout, and runs the background services while the shell is
 * up. zacni starts the services and begins taking tab requests from Aplikace; skonci undoes this
 * and also runs from the destructor. The service list and its running flag are static, so they are
 * shared between DomovStav objects, while m_bezi belongs to each one.
 */
#include "domov_stav.h"
#include "aplikace.h"
#include "../chat/chat_data.h"
#include "../events/udalosti.h"
#include "../events/upozorneni.h"
#include "../play/pripraven.h"

#include <QTimer>

bool SluzbyDomova::s_bezi = false;

QList<SluzbyDomova::Sluzba> &SluzbyDomova::seznam()
{
    // The services the shell always has, in the order they start; later ones register themselves.
    static QList<Sluzba> s = {
        {QStringLiteral("chat"), [] { ChatData::ja()->start(); }, [] { ChatData::ja()->stop(); }},
        {QStringLiteral("ready_check"),
         [] {
             Udalosti::readyCheckHook = [](const Udalost &u) { ReadyCheck::ja()->zUdalosti(u); };
             // Connected anew at each start, so the stop function has to disconnect; otherwise a
             // restart would announce each match twice.
             QObject::connect(ReadyCheck::ja(), &ReadyCheck::zapasNalezen, ReadyCheck::ja(), upozorniZapasNalezen);
             QObject::connect(ReadyCheck::ja(), &ReadyCheck::upozorneniKonci, ReadyCheck::ja(), upozorneniZrus);
         },
         [] {
             Udalosti::readyCheckHook = nullptr;
             // Closed before the disconnects below, so a upozorneniKonci sent while closing still
             // reaches upozorneniZrus.
             ReadyCheck::ja()->zavri();
             QObject::disconnect(ReadyCheck::ja(), &ReadyCheck::zapasNalezen, nullptr, nullptr);
             QObject::disconnect(ReadyCheck::ja(), &ReadyCheck::upozorneniKonci, nullptr, nullptr);
         }},
        // A click on a found-match notification brings the play tab to the front.
        {QStringLiteral("upozorneni"), [] { upozorneniNaKlik([] { Aplikace::ja()->setChciTab(2); }); }, nullptr},
        {QStringLiteral("udalosti"), [] { Udalosti::ja()->start(); }, [] { Udalosti::ja()->stop(); }},
    };
    return s;
}

void SluzbyDomova::registruj(Sluzba s)
{
    // Adding to the list starts nothing: a service registered while the others run waits for the
    // next spustVse.
    seznam() << std::move(s);
}

void SluzbyDomova::spustVse()
{
    if (s_bezi)
        return;
    s_bezi = true;
    for (const Sluzba &s : seznam())
        if (s.spust)
            s.spust();
}

void SluzbyDomova::zastavVse()
{
    if (!s_bezi)
        return;
    s_bezi = false;
    for (const Sluzba &s : seznam())
        if (s.zastav)
            s.zastav();
}

bool SluzbyDomova::bezi()
{
    return s_bezi;
}

DomovStav::DomovStav(QObject *parent) : QObject(parent)
{
}

DomovStav::~DomovStav()
{
    skonci();
}

void DomovStav::setTab(int tab)
{
    if (tab < 0 || tab > 7 || tab == m_tab)
        return;
    m_tab = tab;
    Aplikace::ja()->setAktivniTab(tab);
    emit tabChanged();
}

void DomovStav::setSiroke(bool siroke)
{
    if (m_siroke == siroke)
        return;
    m_siroke = siroke;
    emit sirokeChanged();
    emit tabChanged();   // the shown tab may differ now
    // Tab 7 is left when the layout turns narrow. The switch to tab 4 waits for the next turn of
    // the event loop and checks again, as the layout or the tab may have changed by then.
    if (!siroke && m_tab == 7) {
        Aplikace::ja()->setPrateleZalozka(1);
        QTimer::singleShot(0, this, [this] {
            if (m_tab == 7 && !m_siroke)
                setTab(4);
        });
    }
}

void DomovStav::zacni()
{
    if (m_bezi)
        return;
    m_bezi = true;
    Aplikace::ja()->setAktivniTab(m_tab);
    SluzbyDomova::spustVse();
    connect(Aplikace::ja(), &Aplikace::chciTabChanged, this, &DomovStav::prevezmiChciTab);
    // A request made before the connect sent its signal to nobody here, so it is picked up now.
    prevezmiChciTab();
}

void DomovStav::poPrvnimSnimku()
{
    if (m_bezi)
        Aplikace::ja()->setDokViditelny(true);
}

void DomovStav::skonci()
{
    if (!m_bezi)
        return;
    m_bezi = false;
    disconnect(Aplikace::ja(), &Aplikace::chciTabChanged, this, &DomovStav::prevezmiChciTab);
    SluzbyDomova::zastavVse();
    Aplikace::ja()->setDokViditelny(false);
}

void DomovStav::prevezmiChciTab()
{
    const int chci = Aplikace::ja()->chciTab();
    if (chci < 0 || !m_bezi)
        return;
    setTab(chci);
    // Without the reset a second request for the same tab would equal the stored value and send no
    // signal. The reset itself calls this method again, which returns at once on -1.
    Aplikace::ja()->setChciTab(-1);
}
