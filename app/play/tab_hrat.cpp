/*
 * Holds the play tab's choices and the member's queue entry, and keeps both in step with the hub.
 * A choice enters through vyber() or vstupDoRezimu(), is stored and saved, and proved() then sends
 * it with doFronty(). After a join, a timer repeats zkontrolujFrontu(), whose answer overrides the
 * local mode, size and party. m_pracuje is set while a join or leave request is under way and
 * holds back further ones. Nearly everything is announced by the one signal zmena, which also
 * redraws the mode cards.
 */
#include "tab_hrat.h"
#include "fronta_sdilene.h"
#include "../core/adresy.h"
#include "../core/api.h"
#include "../core/aplikace.h"
#include "../core/ja.h"
#include "../core/navigace.h"
#include "../core/predvolby.h"
#include "../core/relace.h"
#include "../core/prvky/hodiny.h"
#include "../core/slova.h"

#include <QPointer>

namespace {
// The values accepted from the saved settings; the empty one counts as a valid choice too.
const QStringList kDeleni = {"", "sami", "los", "vyvazene", "draft"};
}

namespace {
QStringList kliceRezimu()
{
    QStringList k;
    for (const Rezim &r : Rezim::vsechny())
        k << r.klic;
    return k;
}
} // namespace

TabHratStav::TabHratStav(QObject *parent)
    : QObject(parent), m_karty(kliceRezimu(), [this](const QString &klic) { return popisKarty(klic); })
{
    // The cards follow every change of the tab, of the shared queue state and of the language.
    connect(this, &TabHratStav::zmena, &m_karty, &KartyRezimu::obnov);
    connect(S::ja(), &S::jazykChanged, &m_karty, &KartyRezimu::obnov);
    m_hlidac.setInterval(kHlidacMs);
    connect(&m_hlidac, &QTimer::timeout, this, &TabHratStav::zkontrolujFrontu);
    // Dropped from the queue by the server: the entry is gone.
    connect(FrontaSdilene::ja(), &FrontaSdilene::zmena, this, [this] {
        // The shared state signals other changes as well, so the entry is dropped only when a
        // reason is set and the member is still marked as queued. Once m_vFronte is false, later
        // signals skip this branch.
        if (!FrontaSdilene::ja()->frontaVyhozen().isEmpty() && m_vFronte) {
            zastavHlidace();
            opustenaFronta();
        }
        emit zmena();
    });
    // The hub answers again after an outage: what the tab shows is loaded afresh.
    connect(Relace::ja()->klient(), &HubKlient::obnoveno, this, [this] {
        nactiFrontu();
        zkontrolujFrontu();
    });
}

QString TabHratStav::kdo()
{
    // The citizen number comes first, then the name, and "host" when neither is known. The result
    // identifies the member in the status request.
    if (Ja::obcan() && !Ja::cislo.isEmpty())
        return Ja::cislo;
    if (!Ja::jmeno.isEmpty())
        return Ja::jmeno;
    return QStringLiteral("host");
}

void TabHratStav::ukaz(const QString &text)
{
    emit zprava(text);
    Navigace::ja()->zprava(text);
}

bool TabHratStav::trestBezi()
{
    const qint64 zbyva = Hodiny::zbyvaDo(FrontaSdilene::ja()->trestDo());
    // Less than one whole second left counts as over. Otherwise the remaining time is shown to the
    // member here, so callers just return.
    if (zbyva < 1)
        return false;
    ukaz(S::t(QStringLiteral("p_trest_veta")).replace(QLatin1String("{t}"), Hodiny::casOdpoctu(zbyva)));
    return true;
}

int TabHratStav::velikostPro(const Rezim &r) const
{
    // A mode without a list of sizes has a fixed one. For the others the shared arena size is
    // matched against the sizes on offer now, so the stored m_arenaMod can differ from what a card
    // shows.
    if (r.velikosti.isEmpty())
        return r.mod;
    return Fronta::platnaVelikost(m_arenaMod, Fronta::velikostiRezimu(r, m_rezimyServeru, m_kategorie));
}

void TabHratStav::otevri()
{
    // The saved choice is read first and synchronously; when the member is queued, the later
    // status answer replaces its mode and size with those of the live entry.
    nactiVolbu();
    nactiFrontu();
    zkontrolujFrontu();
}

