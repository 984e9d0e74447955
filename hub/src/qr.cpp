/*
 * Encodes a text as a QR code, paints it module by module into a greyscale image and serves it as
 * PNG.
 */
#include "qr.h"
#include "brana.h"

#include <QBuffer>
#include <QImage>
#include <qrencode.h>

namespace hub {

QByteArray qrPng(const QString &text, int meritko)
{
    const QByteArray data = text.toUtf8();
    // The limit counts UTF-8 bytes, so accented text reaches it with fewer characters.
    if (data.isEmpty() || data.size() > 2000)
        return {};
    QRcode *kod = QRcode_encodeString8bit(data.constData(), 0, QR_ECLEVEL_M);
    if (!kod)
        return {};
    const int okraj = 4;
    // The border is added on both sides: a code 21 modules wide at 8 pixels gives (21 + 8) * 8 =
    // 232 pixels.
    const int strana = (kod->width + 2 * okraj) * meritko;
    QImage obraz(strana, strana, QImage::Format_Grayscale8);
    obraz.fill(255);
    // The lowest bit of a module's byte means dark; the other bits are ignored.
    for (int y = 0; y < kod->width; ++y)
        for (int x = 0; x < kod->width; ++x)
            if (kod->data[y * kod->width + x] & 1)
                for (int dy = 0; dy < meritko; ++dy)
                    std::fill_n(obraz.scanLine((y + okraj) * meritko + dy) + (x + okraj) * meritko, meritko, uchar(0));
    QRcode_free(kod);
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    obraz.save(&buf, "PNG");
    return png;
}

void pridejQr(Brana &brana)
{
    brana.get(QStringLiteral("/hub/qr"), [](const Pozadavek &p) {
        const QByteArray png = qrPng(p.q(QStringLiteral("d")));
        if (png.isEmpty())
            return odmitni(QStringLiteral("akce_neznama"), QStringLiteral("Nothing to encode."), 400);
        return Vystup::data(png, "image/png");
    });
}

} // namespace hub
