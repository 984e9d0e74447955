/*
 * Runs the embedded web window: one shared object holds the engine's availability, the live views
 * by key and the web profile they share, while each view tracks its own progress. A view registers
 * when it starts, is then reported ready and shown, or failed, and unregisters when it closes. A
 * token change sets the current profile aside, and it is deleted only once no view is live.
 */
#include "web_okno.h"
#include "core/adresy.h"
#include "core/aplikace.h"
#include "core/prohlizec.h"
#include "stara_kancelar.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QTimer>

std::function<QString()> WebOkno::s_verze;

WebOkno *WebOkno::ja()
{
    static WebOkno *jediny = new WebOkno(qApp);
    return jediny;
}

WebOkno::WebOkno(QObject *parent) : QObject(parent)
{
    connect(Aplikace::ja(), &Aplikace::tokenVymenen, this, &WebOkno::konecRelace);
}

WebOkno *WebOkno::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(ja(), QQmlEngine::CppOwnership);
    return ja();
}

// Until a function is given here the version reads as empty, which the checks take as the engine
// being unavailable.
void WebOkno::nastavJadro(std::function<QString()> verze) { s_verze = std::move(verze); }

QString WebOkno::verzeJadra() const { return s_verze ? s_verze() : QString(); }

void WebOkno::zahrej()
{
    // Only an unknown state is checked; a known answer stays until a view starts or the state is
    // forgotten.
    if (m_dostupne == Dostupne::nevime)
        nastavDostupne(!verzeJadra().isEmpty());
}

void WebOkno::nastavDostupne(bool ano)
{
    const Dostupne d = ano ? Dostupne::ano : Dostupne::ne;
    if (d == m_dostupne)
        return;
    m_dostupne = d;
    emit dostupneChanged();
}

void WebOkno::znovu(int klic)
{
    if (WebPohled *p = m_zive.value(klic))
        p->znovu();
}

void WebOkno::zavri(int klic)
{
    if (WebPohled *p = m_zive.value(klic))
        p->zavri();
}

void WebOkno::zaregistruj(int klic, WebPohled *p) { m_zive.insert(klic, p); }

void WebOkno::odregistruj(int klic, const WebPohled *p)
{
    const auto it = m_zive.constFind(klic);
    // A newer view may have registered under the same key, so the entry goes only if it still
    // points to the view that is closing.
    if (it != m_zive.constEnd() && it.value() == p)
        m_zive.remove(klic);
    if (!m_stare.isEmpty())
        uklidProfily();
}

QObject *WebOkno::profil(QQmlComponent *vzor)
{
    // The template is used only while there is no profile. If creation fails, null is returned and
    // the next call tries again.
    if (!m_profil && vzor) {
        QObject *p = vzor->create();
        if (p) {
            // The profile outlives the screen that asked for it, so the script engine must not
            // collect it.
            QQmlEngine::setObjectOwnership(p, QQmlEngine::CppOwnership);
            p->setParent(this);
            m_profil = p;
        }
    }
    return m_profil;
}

void WebOkno::konecRelace()
{
    if (!m_profil)
        return;
    // Clearing the current profile makes the next request create a fresh one, so the new session
    // does not share the old one's profile.
    m_stare << std::exchange(m_profil, nullptr);
    uklidProfily();
}

void WebOkno::uklidProfily()
{
    // A view still open keeps its profile; the engine's view must go before the profile does, so the deletion
    // waits for the event loop (the page being taken down is deleted in the turn that closes it).
    if (pocetZivych() > 0)
        return;
    // The list is emptied first, so no profile is scheduled twice. Each timer is bound to its
    // profile and lapses if that is destroyed earlier.
    for (const QPointer<QObject> &p : std::exchange(m_stare, {}))
        if (p)
            QTimer::singleShot(0, p.data(), &QObject::deleteLater);
}

