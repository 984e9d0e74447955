#pragma once
#include "spojeni.h"

#include <QTcpServer>
#include <QTimer>
#include <unordered_set>

namespace hub {

// The listening socket: takes connections up to the cap (more get a short 503 and are closed), gives each a
// Spojeni and looks after their time-outs with one timer for all of them.
class Prijimac : public QTcpServer
{
public:
    Prijimac(MezeSpojeni meze, PrijemPozadavku prijem, QObject *rodic = nullptr);
    ~Prijimac() override;
    int pocet() const { return int(spojeni_.size()); }

protected:
    void incomingConnection(qintptr fd) override;

private:
    void hlidej();

    MezeSpojeni meze_;
    PrijemPozadavku prijem_;
    std::unordered_set<Spojeni *> spojeni_;
    QTimer hlidac_;
    qint64 posledniVarovaniMs_ = 0;
};

} // namespace hub
