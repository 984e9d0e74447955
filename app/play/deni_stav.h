#pragma once
// The club feed panel's state: the entries (kind, headline, detail, thumbs, comment room) loaded once, and the
// thumbs on an entry with at most one vote per entry in flight.
#include <QJsonArray>
#include <QObject>
#include <QQmlEngine>
#include <QSet>
#include <QVariantList>
#include <qcorotask.h>

class DeniStav : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool plny MEMBER m_plny NOTIFY zmena) // the full page: 40 entries, else 8
    Q_PROPERTY(int stav READ stav NOTIFY zmena) // 0 loading, 1 loaded, 2 unreachable
    Q_PROPERTY(QVariantList radky READ radky NOTIFY zmena)

public:
    static constexpr int kPlny = 40;
    static constexpr int kKratky = 8;
    explicit DeniStav(QObject *parent = nullptr) : QObject(parent) { }

    int stav() const { return m_stav; }
    QVariantList radky() const;

    Q_INVOKABLE void nacti();
    Q_INVOKABLE void hlas(qint64 id, int hodnota);
    static QString glyf(const QString &typ); // the icon of the entry's comment room
    // An entry's text with the modes the hub names by id ("5v5 · ranked_solo") named for the member.
    static QString citelne(const QString &text);

signals:
    void zmena();

private:
    QCoro::Task<> nactiTask();
    QCoro::Task<> hlasTask(qint64 id, int hodnota);
    bool m_plny = false;
    int m_stav = 0;
    QJsonArray m_deni;
    QSet<qint64> m_hlasuje;
};
