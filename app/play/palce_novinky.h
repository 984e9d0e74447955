#pragma once
// Thumbs and comments of the news. One overview of every news item's votes and comment room is loaded once per
// session and patched after votes and after a comment room is made (`NovinkyPrehled`); each news row has its own
// `PalceNovinky` that reads its entry, votes with one vote in flight, and opens the comments.
#include <QJsonObject>
#include <QObject>
#include <QQmlEngine>
#include <qcorotask.h>

class NovinkyPrehled : public QObject
{
    Q_OBJECT
public:
    explicit NovinkyPrehled(QObject *parent = nullptr) : QObject(parent) { }
    static NovinkyPrehled *ja();

    // Loads the overview unless it is loaded; callers during a load wait for the same load. A failure leaves it
    // unloaded, and the next call tries again.
    QCoro::Task<> zajisti();
    bool nacteno() const { return m_nacteno; }
    QJsonObject polozka(const QString &id) const { return m_prehled.value(id).toObject(); }
    void nastav(const QString &id, const QJsonObject &polozka);

signals:
    void zmena();
    void nacteni(); // a load ended, well or not

private:
    bool m_nacteno = false;
    bool m_nacita = false;
    QJsonObject m_prehled;
};

class PalceNovinky : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString novinka READ novinka WRITE setNovinka NOTIFY zmena)
    Q_PROPERTY(int like READ like NOTIFY zmena)
    Q_PROPERTY(int dislike READ dislike NOTIFY zmena)
    Q_PROPERTY(int muj READ muj NOTIFY zmena)
    Q_PROPERTY(int komentaru READ komentaru NOTIFY zmena)
    Q_PROPERTY(bool hlasuje READ hlasuje NOTIFY zmena)

public:
    explicit PalceNovinky(QObject *parent = nullptr);
    QString novinka() const { return m_novinka; }
    void setNovinka(const QString &id);
    int like() const { return cislo("like"); }
    int dislike() const { return cislo("dislike"); }
    int muj() const { return cislo("muj"); }
    int komentaru() const { return cislo("komentaru"); }
    bool hlasuje() const { return m_hlasuje; }

    Q_INVOKABLE void hlas(int hodnota);
    Q_INVOKABLE void komentare(); // emits `otevrit` with the room, made on the first ask

signals:
    void zmena();
    void otevrit(int mistnost);

private:
    int cislo(const char *klic) const;
    QCoro::Task<> hlasTask(int hodnota);
    QCoro::Task<> komentareTask();
    QString m_novinka;
    bool m_hlasuje = false;
};