void TabHratStav::nactiVolbu()
{
    QSettings &st = Predvolby::store();
    const QString rezim = st.value(QStringLiteral("fronta_rezim")).toString();
    if (Rezim::jeKlic(rezim))
        m_rezim = rezim;
    // A missing setting reads as 0, fails the range check and leaves the current size in place.
    // The same pattern guards the party sizes below.
    const int arena = st.value(QStringLiteral("arena_mod"), 0).toInt();
    if (arena >= 1 && arena <= 4)
        m_arenaMod = arena;
    for (const Rezim &r : Rezim::vsechny()) {
        const int nas = st.value(QStringLiteral("fronta_nas_") + r.klic, 0).toInt();
        if (nas >= 1 && nas <= 5)
            m_nas.insert(r.klic, nas);
        const QString strana = st.value(QStringLiteral("fronta_strana_") + r.klic).toString();
        if (strana == QLatin1String("a") || strana == QLatin1String("b"))
            m_strana.insert(r.klic, strana);
        // Stored only if the key exists, because false is a real choice and cannot stand for "not
        // set".
        if (st.contains(QStringLiteral("fronta_vyzva_") + r.klic))
            m_vyzva.insert(r.klic, st.value(QStringLiteral("fronta_vyzva_") + r.klic).toBool());
        const QString klicDeleni = QStringLiteral("fronta_deleni_") + r.klic;
        if (st.contains(klicDeleni) && kDeleni.contains(st.value(klicDeleni).toString()))
            m_deleni.insert(r.klic, st.value(klicDeleni).toString());
    }
    const Rezim &r = Rezim::podleKlice(m_rezim);
    // Derived last, since it depends on both the mode and the arena size read above.
    m_modCislo = r.velikosti.isEmpty() ? r.mod : m_arenaMod;
    emit zmena();
}

void TabHratStav::ulozVolbu() const
{
    QSettings &st = Predvolby::store();
    st.setValue(QStringLiteral("fronta_rezim"), m_rezim);
    st.setValue(QStringLiteral("arena_mod"), m_arenaMod);
    // Only modes with an entry in the map are written; the keys must match the ones nactiVolbu()
    // builds.
    for (auto i = m_nas.begin(); i != m_nas.end(); ++i)
        st.setValue(QStringLiteral("fronta_nas_") + i.key(), i.value());
    for (auto i = m_strana.begin(); i != m_strana.end(); ++i)
        st.setValue(QStringLiteral("fronta_strana_") + i.key(), i.value());
    for (auto i = m_vyzva.begin(); i != m_vyzva.end(); ++i)
        st.setValue(QStringLiteral("fronta_vyzva_") + i.key(), i.value());
    for (auto i = m_deleni.begin(); i != m_deleni.end(); ++i)
        st.setValue(QStringLiteral("fronta_deleni_") + i.key(), i.value());
    Predvolby::uloz();
}

void TabHratStav::nactiFrontu() { nactiFrontuTask(); }

QCoro::Task<> TabHratStav::nactiFrontuTask()
{
    QPointer<TabHratStav> self(this);
    const Odpoved o = co_await Hub::fronta();
    if (!self)
        co_return;
    if (!o.ok()) {
        // The categories and challenges from the last good answer stay, so cards with known
        // numbers go on showing them and only those without any say that the queue is unknown.
        m_stavFronty = Nedovolano;
        emit zmena();
        co_return;
    }
    m_kategorie = Fronta::kategorieZFronty(o.mapa);
    m_rezimyServeru = Fronta::rezimyZFronty(o.mapa);
    m_serverZnaRezimy = Fronta::serverZnaRezimy(o.mapa);
    // Emptied first, as each answer carries the whole list and appending would double the rows.
    m_vyzvy = {};
    for (const QJsonValue &v : o.mapa.value(QLatin1String("vyzvy")).toArray())
        if (v.isObject())
            m_vyzvy << v;
    m_stavFronty = Mam;
    emit zmena();
}

