#pragma once
// The play tab's queue state: the chosen mode and its choices, the server's queue categories, the member's own
// queue entry, joining, switching, leaving, and the 20-s watcher while queued.
#include "fronta.h"
#include "karty_rezimu.h"

#include <QJsonArray>
#include <QObject>
#include <QQmlEngine>
#include <QTimer>
#include <QVariantMap>
#include <qcorotask.h>

class TabHratStav : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString rezim READ rezim NOTIFY zmena)
    Q_PROPERTY(int modCislo READ modCislo NOTIFY zmena)
    Q_PROPERTY(int arenaMod READ arenaMod NOTIFY zmena)
    Q_PROPERTY(bool vFronte READ vFronte NOTIFY zmena)
    Q_PROPERTY(bool vyzvou READ vyzvou NOTIFY zmena)
    Q_PROPERTY(QString cekaNaText READ cekaNaText NOTIFY zmena)
    Q_PROPERTY(bool pracuje READ pracuje NOTIFY zmena)
    Q_PROPERTY(int stavFronty READ stavFronty NOTIFY zmena) // 0 loading, 1 loaded, 2 unreachable
    Q_PROPERTY(bool hlidacBezi READ hlidacBezi NOTIFY zmena)
    // The match the queue made for the member (card 0: none yet) and its PIN.
    Q_PROPERTY(int slozenaKarta READ slozenaKarta NOTIFY slozenoChanged)
    Q_PROPERTY(QString slozenyPin READ slozenyPin NOTIFY slozenoChanged)
    Q_PROPERTY(QString cekani READ cekani NOTIFY zmena)
    // The last status said the member's meeting was cancelled, and by whom.
    Q_PROPERTY(bool zrusenySraz READ zrusenySraz NOTIFY zmena)
    Q_PROPERTY(QString zrusilKdo READ zrusilKdo NOTIFY zmena)
    Q_PROPERTY(KartyRezimu *karty READ karty CONSTANT)
    // Whether the server reports a queue per mode; the open challenges as rows of text.
    Q_PROPERTY(bool serverZnaRezimy READ serverZnaRezimy NOTIFY zmena)
    Q_PROPERTY(QStringList vyzvyRadky READ vyzvyRadky NOTIFY zmena)

public:
    enum Stav { Nacitam = 0, Mam = 1, Nedovolano = 2 };
    static constexpr int kHlidacMs = 20000;

    explicit TabHratStav(QObject *parent = nullptr);

    QString rezim() const { return m_rezim; }
    int modCislo() const { return m_modCislo; }
    int arenaMod() const { return m_arenaMod; }
    bool vFronte() const { return m_vFronte; }
    bool vyzvou() const { return m_vyzvou; }
    QString cekaNaText() const { return m_cekaNaText; }
    bool pracuje() const { return m_pracuje; }
    int stavFronty() const { return m_stavFronty; }
    bool hlidacBezi() const { return m_hlidac.isActive(); }
    int slozenaKarta() const { return m_slozenaKarta; }
    QString slozenyPin() const { return m_slozenyPin; }
    KartyRezimu *karty() { return &m_karty; }
    bool serverZnaRezimy() const { return m_serverZnaRezimy; }
    QStringList vyzvyRadky() const;
    bool zrusenySraz() const { return m_zrusenySraz; }
    QString zrusilKdo() const { return m_zrusilKdo; }
    // The waiting box's lines while queued: name, dots and counts, times.
    QString cekani() const;

    int nasPro(const QString &klic) const { return m_nas.value(klic, 1); }
    // The party size of the current queue entry, within its mode's rule.
    int nasFronty() const { return Rezim::podleKlice(m_rezim).nas(nasPro(m_rezim), m_modCislo); }
    QString stranaPro(const QString &klic) const { return m_strana.value(klic); }
    bool vyzvaPro(const QString &klic) const { return m_vyzva.value(klic, false); }
    QString deleniPro(const QString &klic) const { return m_deleni.value(klic); }
    const Fronta::Kategorie &kategorie() const { return m_kategorie; }

    // Opens the tab: the choice, the categories and the member's own status.
    Q_INVOKABLE void otevri();
    Q_INVOKABLE void nactiVolbu();
    Q_INVOKABLE void ulozVolbu() const;
    Q_INVOKABLE void nactiFrontu();
    Q_INVOKABLE void zkontrolujFrontu();
    // Join or switch; `zmeny` may override "deleni", "nas", "strana", "velikost", "vyzva".
    Q_INVOKABLE void vstupDoRezimu(const QString &klic, const QVariantMap &zmeny = {});
    // The member confirmed the switch dialog.
    Q_INVOKABLE void potvrdPrepnuti();
    Q_INVOKABLE void zrusPrepnuti();
    Q_INVOKABLE void doFronty();
    Q_INVOKABLE void zFronty();
    // A chip of a mode card: "velikost", "nas", "strana", "vyzva" or "deleni".
    Q_INVOKABLE void vyber(const QString &klic, const QString &co, const QVariant &hodnota);
    // Everything a mode card shows.
    PopisKarty popisKarty(const QString &klic) const;

    static QString kdo();

signals:
    void zmena();
    void slozenoChanged();
    void zprava(const QString &text);
    // Ask the member before leaving the current queue for another entry: texts {a} and {b} filled.
    void chciPrepnout(const QString &titulek, const QString &text);

private:
    QCoro::Task<> nactiFrontuTask();
    QCoro::Task<> zkontrolujTask();
    QCoro::Task<> doFrontyTask();
    QCoro::Task<> zFrontyTask();
    void spustHlidace();
    void zastavHlidace();
    void ukaz(const QString &text);
    bool trestBezi();
    int velikostPro(const Rezim &r) const;
    void opustenaFronta();

    QString m_rezim = QStringLiteral("ranked_solo");
    int m_modCislo = 5;
    int m_arenaMod = 2;
    bool m_vFronte = false;
    bool m_vyzvou = false;
    QString m_cekaNaText;
    qint64 m_platiDo = 0;
    qint64 m_kdy = 0;
    bool m_pracuje = false;
    int m_stavFronty = Nacitam;
    QHash<QString, int> m_nas;
    QHash<QString, QString> m_strana;
    QHash<QString, bool> m_vyzva;
    QHash<QString, QString> m_deleni;
    Fronta::Kategorie m_kategorie;
    Fronta::RezimyServeru m_rezimyServeru;
    bool m_serverZnaRezimy = false;
    QJsonArray m_vyzvy;
    int m_slozenaKarta = 0;
    bool m_zrusenySraz = false;
    QString m_zrusilKdo;
    QString m_slozenyPin;
    void nastavSlozeno(const QJsonObject &s);
    QTimer m_hlidac;
    // A switch waiting for the member's answer.
    struct Prepnuti
    {
        QString klic;
        int velikost, nas;
        QString strana;
        bool vyzva;
        QString deleni;
    };
    std::optional<Prepnuti> m_prepnuti;
    void proved(const Prepnuti &p);
    // Last: describing a card reads the members above.
    KartyRezimu m_karty;
};
