/*
 * Declares the state object that QML binds to for the Live tab. Its getters compute their values
 * from the last stored replies, and the load methods replace those replies, so a getter never
 * starts a request. All properties share the signal zmena, so any change makes the view read all
 * of them again. The public prevezmi methods take a reply without the network, which lets tests
 * feed them directly.
 */
#pragma once
// The Live tab: live figures, streams on air (club and world), the clip arena (a duel of two clips, the week's
// board, submitting a clip), the AI guide, and the public Square where visitors write too.
#include "../core/prenos.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>
#include <QVariantMap>
#include <qcorotask.h>

class TabZiveStav : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList cisla READ cisla NOTIFY zmena)
    Q_PROPERTY(bool liveNacteno READ liveNacteno NOTIFY zmena)
    Q_PROPERTY(QVariantList streamyClenu READ streamyClenu NOTIFY zmena)
    Q_PROPERTY(QVariantList streamySvet READ streamySvet NOTIFY zmena)
    Q_PROPERTY(int pocetClenu READ pocetClenu NOTIFY zmena)
    Q_PROPERTY(int pocetSvet READ pocetSvet NOTIFY zmena)
    Q_PROPERTY(bool klipyNacteny READ klipyNacteny NOTIFY zmena)
    Q_PROPERTY(bool duelPripraven READ duelPripraven NOTIFY zmena)
    Q_PROPERTY(QVariantMap klipA READ klipA NOTIFY zmena)
    Q_PROPERTY(QVariantMap klipB READ klipB NOTIFY zmena)
    Q_PROPERTY(QString duelZprava READ duelZprava NOTIFY zmena)
    Q_PROPERTY(QVariantList deska READ deska NOTIFY zmena)
    Q_PROPERTY(QString tyden READ tyden NOTIFY zmena)
    Q_PROPERTY(QString prahText READ prahText NOTIFY zmena)
    Q_PROPERTY(bool hlasuje READ hlasuje NOTIFY zmena)
    Q_PROPERTY(bool posilaKlip READ posilaKlip NOTIFY zmena)
    Q_PROPERTY(QString odpovedPruvodce READ odpovedPruvodce NOTIFY zmena)
    Q_PROPERTY(bool pta READ pta NOTIFY zmena)
    Q_PROPERTY(QVariantList zpravy READ zpravy NOTIFY zmena)
    Q_PROPERTY(bool zpravyNacteny READ zpravyNacteny NOTIFY zmena)
    Q_PROPERTY(bool posila READ posila NOTIFY zmena)

public:
    static constexpr int kZpravMax = 30;
    // Applies to the club and the world list separately, so up to 16 streams can be shown.
    static constexpr int kStreamuMax = 8;
    static constexpr int kDeskaMax = 5;
    // Nedovolano is kept apart from Nacitam so that a failed overview reads as no connection and
    // not as endless loading.
    enum class StavSite { Nacitam, Mam, Nedovolano };

    explicit TabZiveStav(QObject *parent = nullptr);

    QVariantList cisla() const; // four rows: klic, ikona, hodnota
    bool liveNacteno() const { return m_liveNacteno; }
    QVariantList streamyClenu() const { return streamy(true); }
    QVariantList streamySvet() const { return streamy(false); }
    int pocetClenu() const { return m_pocetClenu; }
    int pocetSvet() const { return m_pocetSvet; }
    bool klipyNacteny() const { return m_klipyNacteny; }
    // False before the first load as well, since the empty m_duel has no pripraveno; hlasujKlip()
    // relies on this to refuse a vote.
    bool duelPripraven() const { return m_duel.value(QLatin1String("pripraveno")).toBool(); }
    // Without a duel this is still a full map, with id 0 and substitute texts, so the view should
    // look at duelPripraven first.
    QVariantMap klipA() const { return klip(m_duel.value(QLatin1String("a")).toObject()); }
    QVariantMap klipB() const { return klip(m_duel.value(QLatin1String("b")).toObject()); }
    QString duelZprava() const { return m_duel.value(QLatin1String("zprava")).toString(); }
    QVariantList deska() const;
    // The variant step accepts the week as a number or as text.
    QString tyden() const { return m_klipy.value(QLatin1String("tyden")).toVariant().toString(); }
    QString prahText() const;
    bool hlasuje() const { return m_hlasuje; }
    bool posilaKlip() const { return m_posilaKlip; }
    QString odpovedPruvodce() const { return m_odpoved; }
    bool pta() const { return m_pta; }
    QVariantList zpravy() const;
    bool zpravyNacteny() const { return m_zpravyNacteny; }
    bool posila() const { return m_posila; }

    Q_INVOKABLE void nacti();
    Q_INVOKABLE void nactiChat();
    Q_INVOKABLE void nactiKlipy();
    Q_INVOKABLE void posli(const QString &text);
    Q_INVOKABLE void hlasujKlip(qint64 vitez);
    Q_INVOKABLE void posliKlip(const QString &odkaz, const QString &nazev);
    Q_INVOKABLE void zeptej(const QString &otazka);
    Q_INVOKABLE void sdilejKlip(qint64 id, const QString &nazev);
    Q_INVOKABLE static QString kanal(const QString &login); // the Twitch channel address

    // Rules, open for tests.
    static QJsonArray zpravyZOdpovedi(const QJsonObject &odpoved); // sorted by time, the newest 30
    // For successful replies only: it replaces the stream list even when the reply holds none.
    void prevezmiLive(const QJsonObject &odpoved);
    // odpoved is stored only with the state Mam and ignored with the others.
    void prevezmiPrehled(const QJsonObject &odpoved, StavSite stav);
    void prevezmiKlipy(const QJsonObject &duel, const QJsonObject &klipy);

signals:
    // Must follow every change of a member behind a property, or the view keeps the old value.
    void zmena();
    void odeslano(); // the Square's field is cleared
    void klipOdeslan(); // the clip fields are cleared
    void zodpovezeno(); // the question field is cleared

private:
    QVariantList streamy(bool clenu) const;
    static QVariantMap klip(const QJsonObject &k);
    QCoro::Task<> nactiPrehled();
    QCoro::Task<> nactiChatTask();
    QCoro::Task<> nactiLive();
    QCoro::Task<> nactiKlipyTask();
    QCoro::Task<> posliTask(QString text);
    QCoro::Task<> hlasujTask(qint64 vitez);
    QCoro::Task<> posliKlipTask(QString odkaz, QString nazev);
    QCoro::Task<> zeptejTask(QString otazka);

    QJsonObject m_prehled;
    // Decides whether m_prehled may be read; after a failed load m_prehled can still hold older
    // figures.
    StavSite m_stavPrehledu = StavSite::Nacitam;
    // Already sorted and cut by zpravyZOdpovedi(), so zpravy() only formats it.
    QJsonArray m_zpravy;
    bool m_zpravyNacteny = false;
    bool m_posila = false;
    QJsonArray m_streamy;
    // May be larger than the number of entries in m_streamy, because the reply's own totals are
    // preferred.
    int m_pocetClenu = 0, m_pocetSvet = 0;
    // Like the other two Nacteny flags, it says that a first attempt has ended, not that it
    // succeeded, and it does not go back to false.
    bool m_liveNacteno = false;
    // Replaced only as a pair, when both requests succeeded.
    QJsonObject m_duel, m_klipy;
    bool m_klipyNacteny = false;
    bool m_hlasuje = false;
    bool m_posilaKlip = false;
    // The guide's answer or the text shown in its place; empty while a question is under way.
    QString m_odpoved;
    bool m_pta = false;
};
