#pragma once
// Everything the office shows, loaded in one cycle of twelve requests that run side by side: the overview, the
// play overview, the tournament, streams, news, who is here, friends, skins, statistics, the public top list, the
// square room and the daily challenge. A cycle is skipped while one runs and, unless asked again on purpose or
// the member signed in or out since, within 30 s of the last one, so flipping between tabs does not reload. Each load keeps the previous data when
// it fails. The top bar and the rail read their counts here too.
#include "chat/dok_api.h"

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>
#include <QVariantMap>
#include <optional>
#include <qcorotask.h>

// How a gate section lays its tiles out at a width: the number of columns and the tile width.
struct SloupceSekce
{
    int sloupcu = 1;
    double sirka = 0;
};
SloupceSekce sloupceSekce(int bran, double sirka);

// The desk arrangement at a window width: three columns side by side, or the middle one above the other two.
bool triSloupce(double sirka);

// Where a person is, as the office tells it (a "pl_" key of the place, or the office itself).
QString kdeJe(const QString &kde);

// The current moment from the hub overview (invalid while it is not loaded): its heading and its line.
QString praveTedNadpis(const QVariant &prehled);
QString praveTedText(const QVariant &prehled);

// A date "2026-12-15..." as "15. 12." (or with the year as "15. 12. 2026"); other text unchanged.
QString datumKratce(const QString &datum, bool rok);

class KancelarData : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariant prehled READ prehled NOTIFY zmena)
    Q_PROPERTY(QVariant turnaj READ turnaj NOTIFY zmena)
    Q_PROPERTY(QVariant hrat READ hrat NOTIFY zmena)
    Q_PROPERTY(QVariantList streamy READ streamy NOTIFY zmena)
    Q_PROPERTY(int pocetClenu READ pocetClenu NOTIFY zmena)
    Q_PROPERTY(bool liveNacteno READ liveNacteno NOTIFY zmena)
    Q_PROPERTY(QVariantList novinky READ novinky NOTIFY zmena)
    Q_PROPERTY(bool novinkyNacteny READ novinkyNacteny NOTIFY zmena)
    Q_PROPERTY(QVariantList lidi READ lidi NOTIFY zmena)
    Q_PROPERTY(QVariant pocet READ pocet NOTIFY zmena)
    Q_PROPERTY(bool tadyNacteno READ tadyNacteno NOTIFY zmena)
    Q_PROPERTY(QStringList pratele READ pratele NOTIFY zmena)
    Q_PROPERTY(QVariantList skiny READ skiny NOTIFY zmena)
    Q_PROPERTY(QVariant muj READ muj NOTIFY zmena)
    Q_PROPERTY(bool skinyNacteny READ skinyNacteny NOTIFY zmena)
    Q_PROPERTY(QVariant staty READ staty NOTIFY zmena)
    Q_PROPERTY(QVariantList zebricek READ zebricek NOTIFY zmena)
    Q_PROPERTY(int krb READ krbQml NOTIFY zmena)
    Q_PROPERTY(QVariant vyzva READ vyzva NOTIFY zmena)
    Q_PROPERTY(bool nacita READ nacita NOTIFY zmena)
    Q_PROPERTY(bool maVyzvu READ maVyzvu NOTIFY zmena)
    Q_PROPERTY(QVariantList zapasyVypsane READ zapasyVypsane NOTIFY zmena)
    Q_PROPERTY(QVariant veFronte READ veFronte NOTIFY zmena)
    Q_PROPERTY(int pratelTady READ pratelTady NOTIFY zmena)
    Q_PROPERTY(int cyklu READ cyklu NOTIFY zmena)

