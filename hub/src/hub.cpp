/*
 * Wires the whole hub together and runs it. The constructor builds the services on top of each
 * other, connects some of them through callbacks, seeds demo data and starts the simulated members
 * if the options ask for it, and arms the maintenance timer; start() then opens the listening
 * port. Services share one Brana, where Karty for example registers its routes, and one Sklad for
 * the data. The callbacks capture this and look services up when they run, so a service must exist
 * by the time a callback that uses it can fire.
 */
#include "hub.h"
#include "arena.h"
#include "satnik.h"
#include "zive.h"
#include "boti.h"
#include "brana.h"
#include "cekarna.h"
#include "chat.h"
#include "chat_boti.h"
#include "chat_obsah.h"
#include "deni.h"
#include "duely.h"
#include "efekty.h"
#include "efekty_zvuky.h"
#include "email.h"
#include "fronta.h"
#include "hlas.h"
#include "hodnoceni.h"
#include "hodiny.h"
#include "karty.h"
#include "log.h"
#include "mistnosti.h"
#include "odmeny.h"
#include "pratele.h"
#include "prehledy.h"
#include "qr.h"
#include "seed.h"
#include "sklad.h"
#include "sprava_mistnosti.h"
#include "stranky.h"
#include "tabule.h"
#include "turnaj.h"
#include "ucty.h"
#include "udalosti.h"
#include "vyzva_dne.h"
#include "vyzvy.h"
#include "web.h"
#include "zapasy.h"
#include "zebricky.h"

#include <QDir>
#include <QJsonArray>
#include <QStandardPaths>

