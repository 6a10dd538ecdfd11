#include "table/view/seats/turn_clock.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/json.h"

namespace table::view {
namespace {
constexpr platform::Millis kSecond = 1000;
// Below this many seconds of the show, the clock's highlight keeps its plain colours.
constexpr double kShowHighlightBelow = 20;

// A count as the clock shows it: whole seconds plainly, never below 0.
QString countText(double seconds) {
    return platform::printNumber(std::max(0.0, seconds));
}
}  // namespace

TurnClock::TurnClock(const ViewVariant& variant, platform::Display& display, platform::NodeRef layout,
                     Report report)
    : variant_(variant),
      display_(display),
      layout_(layout),
      report_(std::move(report)),
      playerTimer_(display.clock(), kSecond,
                   [this] {
                       guardedStep(report_, "ERRORLOG :timerListenerplayer",
                                   [this] { timerListenerplayer(); });
                   }),
      playerCircleTimer_(display.clock(), std::max(1, variant.ringTickMs),
                         [this] {
                             guardedStep(report_, "ERRORLOG :PlayerCircleTimerFun",
                                         [this] { PlayerCircleTimerFun(); });
                         }),
      arrangeCardTimer_(display.clock(), kSecond, [this] {
          guardedStep(report_, "ERRORLOG :ArrangeTimerFun", [this] { ArrangeTimerFun(); });
      }) {}

void TurnClock::setUp() {
    if (!sector_) {
        sector_ = display_.create(QStringLiteral("TurnRing"), QStringLiteral("ringSector"));
        marker_ = layout_.child(QStringLiteral("timerBlink"));
        platform::NodeRef holder = layout_.child(QStringLiteral("Circular_mc"));
        holder.addChild(sector_);
        // Children lie from the holder's top-left corner; the band is drawn about its own centre.
        sector_.setPosition({holder.width() / 2, holder.height() / 2});
    }
    updateCircle(degree_);
    layout_.child(QStringLiteral("Circular_mc")).setX(kOffScreen);
}

void TurnClock::tearDown() {
    stop();
    sector_.reset();
}

void TurnClock::updateCircle(double degrees) {
    // A failed redraw leaves the ring as far as it was drawn; the turn goes on.
    guardedStep(report_, "ERRORLOG :updateCircle()", [&] {
        sector_.setSweep(degrees);
        // Extra time's marker round the ring shows the same time left.
        marker_.setSweep(degrees);
    });
}

void TurnClock::setTime(const char* part, const QString& text) {
    layout_.child(QStringLiteral("blinktimer")).child(QString::fromLatin1(part)).setText(text);
}

void TurnClock::plainBlink() {
    layout_.child(QStringLiteral("blinktimer/blink")).setTint(platform::ColorTransform{});
}

void TurnClock::startTurnRing(int seat, double seconds, bool startTimers, Display display, QPointF offset) {
    degree_ = kFullRing;
    updateCircle(degree_);
    // A countdown of no seconds empties the ring at its first tick, of whichever kind.
    deductNo_ = seconds > 0 ? kFullRing / seconds : std::numeric_limits<double>::infinity();
    totalTimeinSec_ = std::max(0.0, seconds);
    if (startTimers) {
        playerTimer_.start();
        if (variant_.ringTickMs > 0) playerCircleTimer_.start();
    }
    follow(seat, display, offset);
    updateCircle(degree_);
}

void TurnClock::follow(int seat, Display display, QPointF offset) {
    const platform::NodeRef seatNode = layout_.child(QStringLiteral("SeatNo_%1").arg(seat));
    if (!seatNode) throw std::out_of_range("no seat for the turn");
    updateCircle(0);
    const QPointF at = seatNode.position();
    layout_.child(QStringLiteral("Circular_mc")).setPosition(at + offset);
    layout_.child(QStringLiteral("innerCircle")).setPosition(at + offset);
    if (display == Display::None) return;
    const auto position = positionAt({at.x(), at.y()});
    if (!position) return;
    const QPointF spot(kUserPos[*position].x, kUserPos[*position].y);
    platform::NodeRef timer = layout_.child(QStringLiteral("blinktimer"));
    timer.setPosition(spot);
    timer.gotoAndStop(2);
    if (display == Display::WithGlow) layout_.child(QStringLiteral("SeatGlowMC")).setPosition(spot);
}

void TurnClock::startShowCountdown(int seat, double seconds, QPointF offset) {
    stopTurnTimers();
    startTurnRing(seat, seconds, false, Display::WithoutGlow, offset);
    setTime("playertime_txt", countText(totalTimeinSec_));
    arrangeCardTimer_.start();
}

void TurnClock::stopTurnTimers() {
    playerTimer_.stop();
    playerCircleTimer_.stop();
}

void TurnClock::stop() {
    stopTurnTimers();
    arrangeCardTimer_.stop();
}

void TurnClock::hideRing() {
    layout_.child(QStringLiteral("Circular_mc")).setX(kOffScreen);
}

void TurnClock::drain() {
    degree_ = std::clamp(degree_ - deductNo_, 0.0, kFullRing);
    updateCircle(degree_);
}

void TurnClock::timerListenerplayer() {
    totalTimeinSec_ -= 1;
    if (totalTimeinSec_ <= 0) {
        totalTimeinSec_ = 0;
        stopTurnTimers();
        layout_.child(QStringLiteral("timerBlink")).setX(kOffScreen);
        hideRing();
    }
    if (variant_.ringTickMs == 0) drain();
    layout_.child(QStringLiteral("blinktimer")).gotoAndStop(2);
    if (!extraTime) {
        setTime("playertime_txt", countText(totalTimeinSec_));
        return;
    }
    setTime("extratime_txt", countText(totalTimeinSec_));
    setTime("playertime_txt", QString::fromLatin1(variant_.turnTextInExtraTime));
    plainBlink();
    if (variant_.blinksExtraTime) blinkMarker();
}

// The marker is on for one second and off for the next: shown while the count is odd.
void TurnClock::blinkMarker() {
    platform::NodeRef marker = layout_.child(QStringLiteral("timerBlink"));
    const platform::NodeRef seatNode = layout_.child(QStringLiteral("SeatNo_%1").arg(markerSeat));
    if (markerSeat >= 1 && seatNode && std::fmod(totalTimeinSec_, 2) == 1) {
        marker.setPosition(seatNode.position());
        marker.setVisible(true);
    } else
        marker.setX(kOffScreen);
}

void TurnClock::PlayerCircleTimerFun() {
    updateCircle(degree_);
    degree_ = std::max(0.0, degree_ - deductNo_ * variant_.ringTickMs / kSecond);
}

void TurnClock::ArrangeTimerFun() {
    totalTimeinSec_ -= 1;
    drain();
    // The ring stays as it ended; only the count stops.
    if (totalTimeinSec_ <= 0) {
        totalTimeinSec_ = 0;
        arrangeCardTimer_.stop();
    }
    setTime("playertime_txt", countText(totalTimeinSec_));
    if (!(totalTimeinSec_ < kShowHighlightBelow)) return;
    if (!variant_.showCountdownBlinks) return plainBlink();
    // The last seconds blink a marker on the countdown: on at odd seconds, off at even ones.
    platform::NodeRef marker = layout_.child(QStringLiteral("timerBlink"));
    if (std::fmod(totalTimeinSec_, 2) == 1) {
        marker.setPosition(layout_.child(QStringLiteral("blinktimer")).position());
        marker.setVisible(true);
    } else
        marker.setX(kOffScreen);
}

}  // namespace table::view
