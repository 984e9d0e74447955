#pragma once
// Voice while the member is inside the app: leaving the shell leaves the call.
void registrujSluzbyHlasu();
