#pragma once
// Tweens: a node's position, scale, alpha, rotation or turn moves to a target over a duration, on the
// display's clock. The returned handle owns the tween: dropping or cancelling it stops the motion where
// it is (put it in a Scope to tie it to a lifetime). On a manual clock a tween moves only as the clock
// turns, and its completion always comes from the clock, never from drawing.

#include <functional>

#include <optional>

#include "platform/clock.h"
#include "platform/display_node.h"
#include "platform/tween_ease.h"

namespace platform {

// What to move; fields left empty keep their value. Start values are read when the tween starts.
struct TweenTarget {
    std::optional<double> x{}, y{};
    std::optional<double> scaleX{}, scaleY{};
    std::optional<double> alpha{};
    std::optional<double> rotation{};
    std::optional<double> turn{};
};

struct TweenTiming {
    Millis duration = 0;
    Ease ease = Ease::Linear;
    Millis delay = 0;  // before the start values are read and motion begins
    // Runs once the target is reached (through `guarded`), even if the node has gone meanwhile.
    std::function<void()> done{};
};

// Moves `node` to `target`; the handle is active until completion.
[[nodiscard]] Pending tween(const NodeRef& node, TweenTarget target, TweenTiming timing);

[[nodiscard]] Pending moveTo(const NodeRef& node, QPointF to, TweenTiming timing);
[[nodiscard]] Pending scaleTo(const NodeRef& node, double scale, TweenTiming timing);
[[nodiscard]] Pending fadeTo(const NodeRef& node, double alpha, TweenTiming timing);
[[nodiscard]] Pending turnTo(const NodeRef& node, double degrees, TweenTiming timing);

}  // namespace platform
