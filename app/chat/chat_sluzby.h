#pragma once
// The chat's services while the member is inside the app: the room list and presence.
void registrujSluzbyChatu();
