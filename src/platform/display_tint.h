#pragma once
// A colour transform: each channel is multiplied, then offset (offsets in channel units, -255..255).
// It is applied to the colours an asset draws with, never by a shader, so every renderer shows the same.

#include <QColor>

#include <QImage>

namespace platform {

struct ColorTransform {
    double redMul = 1, greenMul = 1, blueMul = 1, alphaMul = 1;
    double redAdd = 0, greenAdd = 0, blueAdd = 0, alphaAdd = 0;

    bool isIdentity() const;
    QColor apply(const QColor& c) const;
    QImage apply(const QImage& image) const;

    // Every channel times `factor` (0.5 draws at half brightness).
    static ColorTransform darken(double factor);
    bool operator==(const ColorTransform&) const = default;
};

}  // namespace platform
