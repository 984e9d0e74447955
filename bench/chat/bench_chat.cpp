// Room benchmark on the real room panel, offscreen, against a scripted hub that runs on a thread of its own (as
// the hub is another process, its sending does not count against the app's UI thread):
//  - opening a room of 10 000 messages: to the first drawn frame with its messages, and to the whole history in
//    the list,
//  - merging a 50-message long-poll reply (40 new messages, 10 changed ones) into it, decoding included, with
//    the list attached,
//  - the quiet-period full refresh (od 0, the whole room with 10 changed messages): the UI thread's CPU time from
//    the request to the applied rows, and the longest the UI thread was busy at a stretch meanwhile (medians of
//    five refreshes, each with other changes),
//  - frame time while scrolling the real list back through the history,
//  - resident memory with the room open.
// Prints one table row under a header line.
//   build/bench/chat/bench_chat [messages] [merges] [--bez-hlavicky]
#include "chat/chat_mistnost.h"
#include "core/ja.h"
#include "core/predvolby.h"
#include "okno_aplikace.h"
#include "pomocnici.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>
#include <atomic>
#include <vector>
#include <cstdio>
#include <ctime>

Q_IMPORT_QML_PLUGIN(KorvalePlugin)

namespace {
long pametKb(const char *pole)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &r : f.readAll().split('\n'))
        if (r.startsWith(pole))
            return r.mid(int(qstrlen(pole))).trimmed().split(' ').value(0).toLong();
    return -1;
}

// CPU time of the calling thread in ms.
double cpuVlaknaMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

QJsonObject zprava(qint64 id, int verze = 0)
{
    QJsonObject o{{"id", id},
                  {"autor",
                   QJsonObject{{"cislo", QStringLiteral("KV-%1").arg(id % 7)},
                               {"jmeno", QStringLiteral("Member %1").arg(id % 7)}}},
                  {"text", QStringLiteral("Message number %1, a line of ordinary chat about the next match.").arg(id)},
                  {"jazyk", "en"},
                  {"cas", 1765000000 + id}};
    if (id % 9 == 0)
        o.insert("reakce", QJsonObject{{QString::fromUtf8("🔥"), 1 + verze}});
    if (id % 13 == 0)
        o.insert("odpoved_na", id - 3);
    return o;
}

QByteArray odpoved(const QJsonArray &zpravy, qint64 dalsi)
{
    return QJsonDocument(QJsonObject{{"ok", true}, {"zpravy", zpravy}, {"dalsi_od", dalsi}})
        .toJson(QJsonDocument::Compact);
}

struct Vysledek
{
    double median, p95, max;
};

Vysledek statistika(QList<double> v)
{
    std::sort(v.begin(), v.end());
    if (v.isEmpty())
        return {0, 0, 0};
    return {v.at(v.size() / 2), v.at(std::min<qsizetype>(v.size() - 1, v.size() * 95 / 100)), v.constLast()};
}

