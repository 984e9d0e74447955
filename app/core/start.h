#pragma once
// The app's entry: reads the settings and the stored session, then shows the root view.
int spustKorvale(int argc, char **argv);
