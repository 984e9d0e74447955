/*
 * Checks the hub's QR pictures both through the route and by calling the encoder directly,
 * decoding the PNG to look at its size and pixels. The route answers 400 without a text, and the
 * encoder returns no bytes for one that is too long.
 */
#include "pomocnik.h"
#include "qr.h"

#include <QImage>

namespace {

class QrTest : public HubTest
{ };

// Data that is no PNG gives a null image.
QImage obrazek(const Odp &o) { return QImage::fromData(o.telo, "PNG"); }

TEST_F(QrTest, AnswersAPngOfTheText)
{
    const QString odkaz = QStringLiteral("http://127.0.0.1:47800/hrac/KV-1001?zve=KV-1001");
    const Odp o = k_->get(QStringLiteral("/hub/qr?d=") + QString::fromLatin1(QUrl::toPercentEncoding(odkaz)) +
                          QStringLiteral("&jazyk=en"));
    ASSERT_EQ(o.status, 200);
    EXPECT_EQ(o.hlavicka("Content-Type"), "image/png");
    const QImage qr = obrazek(o);
    ASSERT_FALSE(qr.isNull());
    EXPECT_EQ(qr.width(), qr.height());
    // A white quiet zone around dark modules; the top-left finder pattern is dark just inside it.
    EXPECT_EQ(qGray(qr.pixel(1, 1)), 255);
    // The border is four modules of 8 pixels, 32 in all, so pixel 34 lies in the first dark
    // module.
    EXPECT_EQ(qGray(qr.pixel(4 * 8 + 2, 4 * 8 + 2)), 0);
    EXPECT_EQ(o.telo, hub::qrPng(odkaz)); // what the route serves is the encoder's picture of that text
}

TEST_F(QrTest, DifferentTextsDifferentPictures)
{
    EXPECT_NE(hub::qrPng(QStringLiteral("KV-1")), hub::qrPng(QStringLiteral("KV-2")));
    // The same text must give the same bytes; the comparison with the route's answer depends on
    // it.
    EXPECT_EQ(hub::qrPng(QStringLiteral("KV-1")), hub::qrPng(QStringLiteral("KV-1")));
    const QImage kratky = QImage::fromData(hub::qrPng(QStringLiteral("KV-1")), "PNG");
    const QImage dlouhy = QImage::fromData(hub::qrPng(QString(300, QLatin1Char('x'))), "PNG");
    EXPECT_GT(dlouhy.width(), kratky.width());
}

TEST_F(QrTest, NothingToEncodeIsRefused)
{
    const Odp o = k_->get(QStringLiteral("/hub/qr?jazyk=en"));
    EXPECT_EQ(o.status, 400);
    EXPECT_FALSE(o.ok());
    // A QR code holds at most 2953 bytes.
    EXPECT_TRUE(hub::qrPng(QString(3000, QLatin1Char('x'))).isEmpty());
}

} // namespace
