/*
 * Turns the argument list into checked settings, or into a text and an exit code for a program
 * that should end. The options are declared first, then parsed, then converted one by one, and the
 * first value that does not fit ends the reading. Nothing is printed and the process is not ended
 * here, so the caller acts on the result. The one thing touched outside the arguments is the Janus
 * secret file, read only when voice is switched on.
 */
#include "volby.h"

#include <QCommandLineParser>
#include <QFile>
#include <QHostAddress>

namespace hub {

CteniVoleb prectiVolby(const QStringList &argumenty)
{
    QCommandLineParser p;
    p.setApplicationDescription(
        QStringLiteral("Local hub and web site for Korvale: the hub API under /hub, site pages under /."));
    const QCommandLineOption napoveda({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    // The default stands in the help text, in the option and in Volby::port, and a change has to
    // reach all three. The option's default is parsed and checked below like a typed value.
    const QCommandLineOption port(QStringLiteral("port"),
                                  QStringLiteral("TCP port (default 47800; 0 = any free port, printed)."),
                                  QStringLiteral("N"), QStringLiteral("47800"));
    const QCommandLineOption listen(QStringLiteral("listen"),
                                    QStringLiteral("Address to listen on (default 127.0.0.1)."), QStringLiteral("ADDR"),
                                    QStringLiteral("127.0.0.1"));
    // Without a default here the value stays empty when the option is missing, which Volby::db
    // takes as the file in the user's data folder.
    const QCommandLineOption db(
        QStringLiteral("db"),
        QStringLiteral("SQLite file (default in the user's data folder; :memory: keeps nothing)."),
        QStringLiteral("FILE"));
    const QCommandLineOption seed(QStringLiteral("seed"),
                                  QStringLiteral("Fill an empty store: 'demo' = demo community."),
                                  QStringLiteral("NAME"));
    const QCommandLineOption mail(
        QStringLiteral("mail-dir"),
        QStringLiteral("Write every e-mail as a file into DIR (else the sign-in code is logged)."),
        QStringLiteral("DIR"));
    const QCommandLineOption tempo(
        QStringLiteral("bot-pace"),
        QStringLiteral("Speed factor of the simulated members and lobby clocks (default 1)."), QStringLiteral("X"),
        QStringLiteral("1"));
    const QCommandLineOption drzet(QStringLiteral("hold-s"),
                                   QStringLiteral("Longest hold of a long-poll in seconds (default 25)."),
                                   QStringLiteral("S"), QStringLiteral("25"));
    const QCommandLineOption dev(QStringLiteral("dev-key"),
                                 QStringLiteral("Enable POST /hub/dev/udalost (test events) with this key."),
                                 QStringLiteral("KEY"));
    // Without this option the command line gives 180 seconds, whereas a Volby built directly
    // starts with 0, the usual pace.
    const QCommandLineOption turnajTempo(
        QStringLiteral("tournament-pace"),
        QStringLiteral("Seconds per step of the tournament: sign-ups, check-in, each round (default 180)."),
        QStringLiteral("S"), QStringLiteral("180"));
    // Options declared without a value name are plain switches: only their presence counts, and a
    // word after them is a positional argument, which is refused below.
    const QCommandLineOption bezBotu(QStringLiteral("no-bots"), QStringLiteral("No simulated members."));
    const QCommandLineOption bezEfektu(QStringLiteral("no-effects"),
                                       QStringLiteral("Members cannot send each other full-screen effects."));
    const QCommandLineOption janusWs(
        QStringLiteral("janus-ws"),
        QStringLiteral("Voice: Janus's WebSocket address, e.g. ws://127.0.0.1:8188/ (without it voice is off)."),
        QStringLiteral("URL"));
    const QCommandLineOption janusAdmin(
        QStringLiteral("janus-admin"),
        QStringLiteral("Voice: Janus's admin API (default http://127.0.0.1:7088/admin)."), QStringLiteral("URL"),
        QStringLiteral("http://127.0.0.1:7088/admin"));
    const QCommandLineOption janusTajemstvi(QStringLiteral("janus-secret-file"),
                                            QStringLiteral("Voice: file holding Janus's admin secret."),
                                            QStringLiteral("FILE"));
    const QCommandLineOption hlasIce(QStringLiteral("voice-ice"),
                                     QStringLiteral("Voice: the only local address the app may use for media."),
                                     QStringLiteral("ADDR"));
    const QCommandLineOption spojeni(
        QStringLiteral("max-connections"),
        QStringLiteral("Open connections at most, held long-polls included (default 16384)."), QStringLiteral("N"),
        QStringLiteral("16384"));
    const QCommandLineOption necinnost(
        QStringLiteral("idle-s"),
        QStringLiteral("Close a connection that sends no complete request for S seconds (default 30)."),
        QStringLiteral("S"), QStringLiteral("30"));
    // The parser knows only the options added here; one that is declared above but left out of
    // this list would be reported as unknown.
    p.addOptions({napoveda, port, listen, db, seed, mail, tempo, turnajTempo, drzet, dev, bezBotu, bezEfektu, janusWs,
                  janusAdmin, janusTajemstvi, hlasIce, spojeni, necinnost});

    // parse() only reports an error, whereas process() would print it and end the program, which a
    // test calling this function could not survive.
    if (!p.parse(argumenty))
        return {std::nullopt, p.errorText() + QLatin1Char('\n'), 2};
    // Help comes before the checks of values, so "--help --port abc" still shows the help with
    // exit code 0. An unknown option beside it has already ended in the error above.
    if (p.isSet(napoveda))
        return {std::nullopt, p.helpText(), 0};
    if (!p.positionalArguments().isEmpty())
        return {std::nullopt, QStringLiteral("unexpected argument: %1\n").arg(p.positionalArguments().first()), 2};

    Volby v;
    // One flag serves all the conversions; each overwrites it, so it has to be tested before the
    // next one runs.
    bool ok = false;
    const uint cislo = p.value(port).toUInt(&ok);
    // The range is checked on the wider type, because 70000 cast straight to quint16 would become
    // port 4464. A negative number already fails in toUInt.
    if (!ok || cislo > 65535)
        return {std::nullopt, QStringLiteral("--port wants a number 0..65535\n"), 2};
    v.port = quint16(cislo);
    v.listen = p.value(listen);
    // QHostAddress reads only literal addresses and looks no names up, so "localhost" is refused
    // here.
    if (QHostAddress(v.listen).isNull())
        return {std::nullopt, QStringLiteral("--listen wants an IP address\n"), 2};
    v.db = p.value(db);
    v.seed = p.value(seed);
    if (!v.seed.isEmpty() && v.seed != QLatin1String("demo"))
        return {std::nullopt, QStringLiteral("--seed knows only 'demo'\n"), 2};
    v.mailDir = p.value(mail);
    v.tempo = p.value(tempo).toDouble(&ok);
    if (!ok || v.tempo < 0.05 || v.tempo > 1000)
        return {std::nullopt, QStringLiteral("--bot-pace wants a number from 0.05 to 1000\n"), 2};
    v.turnajTempoS = p.value(turnajTempo).toDouble(&ok);
    if (!ok || v.turnajTempoS < 0.1 || v.turnajTempoS > 86400)
        return {std::nullopt, QStringLiteral("--tournament-pace wants seconds from 0.1 to 86400\n"), 2};
    // The value has to be a whole number: "2.5" fails the conversion, and 0 is refused as well as
    // 31.
    v.drzetS = p.value(drzet).toInt(&ok);
    if (!ok || v.drzetS < 1 || v.drzetS > 30)
        return {std::nullopt, QStringLiteral("--hold-s wants 1..30\n"), 2};
    v.nejviceSpojeni = p.value(spojeni).toInt(&ok);
    if (!ok || v.nejviceSpojeni < 1)
        return {std::nullopt, QStringLiteral("--max-connections wants a positive number\n"), 2};
    const double s = p.value(necinnost).toDouble(&ok);
    if (!ok || s < 0.05 || s > 3600)
        return {std::nullopt, QStringLiteral("--idle-s wants 0.05..3600\n"), 2};
    // The option is in seconds, fractions allowed, and the setting in whole milliseconds: 1.5
    // becomes 1500. The upper limit of 3600 gives 3600000, well within an int.
    v.necinnostMs = int(s * 1000);
    v.devKlic = p.value(dev);
    // Both switches are negative while the fields are positive, so a missing switch leaves the
    // feature on.
    v.boti = !p.isSet(bezBotu);
    v.efekty = !p.isSet(bezEfektu);
    v.janusWs = p.value(janusWs);
    v.janusAdmin = p.value(janusAdmin);
    v.hlasIce = p.value(hlasIce);
    // The secret is needed only with voice on; without --janus-ws a given secret file is not even
    // opened.
    if (!v.janusWs.isEmpty()) {
        QFile f(p.value(janusTajemstvi));
        // A missing option is caught before open() is tried, and an unreadable file ends with the
        // same message.
        if (!p.isSet(janusTajemstvi) || !f.open(QIODevice::ReadOnly))
            return {std::nullopt, QStringLiteral("--janus-ws needs --janus-secret-file with the admin secret\n"), 2};
        // Trimming removes the newline that editors leave at the end of a file, which would
        // otherwise become part of the secret. A file of nothing but white space thus counts as
        // empty.
        v.janusTajemstvi = QString::fromUtf8(f.readAll()).trimmed();
        if (v.janusTajemstvi.isEmpty())
            return {std::nullopt, QStringLiteral("the Janus admin secret file is empty\n"), 2};
    }
    // Settings without an option, such as `botiPozde` and `teloMax`, keep the defaults of Volby.
    return {v, {}, 0};
}

} // namespace hub
