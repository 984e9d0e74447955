#pragma once
// The opponent picker of the duels page: the member's friends first; typing searches players from two characters,
// once typing has paused for 400 ms, and only the newest search is shown.
#include <QObject>
#include <QQmlEngine>
#include <QTimer>
#include <QVariantList>
#include <qcorotask.h>

class VyberSoupere : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList pratele READ pratele NOTIFY zmena)
    Q_PROPERTY(QVariantList nalezeni READ nalezeni NOTIFY zmena)

public:
    static constexpr int kPauzaMs = 400;
    explicit VyberSoupere(QObject *parent = nullptr);

    QVariantList pratele() const { return m_pratele; }
    QVariantList nalezeni() const { return m_nalezeni; }

    Q_INVOKABLE void nacti(); // the friends and their names
    Q_INVOKABLE void pis(const QString &text);

signals:
    void zmena();

private:
    QCoro::Task<> nactiTask();
    QCoro::Task<> hledejTask(QString text, int poradi);
    QVariantList m_pratele;
    QVariantList m_nalezeni;
    QString m_text;
    int m_poradi = 0;
    QTimer m_pauza;
};
