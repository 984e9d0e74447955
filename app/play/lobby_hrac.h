#pragma once
// One player of a lobby as the hub sends it.
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

struct LobbyHrac
{
    QString cislo;
    QString jmeno;
    QString tym;
    std::optional<int> rating;
    std::optional<int> ratingPo; // the new rating once the result is closed
    bool potvrdil = false;
    bool pripraven = false;
    bool odesel = false;
    bool hlasoval = false;
    QString kapitan;
    QString skinImg;

    static LobbyHrac z(const QJsonObject &o);
    static QList<LobbyHrac> seznam(const QJsonValue &v);
    bool maSkin() const { return !skinImg.isEmpty(); }
    QString znacka() const;
    QVariantMap mapa() const; // for screens
};