QStringList TabHratStav::vyzvyRadky() const
{
    QStringList v;
    for (const QJsonValue &h : m_vyzvy) {
        const QJsonObject o = h.toObject();
        const QString rezim = o.value(QLatin1String("rezim")).toString();
        // A challenge without a size is taken as 5, and without a mode its name becomes "5v5",
        // since arg() fills both %1 places.
        const int mod = o.value(QLatin1String("mod")).toInt(5);
        QString r = (rezim.isEmpty() ? QStringLiteral("%1v%1").arg(mod) : Fronta::nazevFronty(rezim, mod)) +
                    QStringLiteral(" · ") +
                    S::t(QStringLiteral("vas_pocet_kratce")).replace(QLatin1String("{n}"), QString::number(o.value(QLatin1String("nas")).toInt(1)));
        const QString ceka = o.value(QLatin1String("cekaNaText")).toString();
        if (!ceka.isEmpty())
            r += QStringLiteral(" · ") + ceka;
        v << r;
    }
    return v;
}

void TabHratStav::zkontrolujFrontu() { zkontrolujTask(); }

QCoro::Task<> TabHratStav::zkontrolujTask()
{
    QPointer<TabHratStav> self(this);
    const Odpoved o = co_await Hub::muj(kdo());
    // A failed check changes nothing: the queue entry stays as it was and a running timer tries
    // again at its next tick.
    if (!self || !o.ok())
        co_return;
    const QJsonObject &m = o.mapa;
    m_zrusenySraz = m.value(QLatin1String("zruseno")).toBool();
    m_zrusilKdo = m.value(QLatin1String("zrusilKdo")).toString();
    // A card still in play (arranged, or from before a restart) comes back without the "match made" message.
    if (m.value(QLatin1String("slozeno")) != QJsonValue(true) && m.value(QLatin1String("karta")).toInt() > 0)
        nastavSlozeno(m);
    // In this answer `slozeno` is the plain value true, with the card's fields beside it; in the
    // reply to a join it is an object that holds them.
    if (m.value(QLatin1String("slozeno")) == QJsonValue(true) && m.contains(QLatin1String("karta"))) {
        zastavHlidace();
        // The match card itself is drawn by the card block; until then the hub's message stands for it.
        nastavSlozeno(m);
        ukaz(S::t(QStringLiteral("slozeno_hlaska")));
        emit zmena();
        co_return;
    }
    const bool veFronte = m.value(QLatin1String("veFronte")).toBool();
    // Started only when idle, because start() on a running QTimer begins its interval anew.
    if (veFronte && !m_hlidac.isActive())
        spustHlidace();
    else if (!veFronte)
        zastavHlidace();
    m_vFronte = veFronte;
    if (veFronte) {
        // Without a number the known size stays. Sizes 1 to 4 also become the arena choice; a 5
        // sets only the size of the entry.
        if (m.value(QLatin1String("modCislo")).isDouble()) {
            m_modCislo = m.value(QLatin1String("modCislo")).toInt();
            if (m_modCislo <= 4 && m_modCislo >= 1)
                m_arenaMod = m_modCislo;
        }
        const QString rezim = m.value(QLatin1String("rezim")).toString();
        // Has to come before the party size, which is stored under m_rezim and would otherwise
        // land on the previous mode.
        if (Rezim::jeKlic(rezim))
            m_rezim = rezim;
        const int nas = m.value(QLatin1String("nas")).toInt();
        if (nas >= 1 && nas <= 5)
            m_nas.insert(m_rezim, nas);
        m_platiDo = qint64(m.value(QLatin1String("platiDo")).toDouble());
        m_kdy = qint64(m.value(QLatin1String("kdy")).toDouble());
    } else {
        // Outside the queue the times and the challenge texts have no meaning; cleared here, they
        // cannot show up again with the next entry.
        m_platiDo = m_kdy = 0;
        m_cekaNaText.clear();
        m_vyzvou = false;
    }
    emit zmena();
}

void TabHratStav::spustHlidace() { m_hlidac.start(); }

void TabHratStav::zastavHlidace() { m_hlidac.stop(); }

void TabHratStav::opustenaFronta()
{
    // Resets the entry's fields without a signal or touching the timer; callers stop the watcher
    // before and emit zmena afterwards.
    m_vFronte = false;
    m_platiDo = m_kdy = 0;
    m_vyzvou = false;
    m_cekaNaText.clear();
}

