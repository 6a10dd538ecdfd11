/*
 * Applies a multiply-then-offset to colours and images through one per-channel helper, so a pixel
 * and a flat colour of equal value come out equal.
 */
#include "platform/display_tint.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
// Rounds before clamping: 101 times 0.5 plus 10 is 60.5 and gives 61, while 200 times 2 stops at
// 255.
int channel(int value, double mul, double add) {
    return std::clamp(static_cast<int>(std::lround(value * mul + add)), 0, 255);
}
}  // namespace

bool ColorTransform::isIdentity() const {
    return *this == ColorTransform{};
}

QColor ColorTransform::apply(const QColor& c) const {
    return QColor(channel(c.red(), redMul, redAdd), channel(c.green(), greenMul, greenAdd),
                  channel(c.blue(), blueMul, blueAdd), channel(c.alpha(), alphaMul, alphaAdd));
}

QImage ColorTransform::apply(const QImage& image) const {
    if (isIdentity() || image.isNull()) return image;
    // Here colour is not premultiplied by alpha, as the per-channel maths needs, and pixels match
    // the QRgb cast.
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgba(channel(qRed(p), redMul, redAdd), channel(qGreen(p), greenMul, greenAdd),
                            channel(qBlue(p), blueMul, blueAdd), channel(qAlpha(p), alphaMul, alphaAdd));
        }
    }
    return out;
}

// Alpha keeps its factor of 1.
ColorTransform ColorTransform::darken(double factor) {
    ColorTransform t;
    t.redMul = t.greenMul = t.blueMul = factor;
    return t;
}

}  // namespace platform
