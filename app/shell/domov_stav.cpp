#include "domov_stav.h"
#include "propojeni.h"
#include "stopa_startu.h"
#include "../core/aplikace.h"
#include "../core/sluzby_domova.h"
#include "../core/tab.h"

#include <QTimer>

DomovStav::DomovStav(QObject *parent) : QObject(parent) { }

DomovStav::~DomovStav() { skonci(); }

void DomovStav::setTab(int tab)
{
    if (tab < 0 || tab >= Tab::kPocet || tab == m_tab)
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
    emit tabChanged(); // the shown tab may differ now
    if (!siroke && m_tab == Tab::Chat) {
        Aplikace::ja()->setPrateleZalozka(1);
        QTimer::singleShot(0, this, [this] {
            if (m_tab == Tab::Chat && !m_siroke)
                setTab(Tab::Pratele);
        });
    }
}

void DomovStav::zacni()
{
    if (m_bezi)
        return;
    m_bezi = true;
    qCInfo(kvStart, "%.1f ms: home shell built", msOdStartu());
    Aplikace::ja()->setAktivniTab(m_tab);
    propojFunkce();
    SluzbyDomova::spustVse();
    connect(Aplikace::ja(), &Aplikace::chciTabChanged, this, &DomovStav::prevezmiChciTab);
    prevezmiChciTab();
}

void DomovStav::poPrvnimSnimku()
{
    // The start's trace marks the first home shell of the process drawn (its first tab is built with it).
    static bool nakreslen = false;
    if (!nakreslen && m_bezi) {
        nakreslen = true;
        qCInfo(kvStart, "%.1f ms: home shell drawn", msOdStartu());
    }
    // A turn later: the first frame's own follow-ups (the profile request) go out before the dock is built.
    QTimer::singleShot(0, this, [this] {
        if (m_bezi)
            Aplikace::ja()->setDokViditelny(true);
    });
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
    Aplikace::ja()->setChciTab(Tab::Zadny);
}
