/*
 * Wraps requests for the voice server in a JSON envelope, posts them and passes each answer to a
 * callback. Token and plugin calls both go through `posli`, and `postupne` builds a chain by
 * calling itself from the answer to the previous step.
 */
#include "hlas_janus.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>

namespace hub {

namespace {
constexpr int CAS_MS = 5000;
}

JanusAdmin::JanusAdmin(QString adresa, QString tajemstvi) : adresa_(std::move(adresa)), tajemstvi_(std::move(tajemstvi))
{ }

void JanusAdmin::posli(QJsonObject zprava, Hotovo hotovo)
{
    zprava.insert(QStringLiteral("transaction"), QString::number(++transakce_));
    zprava.insert(QStringLiteral("admin_secret"), tajemstvi_);
    QNetworkRequest r{QUrl(adresa_)};
    r.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    r.setTransferTimeout(CAS_MS);
    QNetworkReply *odpoved = sit_.post(r, QJsonDocument(zprava).toJson(QJsonDocument::Compact));
    // `finished` also fires after a network error or the timeout, so the callback runs in those
    // cases too.
    QObject::connect(odpoved, &QNetworkReply::finished, odpoved, [odpoved, hotovo = std::move(hotovo)] {
        odpoved->deleteLater();
        const QJsonObject o = QJsonDocument::fromJson(odpoved->readAll()).object();
        // "success" covers only the admin request itself. A plugin's refusal still arrives as a
        // success, with an "error" inside its response, which is why `postupne` looks there again.
        if (odpoved->error() != QNetworkReply::NoError || o.value(QLatin1String("janus")) != QLatin1String("success"))
            return hotovo(std::nullopt);
        hotovo(o);
    });
}

void JanusAdmin::pridejToken(const QString &token, Hotovo hotovo)
{
    posli({{"janus", "add_token"}, {"token", token}, {"plugins", QJsonArray{AUDIO, TEXT}}}, std::move(hotovo));
}

void JanusAdmin::odeberToken(const QString &token)
{
    posli({{"janus", "remove_token"}, {"token", token}}, [](std::optional<QJsonObject>) {});
}

void JanusAdmin::plugin(const QString &plugin, QJsonObject pozadavek, Hotovo hotovo)
{
    if (plugin == TEXT)
        pozadavek.insert(QStringLiteral("transaction"), QString::number(++transakce_)); // TextRoom wants its own
    posli({{"janus", "message_plugin"}, {"plugin", plugin}, {"request", pozadavek}},
          [hotovo = std::move(hotovo)](std::optional<QJsonObject> o) {
              if (!o)
                  return hotovo(std::nullopt);
              hotovo(o->value(QLatin1String("response")).toObject());
          });
}

void JanusAdmin::postupne(QList<Krok> kroky, std::function<void(bool)> hotovo)
{
    if (kroky.isEmpty())
        return hotovo(true);
    const Krok k = kroky.takeFirst();
    plugin(k.plugin, k.pozadavek,
           [this, kroky = std::move(kroky), hotovo = std::move(hotovo)](std::optional<QJsonObject> o) {
               // An "already exists" error counts as done, so creating the same room twice
               // continues with the next step. Any other error ends the chain: later steps are not
               // sent and earlier ones are not undone.
               const bool ok = o &&
                   (!o->contains(QLatin1String("error")) ||
                    o->value(QLatin1String("error")).toString().contains(QLatin1String("already exists")));
               if (!ok)
                   return hotovo(false);
               postupne(kroky, hotovo);
           });
}

} // namespace hub
