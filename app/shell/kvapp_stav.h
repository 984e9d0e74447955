#pragma once
// The state behind the root view: which screen comes first, the deep-link subscription, the profile refresh
// after the first frame, and confirming a language in the picker.
#include <QObject>
#include <QQmlEngine>
#include <QJsonObject>
#include <QUrl>
#include <optional>

class KvAppStav : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString prvniObrazovka READ prvniObrazovka CONSTANT)
    Q_PROPERTY(bool pracuje READ pracuje NOTIFY pracujeChanged)
    // The window's root view is built: from the turn after the window's first frame, which carries the start
    // mark only.
    Q_PROPERTY(bool sestaveno READ sestaveno NOTIFY sestavenoChanged)

public:
    static KvAppStav *ja();
    static KvAppStav *create(QQmlEngine *, QJSEngine *);

    // Given by the start: whether a language was stored and whether a token was.
    void nastavStart(bool jazykZvolen, bool maToken);
    // "VolbaJazyka", "Domov" or "Prihlaseni".
    QString prvniObrazovka() const;
    bool pracuje() const { return m_pracuje; }
    bool sestaveno() const { return m_sestaveno; }

    // The root view is there: listen to deep links (those that came before are handled now).
    Q_INVOKABLE void pripojit();
    Q_INVOKABLE void odpojit();
    // Once, after the window's first frame: the profile is asked for, then the root view is built.
    Q_INVOKABLE void poPrvnimSnimku();
    // The language picker's confirmation; `rezim` is "start", "login" or "domov".
    // `potom`, when given, is the screen that follows (after a sign-in that came before the language choice).
    Q_INVOKABLE void potvrdJazyk(const QString &kod, const QString &rezim, const QString &potom = {});
    // Sign-in with a token from a screen (e-mail sign-in): the result arrives as prihlaseniSkoncilo.
    Q_INVOKABLE void prihlas(const QString &token);

    void zpracujOdkaz(const QUrl &odkaz);
    // The member's answer to `zmenaUctu`: switch to the link's account, or stay.
    Q_INVOKABLE void zmenitUcet(bool zmenit);
    static QString popisUctu(const QString &jmeno, const QString &cislo);

signals:
    void pracujeChanged();
    void sestavenoChanged();
    void prihlaseniSkoncilo(const QString &klicChyby);
    void profilObnoven();
    // A sign-in link for another account arrived while signed in: ask before switching.
    void zmenaUctu(const QString &soucasny, const QString &novy);

private:
    explicit KvAppStav(QObject *parent = nullptr) : QObject(parent) { }
    void setPracuje(bool p);
    bool m_jazykZvolen = false;
    bool m_maToken = false;
    bool m_obnoveno = false;
    bool m_pracuje = false;
    bool m_sestaveno = false;
    QMetaObject::Connection m_odkazy;
    struct CekajiciUcet
    {
        QString token;
        QJsonObject profil;
    };
    std::optional<CekajiciUcet> m_cekajiciUcet;
};
