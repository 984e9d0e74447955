// The desktop notification on a private session bus (run under dbus-run-session): a fake notification service
// receives the alert, and its click brings the home shell to the play tab.
#include "core/aplikace.h"
#include "shell/kvapp_stav.h"
#include "events/upozorneni.h"
#include "okno_aplikace.h"
#include "pomocnici.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(KorvalePlugin)

class FalesneNotifikace : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    QStringList souhrny;
    QList<uint> zavrene;
    // The id last handed out; klikni sends it back so that the click matches the shown alert.
    uint posledni = 0;

public slots:
    // The return value is the first output of the D-Bus reply, and the non-const references follow
    // as further outputs.
    Q_SCRIPTABLE QString GetServerInformation(QString &vendor, QString &version, QString &spec)
    {
        vendor = "test";
        version = "1";
        spec = "1.2";
        return "fake";
    }
    // A non-zero nahrad means replacing that notification, so its id is kept; a new one gets 41.
    Q_SCRIPTABLE uint Notify(const QString &, uint nahrad, const QString &, const QString &souhrn, const QString &telo,
                             const QStringList &, const QVariantMap &, int)
    {
        souhrny << souhrn + "|" + telo;
        posledni = nahrad ? nahrad : 41;
        return posledni;
    }
    Q_SCRIPTABLE void CloseNotification(uint id) { zavrene << id; }

public:
    // Sends the raw signal with the id and the action key "default", as a desktop does when the
    // notification body is clicked.
    void klikni()
    {
        QDBusMessage s = QDBusMessage::createSignal("/org/freedesktop/Notifications", "org.freedesktop.Notifications",
                                                    "ActionInvoked");
        s << posledni << QStringLiteral("default");
        QDBusConnection::sessionBus().send(s);
    }
};

// Follows one alert over the bus and back: shown, clicked, the tab switched, then closed.
TEST(UpozorneniDBus, KlikPrivedeNaHrat)
{
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run under dbus-run-session";
    FalesneNotifikace sluzba;
    // The object goes up before the name is claimed, so whoever sees the name finds the object
    // behind it.
    ASSERT_TRUE(QDBusConnection::sessionBus().registerObject("/org/freedesktop/Notifications", &sluzba,
                                                             QDBusConnection::ExportScriptableSlots));
    ASSERT_TRUE(QDBusConnection::sessionBus().registerService("org.freedesktop.Notifications"));

    CisteProstredi p;
    nastavSluzbuUpozorneni(vychoziSluzbaUpozorneni());
    S::nastavJazykZvolen(true);
    Ja::zPameti(Predvolby::store(), "tok");
    KvAppStav::ja()->nastavStart(true, true);
    OknoAplikace o(420, 800);
    ASSERT_TRUE(o.najdi("domov"));
    QQuickItem *taby = o.najdi("taby");
    ASSERT_TRUE(taby);
    EXPECT_EQ(taby->property("currentIndex").toInt(), 0);

    upozorniZapasNalezen(12);
    // The fake lives in this thread, so its slots run only while qWait turns the event loop; the
    // wait ends after about a second.
    for (int i = 0; i < 100 && sluzba.souhrny.isEmpty(); ++i)
        QTest::qWait(10);
    ASSERT_EQ(sluzba.souhrny.size(), 1);
    EXPECT_EQ(sluzba.souhrny.at(0), "Match found|" + S::t("p_notif_text").replace("{n}", "12"));

    sluzba.klikni();
    for (int i = 0; i < 100 && taby->property("currentIndex").toInt() != 2; ++i)
        QTest::qWait(10);
    EXPECT_EQ(taby->property("currentIndex").toInt(), 2);
    // Back at -1, the tab request has been used up and can't switch the tab again.
    EXPECT_EQ(Aplikace::ja()->chciTab(), -1);

    upozorneniZrus();
    for (int i = 0; i < 100 && sluzba.zavrene.isEmpty(); ++i)
        QTest::qWait(10);
    // The id closed is the one Notify returned.
    EXPECT_EQ(sluzba.zavrene, QList<uint>{41});
    Ja::odhlas();
}

#include "test_upozorneni_dbus.moc"
