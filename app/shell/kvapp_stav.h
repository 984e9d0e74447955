#pragma once
// The state behind the root view: which screen comes first, the deep-link subscription, the profile refresh
// after the first frame, and confirming a language in the picker.
#include <QObject>
#include <QQmlEngine>
#include <QUrl>

class KvAppStav : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString prvniObrazovka READ prvniObrazovka CONSTANT)
    Q_PROPERTY(bool pracuje READ pracuje NOTIFY pracujeChanged)

public:
    static KvAppStav *ja();
    static KvAppStav *create(QQmlEngine *, QJSEngine *);

    // Given by the start: whether a language was stored and whether a token was.
    void nastavStart(bool jazykZvolen, bool maToken);
    // "VolbaJazyka", "Domov" or "Prihlaseni".
    QString prvniObrazovka() const;
    bool pracuje() const { return m_pracuje; }

    // The root view is there: listen to deep links (those that came before are handled now).
    Q_INVOKABLE void pripojit();
    Q_INVOKABLE void odpojit();
    // Once, after the first frame.
    Q_INVOKABLE void poPrvnimSnimku();
    // The language picker's confirmation; `rezim` is "start", "login" or "domov".
    Q_INVOKABLE void potvrdJazyk(const QString &kod, const QString &rezim);
    // Sign-in with a token from a screen (e-mail sign-in): the result arrives as prihlaseniSkoncilo.
    Q_INVOKABLE void prihlas(const QString &token);

    void zpracujOdkaz(const QUrl &odkaz);

signals:
    void pracujeChanged();
    void prihlaseniSkoncilo(const QString &klicChyby);
    void profilObnoven();

private:
    explicit KvAppStav(QObject *parent = nullptr) : QObject(parent) {}
    void setPracuje(bool p);
    bool m_jazykZvolen = false;
    bool m_maToken = false;
    bool m_obnoveno = false;
    bool m_pracuje = false;
    QMetaObject::Connection m_odkazy;
};
