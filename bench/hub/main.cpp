// Holds N event long-polls on a local hub and measures how fast held requests wake up
// and how much memory the hub needs. Run by hand; prints a small report.
#include "spojeni.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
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

QString rss(qint64 pid) { // resident and peak memory of a process
  QFile f(QStringLiteral("/proc/%1/status").arg(pid));
  if (!f.open(QIODevice::ReadOnly))
    return QStringLiteral("?");
  const QString s = QString::fromLatin1(f.readAll());
  const auto r = QRegularExpression(QStringLiteral("VmRSS:\\s+(\\d+)")).match(s);
  const auto h = QRegularExpression(QStringLiteral("VmHWM:\\s+(\\d+)")).match(s);
  return QStringLiteral("%1 MiB (peak %2 MiB)").arg(r.captured(1).toDouble() / 1024, 0, 'f', 1).arg(h.captured(1).toDouble() / 1024, 0, 'f', 1);
}

bool pockej(const std::function<bool()> &podminka, int ms) {
  QElapsedTimer t;
  t.start();
  while (!podminka()) {
    if (t.elapsed() > ms)
      return false;
    QEventLoop smycka;
    QTimer::singleShot(5, &smycka, &QEventLoop::quit);
    smycka.exec();
  }
  return true;
}

class Klient {
public:
  explicit Klient(QString zaklad) : zaklad_(std::move(zaklad)) {}
  // Sends all requests at once (the manager pipelines them over a few connections) and waits for all.
  QList<QJsonObject> vse(const QList<QPair<QString, QJsonObject>> &pozadavky, bool post) {
    QList<QJsonObject> vysledky(pozadavky.size());
    int hotovo = 0;
    for (int i = 0; i < pozadavky.size(); ++i) {
      QNetworkRequest r(QUrl(zaklad_ + pozadavky[i].first));
      r.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
      QNetworkReply *odp = post ? nam_.post(r, QJsonDocument(pozadavky[i].second).toJson(QJsonDocument::Compact)) : nam_.get(r);
      QObject::connect(odp, &QNetworkReply::finished, odp, [&, i, odp] {
        vysledky[i] = QJsonDocument::fromJson(odp->readAll()).object();
        ++hotovo;
        odp->deleteLater();
      });
    }
    pockej([&] { return hotovo == pozadavky.size(); }, 120000);
    return vysledky;
  }
  QJsonObject jeden(const QString &cesta, const QJsonObject &telo, bool post) { return vse({{cesta, telo}}, post).value(0); }

private:
  QString zaklad_;
  QNetworkAccessManager nam_;
};

struct Statistika {
  QList<qint64> hodnoty;
  QString text() const {
    if (hodnoty.isEmpty())
      return QStringLiteral("-");
    QList<qint64> h = hodnoty;
    std::sort(h.begin(), h.end());
    auto p = [&](double q) { return h[qMin(qsizetype(q * h.size()), h.size() - 1)]; };
    return QStringLiteral("min %1  p50 %2  p95 %3  p99 %4  max %5 ms (n=%6)")
        .arg(h.first()).arg(p(0.5)).arg(p(0.95)).arg(p(0.99)).arg(h.last()).arg(h.size());
  }
};

