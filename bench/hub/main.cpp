// Holds N event long-polls on a local korvale-hub and measures how fast held requests wake up and what a held
// request costs the hub in memory. Run by hand; the steps go to standard error, the figures to standard output as
// one table row under a header line.
#include "proces.h"
#include "spojeni.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace {

// Waits by running short event loops, so network replies and process output are still handled
// meanwhile. The condition is tested before the clock: one that already holds returns true even
// with a limit of 0. The limit is checked only between tests, so a condition that itself waits for
// a request can run past it.
bool pockej(const std::function<bool()> &podminka, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!podminka()) {
        if (t.elapsed() > ms)
            return false;
        QEventLoop smycka;
        QTimer::singleShot(2, &smycka, &QEventLoop::quit);
        smycka.exec();
    }
    return true;
}

// Blocking JSON client for sign-in, hub state and sending events. The long-polls being measured go
// through `DrzenaSpojeni` instead.
class Klient
{
public:
    explicit Klient(QString zaklad) : zaklad_(std::move(zaklad)) { }
    // Sends all requests at once (the manager spreads them over a few connections) and waits for all.
    QList<QJsonObject> vse(const QList<QPair<QString, QJsonObject>> &pozadavky, bool post)
    {
        // One slot per request is made in advance, so answers arriving in any order land at the
        // index of their request. Sign-in relies on this to match tokens and numbers to members.
        // An answer that is not a JSON object leaves an empty object.
        QList<QJsonObject> vysledky(pozadavky.size());
        int hotovo = 0;
        for (int i = 0; i < pozadavky.size(); ++i) {
            QNetworkRequest r(QUrl(zaklad_ + pozadavky[i].first));
            r.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
            QNetworkReply *odp =
                post ? nam_.post(r, QJsonDocument(pozadavky[i].second).toJson(QJsonDocument::Compact)) : nam_.get(r);
            // `i` and `odp` are captured by value because both change with each turn of the loop,
            // while the answers come later.
            QObject::connect(odp, &QNetworkReply::finished, odp, [&, i, odp] {
                vysledky[i] = QJsonDocument::fromJson(odp->readAll()).object();
                ++hotovo;
                odp->deleteLater();
            });
        }
        pockej([&] { return hotovo == pozadavky.size(); }, 300000);
        return vysledky;
    }
    QJsonObject jeden(const QString &cesta, const QJsonObject &telo, bool post)
    {
        return vse({{cesta, telo}}, post).value(0);
    }

private:
    QString zaklad_;
    QNetworkAccessManager nam_;
};

struct Statistika
{
    QList<qint64> hodnoty;
    // Takes the sorted value at index q × count, rounded down and capped at the last one; -1
    // without values. Of 30 values, p(0.5) is index 15, p(0.99) is 29.7 and so index 29, and p(1)
    // would be 30, which the cap brings back to 29, the maximum.
    qint64 p(double q) const
    {
        if (hodnoty.isEmpty())
            return -1;
        QList<qint64> h = hodnoty;
        std::sort(h.begin(), h.end());
        return h[qMin(qsizetype(q * h.size()), h.size() - 1)];
    }
};

void krok(const QString &radek)
{
    std::fprintf(stderr, "%s\n", radek.toUtf8().constData());
    std::fflush(stderr);
}

} // namespace

