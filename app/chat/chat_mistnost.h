#pragma once
// One open chat room: its messages (held once, in the room's list model), kept live by a long-poll on the room
// and merged by id, the first load, sending text and marking read. A reply bringing many messages (the first
// load, the refresh after a quiet period) is read and compared with the list on a worker thread; the UI thread
// only applies the changed rows. Screens show it; several may be open at once (dock, lobby).
#include "../core/dlouhy_dotaz.h"
#include "chat_api.h"
#include "chat_clenove.h"
#include "chat_model.h"
#include "chat_zaznamy.h"

#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <QQmlEngine>

// Merges received messages into an id-sorted list by id: a received message replaces the one with the same id
// (keeping the first translation obtained earlier); the result is sorted by id.
QList<Zprava> spojZpravy(const QList<Zprava> &stavajici, const QList<Zprava> &prijate);

// The snackbar text for the effect outcome of a send ("" when the send carried no effect).
QString textEfektu(const QString &stav, qint64 dalsiZaS);

class MistnostStav : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Room ids fit an int; QML has no 64-bit integer property type.
    Q_PROPERTY(int mistnost READ mistnostQml WRITE setMistnostQml NOTIFY mistnostChanged)
    // For rooms the member's list does not hold (a lobby's rooms): the name and kind to show.
    Q_PROPERTY(QString nazevZadany MEMBER m_nazevZadany WRITE setNazevZadany NOTIFY infoChanged)
    Q_PROPERTY(QString typZadany MEMBER m_typZadany WRITE setTypZadany NOTIFY infoChanged)
    Q_PROPERTY(QString nazev READ nazev NOTIFY infoChanged)
    Q_PROPERTY(QString ikona READ ikona NOTIFY infoChanged)
    Q_PROPERTY(bool verejna READ verejna NOTIFY infoChanged)
    Q_PROPERTY(bool maEfekty READ maEfekty NOTIFY infoChanged)
    Q_PROPERTY(int clenu READ clenu NOTIFY infoChanged)
    Q_PROPERTY(QString cizijazyk READ ciziJazyk NOTIFY infoChanged)
    Q_PROPERTY(bool nacteno READ nacteno NOTIFY zmena)
    Q_PROPERTY(QString chyba READ chyba NOTIFY zmena)
    Q_PROPERTY(bool posilam READ posilam NOTIFY zmena)
    // Older history: whether there may be more before the first message, and whether a page is on its way.
    Q_PROPERTY(bool maStarsi READ maStarsi NOTIFY zmena)
    Q_PROPERTY(bool nacitaStarsi READ nacitaStarsi NOTIFY zmena)
    Q_PROPERTY(int pocet READ pocet NOTIFY zpravyZmeneny)
    Q_PROPERTY(QString pripnutaText READ pripnutaText NOTIFY zpravyZmeneny)
    Q_PROPERTY(int odpovedNa READ odpovedNaQml NOTIFY zmena)
    Q_PROPERTY(QString odpovedNaText READ odpovedNaText NOTIFY zmena)
    Q_PROPERTY(bool autoPreklad READ autoPreklad NOTIFY zmena)
    Q_PROPERTY(ZpravyModel *model READ model CONSTANT)
    Q_PROPERTY(bool ztlumena READ ztlumena NOTIFY infoChanged)
    Q_PROPERTY(bool jsemMajitel READ jsemMajitel NOTIFY infoChanged)
    Q_PROPERTY(ClenoveModel *clenove READ clenoveModel CONSTANT)
    // Mentions: the text typed after an open "@" (`zminkaOtevrena` tells an empty one from none), the members
    // to suggest, and whether the field holds a mention already.
    Q_PROPERTY(bool zminkaOtevrena READ zminkaOtevrena NOTIFY zminkaChanged)
    Q_PROPERTY(QString rozepsanaZminka READ rozepsanaZminkaQml NOTIFY zminkaChanged)
    Q_PROPERTY(bool maZminku READ maZminkuQml NOTIFY zminkaChanged)
    Q_PROPERTY(ClenoveModel *kandidati READ kandidati CONSTANT)
    Q_PROPERTY(ClenoveModel *kamaradiKPozvani READ kamaradiKPozvani CONSTANT)
    Q_PROPERTY(bool kamaradiNacitam READ kamaradiNacitam NOTIFY kamaradiChanged)

