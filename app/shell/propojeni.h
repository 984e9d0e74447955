#pragma once
// The shell knows every feature; the features know only the core. Here each feature registers its services
// with the home shell, and what one feature asks of another is wired: events to the ready check, the ready
// check to desktop notifications.
void propojFunkce();