void TabHratStav::vstupDoRezimu(const QString &klic, const QVariantMap &zmeny)
{
    if (trestBezi())
        return;
    const Rezim &r = Rezim::podleKlice(klic);
    Prepnuti p;
    p.klic = r.klic;
    // Each field comes from `zmeny` when given there, otherwise from the stored choice. The size
    // is settled first because the party rule on the next line depends on it.
    p.velikost = zmeny.contains("velikost") ? zmeny.value("velikost").toInt() : velikostPro(r);
    p.nas = r.nas(zmeny.contains("nas") ? zmeny.value("nas").toInt() : nasPro(r.klic), p.velikost);
    p.strana = zmeny.contains("strana") ? zmeny.value("strana").toString() : stranaPro(r.klic);
    p.vyzva = zmeny.contains("vyzva") ? zmeny.value("vyzva").toBool() : vyzvaPro(r.klic);
    p.deleni = zmeny.contains("deleni") ? zmeny.value("deleni").toString() : deleniPro(r.klic);

    if (m_vFronte) {
        // Compared with the live entry, not with the stored choice of the target mode. A
        // difference in any field asks the member first; with none, the same entry is simply sent
        // again.
        const bool jine = p.klic != m_rezim || p.velikost != m_modCislo || p.nas != nasFronty() ||
            p.strana != stranaPro(m_rezim) || p.vyzva != vyzvaPro(m_rezim) || p.deleni != deleniPro(m_rezim);
        if (jine) {
            // Only set aside: the stored choices and the queue entry stay untouched until
            // potvrdPrepnuti(), and zrusPrepnuti() drops it without a trace.
            m_prepnuti = p;
            emit chciPrepnout(S::t(QStringLiteral("fronta_prepnout_titul")),
                              S::t(QStringLiteral("fronta_prepnout_text"))
                                  .replace(QLatin1String("{a}"), Fronta::nazevFronty(m_rezim, m_modCislo))
                                  .replace(QLatin1String("{b}"), Fronta::nazevFronty(p.klic, p.velikost)));
            return;
        }
    }
    // A selection click belongs here; desktops have none.
    proved(p);
}

void TabHratStav::potvrdPrepnuti()
{
    if (!m_prepnuti)
        return;
    // Copied before the reset, which destroys the stored value. A second confirmation then finds
    // nothing and does nothing.
    const Prepnuti p = *m_prepnuti;
    m_prepnuti.reset();
    proved(p);
}

void TabHratStav::zrusPrepnuti() { m_prepnuti.reset(); }

void TabHratStav::proved(const Prepnuti &p)
{
    const Rezim &r = Rezim::podleKlice(p.klic);
    // doFrontyTask() builds its request from these members, so they are all set before doFronty()
    // is called. They are also saved at this point and remain the member's choice even if the join
    // fails.
    m_rezim = p.klic;
    m_modCislo = p.velikost;
    m_nas.insert(p.klic, p.nas);
    m_strana.insert(p.klic, p.strana);
    m_vyzva.insert(p.klic, p.vyzva);
    m_deleni.insert(p.klic, p.deleni);
    if (!r.velikosti.isEmpty())
        m_arenaMod = p.velikost;
    ulozVolbu();
    emit zmena();
    doFronty();
}

void TabHratStav::doFronty()
{
    // The penalty is tested here as well, since QML can call this method directly without passing
    // through vstupDoRezimu().
    if (m_pracuje || trestBezi())
        return;
    doFrontyTask();
}