public:
    // A reply's messages made ready for the list: the merge plan, the reply's cursor and how many entries its
    // list had (unreadable ones too).
    struct Davka
    {
        ZpravyModel::Plan plan;
        std::optional<qint64> dalsiOd;
        qsizetype prijato = 0;
    };

    explicit MistnostStav(QObject *parent = nullptr);
    ~MistnostStav() override;

    qint64 mistnost() const { return m_mistnost; }
    int mistnostQml() const { return int(m_mistnost); }
    void setMistnostQml(int id) { setMistnost(id); }
    // Another room: the loop stops, everything is forgotten and the new room loads.
    void setMistnost(qint64 id);
    void setNazevZadany(const QString &n);
    void setTypZadany(const QString &t);
    // The room as known: from the member's room list, else built from the given name and kind.
    Mistnost zaznam() const;
    QString nazev() const { return zaznam().nazev; }
    QString ikona() const { return zaznam().ikona; }
    bool verejna() const { return zaznam().typ == QLatin1String("verejna"); }
    bool maEfekty() const { return zaznam().maEfekty(); }
    int clenu() const;
    // The room's language when it differs from the interface language, else "".
    QString ciziJazyk() const;
    bool nacteno() const { return m_nacteno; }
    bool maStarsi() const { return m_maStarsi; }
    bool nacitaStarsi() const { return m_nacitaStarsi; }
    // The page before the first message loaded (the member scrolled up to it); nothing while one is on its way
    // or when the room's beginning is in.
    Q_INVOKABLE void nactiStarsi();
    QString chyba() const { return m_chyba; }
    bool posilam() const { return m_posilam; }
    int pocet() const { return int(m_model.zpravy().size()); }
    const QList<Zprava> &zpravy() const { return m_model.zpravy(); }
    const QList<Clen> &clenove() const { return m_clenove; }
    ZpravyModel *model() { return &m_model; }
    QString pripnutaText() const;
    int odpovedNaQml() const { return m_odpovedNa ? int(m_odpovedNa->id) : 0; }
    QString odpovedNaText() const;
    bool autoPreklad() const { return m_autoPreklad; }
    const QSet<qint64> &prekladaSe() const { return m_prekladaSe; }
    qint64 dalsiOd() const { return m_dalsiOd; }
    bool smyckaBezi() const { return m_smycka.bezi(); }

    // Sends the trimmed text as an answer to the chosen message; with `prelozitDo` the hub adds a translation.
    Q_INVOKABLE void posli(const QString &text, const QString &prelozitDo = {});
    // A quick phrase in the member's language, translated into the room's foreign language.
    Q_INVOKABLE void posliFrazi(const QString &klic);
    Q_INVOKABLE void odpovedet(int id);
    Q_INVOKABLE void zrusOdpoved();
    // reakce (with emoji), smazat, pripnout, odepnout, nahlasit (with a reason)
    Q_INVOKABLE void akce(int id, const QString &akce, const QString &emoji = {}, const QString &duvod = {});
    Q_INVOKABLE void prelozZpravu(int id);
    Q_INVOKABLE void prepniAutoPreklad();
    bool ztlumena() const { return zaznam().ztlumena; }
    bool jsemMajitel() const { return zaznam().jsemMajitel; }
    ClenoveModel *clenoveModel() { return &m_clenoveModel; }
    ClenoveModel *kandidati() { return &m_kandidati; }
    ClenoveModel *kamaradiKPozvani() { return &m_kamaradiKPozvani; }
    bool kamaradiNacitam() const { return m_kamaradiNacitam; }
    const std::optional<QString> &zminka() const { return m_rozepsanaZminka; }
    bool zminkaOtevrena() const { return m_rozepsanaZminka.has_value(); }
    QString rozepsanaZminkaQml() const { return m_rozepsanaZminka.value_or(QString()); }
    bool maZminkuQml() const { return m_maZminku; }

    // The input field changed (text or caret): the open mention and its suggestions follow.
    Q_INVOKABLE void hlidejZminku(const QString &text, int kurzor);
    // The suggestion in that row put in place of the open mention.
    Q_INVOKABLE UpravaPole dosad(int radek, const QString &text, int kurzor);
    Q_INVOKABLE static UpravaPole zacniZminku(const QString &text);
    // A picked emoji, club emoji or effect code put at the end, with a space before (when needed) and after.
    Q_INVOKABLE static UpravaPole pripoj(const QString &text, const QString &pridavek);
    // opustit, ztlumit, odtlumit, pozvat (obcan), odebrat (obcan)
    Q_INVOKABLE void clenAkce(const QString &akce, const QString &obcan = {});
    Q_INVOKABLE void pozvankaOdkazem();
    Q_INVOKABLE static void kopiruj(const QString &text);
    Q_INVOKABLE void zablokuj(const QString &obcan);
    Q_INVOKABLE void nactiKamaradyKPozvani();
    Q_INVOKABLE void nactiClenyZnovu() { nactiCleny(); }
    // Special messages: a sticker, a GIF, a poll, a match challenge (`zaHodin` hours from now).
    Q_INVOKABLE void posliNalepku(const QString &id);
    Q_INVOKABLE void posliGif(const QString &url, const QString &nahled, int sirka, int vyska);
    Q_INVOKABLE void posliAnketu(const QString &otazka, const QStringList &moznosti);
    Q_INVOKABLE void posliVyzvu(const QString &rezim, int zaHodin, int kapacita);
    Q_INVOKABLE void hlasuj(int zprava, int moznost);
    static constexpr int kMoznostiMax = 6;
    // A poll needs a question and at least 2 non-empty options; a challenge needs a mode.
    Q_INVOKABLE static bool lzeAnketu(const QString &otazka, const QStringList &moznosti);
    Q_INVOKABLE static bool lzeVyzvu(const QString &rezim) { return !rezim.trimmed().isEmpty(); }
    Q_INVOKABLE static int moznostiMax() { return kMoznostiMax; }
    // Takes a reply's messages over on this thread: merged by id, the cursor moved forward only, the list
    // updated by rows.
    void prevezmi(const QJsonObject &odpoved, bool celek);
    // The whole room again (od 0), as after a message action; read off the UI thread when it is large.
    QCoro::Task<> obnov();
    static QStringList fraze();
    Q_INVOKABLE static QVariantList frazeQml();
    void zastav();

