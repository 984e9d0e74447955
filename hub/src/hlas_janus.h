#pragma once
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QObject>
#include <functional>
#include <optional>

namespace hub {

// The hub's line to Janus's admin API (HTTP on loopback): tokens for participants and synchronous requests to
// the AudioBridge and TextRoom plugins. Answers come back through the callback on the hub's event loop; an
// empty answer means Janus did not answer or refused the admin request.
class JanusAdmin
{
public:
    using Hotovo = std::function<void(std::optional<QJsonObject>)>;
    static inline const QString AUDIO = QStringLiteral("janus.plugin.audiobridge");
    static inline const QString TEXT = QStringLiteral("janus.plugin.textroom");

    JanusAdmin(QString adresa, QString tajemstvi);

    void pridejToken(const QString &token, Hotovo hotovo);
    void odeberToken(const QString &token);
    // A request to a plugin; the callback gets the plugin's response object.
    void plugin(const QString &plugin, QJsonObject pozadavek, Hotovo hotovo);
    // Plugin requests one after another while each succeeds (a "create" may find its room there already);
    // `hotovo(true)` when all did.
    struct Krok
    {
        QString plugin;
        QJsonObject pozadavek;
    };
    void postupne(QList<Krok> kroky, std::function<void(bool)> hotovo);
    const QString &tajemstvi() const { return tajemstvi_; }

private:
    void posli(QJsonObject zprava, Hotovo hotovo);

    QString adresa_, tajemstvi_;
    QNetworkAccessManager sit_;
    quint64 transakce_ = 0;
};

} // namespace hub
