#pragma once
// The turn display: the ring round the acting seat that drains as the countdown runs, the seconds beside
// it, the extra-time marker and the seat glow; and the show countdown in which the other players
// declare after a valid show. The server owns the clock: this only shows it, and sends nothing when the
// time is up. Every countdown stops at 0 or less, and the ring's angle stays within 0 to 360, so a late
// tick never refills the ring. The ring drains by the countdown's share of a turn, whether on a tick of
// its own or once a second, so what is left of it is what is left of the time.

#include <QPointF>

#include "platform/clock.h"
#include "platform/display.h"
#include "table/view/screen/guarded_step.h"
#include "table/view/view_state.h"
#include "table/view/view_variant.h"

namespace table::view {

inline constexpr double kFullRing = 360;

class TurnClock {
  public:
    enum class Display { WithGlow, WithoutGlow, None };

    TurnClock(const ViewVariant& variant, platform::Display& display, platform::NodeRef layout,
              Report report = {});

    // Builds the ring's shape; the timers start stopped.
    void setUp();
    // Stops the timers and blanks the ring.
    void tearDown();

    // Puts a full ring and the countdown display on `seat` and, with `startTimers`, counts `seconds`
    // down. A timer that already runs keeps its phase.
    void startTurnRing(int seat, double seconds, bool startTimers, Display display, QPointF offset);
    // Moves the ring, the countdown display and the glow to `seat`'s place, keeping the angle and the
    // count; the ring shows empty until its next redraw.
    void follow(int seat, Display display, QPointF offset);
    // The show phase: the turn's countdown ends, and the player's own `seat` counts `seconds` down.
    void startShowCountdown(int seat, double seconds, QPointF offset);
    void stopShowCountdown() { arrangeCardTimer_.stop(); }
    // Stops the turn's countdown and the ring's drain; the show countdown runs on.
    void stopTurnCountdown() { stopTurnTimers(); }
    void updateCircle(double degrees);
    // Stops every countdown: the turn's, the ring's and the show's.
    void stop();
    void hideRing();

    double degree() const { return degree_; }
    double secondsLeft() const { return totalTimeinSec_; }
    bool running() const { return playerTimer_.running(); }
    bool ringTicking() const { return playerCircleTimer_.running(); }
    bool showCountdownRunning() const { return arrangeCardTimer_.running(); }
    bool extraTime = false;
    // The seat on which the extra-time marker blinks.
    int markerSeat = 0;

  private:
    void timerListenerplayer();
    void PlayerCircleTimerFun();
    void ArrangeTimerFun();
    void stopTurnTimers();
    // Lowers the angle by the countdown's share of the ring, never below empty.
    void drain();
    void blinkMarker();
    void setTime(const char* part, const QString& text);
    void plainBlink();

    const ViewVariant& variant_;
    platform::Display& display_;
    platform::NodeRef layout_;
    Report report_;
    platform::Node sector_;
    platform::NodeRef marker_;
    double degree_ = kFullRing;
    double deductNo_ = 0;
    double totalTimeinSec_ = 0;
    platform::Timer playerTimer_;
    platform::Timer playerCircleTimer_;
    platform::Timer arrangeCardTimer_;
};

}  // namespace table::view