QCoro::Task<> TabHratStav::doFrontyTask()
{
    QPointer<TabHratStav> self(this);
    // Set before the first co_await, so a second click during the request is turned away by
    // doFronty(), zFronty() and vyber().
    m_pracuje = true;
    emit zmena();
    emit Aplikace::ja()->chciUpozorneni();
    const bool vyzva = vyzvaPro(m_rezim);
    // Named before the co_await: GCC 12 destroys a conditional's temporary twice inside a co_await operand.
    const QString typ = vyzva ? QStringLiteral("vyzva") : QString();
    // A challenge is sent without a team division, even if one is stored for the mode.
    const QString deleni = vyzva ? QString() : deleniPro(m_rezim);
    const Odpoved o = co_await Hub::doFronty(m_modCislo, nasFronty(), m_rezim, stranaPro(m_rezim), typ, deleni);
    if (!self)
        co_return;
    if (o.selhalo()) {
        ukaz(S::t(QStringLiteral("server_neodpovida")));
    } else if (!o.ok()) {
        if (o.mapa.value(QLatin1String("kod")).toString() == QLatin1String("fronta_trest")) {
            const qint64 zbyva = qint64(o.mapa.value(QLatin1String("zbyva_s")).toDouble());
            // The hub sends the seconds left, which are turned into a point in time: 90 s at clock
            // 1000 gives 1090. From then on trestBezi() refuses new attempts without asking the
            // hub.
            if (zbyva > 0)
                FrontaSdilene::ja()->setTrestDo(Hodiny::tedUnix() + zbyva);
            if (o.mapa.value(QLatin1String("pocet_dnes")).isDouble())
                FrontaSdilene::ja()->setTrestPocetDnes(o.mapa.value(QLatin1String("pocet_dnes")).toInt());
        }
        ukaz(prelozChybu(o.mapa));
    } else if (o.mapa.value(QLatin1String("slozeno")).toObject().contains(QLatin1String("karta"))) {
        const QJsonObject s = o.mapa.value(QLatin1String("slozeno")).toObject();
        nastavSlozeno(s);
        m_cekaNaText.clear();
        // The match is made at once, so no watcher is started; each note that came with it is
        // shown as a message of its own.
        for (const char *k : {"poznamka", "poznamkaDeleni"}) {
            const QString t = s.value(QLatin1String(k)).toString();
            if (!t.isEmpty())
                ukaz(t);
        }
    } else {
        // The old reason for being dropped has to go before m_vFronte is set. Left in place, the
        // next signal of the shared state would throw the new entry out again in the constructor's
        // handler.
        FrontaSdilene::ja()->setFrontaVyhozen(QString());
        m_vFronte = true;
        m_vyzvou = vyzva;
        const QString ceka = o.mapa.value(QLatin1String("cekaNaText")).toString();
        if (!ceka.isEmpty())
            m_cekaNaText = ceka;
        spustHlidace();
        // The reply to the join is not used for the entry's times; this check brings them right
        // away instead of after the first 20 s.
        zkontrolujFrontu();
        const QString hlaska = o.mapa.value(QLatin1String("hlaska")).toString();
        if (!hlaska.isEmpty())
            ukaz(hlaska);
    }
    // Reloaded after success and failure alike, so the head counts on the cards are current.
    nactiFrontu();
    m_pracuje = false;
    emit zmena();
}

void TabHratStav::zFronty()
{
    if (m_pracuje)
        return;
    zFrontyTask();
}

QCoro::Task<> TabHratStav::zFrontyTask()
{
    QPointer<TabHratStav> self(this);
    m_pracuje = true;
    emit zmena();
    const Odpoved o = co_await Hub::zFronty();
    if (!self)
        co_return;
    // The entry is cleared only when the hub confirms the leave; after a failure the member still
    // counts as queued and the watcher runs on.
    if (o.selhalo()) {
        ukaz(S::t(QStringLiteral("server_neodpovida")));
    } else if (!o.ok()) {
        ukaz(prelozChybu(o.mapa));
    } else {
        zastavHlidace();
        opustenaFronta();
        const QString hlaska = o.mapa.value(QLatin1String("hlaska")).toString();
        ukaz(hlaska.isEmpty() ? S::t(QStringLiteral("odesel_z_fronty")) : hlaska);
    }
    nactiFrontu();
    m_pracuje = false;
    emit zmena();
}

void TabHratStav::vyber(const QString &klic, const QString &co, const QVariant &hodnota)
{
    if (m_pracuje)
        return;
    // Changing the mode one is queued in means a new entry, so it takes the switch path with its
    // question: party 2 instead of 1 arrives there as {"nas": 2}. Choices for other modes are just
    // stored.
    if (m_vFronte && m_rezim == klic) {
        vstupDoRezimu(klic, {{co, hodnota}});
        return;
    }
    if (co == QLatin1String("velikost")) {
        // One size shared by all modes with a choice of sizes, whereas the other choices are kept
        // per mode. While the member is queued elsewhere, m_modCislo describes that entry and must
        // not move.
        m_arenaMod = hodnota.toInt();
        if (!m_vFronte)
            m_modCislo = m_arenaMod;
    } else if (co == QLatin1String("nas")) {
        m_nas.insert(klic, hodnota.toInt());
    } else if (co == QLatin1String("strana")) {
        m_strana.insert(klic, hodnota.toString());
    } else if (co == QLatin1String("vyzva")) {
        m_vyzva.insert(klic, hodnota.toBool());
    } else if (co == QLatin1String("deleni")) {
        m_deleni.insert(klic, hodnota.toString());
    }
    ulozVolbu();
    emit zmena();
}

