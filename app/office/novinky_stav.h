#pragma once
// What the member has read of the community's news and whether he wants the newest item to pop up: the id of
// the last item read and the "always inform" choice, both kept in the preferences store. The pop-up shows at
// most once per run.
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>
#include <QVariantMap>

// A server text: plain text as it is, or a map from language code to text (the language, else "en", else "").
QString novinkaText(const QVariant &hodnota, const QString &jazyk);

class NovinkyStav : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString posledniPrecteneId READ posledniPrecteneId NOTIFY zmena)
    Q_PROPERTY(bool vzdyInformovat READ vzdyInformovat WRITE nastavVzdy NOTIFY zmena)
    Q_PROPERTY(bool nacteno READ nacteno NOTIFY zmena)
    Q_PROPERTY(bool popupUkazan READ popupUkazan NOTIFY zmena)

public:
    static inline const QString kKlicId = QStringLiteral("news_posledni_precteny_id");
    static inline const QString kKlicVzdy = QStringLiteral("news_vzdy_informovat");

    static NovinkyStav *ja();
    static NovinkyStav *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE void nacti();
    Q_INVOKABLE void precteno(const QString &id);
    Q_INVOKABLE void nastavVzdy(bool hodnota);
    Q_INVOKABLE int neprectenych(const QVariantList &polozky) const;
    // The newest item when it has an id and is not the last one read; otherwise an empty map.
    Q_INVOKABLE QVariantMap nova(const QVariantList &polozky) const;
    // The item to pop up now, taken once per run: empty unless everything allows it (see the screen's rule).
    Q_INVOKABLE QVariantMap vezmiPopup(const QVariantList &polozky, bool nacteny, int aktivniTab);
    // The chosen language's reading of a server text.
    Q_INVOKABLE QString text(const QVariant &hodnota) const;
    // An item's id as text (numbers without a fraction as integers).
    Q_INVOKABLE static QString idPolozky(const QVariant &polozka);

    QString posledniPrecteneId() const { return m_posledni; }
    bool vzdyInformovat() const { return m_vzdy; }
    bool nacteno() const { return m_nacteno; }
    bool popupUkazan() const { return m_popup; }

signals:
    void zmena();

private:
    friend class Relace;
    explicit NovinkyStav(QObject *parent = nullptr) : QObject(parent) { }

    QString m_posledni;
    bool m_vzdy = true, m_nacteno = false, m_popup = false;
};
