#include "spojeni.h"

#include <QJsonArray>
#include <QJsonDocument>

Spojeni::Spojeni(quint16 port, QString token, const QElapsedTimer &hodiny, QObject *rodic)
    : QObject(rodic), port_(port), token_(std::move(token)), hodiny_(hodiny) {
  connect(&socket_, &QTcpSocket::readyRead, this, [this] { cti(); });
}

void Spojeni::cekej() {
  if (socket_.state() != QAbstractSocket::ConnectedState) {
    socket_.connectToHost(QHostAddress::LocalHost, port_);
    socket_.waitForConnected(5000);
  }
  ceka_ = true;
  socket_.write(QStringLiteral("GET /hub/udalosti?jazyk=cs&cekat=1&od=%1&t=%2 HTTP/1.1\r\nHost: 127.0.0.1:%3\r\n\r\n")
                    .arg(od_).arg(token_).arg(port_).toLatin1());
}

void Spojeni::cti() {
  buffer_ += socket_.readAll();
  const int konecHlavicek = buffer_.indexOf("\r\n\r\n");
  if (konecHlavicek < 0)
    return;
  qsizetype delka = -1;
  for (const QByteArray &radek : buffer_.left(konecHlavicek).split('\n'))
    if (radek.toLower().startsWith("content-length:"))
      delka = radek.mid(15).trimmed().toLongLong();
  if (delka < 0 || buffer_.size() < konecHlavicek + 4 + delka)
    return;
  const QJsonObject o = QJsonDocument::fromJson(buffer_.mid(konecHlavicek + 4, delka)).object();
  buffer_.remove(0, konecHlavicek + 4 + delka);
  prisloMs_ = hodiny_.elapsed();
  ceka_ = false;
  od_ = qMax(od_, qint64(o.value(QStringLiteral("dalsi_od")).toDouble()));
  udalosti_ += int(o.value(QStringLiteral("udalosti")).toArray().size());
  if (naOdpoved)
    naOdpoved(this);
}
