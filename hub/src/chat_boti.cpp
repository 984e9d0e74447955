/*
 * Has one randomly drawn bot act in the chat on each timer tick.
 */
#include "chat_boti.h"

#include <QRandomGenerator>

namespace hub {

ChatBoti::ChatBoti(Chat &chat, std::function<QStringList()> boti, double tempo) : chat_(chat), boti_(std::move(boti))
{
    // A tempo of 1 gives 25000 ms; 100 would give 250 and is raised to 500.
    casovac_.setInterval(qBound(500, int(25000 / tempo), 60000));
    connect(&casovac_, &QTimer::timeout, this, [this] { krok(); });
    casovac_.start();
}

bool ChatBoti::krok()
{
    const QStringList boti = boti_();
    if (boti.isEmpty())
        return false;
    const QString bot = boti.at(QRandomGenerator::global()->bounded(int(boti.size())));
    return chat_.zapojBota(bot);
}

} // namespace hub
