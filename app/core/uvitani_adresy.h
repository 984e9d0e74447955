#pragma once
// Pictures of the welcome screen, on the community site.
#include <QObject>
#include <QQmlEngine>

class UvitaniAdresy : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString arena READ arena CONSTANT)
    Q_PROPERTY(QString nyra READ nyra CONSTANT)

public:
    using QObject::QObject;
    QString arena() const;
    QString nyra() const;
};
