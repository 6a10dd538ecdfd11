/*
 * Keeps one Base64 picture per player in a single map. A name asked for the first time gets a
 * drawn PNG, which is then remembered; a stored upload takes the place of whatever was there.
 */
#include "avatars.h"

#include <QBuffer>
#include <QColor>
#include <QCryptographicHash>
#include <QImage>

namespace standin {
namespace {

constexpr int kSide = 128;
// Fractions of the picture's side, so the figure scales with kSide.
constexpr double kDisc = 0.5, kHeadY = 0.40, kHead = 0.19, kShoulderY = 0.92, kShoulderW = 0.36,
                 kShoulderH = 0.30;

bool inEllipse(double x, double y, double cx, double cy, double rx, double ry) {
    const double dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.0;
}

}  // namespace

QByteArray drawnAvatar(const QString& name) {
    const QByteArray hash = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1);
    // The cast keeps bytes above 127 from turning negative where char is signed. Byte 128 gives
    // hue 180 and 255 gives 358, so the hue stays below 360.
    const int hue = (static_cast<unsigned char>(hash[0]) * 360) / 256;
    const QColor disc = QColor::fromHsv(hue, 150, 170), figure = QColor::fromHsv(hue, 40, 245);
    QImage image(kSide, kSide, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int py = 0; py < kSide; ++py) {
        for (int px = 0; px < kSide; ++px) {
            const double x = (px + 0.5) / kSide, y = (py + 0.5) / kSide;
            // The corners stay transparent, and the shoulders, which reach down to 0.92 + 0.30 =
            // 1.22, are cut off at the disc's edge.
            if (!inEllipse(x, y, 0.5, 0.5, kDisc, kDisc)) continue;
            const bool body = inEllipse(x, y, 0.5, kHeadY, kHead, kHead) ||
                              inEllipse(x, y, 0.5, kShoulderY, kShoulderW, kShoulderH);
            image.setPixelColor(px, py, body ? figure : disc);
        }
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

QString Avatars::base64Of(const QString& player) {
    auto it = pictures_.find(player);
    if (it == pictures_.end())
        it = pictures_.insert(player, QString::fromLatin1(drawnAvatar(player).toBase64()));
    return *it;
}

bool Avatars::store(const QString& player, const QString& base64) {
    const auto decoded =
        QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Checked before the insert, so a refused upload leaves the player's earlier picture in place.
    if (!decoded || QImage::fromData(decoded.decoded).isNull()) return false;
    pictures_.insert(player, base64);
    return true;
}

}  // namespace standin
