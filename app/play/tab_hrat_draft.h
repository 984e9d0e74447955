#pragma once
// The captains' draft on a match card: who is on the clock, how many places his side has left, and which of the
// waiting groups the member may tap.
#include <QJsonObject>
#include <QVariantMap>

// The draft block from the hub's draft reply: {naTahu ("a"/"b"), volno (free places of the side on turn), muzu
// (the member picks now), prazdno, cipy: [{id, text, lze}]}. `mojeStrana` is the member's side as a captain ("" for
// none), `modFronty` the players per side when the reply has none.
QVariantMap draftBloku(const QJsonObject &draft, const QString &mojeStrana, bool vybira, int modFronty);