public:
    static constexpr int kOdstupS = 30;

    static KancelarData *ja();
    static KancelarData *create(QQmlEngine *, QJSEngine *);

    // Starts a load cycle (see above); `znovu` skips the 30-s guard.
    Q_INVOKABLE void nacti(bool znovu = false);
    // Finishes when the cycle it started (or the running one) is over.
    QCoro::Task<> nactiAPockej(bool znovu = false);
    // Registers for a posted match or leaves it; reloads the play overview on success. The reply map.
    QCoro::Task<QJsonObject> prihlasNaZapas(qint64 id, bool odhlasit);

    // The gate sections for the screen: title and subtitle keys, counts, and each gate's fields.
    Q_INVOKABLE QVariantList sekce() const;
    // A tile's tap: by the gate's kind a tab, the web window, a hall, or the island outside (the member plays).
    Q_INVOKABLE void aktivuj(const QString &klic);
    // Columns and tile width of a section of `bran` gates at the width.
    Q_INVOKABLE QVariantMap sloupce(int bran, double sirka) const;
    Q_INVOKABLE bool triSloupceNa(double sirka) const { return triSloupce(sirka); }
    Q_INVOKABLE QString kde(const QString &text) const { return kdeJe(text); }
    Q_INVOKABLE QString datum(const QString &text, bool rok = false) const { return datumKratce(text, rok); }
    // The board's heading and line of the moment, and its subtitle (the nearest posted match, else the
    // tournament), from the loaded data.
    Q_INVOKABLE QString praveTedNadpis() const;
    Q_INVOKABLE QString praveTedText() const;
    Q_INVOKABLE QString podtitulTabule() const;
    // Opens a news item's link: a site page (its full address or its bare path) in the web window ("/appka"
    // links open the news hall), any other address in the browser; nothing without a link.
    Q_INVOKABLE void otevriNovinku(const QVariantMap &polozka);
    Q_INVOKABLE void otevriSalNovinek(const QString &nazev = {});
    // The island in the browser; the member is playing.
    Q_INVOKABLE void hraj();
    // The member's rooms for the office: the pinned ones in pin order, and up to four others (not pinned, not
    // match rooms) by unread count. Each: id, nazev, ikona, stitek, nahled, neprectenych, zminky, ztlumena, verejna.
    Q_INVOKABLE QVariantList pripnuteMistnosti() const;
    Q_INVOKABLE QVariantList ostatniMistnosti() const;
    Q_INVOKABLE void odepni(qint64 id) { DokPiny::ja()->odepni(id); }
    // A site picture path as a full address (paths without "http" are put on the site base address).
    Q_INVOKABLE QString obrazek(const QString &cesta) const;

    QVariant prehled() const { return m_prehled; }
    QVariant turnaj() const { return m_turnaj; }
    QVariant hrat() const { return m_hrat; }
    QVariantList streamy() const { return m_streamy; }
    int pocetClenu() const { return m_pocetClenu; }
    bool liveNacteno() const { return m_liveNacteno; }
    QVariantList novinky() const { return m_novinky; }
    bool novinkyNacteny() const { return m_novinkyNacteny; }
    QVariantList lidi() const { return m_lidi; }
    QVariant pocet() const { return m_pocet ? QVariant(*m_pocet) : QVariant(); }
    bool tadyNacteno() const { return m_tadyNacteno; }
    QStringList pratele() const { return m_pratele; }
    QVariantList skiny() const { return m_skiny; }
    QVariant muj() const { return m_muj ? QVariant(*m_muj) : QVariant(); }
    bool skinyNacteny() const { return m_skinyNacteny; }
    QVariant staty() const { return m_staty; }
    QVariantList zebricek() const { return m_zebricek; }
    qint64 krb() const { return m_krb; }
    int krbQml() const { return int(m_krb); }
    QVariant vyzva() const { return m_vyzva; }
    bool nacita() const { return m_nacita; }
    std::optional<QDateTime> naposledy() const { return m_naposledy; }
    bool maVyzvu() const;
    QVariantList zapasyVypsane() const;
    // The queue figure: the sum of the play overview's modes when it has any, else the overview's count.
    QVariant veFronte() const;
    // Friends among the people here now (by name), when both lists are known.
    int pratelTady() const;
    int cyklu() const { return m_cyklu; }

signals:
    void zmena();
    void cyklusSkoncil();

private:
    friend class Relace;
    explicit KancelarData(QObject *parent = nullptr) : QObject(parent) { }
    QCoro::Task<> cyklus();
    QCoro::Task<> _prehled();
    QCoro::Task<> _hrat();
    QCoro::Task<> _turnaj();
    QCoro::Task<> _live();
    QCoro::Task<> _novinky();
    QCoro::Task<> _tadyTed();
    QCoro::Task<> _kamaradi();
    QCoro::Task<> _skiny();
    QCoro::Task<> _statistiky();
    QCoro::Task<> _zebricek();
    QCoro::Task<> _krb();
    QCoro::Task<> _vyzva();

    QVariant m_prehled, m_turnaj, m_hrat, m_staty, m_vyzva;
    QVariantList m_streamy, m_novinky, m_lidi, m_skiny, m_zebricek;
    QStringList m_pratele;
    QVariantMap m_jmenaPratel;
    std::optional<int> m_pocet;
    std::optional<QString> m_muj;
    int m_pocetClenu = 0, m_cyklu = 0;
    qint64 m_krb = 0;
    bool m_liveNacteno = false, m_novinkyNacteny = false, m_tadyNacteno = false, m_skinyNacteny = false;
    bool m_nacita = false;
    std::optional<QDateTime> m_naposledy;
    QString m_tokenCyklu; // the session the last cycle loaded for
};
