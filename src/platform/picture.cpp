/*
 * Takes incoming pictures through a row of limits, cheapest first: byte count, stated size, memory
 * for decoding, decoded size. The first to fail ends the work with no picture. Files join the same
 * path once read into memory. Outgoing pictures are drawn onto a new image and encoded into a byte
 * array, and no state is kept between calls.
 */
#include "platform/picture.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <algorithm>

namespace platform {
namespace {

bool fits(QSize size, const PictureBounds& bounds) {
    return size.isValid() && !size.isEmpty() && size.width() <= bounds.maxSide &&
           size.height() <= bounds.maxSide;
}

std::optional<QImage> decode(QIODevice& device, const PictureBounds& bounds) {
    QImageReader reader(&device);
    reader.setDecideFormatFromContent(true);
    // The size in the header is checked before any pixel is decoded; some formats state none, so the
    // result is checked again, and the reader's own limit keeps a lying header from costing much.
    const QSize stated = reader.size();
    if (stated.isValid() && !fits(stated, bounds)) return std::nullopt;
    const qint64 maxPixelBytes = qint64(bounds.maxSide) * bounds.maxSide * 4;
    // The limit is in megabytes, and 0 would switch it off. The added 1 makes up for the division
    // rounding down: a side of 1024 needs 4 MB and gets 5.
    reader.setAllocationLimit(
        static_cast<int>(std::max<qint64>(1, maxPixelBytes / (qint64{1024} * 1024) + 1)));
    QImage image = reader.read();
    if (image.isNull() || !fits(image.size(), bounds)) return std::nullopt;
    return image;
}

}  // namespace

std::optional<QImage> decodePicture(const QByteArray& bytes, const PictureBounds& bounds) {
    if (bytes.isEmpty() || bytes.size() > bounds.maxBytes) return std::nullopt;
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return std::nullopt;
    return decode(buffer, bounds);
}

std::optional<QImage> loadPicture(const QString& path, const PictureBounds& bounds) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > bounds.maxBytes) return std::nullopt;
    // Asks for one byte past the bound, so a file that grew after the size check comes out too
    // long and is refused, not decoded from a cut-off part.
    return decodePicture(file.read(bounds.maxBytes + 1), bounds);
}

QImage fitOnto(const QImage& picture, QSize size, const QColor& ground) {
    QImage result(size, QImage::Format_RGB32);
    result.fill(QColor(ground.red(), ground.green(), ground.blue()));
    if (picture.isNull() || size.isEmpty()) return result;
    // Small pictures are enlarged too. A 400x200 picture in a 100x100 size becomes 100x50, placed
    // at (0, 25).
    const QSize fitted = picture.size().scaled(size, Qt::KeepAspectRatio);
    const QRect target(QPoint((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2),
                       fitted);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture);
    return result;
}

QByteArray encodeJpeg(const QImage& picture, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(std::clamp(quality, 0, 100));
    // A failed write may leave some bytes in the buffer, so an empty array is returned in their
    // place.
    if (picture.isNull() || !writer.write(picture)) return {};
    return bytes;
}

QByteArray toBase64(const QByteArray& bytes) {
    return bytes.toBase64(QByteArray::Base64Encoding);
}

}  // namespace platform
