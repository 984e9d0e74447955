// Remote pictures in the views: a picture under the cap shows, one whose body passes the cap (by its announced
// length) or whose decoded size passes the decoding limit fails and leaves its placeholder; the memory taken
// stays far below the file's size. The app's engine loads pictures through this network access.
#include "core/obrazky_sit.h"
#include "pomocnici.h"

#include <QBuffer>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <gtest/gtest.h>

namespace {
QByteArray png(int sirka, int vyska)
{
    QImage obraz(sirka, vyska, QImage::Format_RGB32);
    obraz.fill(0);
    QByteArray data;
    QBuffer b(&data);
    b.open(QIODevice::WriteOnly);
    obraz.save(&b, "PNG");
    return data;
}
} // namespace

TEST(ObrazkovaSit, ObrazkyPodLimitemAZaNim)
{
    CisteProstredi p;
    constexpr qint64 limit = 200 * 1024;
    QByteArray velky = png(16, 16);
    velky.append(QByteArray(limit, '\0')); // a valid picture followed by padding past the cap
    const QByteArray obri = png(5000, 5000); // a small file, 100 MB once decoded
    ASSERT_LT(obri.size(), limit);
    p.server.nastavObsluhu([&](const ZaznamPozadavku &z) {
        if (z.cesta == "/maly.png")
            return Odezva::data(png(40, 30), "image/png");
        if (z.cesta == "/velky.png")
            return Odezva::data(velky, "image/png");
        if (z.cesta == "/obri.png")
            return Odezva::data(obri, "image/png");
        return Odezva{404};
    });
    QQmlEngine engine;
    ObrazkovaSitTovarna::nastav(engine, limit);
    struct Pripad
    {
        const char *cesta;
        bool ukaze;
    };
    for (const Pripad &c : {Pripad{"/maly.png", true}, Pripad{"/velky.png", false}, Pripad{"/obri.png", false}}) {
        SCOPED_TRACE(c.cesta);
        QQmlComponent komponenta(&engine);
        komponenta.setData(QStringLiteral("import QtQuick\nImage { asynchronous: true; source: \"%1%2\" }")
                               .arg(p.server.adresa(), QString::fromLatin1(c.cesta))
                               .toUtf8(),
                           QUrl());
        std::unique_ptr<QObject> obraz(komponenta.create());
        ASSERT_TRUE(obraz) << komponenta.errorString().toStdString();
        const auto stav = [&] { return obraz->property("status").toInt(); };
        ASSERT_TRUE(pockejNa([&] { return stav() == 1 || stav() == 3; }, 20000)) << stav(); // Ready or Error
        EXPECT_EQ(stav() == 1, c.ukaze);
        if (c.ukaze)
            EXPECT_EQ(obraz->property("sourceSize").toSize(), QSize(40, 30));
    }
    EXPECT_EQ(p.server.pozadavkyNa("/velky.png").size(), 1);
}
