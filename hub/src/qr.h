#pragma once
// The QR picture the citizen card shows: "/hub/qr?d=TEXT" answers a PNG of TEXT.
#include <QByteArray>
#include <QString>

namespace hub {
class Brana;

// A PNG of the QR code for the text (a quiet zone of four modules, `meritko` pixels a module); empty on failure.
QByteArray qrPng(const QString &text, int meritko = 8);
void pridejQr(Brana &brana);
} // namespace hub