// The longest stretch the UI thread did not come back to its event loop, sampled by a 1 ms timer.
class Hlidac : public QObject
{
public:
    void start()
    {
        m_nejdele = 0;
        m_hodiny.start();
        m_posledni = 0;
        m_casovac.setTimerType(Qt::PreciseTimer);
        connect(&m_casovac, &QTimer::timeout, this, [this] {
            const double ted = m_hodiny.nsecsElapsed() / 1e6;
            m_nejdele = std::max(m_nejdele, ted - m_posledni);
            m_posledni = ted;
        });
        m_casovac.start(1);
    }
    double stop()
    {
        m_casovac.stop();
        disconnect(&m_casovac, nullptr, this, nullptr);
        return std::max(0.0, m_nejdele - 1);
    }

private:
    QTimer m_casovac;
    QElapsedTimer m_hodiny;
    double m_posledni = 0, m_nejdele = 0;
};
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    const QStringList argumenty = app.arguments();
    const int pocet = argc > 1 && argumenty.at(1).toInt() > 0 ? std::max(100, argumenty.at(1).toInt()) : 10000;
    const int slouceni = argc > 2 && argumenty.at(2).toInt() > 0 ? argumenty.at(2).toInt() : 40;

    CisteProstredi p;
    Ja::zPameti(Predvolby::store(), "bench");
    QJsonArray historie;
    for (int i = 1; i <= pocet; ++i)
        historie.append(zprava(i));
    const QByteArray prvni = odpoved(historie, pocet);

    // The room's hub, on a thread of its own: the first load, held long-polls, and the whole room once more
    // for the full refresh.
    QThread vlakno;
    vlakno.start();
    QObject vHubu;
    vHubu.moveToThread(&vlakno);
    ZkusebniServer *hub = nullptr;
    std::atomic<int> obnova{-1}; // which full refresh the hub answers with; -1: the first load
    std::vector<QByteArray> celaMistnost; // filled before `obnova` is set, read by the hub thread after
    QMetaObject::invokeMethod(
        &vHubu,
        [&] {
            hub = new ZkusebniServer;
            hub->spust();
            hub->nastavObsluhu([&](const ZaznamPozadavku &r) {
                if (r.cesta == "/hub/mistnosti/5/zpravy" && r.dotaz.queryItemValue("od") == "0") {
                    Odezva o;
                    const int k = obnova.load();
                    o.telo = k >= 0 ? celaMistnost[size_t(k)] : prvni;
                    return o;
                }
                if (r.dotaz.queryItemValue("cekat") == "1") {
                    Odezva drz;
                    drz.bezOdpovedi = true;
                    return drz;
                }
                return Odezva::json({{"ok", true}});
            });
        },
        Qt::BlockingQueuedConnection);
    Konfigurace k;
    k.hub = hub->adresa() + QStringLiteral("/hub");
    k.apiRoot = k.site = p.server.adresa();
    Adresy::nastav(k);

    QQmlEngine engine;
    const auto okno = oknoZQml(engine, 420, 800, "MistnostPanel { anchors.fill: parent }");
    if (!okno)
        return 1;
    QQuickItem *panel = OknoAplikace::najdiV(okno->contentItem(), "mistnostPanel");
    auto *stav = panel->property("stav").value<MistnostStav *>();
    QQuickItem *seznam = OknoAplikace::najdiV(panel, "zpravy");
    const long rssOkno = pametKb("VmRSS:");

    // Open: from the room id to a frame drawn with its messages, and to the whole history in the list.
    QElapsedTimer t;
    t.start();
    panel->setProperty("mistnost", 5);
    pockejNa([&] { return stav->pocet() > 0; }, 60000);
    QSignalSpy snimek(okno.get(), &QQuickWindow::frameSwapped);
    okno->update();
    snimek.wait(5000);
    const double otevreni = t.nsecsElapsed() / 1e6;
    pockejNa([&] { return stav->pocet() == pocet; }, 60000);
    const double celaHistorie = t.nsecsElapsed() / 1e6;
    QTest::qWait(200);
    const long rssOtevreno = pametKb("VmRSS:");

    // Merges: each reply brings 40 new messages and changes 10 of the last hundred; the cursor moves on.
    QList<double> casySlouceni;
    qint64 dalsi = pocet;
    for (int kolo = 0; kolo < slouceni; ++kolo) {
        QJsonArray zpravy;
        for (int i = 0; i < 10; ++i)
            zpravy.append(zprava(dalsi - 90 + i * 9, kolo + 1));
        for (int i = 1; i <= 40; ++i)
            zpravy.append(zprava(dalsi + i));
        dalsi += 40;
        const QByteArray telo = odpoved(zpravy, dalsi);
        QElapsedTimer m;
        m.start();
        stav->prevezmi(QJsonDocument::fromJson(telo).object(), false);
        casySlouceni << m.nsecsElapsed() / 1e6;
        QCoreApplication::processEvents();
    }

    // The full refresh after a quiet period: the whole room again, 10 messages changed since, five times (each
    // time the same messages change again).
    constexpr int kObnov = 5;
    for (int k = 0; k < kObnov; ++k) {
        QJsonArray vse;
        for (qint64 id = 1; id <= dalsi; ++id)
            vse.append(zprava(id, id % 9 == 0 && id > dalsi - 200 ? 99 + k : 0));
        celaMistnost.push_back(odpoved(vse, dalsi));
    }
    QList<double> cpuObnov, nejdeleObnov;
    for (int k = 0; k < kObnov; ++k) {
        obnova = k;
        QTest::qWait(200);
        const quint64 verze = stav->model()->verze();
        Hlidac hlidac;
        hlidac.start();
        const double cpuPred = cpuVlaknaMs();
        stav->obnov();
        pockejNa([&] { return stav->model()->verze() != verze; }, 60000);
        cpuObnov << cpuVlaknaMs() - cpuPred;
        nejdeleObnov << hlidac.stop();
    }
    const double cpuObnovy = statistika(cpuObnov).median;
    const double nejdeleObnova = statistika(nejdeleObnov).median;

    // Scrolling back through the history, 60 px a frame.
    QList<double> snimky;
    QMetaObject::invokeMethod(seznam, "positionViewAtEnd");
    QCoreApplication::processEvents();
    for (int i = 0; i < 400; ++i) {
        seznam->setProperty("contentY", seznam->property("contentY").toDouble() - 60);
        snimek.clear();
        QElapsedTimer s;
        s.start();
        okno->update();
        if (!snimek.wait(2000))
            break;
        snimky << s.nsecsElapsed() / 1e6;
    }
    const Vysledek sl = statistika(casySlouceni), sn = statistika(snimky);
    if (!argumenty.contains(QStringLiteral("--bez-hlavicky")))
        std::printf("| messages | open to a drawn frame ms | whole history listed ms | merge of 50 median / p95 ms"
                    " | full refresh UI-thread CPU ms (longest busy stretch) | scroll frame median / p95 ms"
                    " | resident MiB: empty room → room open |\n");
    std::printf("| %d | %.0f | %.0f | %.2f / %.2f | %.1f (%.1f) | %.1f / %.1f | %.1f → %.1f |\n", pocet, otevreni,
                celaHistorie, sl.median, sl.p95, cpuObnovy, nejdeleObnova, sn.median, sn.p95, rssOkno / 1024.0,
                rssOtevreno / 1024.0);
    std::fflush(stdout);
    stav->zastav();
    QMetaObject::invokeMethod(
        &vHubu, [hub] { delete hub; }, Qt::BlockingQueuedConnection);
    vlakno.quit();
    vlakno.wait();
    return stav->pocet() == dalsi ? 0 : 1;
}
