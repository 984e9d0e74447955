#pragma once
#include "odpoved.h"

#include <QHostAddress>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QRegularExpression>
#include <QUrlQuery>
#include <functional>
#include <memory>
#include <vector>

class QHttpServer;
class QHttpServerResponder;
class QTcpSocket;

namespace hub {

// One request as the handlers see it.
struct Pozadavek {
  QByteArray metoda;   // "GET", "POST", ...
  QString cesta;       // path of the URL, decoded
  QUrlQuery dotaz;
  QByteArray telo;
  QJsonObject json;    // the POST body when it is a JSON object, else empty
  QStringList casti;   // captured parts of the route pattern
  QList<QPair<QByteArray, QByteArray>> hlavicky;

  QString q(const QString &klic) const;      // query value, decoded; empty when missing
  QString pole(const QString &klic) const;   // body field as text (numbers too); empty when missing
  QString token() const;                     // `t` from the body or the query
  QByteArray hlavicka(const QByteArray &jmeno) const;
};

// The channel to answer one request, now or later. A held channel notices a closed connection.
class Odpovidac {
public:
  explicit Odpovidac(std::unique_ptr<QHttpServerResponder> r);
  Odpovidac(Odpovidac &&) noexcept;
  Odpovidac &operator=(Odpovidac &&) noexcept;
  ~Odpovidac();
  bool zivy() const;            // the connection is still open and nothing was sent yet
  void posli(const Vystup &v);  // at most once; ignored when the client has gone

private:
  std::unique_ptr<QHttpServerResponder> r_;
  QPointer<QTcpSocket> s_;
};

// HTTP front door: routes by method and path pattern on one event loop.
// Unknown paths get a JSON refusal; a body that is not a JSON object gets `ok` false.
class Brana : public QObject {
public:
  using Obsluha = std::function<Vystup(const Pozadavek &)>;
  using Drzici = std::function<void(const Pozadavek &, Odpovidac &&)>;

  explicit Brana(QObject *rodic = nullptr);
  ~Brana() override;

  void get(const QString &vzor, Obsluha o);
  void post(const QString &vzor, Obsluha o);
  void getDrz(const QString &vzor, Drzici d); // the handler answers now or keeps the channel
  void postDrz(const QString &vzor, Drzici d);

  quint16 poslouchej(const QHostAddress &adresa, quint16 port); // 0 on failure
  int pocetSpojeni() const;

private:
  struct Cesta {
    QByteArray metoda;
    QRegularExpression vzor;
    Drzici obsluha;
  };
  void pridej(const QByteArray &metoda, const QString &vzor, Drzici d);
  void vyrid(Pozadavek &&p, Odpovidac &&o);

  std::unique_ptr<QHttpServer> server_;
  std::vector<Cesta> cesty_;
};

} // namespace hub
