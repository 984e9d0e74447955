#pragma once
// General hub requests (profile, queue, match cards, tournaments, leaderboards, friends, rewards, live, office)
// and the requests to the community site. Static operations only; each returns the reply map or a failure.
// The session's hub client adds the token to the requests that carry one.
#include "hub_klient.h"

#include <QJsonArray>
#include <QMap>
#include <optional>

class Hub
{
public:
    using Token = HubKlient::Token;
    // Common operations: hub base + path with the language parameter, 12 s, through the session's client.
    static QCoro::Task<Odpoved> _get(QString cesta, Token token = Token::Bez);
    static QCoro::Task<Odpoved> _post(QString cesta, QJsonObject telo, Token token = Token::Vzdy);
    static QString _sJazykem(const QString &cesta) { return Prenos::sJazykem(cesta); }

    // Site requests.
    static QCoro::Task<Odpoved> meApp(QString t);
    static QCoro::Task<bool> uvitaniVidel(QString t);
    static QCoro::Task<Odpoved> emailStart(QString email, QString nick);
    static QCoro::Task<Odpoved> emailVerify(QString email, QString kod);
    static QCoro::Task<Odpoved> skiny();
    static QCoro::Task<Odpoved> vyberSkin(QString skin);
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
    static QCoro::Task<Odpoved> hratPrehled();
    static QCoro::Task<Odpoved> muj(QString kdo);
    static QCoro::Task<Odpoved> fronta();
    static QCoro::Task<Odpoved> doFronty(int mod, int nas, QString rezim = {}, QString strana = {}, QString typ = {},
                                         QString deleni = {});
    static QCoro::Task<Odpoved> zFronty();
    static QCoro::Task<Odpoved> karta(qint64 id);
    static QCoro::Task<Odpoved> zalozKartu(QString tymA);
    static QCoro::Task<Odpoved> podepis(qint64 karta, QString kod, int skoreA, int skoreB);
    static QCoro::Task<Odpoved> potvrd(qint64 karta);
    static QCoro::Task<Odpoved> zrusKartu(qint64 karta);
    static QCoro::Task<Odpoved> mvp(qint64 karta);
    static QCoro::Task<Odpoved> mvpHlasuj(qint64 karta, QString pro);
    static QCoro::Task<Odpoved> tip(qint64 karta);
    static QCoro::Task<Odpoved> tipni(qint64 karta, QString tip);
    static QCoro::Task<Odpoved> draftStav(qint64 karta);
    static QCoro::Task<Odpoved> draftVyber(QString hrac, qint64 karta);
    static QCoro::Task<Odpoved> zapasPrihlasit(qint64 id);
    static QCoro::Task<Odpoved> zapasOdhlasit(qint64 id);
    static QCoro::Task<Odpoved> turnaj(QString kdo = {});
    static QCoro::Task<Odpoved> turnajCheckin(qint64 turnaj, qint64 tym);
    static QCoro::Task<Odpoved> turnajPrihlaska(qint64 turnaj, QString nazev, QString hraci);
    static QCoro::Task<Odpoved> ceremonie(QString jazyk, qint64 id);
    static QCoro::Task<Odpoved> sezona();
    static QCoro::Task<Odpoved> zebricky(QString klic = {}, int strana = 0);
    static QCoro::Task<Odpoved> hrac(QString cislo);
    static QCoro::Task<Odpoved> hraci(QString q);
    static QCoro::Task<QMap<QString, QString>> jmena(QStringList cisla);
    static QCoro::Task<Odpoved> pratele();
    static QCoro::Task<Odpoved> prateleAkce(QString akce, QString koho);
    static QCoro::Task<Odpoved> vyzvyMoje(QString kdo);
    static QCoro::Task<Odpoved> vyzvaVytvor(QString komu, int mod, QString vzkaz = {});
    static QCoro::Task<Odpoved> vyzvaOdpoved(qint64 id, QString odpoved);
    static QCoro::Task<Odpoved> nastaveni(bool ukaz);
    static QCoro::Task<Odpoved> smazUcet();
    // Sign-out: the hub revokes token `t` and ends the site session made with it.
    static QCoro::Task<Odpoved> odhlasit(QString t);
    static QCoro::Task<Odpoved> parovani();
    static QCoro::Task<Odpoved> streak(QString kdo);
    static QCoro::Task<Odpoved> kniha(QString obcan);
    static QCoro::Task<Odpoved> nahlasBug(QString text);
    static QCoro::Task<Odpoved> live();
    static QCoro::Task<Odpoved> chat();
    static QCoro::Task<Odpoved> posliChat(QString text);
    static QCoro::Task<Odpoved> klipy();
    static QCoro::Task<Odpoved> duel();
    static QCoro::Task<Odpoved> hlasujKlip(qint64 a, qint64 b, qint64 vitez, QString hlasujici);
    static QCoro::Task<Odpoved> posliKlip(QString odkaz, QString nazev, QString autor, QString autorId);
    static QCoro::Task<Odpoved> tourneysSeznam();
    static QCoro::Task<Odpoved> zebrickyArena();
    static QCoro::Task<Odpoved> partyStav();
    // The daily challenge, or nothing when the hub has none (asked at most once per run unless it fails).
    static QCoro::Task<std::optional<QJsonObject>> vyzvaDne();
    // Loads the rank names of the current language once per language; never fails.
    static QCoro::Task<> zajistiRanky();
};

// The text to show for a failed reply.
QString prelozChybu(const QJsonObject &odpoved);
