#pragma once
// Shows the app's root view in an offscreen window of a chosen size, wired like the program wires it
// (the translation table behind qsTr, redraw on a language change).
#include "core/prekladac.h"
#include "core/slova.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QPointer>
#include <QTest>
#include <algorithm>
#include <memory>

// A window of the app's QML module: `obsah` placed inside an ApplicationWindow of that size, shown and exposed;
// null (with the reason logged) when it does not load.
inline std::unique_ptr<QQuickWindow> oknoZQml(QQmlEngine &engine, int sirka, int vyska, const QString &obsah)
{
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent c(&engine);
    c.setData(QStringLiteral("import QtQuick\nimport QtQuick.Controls\nimport Korvale\n"
                             "TmaveOkno { width: %1; height: %2; visible: true\n%3\n}")
                  .arg(sirka)
                  .arg(vyska)
                  .arg(obsah)
                  .toUtf8(),
              QUrl(QStringLiteral("qrc:/test/Okno.qml")));
    std::unique_ptr<QQuickWindow> okno(qobject_cast<QQuickWindow *>(c.create()));
    if (!okno)
        qWarning() << c.errorString();
    else if (!QTest::qWaitForWindowExposed(okno.get()))
        okno.reset(); // callers treat a window that never showed as one that could not be made
    return okno;
}

class OknoAplikace
{
public:
    OknoAplikace(int sirka, int vyska)
    {
        QCoreApplication::installTranslator(&m_prekladac);
        m_engine.addImportPath(QStringLiteral("qrc:/"));
        QObject::connect(S::ja(), &S::jazykChanged, &m_engine, &QQmlEngine::retranslate);
        m_okno = oknoZQml(m_engine, sirka, vyska, QStringLiteral("KvApp { anchors.fill: parent }"));
    }
    ~OknoAplikace()
    {
        m_okno.reset();
        QCoreApplication::removeTranslator(&m_prekladac);
    }

    QQuickWindow *okno() const { return m_okno.get(); }

    QQuickItem *najdi(const QString &jmeno) const { return najdiV(m_okno ? m_okno->contentItem() : nullptr, jmeno); }

    // The visible item of that name (screens keep hidden copies for the other layout).
    static QQuickItem *najdiV(QQuickItem *koren, const QString &jmeno)
    {
        if (!koren)
            return nullptr;
        if (koren->objectName() == jmeno && koren->isVisible())
            return koren;
        for (QQuickItem *d : koren->childItems())
            if (QQuickItem *n = najdiV(d, jmeno))
                return n;
        return nullptr;
    }

    // Clicks the visible item of that name; false while there is none or its middle is not inside the window yet
    // (a sheet still sliding in), so that waiting for a click retries.
    bool klikni(const QString &jmeno) const
    {
        QQuickItem *i = najdi(jmeno);
        if (!i || !vOkne(i))
            return false;
        klikniNa(i);
        return true;
    }

    bool vOkne(QQuickItem *i) const
    {
        const QPointF stred = i->mapToScene(QPointF(i->width() / 2, i->height() / 2));
        return stred.x() >= 0 && stred.y() >= 0 && stred.x() < m_okno->width() && stred.y() < m_okno->height();
    }

    // True once no screen is on its way in or out: the navigator's transition is over and the screen on top is
    // the only one left (a screen replaced by a sign-in still shows its old items until then).
    bool navigatorKlidny() const
    {
        QQuickItem *n = najdi(QStringLiteral("navigator"));
        return n && !n->property("busy").toBool();
    }

    // Scrolls the item into view inside the nearest scrolling list around it. A screen still laying itself out
    // (a panel growing under a busy machine) moves the item after the scroll: it scrolls again until the item's
    // middle stays inside the list's visible part.
    static void ukaz(QQuickItem *i)
    {
        QPointer<QQuickItem> cil(i);
        QPointer<QQuickItem> a = i ? i->parentItem() : nullptr;
        while (a && !a->inherits("QQuickFlickable"))
            a = a->parentItem();
        if (!a)
            return;
        for (int pokus = 0; pokus < 40 && cil && a; ++pokus) {
            QQuickItem *obsah = a->property("contentItem").value<QQuickItem *>();
            if (!obsah)
                return;
            const qreal y = cil->mapToItem(obsah, QPointF(0, 0)).y();
            const qreal max = std::max<qreal>(0, a->property("contentHeight").toReal() - a->height());
            a->setProperty("contentY", std::clamp<qreal>(y - a->height() / 3, 0, max));
            QTest::qWait(50);
            if (!cil || !a)
                return;
            const qreal stred = cil->mapToItem(a, QPointF(0, cil->height() / 2)).y();
            if (stred >= 0 && stred <= a->height())
                return;
        }
    }

    // Clicks the middle of an item.
    void klikniNa(QQuickItem *i) const
    {
        const QPointF stred = i->mapToScene(QPointF(i->width() / 2, i->height() / 2));
        QTest::mouseClick(m_okno.get(), Qt::LeftButton, {}, stred.toPoint());
        QTest::qWait(50);
    }

    // Scrolls the item into view, then clicks it.
    bool klikniVidet(const QString &jmeno) const
    {
        QPointer<QQuickItem> i = najdi(jmeno);
        if (!i)
            return false;
        ukaz(i);
        // Scrolling ran the event loop: the screen may have replaced the item meanwhile.
        if (!i || !i->isVisible())
            return false;
        klikniNa(i);
        return true;
    }

private:
    QQmlEngine m_engine;
    SlovaPrekladac m_prekladac;
    std::unique_ptr<QQuickWindow> m_okno;
};
