/*
 * Hooks the chat into the app's home services as a start and stop pair: starting runs the chat
 * data and connects the app's jdeHrat signal to it, and stopping undoes both.
 */
#include "chat_sluzby.h"
#include "chat_data.h"
#include "../core/aplikace.h"
#include "../core/sluzby_domova.h"

void registrujSluzbyChatu()
{
    SluzbyDomova::registruj({QStringLiteral("chat"),
                             [] {
                                 ChatData::ja()->start();
                                 // Copying the island code or opening the island counts as going to play.
                                 QObject::connect(Aplikace::ja(), &Aplikace::jdeHrat, ChatData::ja(), &ChatData::hraje,
                                                  Qt::UniqueConnection);
                             },
                             [] {
                                 ChatData::ja()->stop();
                                 // Mirrors the connect above; left in place, the signal would
                                 // still reach the chat data after its stop.
                                 QObject::disconnect(Aplikace::ja(), &Aplikace::jdeHrat, ChatData::ja(),
                                                     &ChatData::hraje);
                             }});
}
