#pragma once
// General hub requests (profile, queue, match cards, tournaments, leaderboards, friends, rewards, live, office)
// and the requests to the community site. Static operations only; each returns the reply map or a failure.
#include "prenos.h"

#include <QJsonArray>
#include <QMap>
#include <optional>

class Hub
{
public:
    // Common operations: hub base + path with the language parameter, 12 s, a client of their own.
    static QCoro::Task<Odpoved> _get(QString cesta);
    static QCoro::Task<Odpoved> _post(QString cesta, QJsonObject telo);
    static QString _sJazykem(const QString &cesta) { return Prenos::sJazykem(cesta); }

    // Site requests.
    static QCoro::Task<Odpoved> meApp(QString t);
    static QCoro::Task<bool> uvitaniVidel(QString t);
    static QCoro::Task<Odpoved> emailStart(QString email, QString nick);
    static QCoro::Task<Odpoved> emailVerify(QString email, QString kod);
    static QCoro::Task<Odpoved> skiny(QString t);
    static QCoro::Task<Odpoved> vyberSkin(QString skin, QString t);
    static QCoro::Task<Odpoved> leaderboard();
    static QCoro::Task<Odpoved> kdoJeTady();
    static QCoro::Task<Odpoved> novinky();
    static QCoro::Task<bool> ssoZive();
    static QCoro::Task<Surova> stahni(QString adresa);
    // The guide's answer, cleaned of leading tags; fails like any request.
    struct OdpovedNyry
    {
        QString text;
        QString selhani;
        bool selhalo() const { return !selhani.isEmpty(); }
    };
    static QCoro::Task<OdpovedNyry> nyra(QString q, QString lang);
    static QString ocistiNyru(QString text);
    static QString klipUrl(const QString &id);

    // Hub requests of the endpoint index.
    static QCoro::Task<Odpoved> prehled();
    static QCoro::Task<Odpoved> hratPrehled(QString t);
    static QCoro::Task<Odpoved> muj(QString kdo);
    static QCoro::Task<Odpoved> fronta();
    static QCoro::Task<Odpoved> doFronty(QString t, int mod, int nas, QString rezim = {},
                                         QString strana = {}, QString typ = {}, QString deleni = {});
    static QCoro::Task<Odpoved> zFronty(QString t);
    static QCoro::Task<Odpoved> karta(qint64 id, QString t);
    static QCoro::Task<Odpoved> zalozKartu(QString t, QString tymA);
    static QCoro::Task<Odpoved> podepis(QString t, qint64 karta, QString kod, int skoreA, int skoreB);
    static QCoro::Task<Odpoved> potvrd(qint64 karta, QString t);
    static QCoro::Task<Odpoved> zrusKartu(qint64 karta, QString t);
    static QCoro::Task<Odpoved> mvp(qint64 karta);
    static QCoro::Task<Odpoved> mvpHlasuj(qint64 karta, QString pro, QString t);
    static QCoro::Task<Odpoved> tip(qint64 karta, QString t);
    static QCoro::Task<Odpoved> tipni(qint64 karta, QString tip, QString t);
    static QCoro::Task<Odpoved> draftStav(qint64 karta);
    static QCoro::Task<Odpoved> draftVyber(QString hrac, qint64 karta, QString t);
    static QCoro::Task<Odpoved> zapasPrihlasit(QString t, qint64 id);
    static QCoro::Task<Odpoved> zapasOdhlasit(QString t, qint64 id);
    static QCoro::Task<Odpoved> turnaj(QString kdo = {});
    static QCoro::Task<Odpoved> turnajCheckin(QString t, qint64 turnaj, qint64 tym);
    static QCoro::Task<Odpoved> turnajPrihlaska(QString t, qint64 turnaj, QString nazev, QString hraci);
    static QCoro::Task<Odpoved> ceremonie(QString jazyk, qint64 id);
    static QCoro::Task<Odpoved> sezona(QString token = {});
    static QCoro::Task<Odpoved> zebricky(QString klic = {}, int strana = 0);
    static QCoro::Task<Odpoved> hrac(QString cislo, QString t);
    static QCoro::Task<Odpoved> hraci(QString q);
    static QCoro::Task<QMap<QString, QString>> jmena(QStringList cisla);
    static QCoro::Task<Odpoved> pratele(QString t);
    static QCoro::Task<Odpoved> prateleAkce(QString akce, QString koho, QString t);
    static QCoro::Task<Odpoved> vyzvyMoje(QString kdo);
    static QCoro::Task<Odpoved> vyzvaVytvor(QString t, QString komu, int mod, QString vzkaz = {});
    static QCoro::Task<Odpoved> vyzvaOdpoved(qint64 id, QString odpoved, QString t);
    static QCoro::Task<Odpoved> nastaveni(QString t, bool ukaz);
    static QCoro::Task<Odpoved> smazUcet(QString t);
    static QCoro::Task<Odpoved> parovani(QString t);
    static QCoro::Task<Odpoved> streak(QString kdo);
    static QCoro::Task<Odpoved> kniha(QString obcan);
    static QCoro::Task<Odpoved> nahlasBug(QString text, QString t);
    static QCoro::Task<Odpoved> live();
    static QCoro::Task<Odpoved> chat();
    static QCoro::Task<Odpoved> posliChat(QString text, QString t = {});
    static QCoro::Task<Odpoved> klipy();
    static QCoro::Task<Odpoved> duel();
    static QCoro::Task<Odpoved> hlasujKlip(qint64 a, qint64 b, qint64 vitez, QString hlasujici);
    static QCoro::Task<Odpoved> posliKlip(QString odkaz, QString nazev, QString autor, QString autorId);
    static QCoro::Task<Odpoved> tourneysSeznam();
    static QCoro::Task<Odpoved> zebrickyArena();
    static QCoro::Task<Odpoved> partyStav();
    // The daily challenge, or nothing when the hub has none (asked at most once per run unless it fails).
    static QCoro::Task<std::optional<QJsonObject>> vyzvaDne(QString t);
    static void zapomenVyzvuDne();   // a fresh run, for tests
    // Loads the rank names of the current language once per language; never fails.
    static QCoro::Task<> zajistiRanky();
    static QString rankyJazyk;
};

// The text to show for a failed reply.
QString prelozChybu(const QJsonObject &odpoved);
