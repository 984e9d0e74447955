#pragma once
// The wardrobe: the site's skins, the member's own, a search and the "only mine" filter, the skin in the preview
// and picking one (citizens with the founder right; a visitor is shown the citizens-only sheet).
#include "../core/prenos.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>
#include <QVariantMap>
#include <qcorotask.h>

class GalerieSkinuStav : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool nacteno READ nacteno NOTIFY zmena)
    Q_PROPERTY(bool nedovolano READ nedovolano NOTIFY zmena)
    Q_PROPERTY(QVariantList videt READ videt NOTIFY zmena)
    Q_PROPERTY(QString muj READ muj NOTIFY zmena)
    Q_PROPERTY(bool founder READ founder NOTIFY zmena)
    Q_PROPERTY(bool lzeVybrat READ lzeVybrat NOTIFY zmena)
    Q_PROPERTY(int zbyva READ zbyva NOTIFY zmena)
    Q_PROPERTY(QVariantMap nahled READ nahled NOTIFY zmena)
    Q_PROPERTY(QString proc READ proc NOTIFY zmena)
    Q_PROPERTY(QString hledat READ hledat WRITE setHledat NOTIFY zmena)
    Q_PROPERTY(bool jenMuj READ jenMuj WRITE setJenMuj NOTIFY zmena)
    Q_PROPERTY(bool vybira READ vybira NOTIFY zmena)

public:
    explicit GalerieSkinuStav(QObject *parent = nullptr);

    bool nacteno() const { return !m_odpoved.isEmpty(); }
    bool nedovolano() const { return m_nedovolano; }
    QVariantList videt() const;
    QString muj() const;
    bool founder() const { return m_odpoved.value(QLatin1String("founder")).toBool(); }
    bool lzeVybrat() const;
    int zbyva() const; // -1 when the reply has none
    QVariantMap nahled() const;
    QString proc() const;
    QString hledat() const { return m_hledat; }
    void setHledat(const QString &h);
    bool jenMuj() const { return m_jenMuj; }
    void setJenMuj(bool j);
    bool vybira() const { return m_vybira; }

    Q_INVOKABLE void nacti();
    Q_INVOKABLE void ukaz(const QString &id); // into the preview
    // Picking: a visitor gets the citizens-only sheet, a citizen without the right a message; otherwise the
    // question (`potvrdit`), whose yes comes back through `potvrzeno`.
    Q_INVOKABLE void vyber(const QString &id);
    Q_INVOKABLE void potvrzeno(const QString &id);
    Q_INVOKABLE static int sloupcu(qreal sirka);
    Q_INVOKABLE static qreal sirkaZdi(qreal sirka);

    // Rules, open for tests.
    static QJsonArray satnikVidet(const QJsonArray &skiny, const QString &hledat, bool jenMuj, const QString &muj);
    void prevezmi(const QJsonObject &odpoved); // a good reply; keeps the preview when its skin is still there

signals:
    void zmena();
    void chciObcanstvi();
    void potvrdit(const QString &id, const QString &nazev);

private:
    QCoro::Task<> nactiTask();
    QCoro::Task<> vyberTask(QString id);
    QJsonObject skin(const QString &id) const;

    QJsonObject m_odpoved;
    bool m_nedovolano = false;
    QString m_nahledId;
    QString m_hledat;
    bool m_jenMuj = false;
    bool m_vybira = false;
};
