#pragma once
// Desktop notifications through the freedesktop notification service on the session bus.
#include "upozorneni.h"

#include <QObject>

class NotifikaceDBus : public QObject, public SluzbaUpozorneni
{
    Q_OBJECT

public:
    bool inicializuj(std::function<void()> naKlik) override;
    void ukaz(const QString &titulek, const QString &text) override;
    void zrus() override;

private slots:
    void akce(uint id, const QString &klic);

private:
    std::function<void()> m_naKlik;
    uint m_id = 0; // the one notification of the app, replaced by the next alert
};
