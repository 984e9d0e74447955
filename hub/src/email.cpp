/*
 * Signs a member in with a code sent to an e-mail address. start checks the input, counts recent
 * codes, delivers a new one through posli and only then stores its hash in email_kody. over reads
 * the newest row for the address and exchanges a matching code for a token, creating the member
 * when the address is new. Both normalise the address in the same way, because it is the lookup
 * key and also part of the hash. The columns pouzit and pokusu carry a code's state from one call
 * to the next.
 */
#include "email.h"
#include "log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace hub {

EmailPrihlaseni::EmailPrihlaseni(Sklad &sklad, Hodiny &hodiny, Ucty &ucty, const QString &slozka)
    : sklad_(sklad), hodiny_(hodiny), ucty_(ucty), slozka_(slozka)
{ }

Vystup EmailPrihlaseni::start(const QString &emailVstup, const QString &nickVstup, const QString &jazyk)
{
    const QString email = emailVstup.trimmed().toLower();
    static const QRegularExpression tvar(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"));
    // Checks the shape only: text, one @, then text with a dot inside. No part may hold
    // whitespace, so a line break cannot get into the mail's To: header.
    if (!tvar.match(email).hasMatch() || email.size() > 200)
        return odmitni(QStringLiteral("email_spatny"), QStringLiteral("That e-mail does not look right."));
    if (!jazyk.isEmpty() && !JAZYKY.contains(jazyk)) // it goes into the mail's headers
        return odmitni(QStringLiteral("akce_neznama"),
                       QStringLiteral("`lang` is one of: ") + JAZYKY.join(QLatin1Char(' ')));
    const QString nick = nickVstup.trimmed();
    if (nick.size() > 20)
        return odmitni(QStringLiteral("nick_delka"), QStringLiteral("The nickname is longer than 20 characters."));
    const qint64 ted = hodiny_.s();
    // Used and replaced codes count too, so the sixth request within an hour is refused even
    // though only the newest code works.
    const int nedavnych =
        sklad_
            .hodnota(QStringLiteral("SELECT COUNT(*) FROM email_kody WHERE email = ? AND vytvoreno > ?"),
                     {email, ted - 3600})
            .toInt();
    if (nedavnych >= KODU_ZA_HODINU)
        return odmitni(QStringLiteral("moc_casto"), QStringLiteral("Too many codes for this e-mail; try again later."));

    // Padded with zeros, so 4217 becomes "004217"; over insists on six digits.
    const QString kod = QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(1000000), 6, 10, QLatin1Char('0'));
    // Delivery comes before storing: when posli reports a failure, the earlier code stays usable
    // and the attempt does not count towards the hourly cap.
    if (!posli(email, kod, jazyk))
        return odmitni(QStringLiteral("mail_selhal"), QStringLiteral("The e-mail could not be written."));
    sklad_.transakce([&] {
        // a new code replaces the earlier ones
        sklad_.dotaz(QStringLiteral("UPDATE email_kody SET pouzit = 1 WHERE email = ? AND pouzit = 0"), {email});
        // The address is hashed along with the code, so the same six digits sent to two addresses
        // give different hashes.
        sklad_.dotaz(
            QStringLiteral("INSERT INTO email_kody(email, nick, hash, plati_do, vytvoreno) VALUES(?, ?, ?, ?, ?)"),
            {email, nick, Ucty::hash(email + QLatin1Char(':') + kod), ted + PLATNOST_S, ted});
    });
    return kladne();
}

// Only the newest row for the address decides. Its state is checked before the code itself, so
// after five wrong tries even the right code is refused.
Vystup EmailPrihlaseni::over(const QString &emailVstup, const QString &kodVstup)
{
    const QString email = emailVstup.trimmed().toLower();
    QString kod = kodVstup;
    // Lets the member type separators: "004 217" becomes "004217".
    kod.remove(QRegularExpression(QStringLiteral("\\D")));
    QSqlQuery q = sklad_.dotaz(QStringLiteral("SELECT id, nick, hash, plati_do, pokusu, pouzit FROM email_kody"
                                              " WHERE email = ? ORDER BY id DESC LIMIT 1"),
                               {email});
    if (!q.next())
        return odmitni(QStringLiteral("kod_spatny"), QStringLiteral("No code was sent to this e-mail."));
    const qint64 id = q.value(0).toLongLong();
    const QString nick = q.value(1).toString();
    if (q.value(5).toBool())
        return odmitni(QStringLiteral("kod_pouzity"), QStringLiteral("This code has already been used."));
    if (q.value(4).toInt() >= POKUSU)
        return odmitni(QStringLiteral("kod_zamceno"), QStringLiteral("Too many wrong tries; ask for a new code."));
    if (q.value(3).toLongLong() < hodiny_.s())
        return odmitni(QStringLiteral("kod_vyprsel"), QStringLiteral("The code has expired; ask for a new one."));
    // A code of the wrong length costs a try as well.
    if (kod.size() != 6 || Ucty::hash(email + QLatin1Char(':') + kod) != q.value(2).toString()) {
        sklad_.dotaz(QStringLiteral("UPDATE email_kody SET pokusu = pokusu + 1 WHERE id = ?"), {id});
        return odmitni(QStringLiteral("kod_spatny"), QStringLiteral("The code does not match."));
    }
    QString token;
    sklad_.transakce([&] {
        sklad_.dotaz(QStringLiteral("UPDATE email_kody SET pouzit = 1 WHERE id = ?"), {id});
        QString cislo = ucty_.cisloPodleEmailu(email).value_or(QString());
        // A new address becomes a member at its first sign-in. Without a nickname the part before
        // the @ is used, cut to the same 20 characters that start allows for a typed one.
        if (cislo.isEmpty())
            cislo = ucty_.zalozClena(nick.isEmpty() ? email.section(QLatin1Char('@'), 0, 0).left(20) : nick, email);
        token = ucty_.vydejToken(cislo);
    });
    return kladne({{QStringLiteral("token"), token}});
}

bool EmailPrihlaseni::posli(const QString &email, const QString &kod, const QString &jazyk)
{
    if (slozka_.isEmpty()) {
        zaloguj(QStringLiteral("sign-in code for %1: %2").arg(email, kod));
        return true;
    }
    // Sign-in codes are for the member alone: a folder of our own is made private, each mail readable by us only.
    // A folder that exists already keeps its mode (it may be somebody's shared folder).
    if (!QDir(slozka_).exists()) {
        // With a trailing slash left in, QFileInfo would give the folder itself as the parent;
        // mkpath would then create it with the default mode and mkdir would fail.
        const QString slozka = QDir::cleanPath(QDir(slozka_).absolutePath());
        QDir().mkpath(QFileInfo(slozka).absolutePath());
        if (!QDir().mkdir(slozka, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return false;
    }
    QString bezpecne = email;
    bezpecne.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9@._-]")), QStringLiteral("_"));
    const QString cesta = QDir(slozka_).filePath(QStringLiteral("%1-%2.eml").arg(hodiny_.ms()).arg(bezpecne));
    QFile f(cesta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate, QFile::ReadOwner | QFile::WriteOwner))
        return false;
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner); // also when the name was there before
    const QString text = QStringLiteral("To: %1\nSubject: Korvale sign-in code\nContent-Language: %2\n\n"
                                        "Your Korvale sign-in code: %3\nIt is valid for 15 minutes and works once.\n")
                             .arg(email, jazyk.isEmpty() ? QStringLiteral("en") : jazyk, kod);
    f.write(text.toUtf8());
    zaloguj(QStringLiteral("e-mail for %1 written to %2").arg(email, cesta));
    return true;
}

} // namespace hub