int main(int argc, char **argv)
{
    zvedniLimitSouboru();
    qputenv("QT_NO_GLIB", "1"); // GLib's event loop slows down with thousands of sockets (the hub does the same)
    // Qt picks its event loop while the application object is constructed, so the variable above
    // has to be set before this line.
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Holds N event long-polls on a local korvale-hub, wakes one and then all of them, and prints one table row:\n"
        "held polls, the hub's memory idle and holding, memory per held poll, wake-up times of one and of all\n"
        "(p50/p99/max over the measured rounds, from sending the event to each complete answer), the hub's CPU time\n"
        "per round of waking all, and the events received. Steps go to standard error."));
    p.addHelpOption();
    p.addOption({QStringLiteral("n"), QStringLiteral("Held long-polls (default 2000)."), QStringLiteral("N"),
                 QStringLiteral("2000")});
    p.addOption({QStringLiteral("kola"), QStringLiteral("Measured rounds of waking all (default 5)."),
                 QStringLiteral("K"), QStringLiteral("5")});
    p.addOption(
        {QStringLiteral("zahrati"),
         QStringLiteral("Rounds of waking all before the measured ones: each connection's first answer (default 1)."),
         QStringLiteral("K"), QStringLiteral("1")});
    p.addOption({QStringLiteral("bez-hlavicky"), QStringLiteral("Print only the row (to add it under earlier ones).")});
    p.addOption({QStringLiteral("hub"), QStringLiteral("The hub program."), QStringLiteral("PATH"),
                 QStringLiteral(KORVALE_HUB_BIN)});
    p.process(app);
    // Text that is not a number reads as 0 and becomes 1 here. Both values are divisors in the
    // final row, so neither may be 0; the warm-up count below may.
    const int n = qMax(1, p.value(QStringLiteral("n")).toInt()),
              kola = qMax(1, p.value(QStringLiteral("kola")).toInt());
    const int zahrati = qMax(0, p.value(QStringLiteral("zahrati")).toInt());

    // Declared before the process, so on every return the process object is destroyed first,
    // ending a hub that still runs, and the mail directory is removed after it.
    QTemporaryDir dir;
    const QString posta = dir.filePath(QStringLiteral("posta")), klic = QStringLiteral("bench");
    QProcess hub;
    hub.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Port 0 leaves the choice of a free port to the system; the real one is read from the hub's
    // output below. The mail directory is where the sign-in codes are picked up.
    QStringList argumenty{QStringLiteral("--port"),     QStringLiteral("0"),
                          QStringLiteral("--db"),       QStringLiteral(":memory:"),
                          QStringLiteral("--mail-dir"), posta,
                          QStringLiteral("--dev-key"),  klic,
                          QStringLiteral("--no-bots"),  QStringLiteral("--hold-s"),
                          QStringLiteral("30")};
    if (n + 1000 > 16384) // above the hub's default cap
        argumenty << QStringLiteral("--max-connections") << QString::number(n + 1000);
    QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
    // The copied environment already holds the value this program set for itself above.
    prostredi.remove(QStringLiteral("QT_NO_GLIB")); // the hub picks its own event loop
    hub.setProcessEnvironment(prostredi);
    hub.start(p.value(QStringLiteral("hub")), argumenty);
    QByteArray vystup;
    // Output is collected across reads, since the awaited line may come in pieces. A hub that
    // exits early ends the wait without using up the 10 s.
    pockej(
        [&] {
            return (vystup += hub.readAllStandardOutput()).contains("listening on") ||
                hub.state() == QProcess::NotRunning;
        },
        10000);
    // Without a match the captured text is empty and converts to 0, which serves as the failure
    // mark.
    const quint16 port = QRegularExpression(QStringLiteral("listening on http://[^:]+:(\\d+)"))
                             .match(QString::fromUtf8(vystup))
                             .captured(1)
                             .toUShort();
    if (port == 0) {
        krok(QStringLiteral("the hub did not start: ") + QString::fromUtf8(vystup));
        return 1;
    }
    // Later output is read and dropped so that it does not pile up in the process object's buffer
    // during the run.
    QObject::connect(&hub, &QProcess::readyReadStandardOutput, [&] { hub.readAllStandardOutput(); });
    const qint64 pid = hub.processId();
    Klient k(QStringLiteral("http://127.0.0.1:%1").arg(port));

    QElapsedTimer hodiny;
    hodiny.start();
    // Sign-in runs in batches, each needing the whole result of the one before: request the codes,
    // read them from the mail files, exchange them for tokens, then ask for each member's number.
    QList<QPair<QString, QJsonObject>> starty, overeni;
    for (int i = 0; i < n; ++i)
        starty.append({QStringLiteral("/member/email_start.php"),
                       {{QStringLiteral("email"), QStringLiteral("b%1@bench.local").arg(i)}}});
    k.vse(starty, true);
    // Keyed by address, because the order of the mail files does not tell which member a code
    // belongs to. The directory is read just once, so the mails have to be there by the time the
    // start requests are answered.
    QHash<QString, QString> kody;
    for (const QString &soubor : QDir(posta).entryList(QDir::Files)) {
        QFile f(QDir(posta).filePath(soubor));
        f.open(QIODevice::ReadOnly);
        const QString text = QString::fromUtf8(f.readAll());
        kody.insert(QRegularExpression(QStringLiteral("To: (\\S+)")).match(text).captured(1),
                    QRegularExpression(QStringLiteral("code: (\\d{6})")).match(text).captured(1));
    }
    for (int i = 0; i < n; ++i) {
        const QString email = QStringLiteral("b%1@bench.local").arg(i);
        overeni.append({QStringLiteral("/member/email_verify.php"),
                        {{QStringLiteral("email"), email}, {QStringLiteral("kod"), kody.value(email)}}});
    }
    // Index i means the same member in `tokeny`, in `cisla` and in the calls on `spojeni`; the
    // single wake-ups below depend on it.
    QStringList tokeny;
    for (const QJsonObject &o : k.vse(overeni, true))
        tokeny.append(o.value(QStringLiteral("token")).toString());
    QList<QPair<QString, QJsonObject>> profily;
    for (const QString &t : tokeny)
        profily.append({QStringLiteral("/api/me_app.php?t=") + t, {}});
    QStringList cisla;
    for (const QJsonObject &o : k.vse(profily, false))
        cisla.append(o.value(QStringLiteral("cislo")).toString());
    krok(QStringLiteral("%1 members signed in by e-mail in %2 ms").arg(n).arg(hodiny.elapsed()));

    const QString stav = QStringLiteral("/hub/dev/stav?klic=") + klic;
    // Asks the hub for its own count, so each use costs it one request. Used as a wait condition,
    // it repeats that request until the count fits.
    auto drzeno = [&] { return k.jeden(stav, {}, false).value(QStringLiteral("drzeno")).toInt(); };
    // Read after sign-in and before the connections open, so the growth measured later covers the
    // connections and their held requests, but not the members' accounts.
    const double pametPred = rssMiB(pid);
    const qint64 zacatek = hodiny.elapsed();
    DrzenaSpojeni spojeni(port, tokeny);
    if (!spojeni.pripojena()) {
        krok(QStringLiteral("cannot open the connections: ") + spojeni.chyba());
        return 1;
    }
    for (int i = 0; i < n; ++i)
        spojeni.cekej(i);
    // Sending a request does not yet mean that the hub holds it, so memory is read only once the
    // hub itself counts all n.
    if (!pockej([&] { return drzeno() == n; }, 60000)) {
        krok(QStringLiteral("the hub holds only %1 of %2 requests").arg(drzeno()).arg(n));
        return 1;
    }
    const double pametDrzi = rssMiB(pid);
    const int otevreno = k.jeden(stav, {}, false).value(QStringLiteral("spojeni")).toInt();
    krok(QStringLiteral("%1 long-polls held after %2 ms on %3 connections; hub memory %4 → %5 MiB")
             .arg(n)
             .arg(hodiny.elapsed() - zacatek)
             .arg(otevreno)
             .arg(pametPred, 0, 'f', 1)
             .arg(pametDrzi, 0, 'f', 1));

    // The argument decides who is woken: an array of member numbers, or the string "vsem" for
    // everybody. The call returns after the hub has answered the post, and woken polls may finish
    // during that wait.
    auto posliVsem = [&](const QJsonValue &komu) {
        k.jeden(QStringLiteral("/hub/dev/udalost"),
                {{QStringLiteral("klic"), klic},
                 {QStringLiteral("druh"), QStringLiteral("na_tahu")},
                 {QStringLiteral("komu"), komu}},
                true);
    };
    // Whole milliseconds, rounded down: 1,999,999 ns gives 1. `t0` must come from
    // `DrzenaSpojeni::tedNs`, not from `hodiny`, which counts from another start.
    auto ms = [&](int i, qint64 t0) { return (spojeni.prisloNs(i) - t0) / 1000000; };

    // One member woken while all the others stay held.
    Statistika jeden;
    for (int r = 0; r < 30; ++r) {
        const int i = int(QRandomGenerator::global()->bounded(n));
        // Taken before the post, so the time includes the event's way to the hub.
        const qint64 t0 = DrzenaSpojeni::tedNs();
        posliVsem(QJsonArray{cisla[i]});
        pockej([&] { return !spojeni.ceka(i); }, 10000);
        jeden.hodnoty.append(ms(i, t0));
        // The woken member polls again at once, so the next turn may draw the same one.
        spojeni.cekej(i);
    }
    // The rounds below start from a full set of held polls, including the member woken last.
    pockej([&] { return drzeno() == n; }, 10000);

    // Everybody woken by one event each.
    Statistika vsichni, posledni;
    qint64 cpu = 0;
    for (int r = 0; r < zahrati + kola; ++r) {
        // CPU time and clock are both read before the event is sent, so the round includes the
        // hub's work on taking it in.
        const qint64 cpu0 = cpuMs(pid), t0 = DrzenaSpojeni::tedNs();
        posliVsem(QStringLiteral("vsem"));
        // This condition looks only at the client's own state. Asking the hub through `drzeno`
        // here would add the cost of those requests to the CPU time read on the next line.
        const bool vse = pockej([&] { return spojeni.cekajicich() == 0; }, 60000);
        const qint64 cpuKola = cpuMs(pid) - cpu0;
        qint64 nejpozdeji = 0;
        for (int i = 0; i < n; ++i)
            nejpozdeji = qMax(nejpozdeji, ms(i, t0));
        krok(QStringLiteral("%1 round %2: last answer after %3 ms, hub CPU %4 ms%5")
                 .arg(r < zahrati ? QStringLiteral("warm-up") : QStringLiteral("measured"))
                 .arg(r + 1)
                 .arg(nejpozdeji)
                 .arg(cpuKola)
                 .arg(vse ? QString() : QStringLiteral(" (not all answered)")));
        // Warm-up rounds run and are logged like the others but stay out of the figures. With the
        // defaults, round 0 is skipped and rounds 1 to 5 give 5 × 2000 single times and 5
        // last-answer times.
        if (r >= zahrati) {
            for (int i = 0; i < n; ++i)
                vsichni.hodnoty.append(ms(i, t0));
            posledni.hodnoty.append(nejpozdeji);
            cpu += cpuKola;
        }
        // Polling again and waiting for the hub to hold all n happens after the round's readings
        // and before the next round's, so neither round is charged for it.
        for (int i = 0; i < n; ++i)
            spojeni.cekej(i);
        pockej([&] { return drzeno() == n; }, 60000);
    }
    const int udalosti = spojeni.udalosti();
    // One event for each of the 30 single wake-ups and one per member in every round, warm-up
    // included: with the defaults 30 + 2000 × 6 = 12030. The exit code is 0 only on an exact
    // match, so surplus events fail the run as missing ones do.
    const int cekano = 30 + n * (zahrati + kola);

    if (!p.isSet(QStringLiteral("bez-hlavicky")))
        std::printf("| held polls | connections | hub MiB idle → holding | KiB per held poll | wake one p50 / p99 ms | "
                    "wake all p50 / p99 / max ms"
                    " | last answer of a round p50 ms | hub CPU per round ms | events |\n");
    // Memory per poll is the growth in MiB turned into KiB and shared among n: 20 MiB over 2000
    // polls gives 10.2. CPU per round is an integer division and drops the fraction.
    std::printf("| %d | %d | %.1f → %.1f | %.1f | %lld / %lld | %lld / %lld / %lld | %lld | %lld | %d/%d%s |\n", n,
                otevreno, pametPred, pametDrzi, (pametDrzi - pametPred) * 1024 / n, jeden.p(0.5), jeden.p(0.99),
                vsichni.p(0.5), vsichni.p(0.99), vsichni.p(1), posledni.p(0.5), cpu / kola, udalosti, cekano,
                udalosti == cekano ? " ok" : " MISSING");
    // The row is pushed out before the hub is asked to stop, which may take up to 5 s.
    std::fflush(stdout);
    hub.terminate();
    hub.waitForFinished(5000);
    return udalosti == cekano ? 0 : 1;
}
