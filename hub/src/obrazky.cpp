/*
 * Draws placeholder pictures whose look depends only on their name, and keeps encoded results in
 * memory. A hash of the name picks the gradient colours and the path picks the shape. The cache
 * asks for a drawing only when it holds none for that name and format.
 */
#include "obrazky.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>

namespace hub {

QByteArray vykresliObrazek(const QString &jmeno, const QByteArray &format)
{
    if (!QImageWriter::supportedImageFormats().contains(format))
        return {};
    // "<name>_velky" is the picture of <name>, twice as large
    const bool velky = jmeno.endsWith(QLatin1String("_velky"));
    // Cuts the six characters of "_velky", so both sizes hash the same name and share colours.
    const QString podle = velky ? jmeno.chopped(6) : jmeno;
    const QByteArray h = QCryptographicHash::hash(podle.toUtf8(), QCryptographicHash::Md5);
    const bool nastojato = podle.contains(QStringLiteral("skin")) || podle.contains(QStringLiteral("nyra"));
    // Effects, emoji and stickers are square art.
    const bool ctverec = podle.startsWith(QLatin1String("efekty/")) || podle.startsWith(QLatin1String("emoji/")) ||
                         podle.startsWith(QLatin1String("nalepky/")) || podle.startsWith(QLatin1String("reakce/"));
    // Square wins over upright: "emoji/nyra" is 320 by 320. A plain name with "_velky" comes out
    // at 1280 by 720.
    const QSize zaklad = ctverec ? QSize(320, 320) : nastojato ? QSize(256, 320) : QSize(640, 360);
    QImage img(zaklad * (velky ? 2 : 1), QImage::Format_RGB32);
    QPainter malir(&img);
    // Bytes are taken as unsigned, because a negative hue would be invalid. 128 gives hue 180 and
    // 255 gives 358.
    const QColor a = QColor::fromHsv(quint8(h[0]) * 360 / 256, 120, 90);
    const QColor b = QColor::fromHsv(quint8(h[1]) * 360 / 256, 160, 30);
    QLinearGradient g(0, 0, img.width(), img.height());
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    malir.fillRect(img.rect(), g);
    malir.setRenderHint(QPainter::Antialiasing);
    malir.setPen(Qt::NoPen);
    malir.setBrush(QColor(0xC5, 0xA0, 0x59, 150)); // gold mark in the middle
    const int r = img.height() / 4;
    malir.drawEllipse(img.rect().center(), r, r);
    // Painting must end before the image is encoded below.
    malir.end();
    QByteArray vysledek;
    QBuffer buffer(&vysledek);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, format.constData(), 85);
    return vysledek;
}

namespace {
// The format is part of the key, since one name may be kept in several encodings.
QString klicObrazku(const QString &jmeno, const QByteArray &format)
{
    return QString::fromLatin1(format) + QLatin1Char(':') + jmeno;
}
} // namespace

PametObrazku::PametObrazku(qsizetype bajtu) : pamet_(bajtu) { }

QByteArray PametObrazku::obrazek(const QString &jmeno, const QByteArray &format)
{
    const QString klic = klicObrazku(jmeno, format);
    if (const QByteArray *b = pamet_.object(klic))
        return *b;
    const QByteArray b = vykresliObrazek(jmeno, format);
    // Failed drawings are not kept. QCache would delete an object costlier than its limit straight
    // away, so such a picture is only returned.
    if (!b.isEmpty() && b.size() <= pamet_.maxCost())
        pamet_.insert(klic, new QByteArray(b), b.size());
    return b;
}

bool PametObrazku::drzi(const QString &jmeno, const QByteArray &format) const
{
    return pamet_.contains(klicObrazku(jmeno, format));
}

} // namespace hub
