#pragma once
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

namespace hub {

struct LobbyHrac
{
    QString cislo, jmeno;
    QString tym; // "a", "b" or "" before the split
    QString kapitan; // "a" or "b" for a captain
    QString hlas; // the member's vote on the split
    QString mapa; // the member's map vote
    int rating = 1000;
    int ratingPo = 0; // the rating the closed result gave (0 = not closed yet)
    int nas = 1; // party size the member queued with (1 = solo)
    bool bot = false, pripraven = false, odesel = false, potvrdil = false, nahradnik = false;
    QString skin; // skin picture id, empty when none

    QJsonObject naJson() const;
    static LobbyHrac zJson(const QJsonObject &o);
};

// One match from the gathered players to the recorded result.
struct Lobby
{
    qint64 id = 0;
    QString rezim;
    int mod = 5;
    QString stav; // pripraven, hlasovani, draft, sami, mapa, pin, zapas, vysledek_navrh, vysledek, spor, zrusena
    qint64 konecMs = 0; // end of the running phase (0 = none)
    qint64 maxDoMs = 0; // the ready check dissolves the lobby at this time at the latest
    int kolo = 1; // round of the ready check
    int pinKolo = 1; // round of the PIN step (2 after replacements came in)
    QList<LobbyHrac> hraci;
    QString zpusob, poznamka;
    QString kapitanA, kapitanB, poradi;
    int tah = 0;
    QString mapa, stranaA;
    QString kodOstrova, pin;
    qint64 mistnostZapas = 0, mistnostA = 0, mistnostB = 0;
    QString vitez, navrhKdo, kodVysledku, vlajka, mvp, duvodSporu;
    int skoreA = 0, skoreB = 0;
    qint64 zapasOdMs = 0; // when the match started
    qint64 verze = 0; // raised by every change

    LobbyHrac *hrac(const QString &cislo);
    const LobbyHrac *hrac(const QString &cislo) const;
    bool clenem(const QString &cislo) const; // in the lobby and not left
    QList<LobbyHrac *> aktivni();
    QList<const LobbyHrac *> aktivni() const;
    int vTymu(const QString &tym) const;
    bool vsichni(bool LobbyHrac::*znak) const; // every active player has the flag
    bool vsichniVybrali(QString LobbyHrac::*volba) const; // every active player has chosen
    // The options with the most votes in the given field, in the order of `moznosti` (all when nobody voted).
    QStringList vedouci(const QStringList &moznosti, QString LobbyHrac::*volba) const;
    bool skoncila() const; // vysledek, spor or zrusena
    QString krok() const;
    QString naTahu() const; // "a"/"b" during the draft
    QStringList naVyber() const; // citizen numbers still to pick, best rating first

    QJsonObject naJson() const;
    static Lobby zJson(const QJsonObject &o);
};

// What the lobby needs from the hub around it. Tests give their own.
class LobbyOkoli
{
public:
    virtual ~LobbyOkoli() = default;
    virtual qint64 ted() = 0; // ms
    virtual double tempo() = 0; // lobby clocks run this much faster
    virtual std::optional<LobbyHrac> nahradnik(const Lobby &l) = 0; // next member waiting for this size
    virtual void zpetDoFronty(const Lobby &l, const LobbyHrac &h) = 0; // first in line
    virtual void ohlas(const Lobby &l, const QString &cislo, const QString &druh, const QJsonObject &data) = 0;
    virtual int potrestej(const QString &cislo) = 0; // penalty seconds for a missed ready check
    virtual void zalozMistnosti(Lobby &l) = 0; // match and team rooms
    virtual void zapisVysledek(Lobby &l) = 0; // ratings (each player's new one kept in the lobby) and statistics
    virtual quint32 nahoda(quint32 pod) = 0; // 0 .. pod - 1
};

// The lobby state machine. Actions answer an empty text on success, else the refusal key.
// Only the hub changes phases: by the members' actions and by the clock (tik).
class Automat
{
public:
    // Phase lengths in seconds at tempo 1 (the countdown rings of the lobby screen).
    static constexpr int KOLO_S = 60, MAX_PRIPRAVEN_S = 180, HLASOVANI_S = 30, TAH_S = 20, SAMI_S = 45, MAPA_S = 20,
                         LOS_S = 5, PIN_S = 180, POTVRZENI_S = 600;
    static const QStringList ZPUSOBY; // kapitani, sami, nahodne, rating

    Automat(Lobby &l, LobbyOkoli &o) : l_(l), o_(o) { }

    static Lobby zaloz(qint64 id, const QString &rezim, int mod, const QList<LobbyHrac> &hraci, LobbyOkoli &o);

    QString pripraven(const QString &cislo);
    QString odejit(const QString &cislo);
    QString hlas(const QString &cislo, const QString &volba);
    QString vyber(const QString &cislo, const QString &koho);
    QString strana(const QString &cislo, const QString &tym);
    QString mapa(const QString &cislo, const QString &klic);
    QString potvrdit(const QString &cislo);
    QString vysledek(const QString &cislo, const QString &kod, const QString &vitez);
    QString vysledekPotvrdit(const QString &cislo);
    QString vysledekSpor(const QString &cislo, const QString &duvod);
    void tik(); // deadlines

private:
    qint64 delka(int sekund) const;
    void zmena();
    void ohlasVsem(const QString &druh, const QJsonObject &data, const QString &krome = {});
    QString overClena(const QString &cislo, const QString &faze) const;
    bool doplnJednoho(); // one replacement from the queue into the ready check
    void konecKola();
    void zkusKonecPripravy();
    void zacniHlasovani();
    void vyhodnotHlasovani();
    void zacniDraft();
    void dalsiTah();
    void rozdelNahodne();
    void rozdelPodleRatingu();
    void poRozdeleni();
    void vyhodnotMapy();
    void zacniPin();
    bool nahradVPinu(const QString &tym);
    void zkusZacitZapas();
    void konecPinu();
    void zacniZapas();
    void uzavri();
    void zrus(const QString &duvod);

    Lobby &l_;
    LobbyOkoli &o_;
};

} // namespace hub
