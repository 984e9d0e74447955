#pragma once
// The network access of the QML views, which load the remote pictures (avatars, stickers, news pictures, a
// member's image message). Every reply is cut off once it passes `kLimitObrazku`: the picture then fails and
// its placeholder stays, so one oversized file on a site or in a room cannot take the app's memory. Redirects
// never go to a less safe scheme. Pictures are decoded at their displayed size (each view sets its sourceSize),
// and no decoded picture may take more than `kLimitDekodovani` MB.
#include <QNetworkAccessManager>
#include <QQmlNetworkAccessManagerFactory>

class QQmlEngine;

constexpr qint64 kLimitObrazku = 16 * 1024 * 1024;
constexpr int kLimitDekodovani = 64; // MB of one decoded picture

class ObrazkovaSit : public QNetworkAccessManager
{
public:
    explicit ObrazkovaSit(QObject *parent = nullptr, qint64 limit = kLimitObrazku);

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *data) override;

private:
    qint64 m_limit;
};

class ObrazkovaSitTovarna : public QQmlNetworkAccessManagerFactory
{
public:
    explicit ObrazkovaSitTovarna(qint64 limit = kLimitObrazku) : m_limit(limit) { }
    QNetworkAccessManager *create(QObject *parent) override { return new ObrazkovaSit(parent, m_limit); }

    // Puts the factory on `engine` (before anything loads) and the decoding limit on every picture reader.
    static void nastav(QQmlEngine &engine, qint64 limit = kLimitObrazku);

private:
    qint64 m_limit;
};
