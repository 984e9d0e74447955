#include "web_okno.h"
#include "core/adresy.h"
#include "stara_kancelar.h"

#include <QCoreApplication>

std::function<QString()> WebOkno::s_verze;

WebOkno *WebOkno::ja()
{
    static WebOkno *jediny = new WebOkno(qApp);
    return jediny;
}

WebOkno *WebOkno::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(ja(), QQmlEngine::CppOwnership);
    return ja();
}

void WebOkno::nastavJadro(std::function<QString()> verze) { s_verze = std::move(verze); }

QString WebOkno::verzeJadra() const { return s_verze ? s_verze() : QString(); }

void WebOkno::zahrej()
{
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
    if (it != m_zive.constEnd() && it.value() == p)
        m_zive.remove(klic);
}

int WebOkno::pocetZivych() const
{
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

void WebPohled::adresaZmenena(const QUrl &url)
{
    if (m_zavreno || m_zpet)
        return;
    if (!jeStaraKancelar(url, QUrl(Adresy::site()).host()))
        return;
    m_zpet = true;
    emit zpetDoKancelare();
}

void WebPohled::zavri()
{
    if (m_zavreno)
        return;
    m_zavreno = true;
    WebOkno::ja()->odregistruj(m_klic, this);
    emit stavChanged();
}

void WebPohled::znovu()
{
    if (m_inicializovano && !m_zavreno)
        emit nacistZnovu();
}
