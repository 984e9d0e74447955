#pragma once
#include "brana.h"
#include "hodiny.h"
#include "sklad.h"
#include "ucty.h"

#include <QJsonArray>
#include <QTimer>
#include <functional>

namespace hub {

// The community tournament, run by the hub from posting to the champion and then posted again. Each step lasts
// one pace (`tempoS` seconds): sign-ups, check-in (simulated teams check in at once; a team that has not checked
// in by the draw is out), the draw into a bracket with byes, one round per pace with simulated scores, the
// champion. A finished tournament has a ceremony: a poster drawn here (PNG), a short fanfare (WAV) and a
// laudatio. A tournament with fewer than two checked-in teams is cancelled. Four paces after the end the next
// one is posted.
class Turnaje : public QObject
{
public:
    static constexpr double VYCHOZI_TEMPO_S = 180;
    static constexpr int NEJVIC_TYMU = 16;
    static constexpr int SIMULOVANYCH = 5; // simulated teams in every tournament

    struct Tym
    {
        qint64 id = 0;
        QString nazev, kapitan, hraci;
        bool checkin = false;
    };
    struct Zapas
    {
        qint64 a = 0, b = 0; // team ids; b 0 = a bye
        QString skore, stav; // stav: "bezi", "hotovo" or "wo"
        qint64 vitez = 0;
        QString pin;
    };
    struct Kolo
    {
        int kolo = 1;
        QList<Zapas> zapasy;
    };
    enum class Faze { Prihlasky, Checkin, Kola, Konec };
    struct Turnaj
    {
        qint64 id = 0;
        QString nazev;
        QString stav; // vypsan, losovan, dokoncen, zrusen
        Faze faze = Faze::Prihlasky;
        qint64 dalsiKrokMs = 0; // when the next step happens
        QList<Tym> tymy;
        QList<Kolo> kola;
        qint64 vitez = 0;
        QJsonObject doJson() const;
        static Turnaj zJson(const QJsonObject &o);
        const Tym *tym(qint64 id) const;
        QString jmenoTymu(qint64 id) const;
    };
    using Boti = std::function<QStringList()>;

    Turnaje(Brana &brana, Sklad &sklad, Hodiny &hodiny, Ucty &ucty, double tempoS);
    void napojBoty(Boti boti) { boti_ = std::move(boti); }

    // Moves the current tournament on to where its clock says it should be.
    void krok();
    const Turnaj &aktualni() const { return t_; }
    // The reply of GET /turnaj for a member id (empty for nobody).
    QJsonObject prehled(const QString &kdo);
    Vystup prihlaska(const QString &kdo, const Pozadavek &p);
    Vystup checkin(const QString &kdo, const Pozadavek &p);
    Vystup ceremonie(const Pozadavek &p);

    // The ceremony's files, made from a finished tournament.
    static QByteArray plakat(const Turnaj &t);
    static QByteArray fanfara();

private:
    void novy();
    void uloz();
    void losuj();
    void odehrajKolo();
    std::optional<Turnaj> nacti(qint64 id);
    qint64 tempoMs() const { return qint64(tempoS_ * 1000); }

    Sklad &sklad_;
    Hodiny &hodiny_;
    Ucty &ucty_;
    double tempoS_;
    Boti boti_;
    Turnaj t_;
    QTimer casovac_;
    QHash<qint64, QByteArray> plakaty_;
    QByteArray fanfara_;
};

} // namespace hub
