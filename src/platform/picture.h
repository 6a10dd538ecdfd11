#pragma once
// Pictures that come from other players: decoded within bounds on their bytes and their pixels, so an
// over-large or broken one is refused and the caller keeps its default. Also the few ways we make
// pictures to send: fitted onto a plain ground, encoded as JPEG, written as Base64.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

namespace platform {

struct PictureBounds {
    qint64 maxBytes = qint64{2} * 1024 * 1024;
    int maxSide = 2048;
};

// A player's avatar, in a seat or in the lobby. Avatars are small: larger pictures are refused rather
// than shrunk.
inline constexpr PictureBounds kAvatarBounds{qint64{512} * 1024, 1024};
// A web reply may carry the Base64 text of an avatar within bounds, escaped as JSON text at worst.
inline constexpr qint64 kMaxAvatarReply = 3 * kAvatarBounds.maxBytes;

// The picture in `bytes`, or nothing if it is broken, empty or out of bounds.
std::optional<QImage> decodePicture(const QByteArray& bytes, const PictureBounds& bounds = {});
// The same for a file; a file over the byte bound is not read at all.
std::optional<QImage> loadPicture(const QString& path, const PictureBounds& bounds = {});

// A new opaque picture of `size` filled with `ground`, with `picture` scaled to fit inside it (keeping
// its shape) and centred.
QImage fitOnto(const QImage& picture, QSize size, const QColor& ground);

// JPEG bytes of `picture` (quality 0 to 100); empty if it cannot be encoded.
QByteArray encodeJpeg(const QImage& picture, int quality = 85);

// Base64 in the standard alphabet, with padding.
QByteArray toBase64(const QByteArray& bytes);

}  // namespace platform
