#pragma once
#include <QElapsedTimer>
#include <QJsonObject>
#include <QTcpSocket>
#include <functional>

// One client connection that keeps an event long-poll open on plain HTTP/1.1 (keep-alive,
// Content-Length), and notes when each answer has fully arrived.
class Spojeni : public QObject {
public:
  Spojeni(quint16 port, QString token, const QElapsedTimer &hodiny, QObject *rodic = nullptr);
  void cekej();                 // sends the next held request from the current cursor
  bool ceka() const { return ceka_; }
  qint64 prisloMs() const { return prisloMs_; } // time of the last complete answer on the shared clock
  int udalosti() const { return udalosti_; }    // events received so far
  std::function<void(Spojeni *)> naOdpoved;

private:
  void cti();
  quint16 port_;
  QString token_;
  const QElapsedTimer &hodiny_;
  QTcpSocket socket_;
  QByteArray buffer_;
  qint64 od_ = 0, prisloMs_ = -1;
  int udalosti_ = 0;
  bool ceka_ = false;
};
