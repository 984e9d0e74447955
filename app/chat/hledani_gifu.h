#pragma once
// The GIF search of a room's GIF panel: the results as a list model, loading, an error text, and whether the
// hub has no GIF service at all (then the search field goes away).
#include <QAbstractListModel>
#include <QJsonObject>
#include <QQmlEngine>

class HledaniGifu : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool nacitam READ nacitam NOTIFY stavChanged)
    Q_PROPERTY(QString chyba READ chyba NOTIFY stavChanged)
    Q_PROPERTY(bool bezSluzby READ bezSluzby NOTIFY stavChanged)
    Q_PROPERTY(bool prazdne READ prazdne NOTIFY stavChanged)

public:
    enum Role { Url = Qt::UserRole + 1, Nahled, Sirka, Vyska };
    explicit HledaniGifu(QObject *parent = nullptr) : QAbstractListModel(parent) { }
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_gify.size()); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool nacitam() const { return m_nacitam; }
    QString chyba() const { return m_chyba; }
    bool bezSluzby() const { return m_bezSluzby; }
    bool prazdne() const { return !m_nacitam && m_chyba.isEmpty() && m_hotovo && m_gify.isEmpty(); }
    Q_INVOKABLE void hledej(const QString &text);

signals:
    void stavChanged();

private:
    QList<QJsonObject> m_gify;
    bool m_nacitam = false, m_bezSluzby = false, m_hotovo = false;
    QString m_chyba;
    int m_beh = 0;
};
