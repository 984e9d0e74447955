#pragma once
// The platform services the app's units rely on, set up in one place and in one order before the app's window
// loads: deep links, audio, network connectivity, the WebRTC media engine, media rooms, the share sheet, the
// URL launcher and the web view. A unit that brings a service fills its step here.
#include <QStringList>

class JedinaInstance;
class QQmlEngine;

struct Registrator
{
    QQmlEngine &engine;
    JedinaInstance *instance = nullptr; // the single-instance socket, when this start listens on it
};

// Runs every registration step in order; returns the names of the steps in the order they ran.
QStringList zaregistrujZasuvky(Registrator &r);
