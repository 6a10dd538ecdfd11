/*
 * Takes pictures through decoding, loading, fitting and encoding, using images drawn in memory so
 * that no picture files are needed. Decoding and loading share the same bounds on bytes and side
 * length, and a failure gives an empty result.
 */
#include "platform/picture.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QTemporaryDir>

namespace platform {
namespace {

QByteArray png(QSize size, QColor colour = Qt::red) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST(Pictures, DecodesOnlyWholePicturesWithinBounds) {
    const auto good = decodePicture(png({40, 30}));
    ASSERT_TRUE(good);
    EXPECT_EQ(good->size(), QSize(40, 30));

    const PictureBounds bounds{.maxBytes = 64 * 1024, .maxSide = 256};
    const QByteArray wide = png({257, 1});  // a few hundred bytes, but too many pixels
    // Rules out the byte limit, so the refusal below must come from the side of 257.
    ASSERT_LT(wide.size(), bounds.maxBytes);
    EXPECT_FALSE(decodePicture(wide, bounds));
    EXPECT_FALSE(decodePicture(png({2049, 8})));  // too wide for the default bounds
    EXPECT_FALSE(decodePicture(png({40, 30}), {.maxBytes = 50, .maxSide = 256}));
    const QByteArray whole = png({40, 30});
    // Half a file still begins with a valid header, so a decoder that trusted the header alone
    // would return a partly filled picture.
    EXPECT_FALSE(decodePicture(whole.left(whole.size() / 2)));
    EXPECT_FALSE(decodePicture("not a picture at all"));
    EXPECT_FALSE(decodePicture({}));
}

TEST(Pictures, LoadsFromFileWithTheSameBounds) {
    QTemporaryDir dir;
    const QString path = dir.filePath("p.png");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(png({20, 20}));
    // Closing writes out the buffered bytes; without it loadPicture could find an unfinished file.
    file.close();
    EXPECT_TRUE(loadPicture(path));
    EXPECT_FALSE(loadPicture(path, {.maxBytes = 10, .maxSide = 256}));
    EXPECT_FALSE(loadPicture(dir.filePath("missing.png")));
}

TEST(Pictures, FitsOntoAnOpaqueGroundKeepingShape) {
    QImage picture(20, 10, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    picture.setPixelColor(0, 0, Qt::transparent);
    // The 20 by 10 picture doubles to 40 by 20, leaving bands of 10 rows above and below. The
    // transparent corner pixel therefore lands at (0, 10). The ground's alpha of 10 must be
    // ignored, or the blue would not come out opaque.
    const QImage fitted = fitOnto(picture, {40, 40}, QColor(0, 0, 255, 10));
    EXPECT_EQ(fitted.size(), QSize(40, 40));
    EXPECT_FALSE(fitted.hasAlphaChannel());
    EXPECT_EQ(fitted.pixelColor(20, 2), QColor(Qt::blue)) << "the band above the picture is ground";
    EXPECT_EQ(fitted.pixelColor(20, 20), QColor(Qt::red));
    EXPECT_EQ(fitted.pixelColor(0, 10), QColor(Qt::blue)) << "a see-through pixel shows the ground";
}

TEST(Pictures, EncodesJpegAndStandardBase64) {
    QImage picture(16, 8, QImage::Format_RGB32);
    picture.fill(Qt::green);
    const QByteArray jpeg = encodeJpeg(picture);
    ASSERT_TRUE(jpeg.startsWith("\xFF\xD8"));
    const auto back = decodePicture(jpeg);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->size(), picture.size());
    EXPECT_TRUE(encodeJpeg(QImage()).isEmpty());
    // The bits of FB FF split into 62, 63 and 60, which are "+", "/" and "8" in the standard
    // alphabet. The URL alphabet would give "-" and "_" instead.
    EXPECT_EQ(toBase64(QByteArray("\xFB\xFF", 2)), "+/8=");
    EXPECT_EQ(toBase64("rummy"), "cnVtbXk=");
}

}  // namespace
}  // namespace platform
