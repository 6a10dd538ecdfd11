#pragma once
// Easing curves for tweens: each maps progress 0..1 to an eased 0..1 (back-out overshoots above 1).

namespace platform {

enum class Ease {
    Linear,     // constant speed; the default
    BackOut,    // overshoots a little, then settles
    QuintIn,    // starts slowly, ends fast
    ExpoInOut,  // slow at both ends, fast in the middle
    StrongOut,  // fast start, long gentle finish
    QuadOut,    // fast start, gently slowing
};

// Eased progress for linear progress `t` in [0, 1]; ease(e, 0) == 0 and ease(e, 1) == 1.
double ease(Ease curve, double t);

}  // namespace platform
