/*
 * Holds which room's window is open and turns the room list, pins and voice into the rows the dock
 * draws. The list comes in through nastavSeznam, which hands it to DokPiny and then asks for a
 * rebuild; pin and voice changes ask for the same rebuild, which runs later from the event loop.
 * User actions change the open room and the panel flags directly and emit zmena at once. Opening,
 * collapsing and closing also re-check the captions flag, because it depends on which window is in
 * view.
 */
#include "dok.h"
#include "../chat/chat_data.h"
#include "../chat/dok_api.h"
#include "../core/aplikace.h"
#include "../core/slova.h"
#include "../voice/hlas.h"
#include "../voice/hlas_stavy.h"

#include <QDateTime>
#include <QPointer>
#include <algorithm>

DokVrstvaStav::DokVrstvaStav(QObject *parent) : QObject(parent)
{
    m_titulkyKonec.setSingleShot(true);
    // Captions run out by time alone, with no signal from voice, so this timer runs the check
    // again.
    connect(&m_titulkyKonec, &QTimer::timeout, this, &DokVrstvaStav::hlidejTitulky);
    DokPiny::ja()->zajisti();
    connect(ChatData::ja(), &ChatData::zmena, this, &DokVrstvaStav::zeSeznamu);
    connect(DokPiny::ja(), &DokPiny::zmena, this, &DokVrstvaStav::prestav);
    connect(HlasStavy::ja(), &HlasStavy::zmena, this, &DokVrstvaStav::prestav);
    connect(Hlas::ja(), &Hlas::zmena, this, [this] {
        prestav();
        hlidejTitulky();
    });
    connect(Aplikace::ja(), &Aplikace::chciDokChanged, this, [this] {
        const int id = Aplikace::ja()->chciDok();
        if (id <= 0)
            return;
        // The request is cleared before the room opens; if that raises the change signal again,
        // the id <= 0 test ends it.
        Aplikace::ja()->setChciDok(0);
        otevriZvenku(id);
    });
    connect(Aplikace::ja(), &Aplikace::chciDokVybiracChanged, this, [this] {
        m_vybirac = true;
        m_nastaveni = false;
        emit zmena();
    });
    if (ChatData::ja()->nacteno())
        zeSeznamu();
    else
        prestav();
    hlidejTitulky();
    // A request made before this object was connected gave it no signal, so it is picked up here.
    if (const int id = Aplikace::ja()->chciDok(); id > 0) {
        Aplikace::ja()->setChciDok(0);
        otevriZvenku(id);
    }
}

void DokVrstvaStav::setNapoveda(const QString &n)
{
    if (n == m_napoveda)
        return;
    m_napoveda = n;
    emit zmena();
}

void DokVrstvaStav::nastavSeznam(const QList<Mistnost> &seznam)
{
    m_seznam = seznam;
    DokPiny::ja()->zHubu(seznam, ChatData::ja()->pinMax(), ChatData::ja()->pripnuteServer(),
                         ChatData::ja()->pripnuteNastaveno());
    // Asked for even when the pins stay the same, since names, icons and unread counts may have
    // changed.
    prestav();
}

void DokVrstvaStav::zeSeznamu()
{
    nastavSeznam(ChatData::ja()->mistnosti());
    // One more pinned room's voice is looked at with every change of the list.
    HlasStavy::ja()->dalsiKolo(DokPiny::ja()->mistnosti(m_seznam));
}

bool DokVrstvaStav::oknoViditelne() const
{
    // The open id is kept when its room drops out of the list; the window only hides, and shows
    // again if the room returns.
    return m_otevrena > 0 && !m_sbaleno &&
           std::any_of(m_seznam.cbegin(), m_seznam.cend(), [this](const Mistnost &m) { return m.id == m_otevrena; });
}

QString DokVrstvaStav::oknoNazev() const
{
    for (const Mistnost &m : m_seznam)
        if (m.id == m_otevrena)
            return m.nazev;
    return {};
}