int WebOkno::pocetZivych() const
{
    // Entries whose view has been destroyed are null and do not count, so they cannot hold up the
    // profile cleanup.
    return int(std::count_if(m_zive.begin(), m_zive.end(), [](const QPointer<WebPohled> &p) { return !p.isNull(); }));
}

void WebOkno::zapomen()
{
    m_zive.clear();
    if (m_dostupne != Dostupne::nevime) {
        m_dostupne = Dostupne::nevime;
        emit dostupneChanged();
    }
}

// A view destroyed without being closed still unregisters; after an earlier close this does
// nothing.
WebPohled::~WebPohled() { zavri(); }

void WebPohled::setAdresa(const QString &a)
{
    if (a == m_adresa)
        return;
    m_adresa = a;
    emit adresaChanged();
}

void WebPohled::setKlic(int k)
{
    if (k == m_klic)
        return;
    m_klic = k;
    emit klicChanged();
}

void WebPohled::start()
{
    if (m_zavreno || m_vytvaret || m_selhalo)
        return;
    // Registration comes before the engine check, so a view that fails stays registered until it
    // is closed.
    WebOkno::ja()->zaregistruj(m_klic, this);
    const bool je = !WebOkno::ja()->verzeJadra().isEmpty();
    WebOkno::ja()->nastavDostupne(je);
    if (!je)
        return selhal();
    m_vytvaret = true;
    emit stavChanged();
}

bool WebPohled::pripraven()
{
    // False tells the caller that the view was closed or had failed while the engine was being
    // prepared.
    if (m_zavreno || m_selhalo)
        return false;
    m_inicializovano = true;
    emit stavChanged();
    return true;
}

void WebPohled::zobraz()
{
    if (m_zavreno || m_selhalo || m_zobrazeno)
        return;
    m_zobrazeno = true;
    emit stavChanged();
}

void WebPohled::selhal()
{
    if (m_zavreno || m_selhalo)
        return;
    m_selhalo = true;
    m_vytvaret = false;
    emit stavChanged();
}

bool stejnyPuvod(const QUrl &a, const QUrl &b)
{
    // A missing port takes the scheme's default, so an https address without a port matches the
    // same one with 443.
    const auto port = [](const QUrl &u) { return u.port(u.scheme() == QLatin1String("https") ? 443 : 80); };
    return !a.host().isEmpty() && a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
        port(a) == port(b);
}

bool WebPohled::smiJit(const QUrl &url)
{
    // The comparison is with the address the view was given, not the page it shows now, so moving
    // between pages does not shift the allowed origin.
    if (url == QUrl(QStringLiteral("about:blank")) || stejnyPuvod(url, QUrl(m_adresa)))
        return true;
    // Another site, or a scheme that would hand the address to another program: never inside the window.
    // A web address goes to the confirmation that names its host and is opened outside without the token.
    const QString s = url.scheme();
    if (s == QLatin1String("http") || s == QLatin1String("https"))
        Prohlizec::ja()->otevriOdClena(url.toString(QUrl::FullyEncoded));
    return false;
}

void WebPohled::adresaZmenena(const QUrl &url)
{
    // Once the office has been reached, later address changes are ignored, so the return signal is
    // sent at most once.
    if (m_zavreno || m_zpet)
        return;
    if (url != m_aktualni && url.scheme().startsWith(QLatin1String("http"))) {
        m_aktualni = url;
        emit aktualniChanged();
    }
    if (!jeStaraKancelar(url, QUrl(Adresy::site()).host()))
        return;
    m_zpet = true;
    emit zpetDoKancelare();
}

void WebPohled::zavri()
{
    if (m_zavreno)
        return;
    // Set before unregistering, so a repeated call stops at the guard. Unregistering the last live
    // view also releases the profiles set aside.
    m_zavreno = true;
    WebOkno::ja()->odregistruj(m_klic, this);
    emit stavChanged();
}

void WebPohled::znovu()
{
    // A reload makes sense only between the engine being ready and the view closing; outside that
    // the request is dropped.
    if (m_inicializovano && !m_zavreno)
        emit nacistZnovu();
}
