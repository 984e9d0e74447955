#pragma once
// The GIF search of a room's GIF panel: the results (a short list: url, nahled, sirka, vyska each), loading, an
// error text, and whether the hub has no GIF service at all (then the search field goes away).
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

class HledaniGifu : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList gify READ gify NOTIFY stavChanged)
    Q_PROPERTY(bool nacitam READ nacitam NOTIFY stavChanged)
    Q_PROPERTY(QString chyba READ chyba NOTIFY stavChanged)
    Q_PROPERTY(bool bezSluzby READ bezSluzby NOTIFY stavChanged)
    Q_PROPERTY(bool prazdne READ prazdne NOTIFY stavChanged)

public:
    explicit HledaniGifu(QObject *parent = nullptr) : QObject(parent) { }
    QVariantList gify() const { return m_gify; }

    bool nacitam() const { return m_nacitam; }
    QString chyba() const { return m_chyba; }
    bool bezSluzby() const { return m_bezSluzby; }
    bool prazdne() const { return !m_nacitam && m_chyba.isEmpty() && m_hotovo && m_gify.isEmpty(); }
    Q_INVOKABLE void hledej(const QString &text);

signals:
    void stavChanged();

private:
    QVariantList m_gify;
    bool m_nacitam = false, m_bezSluzby = false, m_hotovo = false;
    QString m_chyba;
    int m_beh = 0;
};
