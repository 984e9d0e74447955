#pragma once
// The office's compact match board: the first three posted matches of the office's play overview, and signing
// up or off through the office data, one entry at a time.
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>
#include <qcorotask.h>

class TabulePanelStav : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList zapasy READ zapasy NOTIFY zmena)
    Q_PROPERTY(int posila READ posilaQml NOTIFY zmena) // the entry in flight, 0 none

public:
    static constexpr int kNejvic = 3;
    explicit TabulePanelStav(QObject *parent = nullptr);

    QVariantList zapasy() const;
    qint64 posila() const { return m_posila; }
    int posilaQml() const { return int(m_posila); }
    // A tap on an entry's button: visitors get the citizens' lock instead (`chciZamek`).
    Q_INVOKABLE void akce(qint64 id);
    QCoro::Task<> akceTask(qint64 id, bool odhlasit);

signals:
    void zmena();
    void chciZamek();

private:
    qint64 m_posila = 0;
};