void DokVrstvaStav::prestav()
{
    // Changes that come in a burst (the list, the pins, voice) rebuild the rows once.
    if (m_prestavCeka)
        return;
    m_prestavCeka = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before any state is read, so a change raised during the rebuild queues
            // another one instead of being lost.
            m_prestavCeka = false;
            const qint64 hlas = Hlas::ja()->id();
            QVariantList kolecka;
            // A muted room with 5 unread messages and 1 mention gets 0 unread but still 1 mention.
            for (const Mistnost &m : DokPiny::ja()->mistnosti(m_seznam))
                kolecka << QVariantMap{{QStringLiteral("id"), int(m.id)},
                                       {QStringLiteral("nazev"), m.nazev},
                                       {QStringLiteral("ikona"), m.ikona},
                                       {QStringLiteral("neprectenych"), int(m.ztlumena ? 0 : m.neprectenych)},
                                       {QStringLiteral("zminky"), int(m.zminky)},
                                       {QStringLiteral("hlasZivy"), hlas == m.id || HlasStavy::ja()->pocet(m.id) > 0},
                                       {QStringLiteral("jaVHlasu"), hlas == m.id}};
            const SekceMistnosti s = sekceMistnosti(m_seznam);
            QVariantList sekce;
            // The pointers lead into s, which must live until the loop below is done.
            const QList<std::pair<QString, const QList<Mistnost> *>> poradi = {
                {QStringLiteral("chat_moje"), &s.vlastni},
                {QStringLiteral("chat_zapasy"), &s.zapasy},
                {QStringLiteral("chat_verejne"), &s.verejne}};
            for (const auto &[titul, mistnosti] : poradi) {
                if (mistnosti->isEmpty())
                    continue;
                QVariantList radky;
                for (const Mistnost &m : *mistnosti)
                    radky << QVariantMap{{QStringLiteral("id"), int(m.id)},
                                         {QStringLiteral("nazev"), m.nazev},
                                         {QStringLiteral("ikona"), m.ikona},
                                         {QStringLiteral("pripnuto"), DokPiny::ja()->je(m.id)},
                                         {QStringLiteral("hlas"), HlasStavy::ja()->pocet(m.id) > 0}};
                sekce << QVariantMap{{QStringLiteral("titul"), titul}, {QStringLiteral("mistnosti"), radky}};
            }
            m_kolecka = kolecka;
            m_sekce = sekce;
            emit radkyChanged();
            // The window's visibility and title are read from the room list too, and they notify
            // through zmena.
            emit zmena();
        },
        Qt::QueuedConnection);
}

void DokVrstvaStav::hlidejTitulky()
{
    const Hlas *h = Hlas::ja();
    // -1 stands for no caption to show. A caption 10 s old leaves 25000 - 10000 = 15000 ms.
    qint64 zbyva = -1;
    if (h->id() > 0 && h->maCoUkazat() && h->posledniTitulek())
        zbyva = kTitulkyMs - h->posledniTitulek()->msecsTo(QDateTime::currentDateTimeUtc());
    // Captions are flagged only while the voice room's own window is out of view: another room or
    // none is open, or the window is collapsed.
    const bool titulky = zbyva > 0 && (m_otevrena != h->id() || m_sbaleno);
    // The extra 50 ms make the timer fire after the deadline, so the check then finds no time left
    // and clears the flag.
    if (zbyva > 0)
        m_titulkyKonec.start(int(zbyva) + 50);
    if (titulky != m_titulky) {
        m_titulky = titulky;
        emit titulkyChanged();
    }
}

void DokVrstvaStav::otevri(qint64 id)
{
    m_otevrena = id;
    m_sbaleno = false;
    m_vybirac = false;
    m_nastaveni = false;
    emit zmena();
    hlidejTitulky();
}

