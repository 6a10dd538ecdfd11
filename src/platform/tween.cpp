/*
 * Moves node properties from their start values to a target, with timing taken from the display's
 * clock. A tween is two timed callbacks over one shared Motion: the starter reads the start values
 * and subscribes to frames, and the completion ends the frames, sets the final values and calls
 * done. Each frame computes its values afresh from the elapsed time, so skipped frames add no
 * error. The named helpers only fill in a target and pass it to tween().
 */
#include "platform/tween.h"

#include <array>
#include <cassert>
#include <memory>

#include "platform/display.h"
#include "platform/failure.h"

namespace platform {
namespace {
// The properties a tween can move, with how to read and write each on a node.
struct Channel {
    std::optional<double> TweenTarget::*target;
    double (NodeRef::*get)() const;
    void (NodeRef::*set)(double);
};

// Motion::from is indexed in step with this table, so a new property needs a row here and a larger
// count.
const std::array<Channel, 7> kChannels{{
    {&TweenTarget::x, &NodeRef::x, &NodeRef::setX},
    {&TweenTarget::y, &NodeRef::y, &NodeRef::setY},
    {&TweenTarget::scaleX, &NodeRef::scaleX, &NodeRef::setScaleX},
    {&TweenTarget::scaleY, &NodeRef::scaleY, &NodeRef::setScaleY},
    {&TweenTarget::alpha, &NodeRef::alpha, &NodeRef::setAlpha},
    {&TweenTarget::rotation, &NodeRef::rotation, &NodeRef::setRotation},
    {&TweenTarget::turn, &NodeRef::turn, &NodeRef::setTurn},
}};

struct Motion {
    NodeRef node;
    TweenTarget target;
    TweenTiming timing;
    Millis startAt = 0;
    bool started = false;
    std::array<double, kChannels.size()> from{};
    Pending starter{};
    Pending frames{};

    void start() {
        started = true;
        for (std::size_t i = 0; i < kChannels.size(); ++i)
            from[i] = (node.*kChannels[i].get)();
    }

    void apply(Millis now) {
        // With startAt 1000, duration 200 and now 1050, t is 0.25; if ease also gives 0.25, a move
        // from 10 to 30 stands at 15. Without a duration t is 1, which avoids dividing by zero.
        const double t = timing.duration > 0 ? double(now - startAt) / double(timing.duration) : 1.0;
        const double k = ease(timing.ease, t);
        for (std::size_t i = 0; i < kChannels.size(); ++i) {
            const std::optional<double>& to = target.*kChannels[i].target;
            if (to) (node.*kChannels[i].set)(from[i] + (*to - from[i]) * k);
        }
    }
};
}  // namespace

// The handle given out is the completion: it owns the motion, which owns its frame subscription, so
// cancelling the handle stops everything, and after completion nothing is left subscribed.
Pending tween(const NodeRef& node, TweenTarget target, TweenTiming timing) {
    assert(node.display());
    Clock& clock = node.display()->clock();
    auto motion = std::make_shared<Motion>(Motion{node, target, std::move(timing)});
    Motion* m = motion.get();
    // A negative delay counts as none. At time 1000 with delay 50 and duration 200, the starter is
    // due at 1050 and the completion at 1250.
    m->startAt = clock.now() + std::max<Millis>(m->timing.delay, 0);
    // Captures the raw pointer because the motion holds this callback's handle: a shared pointer
    // here would make the motion keep itself alive.
    m->starter = clock.at(m->startAt, [m, &clock] {
        m->start();
        if (m->timing.duration > 0) m->frames = clock.everyFrame([m, &clock] { m->apply(clock.now()); });
    });
    return clock.at(m->startAt + std::max<Millis>(m->timing.duration, 0), [motion] {
        // With no duration both callbacks are due at the same time; this check makes the result
        // independent of which runs first.
        if (!motion->started) motion->start();
        motion->frames.cancel();
        // Uses the planned end, not the current time, so a late callback still gives t of exactly
        // 1 for a positive duration.
        motion->apply(motion->startAt + motion->timing.duration);
        if (motion->timing.done) guarded("tween done", motion->timing.done);
    });
}

Pending moveTo(const NodeRef& node, QPointF to, TweenTiming timing) {
    return tween(node, {.x = to.x(), .y = to.y()}, std::move(timing));
}

Pending scaleTo(const NodeRef& node, double scale, TweenTiming timing) {
    return tween(node, {.scaleX = scale, .scaleY = scale}, std::move(timing));
}

Pending fadeTo(const NodeRef& node, double alpha, TweenTiming timing) {
    return tween(node, {.alpha = alpha}, std::move(timing));
}

Pending turnTo(const NodeRef& node, double degrees, TweenTiming timing) {
    return tween(node, {.turn = degrees}, std::move(timing));
}

}  // namespace platform
