/*
 * Gives each QML engine a network manager factory whose managers put a size guard on every reply
 * they create.
 */
#include "obrazky_sit.h"
#include "prenos.h"

#include <QImageReader>
#include <QNetworkReply>
#include <QQmlEngine>

ObrazkovaSit::ObrazkovaSit(QObject *parent, qint64 limit) : QNetworkAccessManager(parent), m_limit(limit)
{
    setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

QNetworkReply *ObrazkovaSit::createRequest(Operation op, const QNetworkRequest &request, QIODevice *data)
{
    QNetworkReply *r = QNetworkAccessManager::createRequest(op, request, data);
    // Attached before the reply is handed out, so the caller never holds one without the guard.
    Prenos::hlidejVelikost(r, m_limit);
    return r;
}

void ObrazkovaSitTovarna::nastav(QQmlEngine &engine, qint64 limit)
{
    // This limit is static in QImageReader: it holds for the whole process, not just for `engine`.
    QImageReader::setAllocationLimit(kLimitDekodovani);
    // The engine takes the factory but does not own it; one lives for each engine.
    auto *tovarna = new ObrazkovaSitTovarna(limit);
    engine.setNetworkAccessManagerFactory(tovarna);
    // QObject's destructor emits destroyed after the engine's own destructor has run, so the
    // factory outlives the engine's use of it.
    QObject::connect(&engine, &QObject::destroyed, [tovarna] { delete tovarna; });
}
