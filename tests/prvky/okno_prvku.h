#pragma once
// A window with a piece of QML that uses the app's elements, on the offscreen platform, with the translation
// table behind qsTr (English); and pictures served over HTTP, as screens load them.
#include "core/prekladac.h"
#include "core/slova.h"
#include "zkusebni_server.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>

class OknoPrvku
{
public:
    // `telo` is the content of a Window { } of the given size.
    OknoPrvku(const QString &telo, int sirka = 480, int vyska = 480)
    {
        S::nastavJazyk(QStringLiteral("en"));
        QCoreApplication::installTranslator(&m_prekladac);
        m_engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent c(&m_engine);
        c.setData(QStringLiteral("import QtQuick\nimport QtQuick.Window\nimport QtQuick.Layouts\nimport Korvale\n"
                                 "Window { id: okno; width: %1; height: %2; visible: true; color: \"black\"\n%3\n}")
                      .arg(sirka)
                      .arg(vyska)
                      .arg(telo)
                      .toUtf8(),
                  QUrl(QStringLiteral("qrc:/test/Prvky.qml")));
        m_okno.reset(qobject_cast<QQuickWindow *>(c.create()));
        if (!m_okno) {
            m_chyba = c.errorString();
            return;
        }
        if (!QTest::qWaitForWindowExposed(m_okno.get()))
            m_chyba = QStringLiteral("the window was never shown");
    }
    ~OknoPrvku()
    {
        m_okno.reset();
        QCoreApplication::removeTranslator(&m_prekladac);
    }

    QQuickWindow *okno() const { return m_okno.get(); }
    QString chyba() const { return m_chyba; }
    QQmlEngine &engine() { return m_engine; }

    QQuickItem *najdi(const QString &jmeno) const { return m_okno ? najdiV(m_okno->contentItem(), jmeno) : nullptr; }
    static QQuickItem *najdiV(QQuickItem *koren, const QString &jmeno)
    {
        if (koren->objectName() == jmeno)
            return koren;
        for (QQuickItem *d : koren->childItems())
            if (QQuickItem *n = najdiV(d, jmeno))
                return n;
        return nullptr;
    }
    QVariant vlastnost(const QString &jmeno, const char *nazev) const
    {
        QQuickItem *i = najdi(jmeno);
        return i ? i->property(nazev) : QVariant();
    }
    // What the window shows now, in logical pixels.
    QImage snimek() const { return m_okno->grabWindow().scaled(m_okno->size()); }

private:
    QQmlEngine m_engine;
    SlovaPrekladac m_prekladac;
    std::unique_ptr<QQuickWindow> m_okno;
    QString m_chyba;
};

// Pictures on a local test server: screens load remote pictures over http(s) only, never from files.
class ObrazkyNaSiti
{
public:
    ObrazkyNaSiti()
    {
        m_server.nastavObsluhu([this](const ZaznamPozadavku &z) {
            Odezva o;
            o.status = m_data.contains(z.cesta) ? 200 : 404;
            o.telo = m_data.value(z.cesta);
            o.typ = m_typy.value(z.cesta);
            return o;
        });
        m_server.spust();
    }
    // Serves the picture as PNG at /nazev; returns its address.
    QString pridej(const QString &nazev, const QImage &obrazek)
    {
        QByteArray data;
        QBuffer b(&data);
        b.open(QIODevice::WriteOnly);
        obrazek.save(&b, "PNG");
        return pridej(nazev, data, "image/png");
    }
    QString pridej(const QString &nazev, const QByteArray &data, const QByteArray &typ)
    {
        m_data.insert(QLatin1Char('/') + nazev, data);
        m_typy.insert(QLatin1Char('/') + nazev, typ);
        return adresa(nazev);
    }
    QString adresa(const QString &nazev) const { return koren() + QLatin1Char('/') + nazev; }
    QString koren() const { return m_server.adresa(); } // http://127.0.0.1:PORT

private:
    ZkusebniServer m_server;
    QHash<QString, QByteArray> m_data;
    QHash<QString, QByteArray> m_typy;
};