signals:
    void mistnostChanged();
    void infoChanged();
    void zmena();
    void zpravyZmeneny(); // messages were taken over (the list model tells which rows)
    void odeslano(); // the text went out: clear the field
    void zprava(const QString &text); // a short message for the member
    void zminkaChanged();
    void kamaradiChanged();
    void opusteno(); // the member left the room
    void pozvanka(const QString &text); // an invitation text to show and copy

private:
    QCoro::Task<> prvniNacteni();
    QCoro::Task<Odpoved> dotaz(QNetworkAccessManager *klient);
    DlouhyDotaz::Krok zeSmycky(const Odpoved &o);
    QCoro::Task<> dotahni();
    // A reply's messages read and planned into the list: here for a few, on a worker thread for many (which
    // then also frees the reply); none when the room was stopped or changed during the wait.
    // With `doPrazdneho` the plan is made for an empty list (the reply replaces the list).
    QCoro::Task<std::optional<Davka>> precti(QJsonObject odpoved, bool doPrazdneho = false);
    Davka prectiHned(const QJsonObject &odpoved, bool doPrazdneho = false) const;
    void prevezmiDavku(Davka davka);
    QCoro::Task<> nactiCleny();
    // Sends one message. Only texts and phrases hold the send controls (`posilam`) while in flight; stickers,
    // GIFs, polls and challenges go at any time.
    enum class Druh { Text, Fraze, Jine };
    QCoro::Task<> odesli(ZpravaVen z, Druh druh);
    QCoro::Task<> prekladej(qint64 id, bool rucne);
    void oznacPrectene();
    void nactiAutoPreklad();
    void doplnPreklady();
    // The same for the messages of one batch only (a merge): the rest of the list was walked before.
    void doplnPreklady(QList<qint64> ids);
    bool chciPreklad(const Zprava &z, const QString &jazyk) const;
    QString m_jazykPrekladu; // the language the whole list was last walked for
    mutable quint64 m_pripnutaVerze = ~quint64(0); // the list version m_pripnuta was read from
    mutable QString m_pripnuta;
    void ohlasChybu(const Odpoved &o);

    qint64 m_mistnost = 0;
    QString m_nazevZadany, m_typZadany;
    QList<Clen> m_clenove;
    ClenoveModel m_clenoveModel, m_kandidati, m_kamaradiKPozvani;
    std::optional<QString> m_rozepsanaZminka;
    bool m_maZminku = false;
    bool m_kamaradiNacitam = false;
    QString m_textPole;
    bool m_clenoveNacteni = false;
    QSet<QString> m_hledaniAutori; // authors not among the members, for whom the members were loaded again
    ZpravyModel m_model;
    qint64 m_dalsiOd = 0;
    bool m_nacteno = false;
    bool m_maStarsi = false, m_nacitaStarsi = false;
    QString m_chyba;
    bool m_posilam = false;
    std::optional<Zprava> m_odpovedNa;
    QSet<qint64> m_prekladaSe;
    QSet<qint64> m_prekladNeslo; // automatic translations that failed
    bool m_autoPreklad = true;
    int m_beh = 0;
    // The loop alternates: a long-poll for what is new, and after a quiet one (or when the hub's cursor went
    // back, i.e. the hub started afresh) a whole reload.
    bool m_obnovit = false;
    bool m_hubZnovu = false;
    // The messages of the loop's last answer, read while the request's round ran; taken by the answer's handler.
    std::optional<Davka> m_davkaSmycky;
    DlouhyDotaz m_smycka;
};
