#pragma once
// App-wide notifiers that screens listen to: rebuild everything, the shown tab, a tab or lobby somebody asked
// for, whether the dock is shown and what it was asked to open.
#include <QHash>
#include <QSet>
#include <QObject>
#include <QQmlEngine>

class Aplikace : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int jazykVerze READ jazykVerze NOTIFY jazykVerzeChanged)
    Q_PROPERTY(int aktivniTab READ aktivniTab WRITE setAktivniTab NOTIFY aktivniTabChanged)
    Q_PROPERTY(int chciTab READ chciTab WRITE setChciTab NOTIFY chciTabChanged)
    Q_PROPERTY(qint64 chciLobby READ chciLobby WRITE setChciLobby NOTIFY chciLobbyChanged)
    Q_PROPERTY(bool dokViditelny READ dokViditelny WRITE setDokViditelny NOTIFY dokViditelnyChanged)
    Q_PROPERTY(int prateleZalozka READ prateleZalozka WRITE setPrateleZalozka NOTIFY prateleZalozkaChanged)
    // A room someone wants opened in the dock (the dock takes it and sets it back to 0), and a counter whose every
    // increase asks the dock to open its picker.
    Q_PROPERTY(int chciDok READ chciDok WRITE setChciDok NOTIFY chciDokChanged)
    Q_PROPERTY(int chciDokVybirac READ chciDokVybirac WRITE setChciDokVybirac NOTIFY chciDokVybiracChanged)
    // Set when a screen wants the wardrobe opened on the profile tab; the profile tab takes it and sets it back.
    Q_PROPERTY(bool chciSatnik READ chciSatnik WRITE setChciSatnik NOTIFY chciSatnikChanged)
    // How far from the window's bottom the highest message field on show reaches (0: none): the dock's bubbles
    // keep clear of it.
    Q_PROPERTY(double vstupOdSpodu READ vstupOdSpodu NOTIFY vstupOdSpoduChanged)

public:
    static Aplikace *ja();
    static Aplikace *create(QQmlEngine *, QJSEngine *);

    int jazykVerze() const { return m_jazykVerze; }
    // Everything rebuilds: a language change or a late profile.
    Q_INVOKABLE void zvysJazykVerze();
    int aktivniTab() const { return m_aktivniTab; }
    void setAktivniTab(int tab);
    int chciTab() const { return m_chciTab; }
    void setChciTab(int tab);
    qint64 chciLobby() const { return m_chciLobby; }
    void setChciLobby(qint64 lobby);
    bool dokViditelny() const { return m_dokViditelny; }
    void setDokViditelny(bool v);
    // The friends tab's sub-tab (1 = its chat list).
    int prateleZalozka() const { return m_prateleZalozka; }
    void setPrateleZalozka(int z);
    int chciDok() const { return m_chciDok; }
    void setChciDok(int id);
    int chciDokVybirac() const { return m_chciDokVybirac; }
    void setChciDokVybirac(int n);
    bool chciSatnik() const { return m_chciSatnik; }
    void setChciSatnik(bool v);
    double vstupOdSpodu() const { return m_vstupOdSpodu; }
    // A message field reports its reach from the window's bottom (0 when hidden or gone).
    Q_INVOKABLE void nastavVstup(QObject *kdo, double odSpodu);

signals:
    // Requests that a feature makes of the others; the home shell wires them to whoever serves them.
    // The member went to play on the island (copied the code or opened the island).
    void jdeHrat();
    // A screen is about to need desktop notifications (joining the queue): ask for the permission now.
    void chciUpozorneni();
    // The session's token changed (sign-out, another account, a sign-in): what the web window kept of the
    // site for the previous one must go.
    void tokenVymenen();
    // A personal event came in (its kind): screens on show that it concerns reload.
    void udalostPrisla(const QString &druh);

    void jazykVerzeChanged();
    void aktivniTabChanged();
    void chciTabChanged();
    void chciLobbyChanged();
    void dokViditelnyChanged();
    void prateleZalozkaChanged();
    void chciDokChanged();
    void chciDokVybiracChanged();
    void chciSatnikChanged();
    void vstupOdSpoduChanged();

private:
    explicit Aplikace(QObject *parent = nullptr) : QObject(parent) { }
    int m_jazykVerze = 0;
    int m_aktivniTab = 0;
    int m_chciTab = -1;
    qint64 m_chciLobby = 0;
    bool m_dokViditelny = false;
    int m_prateleZalozka = 0;
    int m_chciDok = 0, m_chciDokVybirac = 0;
    bool m_chciSatnik = false;
    QHash<QObject *, double> m_vstupy;
    QSet<QObject *> m_hlidane;
    double m_vstupOdSpodu = 0;
};
