#pragma once
// The Arena tab: the island poster. The island code with copy and share, the play button, and five tiles (the
// evening scrim party with its countdown in Central European time, the next cup, who is live, the leaderboard's
// top three, the league). Reloads every 60 s, redraws every 30 s. Its texts come from its own small table.
#include "../core/prenos.h"

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QQmlEngine>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <qcorotask.h>

class TabArenaStav : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString kodOstrova READ kodOstrova NOTIFY zmena)
    Q_PROPERTY(bool zkopirovano READ zkopirovano NOTIFY zmena)
    Q_PROPERTY(QVariantList dlazdice READ dlazdice NOTIFY zmena)

public:
    static inline const QString kKodVychozi = QStringLiteral("4071-2259-8163");
    static constexpr int kNacitaniMs = 60000;
    static constexpr int kPrekresleniMs = 30000;
    static constexpr int kZkopirovanoMs = 1600;
    static constexpr int kPartyOd = 19; // hour, Central European time

    explicit TabArenaStav(QObject *parent = nullptr);

    QString kodOstrova() const { return m_kod; }
    QString playUrl() const { return m_playUrl; }
    bool zkopirovano() const { return m_zkopirovano; }
    QVariantList dlazdice() const;

    Q_INVOKABLE void nacti();
    Q_INVOKABLE void kopiruj();
    Q_INVOKABLE void sdilej();
    Q_INVOKABLE void hraj(); // opens the play page; when that fails, the how-to sheet
    // The tab's own text: the current language, else English, else the key; "{name}" replaced from `parametry`.
    Q_INVOKABLE static QString a(const QString &klic, const QVariantMap &parametry = {});
    static QString a(const QString &klic, const QString &jazyk, const QVariantMap &parametry);

    // Rules, open for tests; `hodiny` gives the current moment (UTC).
    void nastavHodiny(std::function<QDateTime()> hodiny) { m_hodiny = std::move(hodiny); }
    static int posunPraha(const QDateTime &utc); // hours ahead of UTC (2 in summer time)
    static bool bezi(const QDateTime &utc); // 19:00 to 23:59 Central European time
    static QString odpocet(const QDateTime &utc); // "IN 1 h 30 min"; empty from 19:00
    static int cekajicich(const QJsonObject &fronta, const QJsonObject &party);
    static QString datumTurnaje(const QString &text); // "7. 6. · 18:00" in local time; the raw text if no date
    static QStringList jazykyTabulky();
    static QStringList kliceTabulky(const QString &jazyk);
    static QVariantMap dlazdiceParty(const QDateTime &utc, const QJsonObject &fronta, const QJsonObject &party);
    static QVariantMap dlazdiceTurnaje(const QJsonObject &turnaje);
    static QVariantMap dlazdiceLive(const QJsonObject &live, bool liveOk);
    static QVariantMap dlazdiceTabule(const QJsonObject &zebricky);
    void prevezmiPartu(const QJsonObject &party); // the island code and the play address from a party reply

signals:
    void zmena();
    void ukazJak(); // the how-to sheet

private:
    static const char *tabulkaTextu();
    QCoro::Task<> nactiTask();

    std::function<QDateTime()> m_hodiny;
    QString m_kod = kKodVychozi;
    QString m_playUrl;
    QJsonObject m_party, m_fronta, m_live, m_zebricky, m_turnaje;
    bool m_liveOk = false;
    bool m_zkopirovano = false;
    bool m_nacita = false;
    QTimer m_nacitani, m_prekresleni, m_kopie;
};
