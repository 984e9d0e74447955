#include "brana.h"
#include "log.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QTcpServer>
#include <QTcpSocket>

namespace hub {

QString Pozadavek::q(const QString &klic) const { return dotaz.queryItemValue(klic, QUrl::FullyDecoded); }

QString Pozadavek::pole(const QString &klic) const {
  const QJsonValue v = json.value(klic);
  if (v.isString())
    return v.toString();
  if (v.isDouble()) {
    const double d = v.toDouble();
    return d == qint64(d) ? QString::number(qint64(d)) : QString::number(d);
  }
  if (v.isBool())
    return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
  return {};
}

QString Pozadavek::token() const {
  const QString t = pole(QStringLiteral("t"));
  return t.isEmpty() ? q(QStringLiteral("t")) : t;
}

QByteArray Pozadavek::hlavicka(const QByteArray &jmeno) const {
  for (const auto &[k, v] : hlavicky)
    if (k.compare(jmeno, Qt::CaseInsensitive) == 0)
      return v;
  return {};
}

Odpovidac::Odpovidac(std::unique_ptr<QHttpServerResponder> r) : r_(std::move(r)), s_(r_->socket()) {}
Odpovidac::Odpovidac(Odpovidac &&) noexcept = default;
Odpovidac &Odpovidac::operator=(Odpovidac &&) noexcept = default;
Odpovidac::~Odpovidac() = default;

bool Odpovidac::zivy() const { return r_ && s_ && s_->state() == QAbstractSocket::ConnectedState; }

void Odpovidac::posli(const Vystup &v) {
  if (!zivy()) {
    r_.reset();
    return;
  }
  const auto status = QHttpServerResponder::StatusCode(v.status);
  if (!v.presmeruj.isEmpty() && !v.cookie.isEmpty())
    r_->write(v.telo, {{"Content-Type", v.typ}, {"Location", v.presmeruj}, {"Set-Cookie", v.cookie}}, status);
  else if (!v.presmeruj.isEmpty())
    r_->write(v.telo, {{"Content-Type", v.typ}, {"Location", v.presmeruj}}, status);
  else
    r_->write(v.telo, {{"Content-Type", v.typ}, {"Cache-Control", "no-store"}}, status);
  r_.reset();
}

Brana::Brana(QObject *rodic) : QObject(rodic), server_(std::make_unique<QHttpServer>()) {
  server_->setMissingHandler([this](const QHttpServerRequest &r, QHttpServerResponder &&resp) {
    Pozadavek p;
    p.metoda = QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(r.method()));
    p.metoda = p.metoda.toUpper();
    p.cesta = r.url().path(QUrl::FullyDecoded);
    p.dotaz = r.query();
    p.telo = r.body();
    p.hlavicky = r.headers();
    vyrid(std::move(p), Odpovidac(std::make_unique<QHttpServerResponder>(std::move(resp))));
  });
}

Brana::~Brana() = default;

void Brana::pridej(const QByteArray &metoda, const QString &vzor, Drzici d) {
  cesty_.push_back({metoda, QRegularExpression(QLatin1Char('^') + vzor + QLatin1Char('$')), std::move(d)});
}

void Brana::get(const QString &vzor, Obsluha o) {
  pridej("GET", vzor, [o = std::move(o)](const Pozadavek &p, Odpovidac &&r) { r.posli(o(p)); });
}

void Brana::post(const QString &vzor, Obsluha o) {
  pridej("POST", vzor, [o = std::move(o)](const Pozadavek &p, Odpovidac &&r) { r.posli(o(p)); });
}

void Brana::getDrz(const QString &vzor, Drzici d) { pridej("GET", vzor, std::move(d)); }
void Brana::postDrz(const QString &vzor, Drzici d) { pridej("POST", vzor, std::move(d)); }

void Brana::vyrid(Pozadavek &&p, Odpovidac &&o) {
  bool jinaMetoda = false;
  for (const Cesta &c : cesty_) {
    const QRegularExpressionMatch m = c.vzor.match(p.cesta);
    if (!m.hasMatch())
      continue;
    if (c.metoda != p.metoda) {
      jinaMetoda = true;
      continue;
    }
    p.casti = m.capturedTexts().mid(1);
    if (p.metoda == "POST" && !p.telo.trimmed().isEmpty()) {
      QJsonParseError chyba{};
      const QJsonDocument d = QJsonDocument::fromJson(p.telo, &chyba);
      if (chyba.error != QJsonParseError::NoError || !d.isObject()) {
        o.posli(odmitni(QStringLiteral("akce_neznama"), QStringLiteral("The body is not a JSON object."), 400));
        return;
      }
      p.json = d.object();
    }
    try {
      c.obsluha(p, std::move(o));
    } catch (const std::exception &e) {
      zaloguj(QStringLiteral("%1 %2 failed: %3").arg(QString::fromLatin1(p.metoda), p.cesta, QString::fromUtf8(e.what())));
      o.posli(odmitni(QStringLiteral("server_neodpovida"), QStringLiteral("Internal error."), 500));
    }
    return;
  }
  if (jinaMetoda)
    o.posli(odmitni(QStringLiteral("akce_neznama"), QStringLiteral("Method not allowed here."), 405));
  else
    o.posli(odmitni(QStringLiteral("akce_neznama"), QStringLiteral("Unknown path: ") + p.cesta, 404));
}

quint16 Brana::poslouchej(const QHostAddress &adresa, quint16 port) {
  auto *tcp = new QTcpServer(server_.get());
  tcp->setListenBacklogSize(4096);
  if (!tcp->listen(adresa, port)) {
    delete tcp;
    return 0;
  }
  server_->bind(tcp);
  return tcp->serverPort();
}

int Brana::pocetSpojeni() const {
  int n = 0;
  for (QTcpServer *s : server_->servers())
    n += s->findChildren<QTcpSocket *>().size();
  return n;
}

} // namespace hub
