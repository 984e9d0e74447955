#pragma once
// The home shell's tabs by the index the shell, the bottom bar, the rail and `chciTab` use. QML reads them as
// `Tab.Hrat` and so on.
#include <QObject>
#include <QQmlEngine>

namespace Tab {
Q_NAMESPACE
QML_ELEMENT

enum Cil {
    Zadny = -1, // `chciTab`: nothing asked
    Arena = 0,
    Kancelar = 1,
    Hrat = 2,
    Zive = 3,
    Pratele = 4,
    Odmeny = 5,
    Svet = 6,
    Chat = 7,
};
Q_ENUM_NS(Cil)

constexpr int kPocet = 8;
} // namespace Tab
