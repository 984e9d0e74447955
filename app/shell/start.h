#pragma once
// The app's start inside the program: the addresses and the preferences of the chosen profile, the stored
// language and session, the rank names, the links given on the command line; then the app's window with the
// root view, which refreshes the profile after its first frame.
struct Konfigurace;
class QQmlApplicationEngine;
class QQuickWindow;

void nastartujAplikaci(const Konfigurace &k);

// Loads the window (hidden) into the engine; nullptr when it cannot be loaded.
QQuickWindow *nactiOkno(QQmlApplicationEngine &engine);
