#pragma once
// The turn display: the ring round the acting seat that drains as the countdown runs, the seconds beside
// it, the extra-time marker and the seat glow. The server owns the clock; this only shows it, and sends
// nothing when the time is up.

#include <QList>
#include <QPointF>

#include "platform/clock.h"
#include "platform/display.h"
#include "table/view/view_state.h"
#include "table/view/view_variant.h"

namespace table::view {

inline constexpr double kFullRing = 360;
inline constexpr double kRingRadius = 60;

// The ring's drawn sector: from 3 o'clock counter-clockwise through `degrees` (0 to 360), as a band
// between `inner` and `outer` radius. Empty below one degree.
QList<QPointF> ringSector(double degrees, double outer, double inner);

class TurnClock {
  public:
    enum class Display { WithGlow, WithoutGlow, None };

    TurnClock(const ViewVariant& variant, platform::Display& display, platform::NodeRef layout);

    // Builds the ring's shape; the timers start stopped.
    void setUp();
    // Stops the timers and blanks the ring.
    void tearDown();

    // Puts a full ring and the countdown display on `seat` and starts counting `seconds` down.
    void startTurnRing(int seat, double seconds, bool startTimers, Display display, QPointF offset);
    void updateCircle(double degrees);
    void stop();
    void hideRing();

    double degree() const { return degree_; }
    double secondsLeft() const { return totalTimeinSec_; }
    bool running() const { return playerTimer_.running(); }
    bool extraTime = false;
    // The seat on which the extra-time marker blinks.
    int markerSeat = 0;

  private:
    void timerListenerplayer();
    void PlayerCircleTimerFun();
    void setTime(const char* part, const QString& text);

    const ViewVariant& variant_;
    platform::Display& display_;
    platform::NodeRef layout_;
    platform::Node sector_;
    double degree_ = kFullRing;
    double deductNo_ = 0;
    double totalTimeinSec_ = 0;
    platform::Timer playerTimer_;
    platform::Timer playerCircleTimer_;
};

}  // namespace table::view
