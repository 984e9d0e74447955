#pragma once
// The match board and the matches running now, from the play overview: rows ready to show, signing up and off,
// posting a match, and the overview's reload every minute. The compact board of the office uses the same rows.
#include "../core/hub_klient.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QQmlEngine>
#include <QTimer>
#include <QVariantList>
#include <qcorotask.h>

namespace Tabule {
// Local start time as "HH:mm"; "—" when unknown (below 1).
QString casZapasu(qint64 kdy);
// The translated mode name, or the word for a match when there is no (known) mode.
QString nazevRezimu(const QString &klic);
QString kdoVypsal(const QJsonObject &zapas);
bool jePrihlasen(const QJsonObject &zapas, const QString &cislo);
// A board row: id, cas, volno, titulek, radek, prihlasen.
QVariantMap radekTabule(const QJsonObject &zapas, const QString &mojeCislo);
// A row of the office's compact board: id, cas (empty without a time), radek, obsazeno, poznamka, prihlasen.
QVariantMap radekPanelu(const QJsonObject &zapas, const QString &mojeCislo);
// A running match: skore, rezim, radek.
QVariantMap radekBezi(const QJsonObject &zapas);
// The tag over the running matches: how many and how many watch.
QString stitekBezicich(const QJsonArray &bezici);
// What the posting dialog sends, from the member's choices at a moment.
QJsonObject vypsani(const QString &rezim, int minut, int kapacita, const QString &poznamka, qint64 ted);
// The pills of a mode card from the play overview's `rezimy`: {veFronte: "IN QUEUE n", cekani: "WAIT ~t"}, each ""
// when the mode's entry does not have the number.
QVariantMap pilulkyRezimu(const QJsonArray &rezimy, const QString &klic);
} // namespace Tabule

class TabuleStav : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int stav READ stav NOTIFY zmena) // 0 loading, 1 loaded, 2 unreachable
    Q_PROPERTY(QVariantList vypsane READ vypsane NOTIFY zmena)
    Q_PROPERTY(QVariantList bezici READ bezici NOTIFY zmena)
    Q_PROPERTY(QString stitekBezicich READ stitekBezicich NOTIFY zmena)
    Q_PROPERTY(bool pracuje READ pracuje NOTIFY zmena)
    Q_PROPERTY(QVariantList rezimy READ rezimy CONSTANT)
    // From the same overviews, for the mode cards and the side block: the duels challenging the member, the duel
    // entry's line, the current moment's heading and line.
    Q_PROPERTY(int duelyProMne READ duelyProMne NOTIFY zmena)
    Q_PROPERTY(QString duelDnes READ duelDnes NOTIFY zmena)
    Q_PROPERTY(QString praveTedNadpis READ praveTedNadpis NOTIFY zmena)
    Q_PROPERTY(QString praveTedText READ praveTedText NOTIFY zmena)

public:
    enum Stav { Nacitam = 0, Mam = 1, Nedovolano = 2 };
    Q_ENUM(Stav)
    static constexpr int kObnovaMs = 60000;

    explicit TabuleStav(QObject *parent = nullptr);

    int stav() const { return m_stav; }
    QVariantList vypsane() const;
    QVariantList bezici() const;
    QString stitekBezicich() const { return Tabule::stitekBezicich(m_bezici); }
    bool pracuje() const { return m_pracuje; }
    // The posting dialog's mode chips: klic, nazev.
    QVariantList rezimy() const;
    int duelyProMne() const;
    QString duelDnes() const;
    QString praveTedNadpis() const;
    QString praveTedText() const;
    // A mode card's pills from the overview's per-mode data: {veFronte, cekani}, each "" when not reported.
    Q_INVOKABLE QVariant pilulky(const QString &klic) const { return Tabule::pilulkyRezimu(m_rezimy, klic); }

    // Loads the play and hub overviews and reloads the play overview every minute.
    Q_INVOKABLE void otevri();
    Q_INVOKABLE void nacti();
    // The hub overview: the rates and the current moment.
    Q_INVOKABLE void nactiPrehled();
    // Signs up for a posted match, or off when the member is signed up.
    Q_INVOKABLE void akce(qint64 id);
    Q_INVOKABLE void vypis(const QString &rezim, int minut, int kapacita, const QString &poznamka);
    // The live tab shows what is running.
    Q_INVOKABLE void sledovat();

    QCoro::Task<> nactiTask();
    QCoro::Task<> nactiPrehledTask();
    QCoro::Task<> akceTask(qint64 id);
    QCoro::Task<> vypisTask(QJsonObject telo);

signals:
    void zmena();

private:
    void ukazVysledek(const Odpoved &o);
    // After a board action: no longer busy, the reply shown, the board reloaded.
    QCoro::Task<> poAkci(Odpoved o);
    int m_stav = Nacitam;
    QJsonArray m_vypsane, m_bezici, m_rezimy, m_duely;
    QVariant m_prehled; // the hub overview, invalid until loaded
    bool m_pracuje = false;
    QTimer m_obnova;
};
