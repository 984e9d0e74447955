#pragma once
// A window of the app's QML module holding `obsah`, for end-to-end tests on the real screens: finding items (also
// in popups), clicking them once they are in place, typing into fields, reading texts.
#include "core/prekladac.h"
#include "okno_aplikace.h"
#include "pomocnici.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>

struct OknoQml
{
    QQmlEngine engine;
    SlovaPrekladac prekladac;
    std::unique_ptr<QQuickWindow> okno;
    OknoQml(int sirka, const QString &obsah, int vyska = 820)
    {
        QCoreApplication::installTranslator(&prekladac);
        okno = oknoZQml(engine, sirka, vyska, obsah);
    }
    ~OknoQml()
    {
        okno.reset();
        QCoreApplication::removeTranslator(&prekladac);
    }
    QQuickItem *najdi(const QString &jmeno) const { return OknoAplikace::najdiV(okno->contentItem(), jmeno); }
    // Popups live in the window's overlay: looked for there as well.
    QQuickItem *najdiVsude(const QString &jmeno) const
    {
        if (QQuickItem *i = najdi(jmeno))
            return i;
        return OknoAplikace::najdiV(okno->contentItem()->parentItem(), jmeno);
    }
    bool klikni(const QString &jmeno)
    {
        QQuickItem *i = nullptr;
        if (!pockejNa([&] { return (i = najdiVsude(jmeno)) && i->isVisible() && i->width() > 0; }, 5000))
            return false;
        QTest::qWait(250); // a sheet or dialog settles where it opens
        // A page being pushed takes no clicks until it has arrived.
        pockejNa([&] {
            const QQuickItem *z = najdi(QStringLiteral("chatZasobnik"));
            return !z || !z->property("busy").toBool();
        });
        QTest::mouseClick(okno.get(), Qt::LeftButton, {},
                          i->mapToScene(QPointF(i->width() / 2, i->height() / 2)).toPoint());
        QTest::qWait(50);
        return true;
    }
    bool napisDo(const QString &jmeno, const QString &text)
    {
        QQuickItem *i = nullptr;
        if (!pockejNa([&] { return (i = najdiVsude(jmeno)) && i->isVisible(); }, 5000))
            return false;
        i->forceActiveFocus();
        pis(okno.get(), text);
        return true;
    }
    QString text(const QString &jmeno) const
    {
        QQuickItem *i = najdiVsude(jmeno);
        return i ? i->property("text").toString() : QString();
    }
};
