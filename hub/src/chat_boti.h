#pragma once
#include "chat.h"

#include <functional>

#include <QObject>
#include <QTimer>

namespace hub {

// Simulated members in the club rooms: now and then one of them votes in an open poll or signs up for a
// challenge there, so a member sees others take part (the change reaches him by the room's long-poll).
class ChatBoti : public QObject
{
public:
    ChatBoti(Chat &chat, std::function<QStringList()> boti, double tempo);
    bool krok(); // true when a bot acted

private:
    Chat &chat_;
    std::function<QStringList()> boti_;
    QTimer casovac_;
};

} // namespace hub