void TabHratStav::nastavSlozeno(const QJsonObject &s)
{
    const int karta = s.value(QLatin1String("karta")).toInt();
    const QString pin = s.value(QLatin1String("pin")).toVariant().toString();
    // Status checks bring the same card again and again; the signal goes out only when the card or
    // its PIN differs.
    if (karta == m_slozenaKarta && pin == m_slozenyPin)
        return;
    m_slozenaKarta = karta;
    m_slozenyPin = pin;
    emit slozenoChanged();
}

PopisKarty TabHratStav::popisKarty(const QString &klic) const
{
    const Rezim &r = Rezim::podleKlice(klic);
    const int velikost = velikostPro(r);
    const QJsonObject stat = Fronta::statRezimu(r.klic, velikost, m_kategorie, m_rezimyServeru);
    const bool maStat = !stat.isEmpty();
    QVariantList velikosti;
    for (int n : Fronta::velikostiRezimu(r, m_rezimyServeru, m_kategorie)) {
        // A size the server has no category for gives an empty object, so it appears with 0 people
        // and not marked.
        const QJsonObject k = m_kategorie.value(n);
        velikosti << QVariantMap{{"n", n}, {"lidi", k.value("lidi").toInt()}, {"hori", k.value("hori").toBool()}};
    }
    const bool tady = m_vFronte && m_rezim == r.klic;
    PopisKarty p;
    p.klic = r.klic;
    p.nazev = S::t(r.nazev);
    p.obrazek = Adresy::site() + r.obrazek;
    p.kdo = S::t(r.kdo);
    p.jak = S::t(r.jak);
    p.nese = S::t(r.nese);
    // Leaving takes precedence: a mode the member is queued in offers the way out even when its
    // challenge choice is on.
    p.tlacitko = tady ? S::t("odejit_z_fronty") : vyzvaPro(r.klic) ? S::t("vypsat_vyzvu") : S::t(r.tlacitko);
    p.velikost = velikost;
    p.velikosti = velikosti;
    // The stored party size passes through the mode's rule for the size shown, so the card can
    // show another number than the one saved.
    p.nas = r.nas(nasPro(r.klic), velikost);
    for (int n : r.moznostiNas(velikost))
        p.nasMoznosti << n;
    p.strana = stranaPro(r.klic);
    p.vyzva = vyzvaPro(r.klic);
    p.deleni = deleniPro(r.klic);
    p.veFronteTady = tady;
    // The server's mark counts only while somebody is actually waiting.
    p.hori = stat.value("hori").toBool() && stat.value("lidi").toInt() > 0;
    // The unreachable text needs both a failed load and no figures for this mode; older figures
    // are preferred to it.
    p.stavRadek =
        (!maStat && m_stavFronty == Nedovolano) ? S::t("fronta_neznama") : Fronta::frontaStavRadek(velikost, stat);
    return p;
}

QString TabHratStav::cekani() const
{
    if (!m_vFronte)
        return {};
    const QJsonObject stat = Fronta::statRezimu(m_rezim, m_modCislo, m_kategorie, m_rezimyServeru);
    const int lidi = stat.value(QLatin1String("lidi")).toInt();
    // Line by line: the queue's name, dots with the count, the times and, for a challenge, whom it
    // waits for. The full number is both teams together, so 3 people at size 5 read as 3 of 10.
    QString text = S::t(m_vyzvou ? QStringLiteral("ve_vyzve") : QStringLiteral("ve_fronte"))
                       .replace(QLatin1String("{m}"), Fronta::nazevFronty(m_rezim, m_modCislo));
    text += QLatin1Char('\n') + Fronta::teckyFronty(lidi, 2 * m_modCislo) + QStringLiteral("  ") +
        S::t(QStringLiteral("ve_fronte_pocet"))
            .replace(QLatin1String("{n}"), QString::number(lidi))
            .replace(QLatin1String("{p}"), QString::number(2 * m_modCislo));
    text += QLatin1Char('\n') + Fronta::frontaCasyText(m_kdy, m_platiDo, Hodiny::tedUnix());
    if (m_vyzvou && !m_cekaNaText.isEmpty())
        text += QLatin1Char('\n') + m_cekaNaText;
    return text;
}
