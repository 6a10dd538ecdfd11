#include "table/view/seats/turn_clock.h"

#include <QColor>
#include <algorithm>
#include <cmath>

namespace table::view {
namespace {
constexpr platform::Millis kSecond = 1000;
constexpr double kBand = 10;
const QColor kRingColour(0xf2, 0xc1, 0x4e);
}  // namespace

QList<QPointF> ringSector(double degrees, double outer, double inner) {
    QList<QPointF> points;
    if (!(degrees >= 1)) return points;  // also for an angle that is no number
    const int last = static_cast<int>(std::floor(std::min(degrees, kFullRing)));
    auto at = [](double r, int i) {
        const double a = i * M_PI / 180;
        return QPointF(r * std::cos(a), -r * std::sin(a));
    };
    for (int i = 0; i <= last; ++i)
        points.append(at(outer, i));
    for (int i = last; i >= 0; --i)
        points.append(at(inner, i));
    return points;
}

TurnClock::TurnClock(const ViewVariant& variant, platform::Display& display, platform::NodeRef layout)
    : variant_(variant),
      display_(display),
      layout_(layout),
      playerTimer_(display.clock(), kSecond, [this] { timerListenerplayer(); }),
      playerCircleTimer_(display.clock(), std::max(1, variant.ringTickMs),
                         [this] { PlayerCircleTimerFun(); }) {}

void TurnClock::setUp() {
    if (!sector_) {
        sector_ = display_.polygon(QStringLiteral("ringSector"));
        sector_.setHitSelf(false);
        layout_.child(QStringLiteral("Circular_mc")).addChild(sector_);
    }
    updateCircle(degree_);
    layout_.child(QStringLiteral("Circular_mc")).setX(kOffScreen);
}

void TurnClock::tearDown() {
    stop();
    sector_.reset();
}

void TurnClock::updateCircle(double degrees) {
    if (sector_) sector_.setPolygon(ringSector(degrees, kRingRadius, kRingRadius - kBand), kRingColour);
}

void TurnClock::setTime(const char* part, const QString& text) {
    layout_.child(QStringLiteral("blinktimer")).child(QString::fromLatin1(part)).setText(text);
}

void TurnClock::startTurnRing(int seat, double seconds, bool startTimers, Display display, QPointF offset) {
    degree_ = kFullRing;
    updateCircle(degree_);
    // A countdown of no seconds empties the ring at its first tick.
    deductNo_ = seconds > 0 ? kFullRing / seconds : kFullRing;
    totalTimeinSec_ = std::max(0.0, seconds);
    if (startTimers) {
        playerTimer_.start();
        if (variant_.ringTickMs > 0) playerCircleTimer_.start();
    }
    const platform::NodeRef seatNode = layout_.child(QStringLiteral("SeatNo_%1").arg(seat));
    if (!seatNode) throw std::out_of_range("no seat for the turn");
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

void TurnClock::stop() {
    playerTimer_.stop();
    playerCircleTimer_.stop();
}

void TurnClock::hideRing() {
    layout_.child(QStringLiteral("Circular_mc")).setX(kOffScreen);
}

void TurnClock::timerListenerplayer() {
    totalTimeinSec_ -= 1;
    if (variant_.ringTickMs == 0) {
        // The ring drains by the countdown's share each second and never refills.
        degree_ = std::max(0.0, degree_ - deductNo_);
        updateCircle(degree_);
    }
    platform::NodeRef marker = layout_.child(QStringLiteral("timerBlink"));
    if (totalTimeinSec_ <= 0) {
        totalTimeinSec_ = 0;
        stop();
        marker.setX(kOffScreen);
        hideRing();
    }
    layout_.child(QStringLiteral("blinktimer")).gotoAndStop(2);
    const QString seconds = QString::number(static_cast<int>(totalTimeinSec_));
    if (!extraTime) {
        setTime("playertime_txt", seconds);
        return;
    }
    setTime("extratime_txt", seconds);
    setTime("playertime_txt", QString::fromLatin1(variant_.turnTextInExtraTime));
    if (!variant_.blinksExtraTime || markerSeat < 1) return;
    const int left = static_cast<int>(totalTimeinSec_);
    const platform::NodeRef seatNode = layout_.child(QStringLiteral("SeatNo_%1").arg(markerSeat));
    if (left > 0 && left % 2 == 1 && seatNode)
        marker.setPosition(seatNode.position());
    else
        marker.setX(kOffScreen);
}

void TurnClock::PlayerCircleTimerFun() {
    updateCircle(degree_);
    degree_ = std::max(0.0, degree_ - 1);
}

}  // namespace table::view