namespace hub {

// Falls back to the home directory when the platform names no data location. The constructor uses
// this path when volby.db is empty.
QString Hub::vychoziDb()
{
    QString slozka = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (slozka.isEmpty())
        slozka = QDir::homePath();
    return QDir(slozka).filePath(QStringLiteral("korvale-hub/hub.sqlite"));
}

namespace {
// Limits not set here keep the defaults of MezeSpojeni.
MezeSpojeni mezeSpojeni(const Volby &v)
{
    MezeSpojeni m;
    m.nejvic = v.nejviceSpojeni;
    m.necinnostMs = v.necinnostMs;
    m.http.telo = v.teloMax;
    return m;
}
} // namespace

// The members below are initialised in the order hub.h declares them, whatever order this list
// has. A service takes references to earlier ones, so fronta_ must come after udalosti_ and duely_
// after deni_; moving a declaration can bind a reference through an empty pointer. The services
// built in the body stay null until their line there runs.
Hub::Hub(const Volby &volby, QObject *rodic)
    : QObject(rodic), volby_(volby), hodiny_(std::make_unique<Hodiny>()),
      sklad_(std::make_unique<Sklad>(volby.db.isEmpty() ? vychoziDb() : volby.db)),
      brana_(std::make_unique<Brana>(mezeSpojeni(volby))), cekarna_(std::make_unique<Cekarna>(*hodiny_)),
      ucty_(std::make_unique<Ucty>(*sklad_, *hodiny_)),
      email_(std::make_unique<EmailPrihlaseni>(*sklad_, *hodiny_, *ucty_, volby.mailDir)),
      web_(std::make_unique<Web>(*brana_, *sklad_, *hodiny_, *ucty_, *email_)),
      udalosti_(std::make_unique<Udalosti>(*brana_, *sklad_, *hodiny_, *cekarna_, *ucty_, volby.drzetS)),
      fronta_(std::make_unique<Fronta>(*brana_, *sklad_, *hodiny_, *ucty_, *udalosti_)),
      mistnosti_(std::make_unique<Mistnosti>(*sklad_, *hodiny_)),
      zapasy_(std::make_unique<Zapasy>(*brana_, *sklad_, *hodiny_, *cekarna_, *ucty_, *udalosti_, *fronta_, *mistnosti_,
                                       volby.tempo, volby.drzetS)),
      hodnoceni_(std::make_unique<Hodnoceni>(*brana_, *sklad_, *hodiny_, *ucty_, *zapasy_)),
      pratele_(std::make_unique<Pratele>(*brana_, *sklad_, *hodiny_, *ucty_, *udalosti_)),
      efekty_(std::make_unique<Efekty>(*brana_, *sklad_, *hodiny_, *ucty_, *pratele_, *udalosti_, volby.efekty)),
      zvukyEfektu_(std::make_unique<ZvukyEfektu>(*brana_)),
      chat_(std::make_unique<Chat>(*brana_, *sklad_, *hodiny_, *cekarna_, *ucty_, *mistnosti_, *efekty_, volby.drzetS)),
      prehledy_(std::make_unique<Prehledy>(*brana_, *sklad_, *hodiny_, *ucty_, *fronta_, *zapasy_)),
      hlas_(std::make_unique<Hlas>(*brana_, *ucty_, *mistnosti_, *hodiny_, volby)),
      spravaMistnosti_(
          std::make_unique<SpravaMistnosti>(*brana_, *sklad_, *hodiny_, *ucty_, *mistnosti_, *chat_, *pratele_)),
      obsahChatu_(std::make_unique<ObsahChatu>(*brana_, *efekty_)),
      vyzvy_(std::make_unique<Vyzvy>(*brana_, *sklad_, *hodiny_, *ucty_, *udalosti_, *pratele_)),
      deni_(std::make_unique<Deni>(*brana_, *sklad_, *hodiny_, *ucty_, *mistnosti_)),
      duely_(std::make_unique<Duely>(*brana_, *sklad_, *hodiny_, *ucty_, *udalosti_, *pratele_, *deni_))
{
    zebricky_ = std::make_unique<Zebricky>(*brana_, *sklad_, *hodiny_, *ucty_);
    karty_ = std::make_unique<Karty>(*brana_, *sklad_, *hodiny_, *ucty_, *udalosti_);
    // The member's own status carries his match card in play, or the one someone else just cancelled.
    fronta_->napojKarty([this](const QString &cislo) {
        QJsonObject o;
        // A card in play wins over a cancelled one, and with neither the object stays empty.
        // zrusenaNedavno() leaves out cards the member cancelled himself, so he is not told of his
        // own cancelling.
        if (const auto k = karty_->otevrenaKarta(cislo)) {
            o.insert(QStringLiteral("karta"), k->id);
            o.insert(QStringLiteral("pin"), k->pin);
        } else if (const auto z = karty_->zrusenaNedavno(cislo)) {
            o.insert(QStringLiteral("zruseno"), true);
            o.insert(QStringLiteral("zrusilKdo"), z->zrusil);
        }
        return o;
    });
    // A challenge posted in the queue is taken up by a simulated team after a while: a match card against it.
    fronta_->napojVyzvy(
        [this](const ZaznamFronty &z) {
            // Gives back card 0 and no PIN if the member got another card while his challenge
            // waited. The test belongs here because zalozProti() does not look for an open card
            // itself.
            if (karty_->otevrenaKarta(z.cislo))
                return std::pair<qint64, QString>{0, QString()};
            const Karty::Zalozena k = karty_->zalozProti(z.cislo, QStringLiteral("Scrim"), z.deleni, z.mod);
            return std::pair<qint64, QString>{k.karta, k.pin};
        },
        int(VYZVA_PRIJATA_MS / volby_.tempo));
    // A block hides the blocked member's messages from the blocker: his messages go out again to open rooms.
    pratele_->priBlokaci([this](const QString &, const QString &koho) { chat_->prepisAutora(koho); });
    stranky_ = std::make_unique<Stranky>(*brana_, *ucty_);
    odmeny_ = std::make_unique<Odmeny>(*brana_, *sklad_, *hodiny_, *ucty_);
    // A deleted member leaves the rooms as well. The rooms are listed once, before the first
    // removal.
    odmeny_->priSmazani([this](const QString &cislo) {
        for (const qint64 m : mistnosti_->mistnostiClena(cislo))
            mistnosti_->odeberClena(m, cislo);
    });
    arena_ = std::make_unique<Arena>(*brana_, *sklad_, *hodiny_);
    satnik_ = std::make_unique<Satnik>(*brana_, *sklad_, *ucty_);
    zive_ = std::make_unique<Zive>(*brana_, *sklad_, *hodiny_, *ucty_, *chat_);
    vyzvaDne_ = std::make_unique<VyzvaDne>(*brana_, *sklad_, *hodiny_, *ucty_);
    tabule_ = std::make_unique<Tabule>(*brana_, *sklad_, *hodiny_, *ucty_, volby_.tempo);
    turnaje_ = std::make_unique<Turnaje>(*brana_, *sklad_, *hodiny_, *ucty_, volby_.turnajTempoS);
    // Prehledy is built before Tabule and Hlas, so it gets their data through callbacks set here
    // instead of constructor references.
    prehledy_->napojTabuli([this] { return tabule_->vypsane(); });
    prehledy_->napojHovory([this] { return hlas_->vHovoru(); });
    // The leaderboards and the board are seeded only if zasejDemo() returned true, and with
    // another seed setting it is not even called. The seeding uses chat_ and tabule_, so it stands
    // after their construction.
    if (volby_.seed == QLatin1String("demo") && zasejDemo(*sklad_, *hodiny_, *ucty_, *mistnosti_, *chat_)) {
        zasejZebricky(*sklad_, *hodiny_, *ucty_);
        zasejTabuli(*tabule_, *ucty_, *hodiny_);
        zaloguj(QStringLiteral("demo community seeded"));
    }
    zajistiVerejneMistnosti(*mistnosti_, *sklad_);
    pridejQr(*brana_);
    // Without bots boti_ and chatBoti_ stay null; the lambdas that use boti_ are set only inside
    // this block.
    if (volby_.boti) {
        boti_ = std::make_unique<Boti>(*sklad_, *hodiny_, *ucty_, *fronta_, *zapasy_, volby_.tempo, volby_.botiPozde);
        boti_->napojChat([this](qint64 mistnost, const QString &cislo, const QString &text) {
            chat_->napis(mistnost, cislo, text);
        });
        chatBoti_ = std::make_unique<ChatBoti>(
            *chat_, [this] { return boti_->cisla(); }, volby_.tempo);
        boti_->napojPratele(*pratele_);
        boti_->napojVyzvy(*vyzvy_, *duely_);
        tabule_->napojBoty([this] { return boti_->cisla(); });
        turnaje_->napojBoty([this] { return boti_->cisla(); });
    }
    // Without a dev key the dev routes are not registered at all.
    if (!volby_.devKlic.isEmpty())
        registrujDev();
    // Once a minute. With this as the context object the connection ends with the hub.
    udrzba_.setInterval(60 * 1000);
    connect(&udrzba_, &QTimer::timeout, this, [this] { udrzba(); });
    udrzba_.start();
}

// The body runs before the members are destroyed, so cekarna_ and the services holding a reference
// to it still exist here.
Hub::~Hub() { cekarna_->uvolniVse(); }

bool Hub::start()
{
    // A result of 0 means failure. port_ is set first because adresa() builds the logged address
    // from it.
    port_ = brana_->poslouchej(QHostAddress(volby_.listen), volby_.port);
    if (port_ == 0) {
        zaloguj(QStringLiteral("cannot listen on %1 port %2").arg(volby_.listen).arg(volby_.port));
        return false;
    }
    zaloguj(QStringLiteral("listening on %1").arg(adresa()));
    // Prints sign-in help for the first demo member found and stops there. vydejToken() is called
    // for him on each successful start; without a demo member nothing more is logged.
    for (const Clen &c : ucty_->vsichni(true)) {
        if (!c.demo)
            continue;
        zaloguj(QStringLiteral("sign in as %1 (%2): kv://prihlaseno?t=%3")
                    .arg(c.jmeno, c.cislo, ucty_->vydejToken(c.cislo)));
        zaloguj(QStringLiteral("or pick a demo member at %1/member/appstart.php?cil=win").arg(adresa()));
        break;
    }
    return true;
}

QString Hub::adresa() const { return QStringLiteral("http://%1:%2").arg(volby_.listen).arg(port_); }

// Both routes check the key first and answer 403 before touching anything else.
void Hub::registrujDev()
{
    brana_->get(QStringLiteral("/hub/dev/stav"), [this](const Pozadavek &p) {
        if (p.q(QStringLiteral("klic")) != volby_.devKlic)
            return odmitni(QStringLiteral("akce_neznama"), QStringLiteral("Wrong dev key."), 403);
        return kladne(
            {{QStringLiteral("drzeno"), cekarna_->pocet()}, {QStringLiteral("spojeni"), brana_->pocetSpojeni()}});
    });
    brana_->post(QStringLiteral("/hub/dev/udalost"), [this](const Pozadavek &p) {
        if (p.pole(QStringLiteral("klic")) != volby_.devKlic)
            return odmitni(QStringLiteral("akce_neznama"), QStringLiteral("Wrong dev key."), 403);
        const QString druh = p.pole(QStringLiteral("druh"));
        if (druh.isEmpty())
            return odmitni(QStringLiteral("akce_neznama"), QStringLiteral("`druh` is missing."));
        QStringList komu;
        // komu is either the text "vsem", which means the members that are not bots, or an array
        // of member numbers. Another type gives an empty list and poslano 0.
        if (p.json.value(QStringLiteral("komu")).toString() == QLatin1String("vsem")) {
            QSqlQuery q = sklad_->dotaz(QStringLiteral("SELECT cislo FROM clenove WHERE bot = 0 ORDER BY poradi"));
            while (q.next())
                komu.append(q.value(0).toString());
        } else {
            for (const QJsonValue &v : p.json.value(QStringLiteral("komu")).toArray())
                komu.append(v.toString());
        }
        const QJsonObject data = p.json.value(QStringLiteral("data")).toObject();
        sklad_->transakce([&] {
            for (const QString &c : komu)
                udalosti_->pridej(c, druh, data);
        });
        return kladne({{QStringLiteral("poslano"), komu.size()}});
    });
}

void Hub::udrzba()
{
    udalosti_->uklid();
    ucty_->uklid();
    efekty_->uklid();
    // Codes are kept for a day (86400 s) past their expiry: one valid until 1000 goes at the first
    // run after 87400.
    sklad_->dotaz(QStringLiteral("DELETE FROM email_kody WHERE plati_do < ?"), {hodiny_->s() - 86400});
}

} // namespace hub
