#pragma once
// Members of a room as a list model (the members panel, the mention suggestions, friends to invite), and the
// text change of inserting a mention.
#include "chat_zaznamy.h"

#include <QAbstractListModel>
#include <QQmlEngine>

class ClenoveModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a room")
    Q_PROPERTY(int pocet READ rowCount NOTIFY pocetChanged)

public:
    enum Role { Cislo = Qt::UserRole + 1, Jmeno, Zobrazene, Role_, Majitel, Stav, Barva, Popis, Ja };

    explicit ClenoveModel(QObject *parent = nullptr) : QAbstractListModel(parent) { }
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_clenove.size()); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    void nastav(const QList<Clen> &clenove);
    const QList<Clen> &clenove() const { return m_clenove; }

signals:
    void pocetChanged();

private:
    QList<Clen> m_clenove;
};

// A new text of the input field and where its caret goes.
struct UpravaPole
{
    Q_GADGET
    QML_VALUE_TYPE(upravaPole)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(int kurzor MEMBER kurzor)
    Q_PROPERTY(bool platna MEMBER platna)

public:
    QString text;
    int kurzor = 0;
    bool platna = false; // false: leave the field as it is
};
