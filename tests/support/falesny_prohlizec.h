#pragma once
// Stands in for the system browser in tests: web addresses that the app opens outside land here.
#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

class FalesnyProhlizec : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> otevrene;
    FalesnyProhlizec()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "otevri");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "otevri");
    }
    ~FalesnyProhlizec() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }

public slots:
    void otevri(const QUrl &url) { otevrene << url; }
};