void DokVrstvaStav::klepni(int id)
{
    // A collapsed room still counts as open, so its button brings the window back rather than
    // closing it.
    if (m_otevrena != id || m_sbaleno)
        otevri(id);
    else
        zavri();
}

void DokVrstvaStav::plus()
{
    m_vybirac = !m_vybirac;
    m_nastaveni = false;
    emit zmena();
}

void DokVrstvaStav::zavriPanely()
{
    m_vybirac = false;
    m_nastaveni = false;
    emit zmena();
}

void DokVrstvaStav::otevriNastaveni()
{
    m_vybirac = false;
    m_nastaveni = true;
    emit zmena();
}

void DokVrstvaStav::sbal()
{
    m_sbaleno = true;
    emit zmena();
    hlidejTitulky();
}

void DokVrstvaStav::zavri()
{
    m_otevrena = 0;
    m_sbaleno = false;
    emit zmena();
    hlidejTitulky();
}

int DokVrstvaStav::naCelouObrazovku()
{
    // Read first, because zavri sets it to 0.
    const qint64 id = m_otevrena;
    zavri();
    return int(id);
}

void DokVrstvaStav::odepni(int id)
{
    if (m_otevrena == id)
        zavri();
    DokPiny::ja()->odepni(id);
}

void DokVrstvaStav::prepniPin(int id)
{
    if (DokPiny::ja()->je(id)) {
        DokPiny::ja()->odepni(id);
        return;
    }
    // The lambda captures nothing: its parameters live in the coroutine, while captures would go
    // with the temporary lambda. The QPointer covers the dock layer being destroyed during the
    // wait.
    [](QPointer<DokVrstvaStav> self, qint64 id) -> QCoro::Task<> {
        const QString klic = co_await DokPiny::ja()->pripni(id);
        if (self && !klic.isEmpty())
            emit self->zprava(S::t(klic).replace(QLatin1String("{n}"), QString::number(DokPiny::ja()->strop())));
    }(this, id);
}

void DokVrstvaStav::otevriZvenku(int id)
{
    // prepniPin would unpin a room already pinned, hence the test. The window opens without
    // waiting for the pin's outcome, so a refusal leaves it open.
    if (!DokPiny::ja()->je(id))
        prepniPin(id);
    otevri(id);
}

// A height of 800 gives 496; 500 is raised to 360 and 1200 is held at 620.
double DokVrstvaStav::vyskaOkna(double vyska) { return std::clamp(0.62 * vyska, 360.0, 620.0); }

QRectF DokVrstvaStav::oknoObdelnik(double sirka, double vyska) const
{
    const double h = vyskaOkna(vyska);
    // Until it is dragged, the window sits at the bottom right: in 1200 × 800 its corner is at
    // 794, 228.
    QPointF p = m_poloha.value_or(QPointF(sirka - 16 - kSirkaOkna, vyska - 76 - h));
    // The inner max keeps the upper bound from going below zero in a narrow layout, as clamp needs
    // ordered bounds.
    p.setX(std::clamp(p.x(), 0.0, std::max(0.0, sirka - kSirkaOkna)));
    p.setY(std::clamp(p.y(), 0.0, std::max(0.0, vyska - 120)));
    return {p, QSizeF(kSirkaOkna, h)};
}

void DokVrstvaStav::posun(double dx, double dy, double sirka, double vyska)
{
    const QRectF r = oknoObdelnik(sirka, vyska);
    m_poloha = r.topLeft() + QPointF(dx, dy);
    // The place is stored after clamping, so dragging past an edge builds up no hidden distance to
    // drag back.
    m_poloha = oknoObdelnik(sirka, vyska).topLeft();
    emit zmena();
}

double DokVrstvaStav::spodek(double sirka, double vyska, double spodniOkraj, bool okno)
{
    if (siroke(sirka))
        return 14;
    // In a narrow layout 800 high, an open window puts the strip at 458; without one, a bottom
    // margin of 20 gives 90.
    return okno ? 0.56 * vyska + 10 : spodniOkraj + 70;
}
