#pragma once
// The embedded web window's global state and the state of one running view. Whether the web engine is there is
// learnt from the platform layer (a version text, empty when the engine is missing or switched off); the warm-up
// asks once at start, every view asks again when it starts. Running views are kept by key so that a window's bar
// can reload or close its own view. The drawing itself is QML (WebPohled.qml, WebJadro.qml).
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QUrl>
#include <functional>

class QQmlComponent;
class WebPohled;

class WebOkno : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool umi READ umi NOTIFY dostupneChanged)

public:
    enum class Dostupne { nevime, ano, ne };

    static WebOkno *ja();
    static WebOkno *create(QQmlEngine *, QJSEngine *);

    // The platform layer's version query (the host sets it once the engine is initialised); none means no engine.
    static void nastavJadro(std::function<QString()> verze);
    QString verzeJadra() const;

    // Once at start, without waiting: only while nothing is known yet.
    void zahrej();
    // The window is used unless a start has found the engine missing.
    bool umi() const { return m_dostupne != Dostupne::ne; }
    Dostupne dostupne() const { return m_dostupne; }
    void nastavDostupne(bool ano);

    // Each gate window takes the next key.
    Q_INVOKABLE int novyKlic() { return ++m_citacOken; }
    Q_INVOKABLE void znovu(int klic);
    Q_INVOKABLE void zavri(int klic);

    void zaregistruj(int klic, WebPohled *p);
    void odregistruj(int klic, const WebPohled *p);
    WebPohled *registrovany(int klic) const { return m_zive.value(klic); }
    int pocetZivych() const;

    // A fresh run for tests: unknown again, nothing registered.
    void zapomen();

    // The engine's profile that this session's windows share, made from `vzor` (an off-the-record profile:
    // cookies, storage and cache live in memory only) when the session has none yet.
    Q_INVOKABLE QObject *profil(QQmlComponent *vzor);
    // The token changed (sign-out, another account, deletion, a sign-in): the next window starts with a profile
    // of its own, and the old one, with the site's session in it, is deleted once no view uses it.
    void konecRelace();
    int starychProfilu() const { return int(m_stare.size()); }

signals:
    void dostupneChanged();

private:
    explicit WebOkno(QObject *parent = nullptr);
    void uklidProfily();
    Dostupne m_dostupne = Dostupne::nevime;
    QPointer<QObject> m_profil;
    QList<QPointer<QObject>> m_stare;
    QHash<int, QPointer<WebPohled>> m_zive;
    int m_citacOken = 0;
    static std::function<QString()> s_verze;
};

// One embedded view from its start to its closing. The QML view creates the engine's view when asked
// (`vytvor`), reports it ready (`pripraven`), and forwards address changes and permission requests.
class WebPohled : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString adresa READ adresa WRITE setAdresa NOTIFY adresaChanged)
    Q_PROPERTY(int klic READ klic WRITE setKlic NOTIFY klicChanged)
    Q_PROPERTY(bool inicializovano READ inicializovano NOTIFY stavChanged)
    Q_PROPERTY(bool zobrazeno READ zobrazeno NOTIFY stavChanged)
    Q_PROPERTY(bool selhalo READ selhalo NOTIFY stavChanged)
    Q_PROPERTY(bool zavreno READ zavreno NOTIFY stavChanged)
    Q_PROPERTY(bool vytvaret READ vytvaret NOTIFY stavChanged)
    Q_PROPERTY(int odmitnuto READ odmitnuto NOTIFY odmitnutoChanged)
    // The page on show (empty before the first load) and its host, for the window's bar.
    Q_PROPERTY(QString aktualni READ aktualni NOTIFY aktualniChanged)
    Q_PROPERTY(QString host READ host NOTIFY aktualniChanged)

public:
    explicit WebPohled(QObject *parent = nullptr) : QObject(parent) { }
    ~WebPohled() override;

    QString adresa() const { return m_adresa; }
    void setAdresa(const QString &a);
    int klic() const { return m_klic; }
    void setKlic(int k);
    bool inicializovano() const { return m_inicializovano; }
    bool zobrazeno() const { return m_zobrazeno; }
    bool selhalo() const { return m_selhalo; }
    bool zavreno() const { return m_zavreno; }
    bool vytvaret() const { return m_vytvaret; }
    int odmitnuto() const { return m_odmitnuto; }
    QString aktualni() const { return m_aktualni.toString(); }
    QString host() const { return (m_aktualni.isEmpty() ? QUrl(m_adresa) : m_aktualni).host(); }

    // Whether the main frame may go to `url`: only within the origin (scheme, host and port) of the address
    // the window was opened with. Anything else stays out of the window: a web address is offered outside,
    // through the confirmation that names its host, and false is returned.
    Q_INVOKABLE bool smiJit(const QUrl &url);

    // Registers under the key and asks for the engine: missing fails the start, else the view is to be created.
    Q_INVOKABLE void start();
    // The engine's view exists: true when the address should be loaded now (false once closed).
    Q_INVOKABLE bool pripraven();
    // The load was started and the view is on screen.
    Q_INVOKABLE void zobraz();
    // Anything in the start went wrong: the outside panel.
    Q_INVOKABLE void selhal();
    // The page went somewhere: the web office sends the member back to the app's office.
    Q_INVOKABLE void adresaZmenena(const QUrl &url);
    // A permission request of the page (camera, microphone, location, notifications, ...) was refused.
    Q_INVOKABLE void odmitl()
    {
        ++m_odmitnuto;
        emit odmitnutoChanged();
    }
    Q_INVOKABLE void zavri();
    // Reload, only once the engine's view exists.
    void znovu();

signals:
    void adresaChanged();
    void klicChanged();
    void stavChanged();
    void odmitnutoChanged();
    void aktualniChanged();
    void nacistZnovu(); // the QML view reloads its page
    void zpetDoKancelare(); // at most once

private:
    QString m_adresa;
    int m_klic = 0;
    bool m_inicializovano = false, m_zobrazeno = false, m_selhalo = false, m_zavreno = false, m_vytvaret = false;
    bool m_zpet = false;
    int m_odmitnuto = 0;
    QUrl m_aktualni;
};

// Whether two addresses share an origin: scheme, host (in any case) and port (the scheme's own when none).
bool stejnyPuvod(const QUrl &a, const QUrl &b);
