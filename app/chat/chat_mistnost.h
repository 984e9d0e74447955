#pragma once
// One open chat room: its own copy of the messages, kept live by a long-poll on the room and merged by id, the
// first load, sending text and marking read. Screens show it; several may be open at once (dock, lobby).
#include "../core/smycka.h"
#include "chat_zaznamy.h"

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QObject>
#include <QQmlEngine>
#include <memory>

// Merges received messages into a list by id: a received message replaces the one with the same id (keeping the
// first translation obtained earlier); the result is sorted by id.
QList<Zprava> spojZpravy(const QList<Zprava> &stavajici, const QList<Zprava> &prijate);

class MistnostStav : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Room ids fit an int; QML has no 64-bit integer property type.
    Q_PROPERTY(int mistnost READ mistnostQml WRITE setMistnostQml NOTIFY mistnostChanged)
    Q_PROPERTY(bool nacteno READ nacteno NOTIFY zmena)
    Q_PROPERTY(QString chyba READ chyba NOTIFY zmena)
    Q_PROPERTY(bool posilam READ posilam NOTIFY zmena)
    Q_PROPERTY(int pocet READ pocet NOTIFY zmena)
    Q_PROPERTY(QVariantList seznam READ seznam NOTIFY zmena)

public:
    explicit MistnostStav(QObject *parent = nullptr);
    ~MistnostStav() override;

    qint64 mistnost() const { return m_mistnost; }
    int mistnostQml() const { return int(m_mistnost); }
    void setMistnostQml(int id) { setMistnost(id); }
    // Another room: the loop stops, everything is forgotten and the new room loads.
    void setMistnost(qint64 id);
    bool nacteno() const { return m_nacteno; }
    QString chyba() const { return m_chyba; }
    bool posilam() const { return m_posilam; }
    int pocet() const { return int(m_zpravy.size()); }
    const QList<Zprava> &zpravy() const { return m_zpravy; }
    // The messages as the room view draws them (author, text, time, own message).
    QVariantList seznam() const;
    qint64 dalsiOd() const { return m_dalsiOd; }
    bool smyckaBezi() const { return m_smyckaBezi; }

    // Sends the trimmed text; true when it went out (the field may be cleared).
    Q_INVOKABLE void posli(const QString &text, qint64 odpovedNa = 0);
    void zastav();

signals:
    void mistnostChanged();
    void zmena();
    void odeslano();               // the text went out: clear the field
    void zprava(const QString &text);   // a short message for the member

private:
    QCoro::Task<> prvniNacteni();
    QCoro::Task<> smycka();
    QCoro::Task<> dotahni();
    void prevezmi(const QJsonObject &odpoved, bool celek);
    void oznacPrectene();

    qint64 m_mistnost = 0;
    QList<Zprava> m_zpravy;
    qint64 m_dalsiOd = 0;
    bool m_nacteno = false;
    QString m_chyba;
    bool m_posilam = false;
    bool m_zastaveno = false;
    bool m_smyckaBezi = false;
    int m_beh = 0;
    std::unique_ptr<QNetworkAccessManager> m_klient;
    Pauza m_pauza;
};
