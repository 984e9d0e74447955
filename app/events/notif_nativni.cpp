/*
 * Shows the app's single desktop notification over D-Bus and passes clicks on it back to the app.
 * Setup first asks the service for its details and keeps the click handler only when a reply
 * arrives. After that, showing, closing and the click slot all work through the one stored id, so
 * setup has to succeed before a click can reach anyone.
 */
#include "notif_nativni.h"
#include "../core/slova.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QVariantMap>

namespace {
const QString kSluzba = QStringLiteral("org.freedesktop.Notifications");
const QString kCesta = QStringLiteral("/org/freedesktop/Notifications");
const QString kRozhrani = QStringLiteral("org.freedesktop.Notifications");
constexpr int kLimitMs = 2000;
} // namespace

bool NotifikaceDBus::inicializuj(std::function<void()> naKlik)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage dotaz =
        QDBusMessage::createMethodCall(kSluzba, kCesta, kRozhrani, QStringLiteral("GetServerInformation"));
    const QDBusMessage odpoved = bus.call(dotaz, QDBus::Block, kLimitMs);
    if (odpoved.type() != QDBusMessage::ReplyMessage)
        return false;
    m_naKlik = std::move(naKlik);
    bus.connect(kSluzba, kCesta, kRozhrani, QStringLiteral("ActionInvoked"), this, SLOT(akce(uint, QString)));
    return true;
}

void NotifikaceDBus::ukaz(const QString &titulek, const QString &text)
{
    QDBusMessage zprava = QDBusMessage::createMethodCall(kSluzba, kCesta, kRozhrani, QStringLiteral("Notify"));
    const QVariantMap napovedy{{QStringLiteral("urgency"), QVariant::fromValue(uchar(2))},
                               {QStringLiteral("category"), QStringLiteral("x-korvale.match")},
                               {QStringLiteral("desktop-entry"), QStringLiteral("korvale")}};
    // `m_id` goes in as the id to replace: 0 asks for a new notification, a later value swaps the
    // text of the one on screen. The action key "default" makes a click on the body count as an
    // action, and -1 leaves the display time to the service.
    zprava << QStringLiteral("Korvale") << m_id << QString() << titulek << text
           << QStringList{QStringLiteral("default"), titulek} << napovedy << int(-1);
    const QDBusReply<uint> odpoved = QDBusConnection::sessionBus().call(zprava, QDBus::Block, kLimitMs);
    // A failed call keeps the old id, so the next alert still tries to replace that notification.
    if (odpoved.isValid())
        m_id = odpoved.value();
}

void NotifikaceDBus::zrus()
{
    if (m_id == 0)
        return;
    QDBusMessage zprava =
        QDBusMessage::createMethodCall(kSluzba, kCesta, kRozhrani, QStringLiteral("CloseNotification"));
    zprava << m_id;
    QDBusConnection::sessionBus().call(zprava, QDBus::NoBlock);
    m_id = 0;
}

void NotifikaceDBus::akce(uint id, const QString &)
{
    // The signal also arrives for other programs' notifications, so the id must match; calling an
    // empty handler would throw.
    if (id == m_id && m_naKlik)
        m_naKlik();
}
