#pragma once
// The event long-poll and the notification click handler while the member is inside the app.
void registrujSluzbyUdalosti();
