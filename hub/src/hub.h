/*
 * Declares the object that owns the services of one hub and hands out references to many of them.
 * Constructing it builds and connects the services; start() then makes it listen. Services keep
 * references to one another, so the order of the unique_ptr members matters: it fixes the order of
 * the initialiser list, and its reverse is the order of destruction.
 */
#pragma once
#include "volby.h"

#include <QObject>
#include <QTimer>
#include <memory>

namespace hub {

class Boti;
class Brana;
class Cekarna;
class Deni;
class Duely;
class VyzvaDne;
class Efekty;
class Chat;
class ChatBoti;
class EmailPrihlaseni;
class Fronta;
class Hlas;
class Hodnoceni;
class Karty;
class Mistnosti;
class ObsahChatu;
class Pratele;
class SpravaMistnosti;
class Hodiny;
class Prehledy;
class Sklad;
class Stranky;
class Tabule;
class Turnaje;
class Arena;
class Odmeny;
class Satnik;
class Zive;
class Ucty;
class Udalosti;
class Vyzvy;
class ZvukyEfektu;
class Web;
class Zapasy;
class Zebricky;

// One running hub: the store, the HTTP front door and every service on one event loop.
class Hub : public QObject
{
public:
    // Divided by the tempo setting when used: at tempo 4 it is 2000 ms.
    static constexpr int VYZVA_PRIJATA_MS = 8000; // a posted challenge is taken up by a simulated team after this
    explicit Hub(const Volby &volby, QObject *rodic = nullptr);
    ~Hub() override;

    bool start(); // listens; false when the address or port is taken
    // Stays 0 until start() has succeeded, so adresa() is of use only after that too.
    quint16 port() const { return port_; }
    QString adresa() const; // http://ADDR:PORT

    Hodiny &hodiny() { return *hodiny_; }
    Sklad &sklad() { return *sklad_; }
    Ucty &ucty() { return *ucty_; }
    Udalosti &udalosti() { return *udalosti_; }
    Cekarna &cekarna() { return *cekarna_; }
    Fronta &fronta() { return *fronta_; }
    Zapasy &zapasy() { return *zapasy_; }
    // A pointer where the others return references, as it is null when the bots are switched off.
    Boti *boti() { return boti_.get(); }
    Chat &chat() { return *chat_; }
    Mistnosti &mistnosti() { return *mistnosti_; }
    SpravaMistnosti &spravaMistnosti() { return *spravaMistnosti_; }
    Hlas &hlas() { return *hlas_; }
    Pratele &pratele() { return *pratele_; }
    Efekty &efekty() { return *efekty_; }
    Duely &duely() { return *duely_; }
    Deni &deni() { return *deni_; }
    Tabule &tabule() { return *tabule_; }
    Turnaje &turnaje() { return *turnaje_; }
    const Volby &volby() const { return volby_; }

    static QString vychoziDb();

private:
    void registrujDev();
    void udrzba();

    // A copy, so the callbacks that run later do not depend on the caller's object.
    Volby volby_;
    // Clock and store come first because many of the services below take them by reference.
    std::unique_ptr<Hodiny> hodiny_;
    std::unique_ptr<Sklad> sklad_;
    std::unique_ptr<Brana> brana_;
    std::unique_ptr<Cekarna> cekarna_;
    std::unique_ptr<Ucty> ucty_;
    std::unique_ptr<EmailPrihlaseni> email_;
    std::unique_ptr<Web> web_;
    std::unique_ptr<Udalosti> udalosti_;
    std::unique_ptr<Fronta> fronta_;
    std::unique_ptr<Mistnosti> mistnosti_;
    std::unique_ptr<Zapasy> zapasy_;
    std::unique_ptr<Hodnoceni> hodnoceni_;
    std::unique_ptr<Pratele> pratele_;
    std::unique_ptr<Efekty> efekty_;
    std::unique_ptr<ZvukyEfektu> zvukyEfektu_;
    std::unique_ptr<Chat> chat_;
    std::unique_ptr<Prehledy> prehledy_;
    std::unique_ptr<Hlas> hlas_;
    std::unique_ptr<SpravaMistnosti> spravaMistnosti_;
    std::unique_ptr<ObsahChatu> obsahChatu_;
    std::unique_ptr<Vyzvy> vyzvy_;
    // Created in the constructor's body, so it is still null while the initialiser list builds
    // deni_ and duely_.
    std::unique_ptr<Karty> karty_;
    std::unique_ptr<Deni> deni_;
    std::unique_ptr<Duely> duely_;
    // Declared before tabule_ and turnaje_, whose callbacks use it, so it is destroyed after them.
    std::unique_ptr<Boti> boti_;
    std::unique_ptr<ChatBoti> chatBoti_;
    std::unique_ptr<Zebricky> zebricky_;
    std::unique_ptr<Stranky> stranky_;
    std::unique_ptr<Odmeny> odmeny_;
    std::unique_ptr<Arena> arena_;
    std::unique_ptr<Satnik> satnik_;
    std::unique_ptr<Zive> zive_;
    std::unique_ptr<VyzvaDne> vyzvaDne_;
    std::unique_ptr<Tabule> tabule_;
    std::unique_ptr<Turnaje> turnaje_;
    QTimer udrzba_;
    quint16 port_ = 0;
};

} // namespace hub
