#pragma once
// The match flow while the member is inside the app: an open ready check closes when the shell goes.
void registrujSluzbyHry();
