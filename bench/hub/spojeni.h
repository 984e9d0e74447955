#pragma once
// Held event long-polls on plain sockets (HTTP/1.1 keep-alive, Content-Length), read by a thread of their own with
// epoll: reading thousands of answers costs the measurement little, and each answer is stamped the moment it is
// complete, whatever the main thread is doing then.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

class DrzenaSpojeni
{
public:
    DrzenaSpojeni(quint16 port, const QStringList &tokeny); // one connection per token
    ~DrzenaSpojeni();
    bool pripojena() const { return chyba_.isEmpty(); }
    QString chyba() const { return chyba_; }

    void cekej(int i); // sends connection i's next held request from its cursor
    bool ceka(int i) const;
    int cekajicich() const { return cekajicich_.load(); }
    qint64 prisloNs(int i) const; // when the last complete answer of connection i arrived (monotonic clock)
    int udalosti() const; // events received on all connections
    int pocet() const { return int(spojeni_.size()); }
    static qint64 tedNs();

private:
    struct Jedno
    {
        int fd = -1;
        QByteArray token, prijato;
        qint64 od = 0; // cursor: written by the reader thread, read by cekej() only after the answer (ceka false)
        std::atomic<bool> ceka{false};
        std::atomic<qint64> prislo{0};
        std::atomic<int> udalosti{0};
    };
    void ctecka();
    void precti(Jedno &s);

    quint16 port_;
    std::vector<std::unique_ptr<Jedno>> spojeni_;
    std::atomic<int> cekajicich_{0};
    std::atomic<bool> konec_{false};
    int epoll_ = -1;
    QString chyba_;
    std::thread vlakno_;
};
