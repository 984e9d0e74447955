// Room benchmark on the real room panel, offscreen, against a scripted hub:
//  - opening a room of 10 000 messages (first load to the list drawn),
//  - merging a 50-message long-poll reply (40 new messages, 10 changed ones) into it, with the list attached,
//  - frame time while scrolling the real list back through the history,
//  - resident memory before and after.
//   build/bench/chat/bench_chat [messages] [merges]
#include "chat/chat_mistnost.h"
#include "core/ja.h"
#include "core/predvolby.h"
#include "okno_aplikace.h"
#include "pomocnici.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>
#include <cstdio>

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
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    const int pocet = argc > 1 ? std::max(100, atoi(argv[1])) : 10000;
    const int slouceni = argc > 2 ? std::max(1, atoi(argv[2])) : 40;

    CisteProstredi p;
    Ja::zPameti(Predvolby::store(), "bench");
    Predvolby::store().setValue("chat_auto_5", false); // no translation traffic in the measurement
    QJsonArray historie;
    for (int i = 1; i <= pocet; ++i)
        historie.append(zprava(i));
    const QByteArray prvni = QJsonDocument(QJsonObject{{"ok", true}, {"zpravy", historie}, {"dalsi_od", pocet}})
                                 .toJson(QJsonDocument::Compact);
    p.server.nastavObsluhu([&](const ZaznamPozadavku &r) {
        if (r.cesta == "/hub/mistnosti/5/zpravy" && r.dotaz.queryItemValue("od") == "0") {
            Odezva o;
            o.telo = prvni;
            return o;
        }
        if (r.dotaz.queryItemValue("cekat") == "1") {
            Odezva drz;
            drz.bezOdpovedi = true;
            return drz;
        }
        return Odezva::json({{"ok", true}});
    });

    const long rssPred = pametKb("VmRSS:");
    QQmlEngine engine;
    const auto okno = oknoZQml(engine, 420, 800, "MistnostPanel { anchors.fill: parent }");
    if (!okno)
        return 1;
    QQuickItem *panel = OknoAplikace::najdiV(okno->contentItem(), "mistnostPanel");
    auto *stav = panel->property("stav").value<MistnostStav *>();
    QQuickItem *seznam = OknoAplikace::najdiV(panel, "zpravy");
    const long rssOkno = pametKb("VmRSS:");

    // Open: from the room id to the list holding every message and a frame drawn.
    QElapsedTimer t;
    t.start();
    panel->setProperty("mistnost", 5);
    pockejNa([&] { return stav->pocet() == pocet; }, 60000);
    QSignalSpy snimek(okno.get(), &QQuickWindow::frameSwapped);
    okno->update();
    snimek.wait(5000);
    const double otevreni = t.nsecsElapsed() / 1e6;
    const long rssOtevreno = pametKb("VmRSS:");

    // Merges: each reply brings 40 new messages and changes 10 of the last hundred; the cursor moves on.
    QList<double> casySlouceni;
    qint64 dalsi = pocet;
    for (int k = 0; k < slouceni; ++k) {
        QJsonArray zpravy;
        for (int i = 0; i < 10; ++i)
            zpravy.append(zprava(dalsi - 90 + i * 9, k + 1));
        for (int i = 1; i <= 40; ++i)
            zpravy.append(zprava(dalsi + i));
        dalsi += 40;
        const QJsonObject odpoved{{"ok", true}, {"zpravy", zpravy}, {"dalsi_od", dalsi}};
        QElapsedTimer m;
        m.start();
        stav->prevezmi(odpoved, false);
        casySlouceni << m.nsecsElapsed() / 1e6;
        QCoreApplication::processEvents();
    }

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
    printf("messages %d, final %d\n", pocet, stav->pocet());
    printf("open (first load of %d to a drawn frame): %.1f ms\n", pocet, otevreni);
    printf("merge of a 50-message reply (%d runs): median %.3f ms, p95 %.3f ms, max %.3f ms\n",
           int(casySlouceni.size()), sl.median, sl.p95, sl.max);
    printf("frame while scrolling (%d frames): median %.2f ms, p95 %.2f ms, max %.2f ms\n", int(snimky.size()),
           sn.median, sn.p95, sn.max);
    printf("resident memory: %ld kB before the window, %ld kB with the empty room, %ld kB with the room open "
           "(+%ld kB), peak %ld kB\n",
           rssPred, rssOkno, rssOtevreno, rssOtevreno - rssOkno, pametKb("VmHWM:"));
    stav->zastav();
    return 0;
}
