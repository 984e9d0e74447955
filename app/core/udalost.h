#pragma once
// A personal event from the hub, as the event loop hands it to its consumers (the ready check, the effects, the
// event strip).
#include <QJsonObject>
#include <QString>

// One event of the reply list "udalosti".
struct Udalost
{
    qint64 id = 0;
    QString druh;
    qint64 cas = 0;
    QJsonObject data;

    static Udalost z(const QJsonObject &o);
    QString klicTitulku() const;
    QString titulek() const;
    qint64 lobby() const;
    // What the event is about ("lobby 5", "duel 3", …); a newer event about the same thing makes this one stale.
    // Empty when it stands alone.
    QString predmet() const;
};
