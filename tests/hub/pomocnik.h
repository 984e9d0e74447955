#pragma once
#include "hub.h"
#include "qt_tisk.h"

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

// A reply as the tests see it.
struct Odp
{
    int status = 0;
    QJsonObject json;
    QByteArray telo;
    QByteArray hlavicka(const QByteArray &jmeno) const;
    QList<QNetworkReply::RawHeaderPair> hlavicky;
    bool ok() const { return json.value(QStringLiteral("ok")).toBool(false) == true; }
    QString kod() const { return json.value(QStringLiteral("kod")).toString(); }
};

// A request that runs while the test goes on (a long-poll).
class Rozbehnuty
{
public:
    explicit Rozbehnuty(QNetworkReply *r);
    ~Rozbehnuty();
    bool hotovo() const;
    Odp pockej(int ms = 5000); // runs the event loop until the answer or the time is up (status 0)
    qint64 trvaloMs() const;

private:
    QNetworkReply *r_;
    qint64 start_;
    qint64 konec_ = -1;
};

// HTTP to a hub on 127.0.0.1.
class Klient
{
public:
    explicit Klient(QString zaklad) : zaklad_(std::move(zaklad)) { }
    Odp get(const QString &cesta);
    Odp post(const QString &cesta, const QJsonObject &telo);
    Odp postSyrove(const QString &cesta, const QByteArray &telo);
    std::unique_ptr<Rozbehnuty> zacniGet(const QString &cesta);
    QString zaklad() const { return zaklad_; }

private:
    QNetworkReply *posli(const QString &cesta, const QByteArray *telo);
    QString zaklad_;
    QNetworkAccessManager nam_;
};

// A raw TCP connection to the hub: the test writes exact bytes and reads the answers as they come.
class Syrove
{
public:
    // `zdroj`: the local address to connect from (another loopback address is another client to the hub)
    explicit Syrove(quint16 port, const QHostAddress &zdroj = {});
    void posli(const QByteArray &b);
    // Waits for the next whole answer (interim "100 Continue" ones included) and takes it; status 0 when none came.
    Odp odpoved(int ms = 5000);
    bool pockejNaZavreni(int ms = 5000); // true once the hub has closed the connection
    bool zavreno() const { return zavreno_; }
    QByteArray zbytek() const { return prijato_; } // what came and was not taken as an answer

private:
    std::optional<Odp> celaOdpoved();
    QTcpSocket s_;
    QByteArray prijato_;
    bool zavreno_ = false;
};

// A request head for a raw connection: request line, Host of the hub, the given headers.
QByteArray hlava(const QByteArray &radek, quint16 port, const QByteArray &hlavicky = {});

// Runs the event loop for a while (lets timers and held requests move).
void tocSmycku(int ms);
// Runs the event loop until the condition holds or the time is up; returns the condition.
bool pockejNa(const std::function<bool()> &podminka, int ms = 5000);

// A hub inside the test process on a free port, with an in-memory store.
class HubTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    virtual void uprav(hub::Volby &) { }

    // Signs a new member in by e-mail and returns the token.
    QString prihlas(const QString &email, const QString &nick = {});
    QString cisloTokenu(const QString &token);
    QString posledniKod(const QString &email);
    static QString s(const QString &cesta, const QString &token = {}); // adds jazyk and t
    // Stops the hub and starts it again with the same settings and store (a file store keeps what was in it).
    void restartuj();

    QTemporaryDir posta_;
    hub::Volby volby_;
    std::unique_ptr<hub::Hub> hub_;
    std::unique_ptr<Klient> k_;
};

// Two members signed in, Alena (a) and Bedrich (b): their tokens and numbers, and a POST carrying a token.
class DvaClenoveTest : public HubTest
{
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        ta_ = prihlas(QStringLiteral("alena@example.org"), QStringLiteral("Alena"));
        tb_ = prihlas(QStringLiteral("bedrich@example.org"), QStringLiteral("Bedrich"));
        a_ = cisloTokenu(ta_);
        b_ = cisloTokenu(tb_);
    }
    Odp post(const QString &cesta, const QString &t, QJsonObject telo = {})
    {
        telo.insert(QStringLiteral("t"), t);
        return k_->post(s(cesta), telo);
    }
    QString ta_, tb_, a_, b_;
};
