/*
 * Turns linear progress into eased progress. The entry point pins both ends, then picks the
 * formula for the values between them.
 */
#include "platform/tween_ease.h"

#include <cmath>

namespace platform {
namespace {
// How far back-out overshoots: about ten per cent of the distance.
constexpr double kBackOvershoot = 1.70158;

double backOut(double t) {
    const double u = t - 1;
    // Passes 1 on the way: t = 0.5 gives u = -0.5 and a result of about 1.088.
    return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
}

double expoInOut(double t) {
    if (t < 0.5) return std::pow(2, 20 * t - 10) / 2;
    return (2 - std::pow(2, -20 * t + 10)) / 2;
}
}  // namespace

double ease(Ease curve, double t) {
    // Without this, ExpoInOut would start at 2^-10 / 2, about 0.0005, instead of 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (curve) {
        case Ease::Linear:
            return t;
        case Ease::BackOut:
            return backOut(t);
        case Ease::QuintIn:
            return t * t * t * t * t;
        case Ease::ExpoInOut:
            return expoInOut(t);
        case Ease::StrongOut:
            return 1 - std::pow(1 - t, 5);
        case Ease::QuadOut:
            return 1 - (1 - t) * (1 - t);
    }
    return t;
}

}  // namespace platform
