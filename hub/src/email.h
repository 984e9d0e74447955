#pragma once
#include "hodiny.h"
#include "odpoved.h"
#include "sklad.h"
#include "ucty.h"

namespace hub {

// Sign-in by e-mail: a 6-digit code that expires after 15 minutes, is single-use and
// locks after five wrong tries. Each e-mail goes to a file in the mail folder;
// without a folder the code is written to the log.
class EmailPrihlaseni
{
public:
    static constexpr int PLATNOST_S = 15 * 60;
    static constexpr int POKUSU = 5;
    static constexpr int KODU_ZA_HODINU = 5;
    static inline const QStringList JAZYKY = {"cs", "pl", "de", "es", "fr", "uk", "en"};

    EmailPrihlaseni(Sklad &sklad, Hodiny &hodiny, Ucty &ucty, const QString &slozka);

    Vystup start(const QString &email, const QString &nick, const QString &jazyk);
    Vystup over(const QString &email, const QString &kod);

private:
    bool posli(const QString &email, const QString &kod, const QString &jazyk);

    Sklad &sklad_;
    Hodiny &hodiny_;
    Ucty &ucty_;
    QString slozka_;
};

} // namespace hub