void vypis(const QString &radek) {
  std::printf("%s\n", radek.toUtf8().constData());
  std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  QCommandLineParser p;
  p.setApplicationDescription(QStringLiteral("Holds N event long-polls on a local korvale-hub and measures wake-up latency and memory."));
  p.addHelpOption();
  p.addOption({QStringLiteral("n"), QStringLiteral("Held long-polls (default 2000)."), QStringLiteral("N"), QStringLiteral("2000")});
  p.addOption({QStringLiteral("kola"), QStringLiteral("Rounds of waking everybody (default 5)."), QStringLiteral("K"), QStringLiteral("5")});
  p.addOption({QStringLiteral("hub"), QStringLiteral("The hub program."), QStringLiteral("PATH"), QStringLiteral(KORVALE_HUB_BIN)});
  p.process(app);
  const int n = qMax(1, p.value(QStringLiteral("n")).toInt()), kola = qMax(1, p.value(QStringLiteral("kola")).toInt());

  QTemporaryDir dir;
  const QString posta = dir.filePath(QStringLiteral("posta")), klic = QStringLiteral("bench");
  QProcess hub;
  hub.start(p.value(QStringLiteral("hub")), {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--db"), QStringLiteral(":memory:"),
                                             QStringLiteral("--mail-dir"), posta, QStringLiteral("--dev-key"), klic,
                                             QStringLiteral("--no-bots"), QStringLiteral("--hold-s"), QStringLiteral("25")});
  QByteArray vystup;
  pockej([&] { return (vystup += hub.readAllStandardOutput()).contains("listening on") || hub.state() == QProcess::NotRunning; }, 10000);
  const quint16 port = QRegularExpression(QStringLiteral("listening on http://[^:]+:(\\d+)")).match(QString::fromUtf8(vystup)).captured(1).toUShort();
  if (port == 0) {
    vypis(QStringLiteral("the hub did not start: ") + QString::fromUtf8(vystup + hub.readAllStandardError()));
    return 1;
  }
  const qint64 pid = hub.processId();
  Klient k(QStringLiteral("http://127.0.0.1:%1").arg(port));
  vypis(QStringLiteral("hub pid %1 on port %2; memory at start: %3").arg(pid).arg(port).arg(rss(pid)));

  QElapsedTimer hodiny;
  hodiny.start();
  QList<QPair<QString, QJsonObject>> starty, overeni, profily;
  for (int i = 0; i < n; ++i)
    starty.append({QStringLiteral("/member/email_start.php"), {{QStringLiteral("email"), QStringLiteral("b%1@bench.local").arg(i)}}});
  k.vse(starty, true);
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
    overeni.append({QStringLiteral("/member/email_verify.php"), {{QStringLiteral("email"), email}, {QStringLiteral("kod"), kody.value(email)}}});
  }
  QStringList tokeny, cisla;
  for (const QJsonObject &o : k.vse(overeni, true))
    tokeny.append(o.value(QStringLiteral("token")).toString());
  for (const QString &t : tokeny)
    profily.append({QStringLiteral("/api/me_app.php?t=") + t, {}});
  for (const QJsonObject &o : k.vse(profily, false))
    cisla.append(o.value(QStringLiteral("cislo")).toString());
  vypis(QStringLiteral("%1 members signed in by e-mail in %2 ms; memory: %3").arg(n).arg(hodiny.elapsed()).arg(rss(pid)));

  const QString stav = QStringLiteral("/hub/dev/stav?klic=") + klic;
  auto drzeno = [&] { return k.jeden(stav, {}, false).value(QStringLiteral("drzeno")).toInt(); };
  QList<Spojeni *> spojeni;
  const qint64 zacatek = hodiny.elapsed();
  for (int i = 0; i < n; ++i) {
    spojeni.append(new Spojeni(port, tokeny[i], hodiny, &app));
    spojeni.last()->cekej();
  }
  if (!pockej([&] { return drzeno() == n; }, 30000)) {
    vypis(QStringLiteral("the hub holds only %1 of %2 requests").arg(drzeno()).arg(n));
    return 1;
  }
  const QJsonObject s = k.jeden(stav, {}, false);
  vypis(QStringLiteral("%1 long-polls held after %2 ms (%3 open connections); memory: %4")
            .arg(n).arg(hodiny.elapsed() - zacatek).arg(s.value(QStringLiteral("spojeni")).toInt()).arg(rss(pid)));

  // one member woken while all the others stay held
  Statistika jednotlive;
  for (int r = 0; r < 30; ++r) {
    const int i = int(QRandomGenerator::global()->bounded(n));
    Spojeni *c = spojeni[i];
    const qint64 t0 = hodiny.elapsed();
    k.jeden(QStringLiteral("/hub/dev/udalost"), {{QStringLiteral("klic"), klic}, {QStringLiteral("druh"), QStringLiteral("na_tahu")},
                                                 {QStringLiteral("komu"), QJsonArray{cisla[i]}}}, true);
    pockej([&] { return !c->ceka(); }, 10000);
    jednotlive.hodnoty.append(c->prisloMs() - t0);
    c->cekej();
  }
  pockej([&] { return drzeno() == n; }, 10000);
  vypis(QStringLiteral("waking one of %1 held: %2").arg(n).arg(jednotlive.text()));

  // everybody woken by one event each
  Statistika vsichni, posledni;
  for (int r = 0; r < kola; ++r) {
    const qint64 t0 = hodiny.elapsed();
    k.jeden(QStringLiteral("/hub/dev/udalost"), {{QStringLiteral("klic"), klic}, {QStringLiteral("druh"), QStringLiteral("na_tahu")},
                                                 {QStringLiteral("komu"), QStringLiteral("vsem")}}, true);
    pockej([&] { return std::none_of(spojeni.begin(), spojeni.end(), [](Spojeni *c) { return c->ceka(); }); }, 30000);
    qint64 nejpozdeji = 0;
    for (Spojeni *c : spojeni) {
      vsichni.hodnoty.append(c->prisloMs() - t0);
      nejpozdeji = qMax(nejpozdeji, c->prisloMs() - t0);
    }
    posledni.hodnoty.append(nejpozdeji);
    for (Spojeni *c : spojeni)
      c->cekej();
    pockej([&] { return drzeno() == n; }, 30000);
  }
  int udalosti = 0;
  for (Spojeni *c : spojeni)
    udalosti += c->udalosti();
  vypis(QStringLiteral("waking all %1 at once, %2 rounds: %3").arg(n).arg(kola).arg(vsichni.text()));
  vypis(QStringLiteral("  last client answered after: %1").arg(posledni.text()));
  vypis(QStringLiteral("events received %1 of %2; memory at the end: %3").arg(udalosti).arg(30 + n * kola).arg(rss(pid)));
  hub.terminate();
  hub.waitForFinished(5000);
  return 0;
}
