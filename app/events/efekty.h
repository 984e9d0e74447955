#pragma once
// Full-screen effects a member receives: the queue of deliveries (`EfektyFronta`, at most six waiting), the
// receiver's settings (`EfektyNastaveni`: who may send, whether effects make a sound, how many the member may
// still send), and the overlay's player (`EfektPrehravac`: one effect at a time, its play time, the early close
// and the sound). Also the glyph drawn for an effect without a picture and the overlay's measures.
#include "../core/efekt_znak.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QVariantAnimation>
#include <QVariantMap>
#include <qcorotask.h>

class Zvuk;

// Play time of a delivery: `delka_ms` (2600 when missing), held between 2500 and 4000 ms.
int delkaEfektuMs(const QJsonObject &data);
// The key of one delivery: message, effect and time together.
QString klicEfektu(const QJsonObject &data);
// Opacity at `t` ms of a `d` ms effect: 180 ms in, 400 ms out.
double pruhlednostEfektu(double t, double d);

struct RozmeryEfektu
{
    double umeni = 0, nazev = 0, odKoho = 0, mezera = 0, alt = 0, altSirka = 0;
};
// The art's square and the text sizes for a window of `sirka` × `vyska`.
RozmeryEfektu rozmeryEfektu(double sirka, double vyska, bool maAlt);

class EfektyFronta : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int pocet READ pocet NOTIFY zmena)
    Q_PROPERTY(QVariantMap hraje READ hrajeQml NOTIFY zmena)

public:
    static constexpr int kNejvic = 6;
    static EfektyFronta *ja();
    static EfektyFronta *create(QQmlEngine *, QJSEngine *);

    // A delivery from the event loop; ignored without an effect id or when six already wait.
    void pridej(const QJsonObject &data);
    // The first effect has finished.
    Q_INVOKABLE void hotovo();
    int pocet() const { return int(m_fronta.size()); }
    const QList<QJsonObject> &fronta() const { return m_fronta; }
    QVariantMap hrajeQml() const { return m_fronta.isEmpty() ? QVariantMap() : m_fronta.first().toVariantMap(); }

signals:
    void zmena();

private:
    friend class Relace;
    explicit EfektyFronta(QObject *parent = nullptr) : QObject(parent) { }
    QList<QJsonObject> m_fronta;
};

class EfektyNastaveni : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString prijimat READ prijimat NOTIFY zmena)
    Q_PROPERTY(bool nacteno READ nacteno NOTIFY zmena)
    Q_PROPERTY(bool zvuk READ zvuk NOTIFY zmena)
    Q_PROPERTY(int zbyvaHodina READ zbyvaHodina NOTIFY zmena)
    Q_PROPERTY(int zbyvaDen READ zbyvaDen NOTIFY zmena)

public:
    static EfektyNastaveni *ja();
    static EfektyNastaveni *create(QQmlEngine *, QJSEngine *);

    // Loads the settings once (the sound from the preferences, the rest from the hub); a failed load is tried
    // again on the next call.
    Q_INVOKABLE void zajisti();
    // Who may send: "vsichni", "kamaradi" or "nikdo". Shown at once; a refusal puts the old choice back and
    // gives the message ("" on success).
    QCoro::Task<QString> nastav(QString kdo);
    // The same for the screens: a message to show arrives through `chyba`.
    Q_INVOKABLE void zvol(const QString &kdo);
    Q_INVOKABLE void prepniZvuk();

    QString prijimat() const { return m_prijimat; }
    bool nacteno() const { return m_nacteno; }
    bool zvuk() const { return m_zvuk; }
    int zbyvaHodina() const { return m_zbyvaHodina; }
    int zbyvaDen() const { return m_zbyvaDen; }

signals:
    void zmena();
    void chyba(const QString &text);

private:
    friend class Relace;
    explicit EfektyNastaveni(QObject *parent = nullptr) : QObject(parent) { }
    QCoro::Task<> nacti();
    QString m_prijimat = QStringLiteral("vsichni");
    bool m_nacteno = false, m_nacitam = false, m_zvukNacten = false;
    bool m_zvuk = true;
    int m_zbyvaHodina = 3, m_zbyvaDen = 10;
};

// Plays the queue's first effect: one run of `postup` from 0 to 1 over its play time, then the next.
class EfektPrehravac : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hraje READ hraje NOTIFY zmena)
    Q_PROPERTY(double postup READ postup NOTIFY postupChanged)
    Q_PROPERTY(int delkaMs READ delkaMs NOTIFY zmena)
    Q_PROPERTY(QString url READ url NOTIFY zmena)
    Q_PROPERTY(QString nazev READ nazev NOTIFY zmena)
    Q_PROPERTY(QString odKoho READ odKoho NOTIFY zmena)
    Q_PROPERTY(QString alt READ alt NOTIFY zmena)
    Q_PROPERTY(QString znak READ znak NOTIFY zmena)
    Q_PROPERTY(bool znakText READ znakText NOTIFY zmena)
    // What the overlay draws at the current moment: opacity, the art's scale and how far the rays have turned
    // (both still with reduced motion).
    Q_PROPERTY(double pruhlednost READ pruhlednost NOTIFY postupChanged)
    Q_PROPERTY(double meritko READ meritko NOTIFY postupChanged)
    Q_PROPERTY(double otoceni READ otoceni NOTIFY postupChanged)

public:
    explicit EfektPrehravac(QObject *parent = nullptr);
    ~EfektPrehravac() override;

    // Early close: before the fade-out, jump to where it begins.
    Q_INVOKABLE void klepnuti();
    // Sizes for a window: umeni (the art's square), nazev, odKoho, mezera, alt, altSirka.
    Q_INVOKABLE static QVariantMap rozmery(double sirka, double vyska, bool maAlt);
    double pruhlednost() const { return hraje() ? pruhlednostEfektu(m_postup * m_delka, m_delka) : 0; }
    double meritko() const;
    double otoceni() const;

    bool hraje() const { return !m_klic.isEmpty(); }
    double postup() const { return m_postup; }
    int delkaMs() const { return m_delka; }
    QString url() const { return m_data.value(QLatin1String("url")).toString(); }
    QString nazev() const { return m_data.value(QLatin1String("nazev")).toString(); }
    QString odKoho() const;
    QString alt() const { return m_data.value(QLatin1String("alt")).toString(); }
    QString znak() const { return efektZnak(m_data.value(QLatin1String("efekt")).toString()); }
    bool znakText() const { return znakJeText(znak()); }
    // For tests: the run's clock, moved by hand.
    QVariantAnimation *animace() { return &m_animace; }

signals:
    void zmena();
    void postupChanged();
    // A sound is played from this address.
    void zvukSpusten(const QString &url);

private:
    void rozjezd();
    void dohrano();
    QVariantAnimation m_animace;
    QJsonObject m_data;
    QString m_klic;
    int m_delka = 2600;
    double m_postup = 0;
    Zvuk *m_prehravac = nullptr;
};
