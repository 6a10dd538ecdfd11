// The turn ring as the player sees it: the window's pixels round the acting seat, in every variant,
// through a turn that runs down, runs out and moves on, and through extra time.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "support/window_fit.h"
#include "view_fixture.h"

namespace table::view {
namespace {

using testing::TableFixture;

const QColor kGold("#e9b44c");
const QColor kEmber("#e2743a");
constexpr double kRingMiddle = 54.5;  // halfway across the ring's band, in layout units
constexpr double kMarkerMiddle = 62;  // halfway across extra time's marker
// Degrees beside a band's free end that are not judged: its smoothed edge, and the ring's own tick,
// which draws the angle before it lowers it, a share of a short turn behind.
constexpr double kUnsure = 20;
constexpr QSize kFullSize{1920, 1080};  // a band some pixels wide

int distance(const QColor& a, const QColor& b) {
    return std::max(
        {std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

class TurnRing : public ::testing::TestWithParam<wire::Variant> {
  protected:
    // Two players at a running hand: bob at seat 1, the player (asha) at seat 2.
    TurnRing() : t(GetParam()) {
        t.server(QStringLiteral("TABLEDETAILS|2|Ruby|50|2|5|10|900!") +
                 "TBLINFO|1:bob:500:1:1:true|2:asha:500:1:1:true!");
        t.view->state().round.actualGameStart = true;
        t.display.resize(kFullSize);
        t.settle();
        // A window system takes the size later, and a window's surface with OpenGL later still.
        EXPECT_FALSE(testing_support::grabFitted(t.display).isNull());
    }

    // A band round a seat: its centre's offset from the seat's place, its middle's radius, its colour.
    struct Band {
        QPointF offset;
        double radius;
        QColor colour;
    };
    Band ring(QPointF offset) const { return {offset, kRingMiddle, kGold}; }

    // Where `band` round `seat` is drawn `degrees` counter-clockwise from 3 o'clock, in the window.
    QPoint onBand(const QImage& shot, int seat, const Band& band, double degrees) const {
        const double a = degrees * M_PI / 180;
        const QPointF centre = t.seat(seat).position() + band.offset;
        const double radius = band.radius;
        const QPointF stage = t.view->layout().toStage(centre + radius * QPointF(std::cos(a), -std::sin(a)));
        return (t.display.stageToWindow(stage) * shot.devicePixelRatio()).toPoint();
    }

    // Whether `band` round `seat` shows its colour over the first `degrees` from 3 o'clock and nothing
    // over the rest, judged every few degrees round it against the same window without the ring's two
    // bands. The countdown's pill, which lies over part of the ring, is left out of both. Where the
    // window without the bands is already of the band's colour nothing can be judged; but most of the
    // way round must be.
    ::testing::AssertionResult shows(int seat, const Band& band, double degrees) {
        const QColor& colour = band.colour;
        const auto without = [this](std::initializer_list<const char*> parts, double alpha) {
            for (const char* part : parts)
                t.find(QString::fromLatin1(part)).setAlpha(alpha);
        };
        without({"blinktimer"}, 0);
        const QImage shot = t.display.grab();
        without({"Circular_mc/ringSector", "timerBlink"}, 0);
        const QImage bare = t.display.grab();
        without({"Circular_mc/ringSector", "timerBlink", "blinktimer"}, 1);
        int judged = 0, samples = 0;
        for (double at = 3; at < 360; at += 6, ++samples) {
            const QPoint p = onBand(shot, seat, band, at);
            const QColor seen = shot.pixelColor(p), beneath = bare.pixelColor(p);
            if (distance(beneath, colour) < 60) continue;
            if (std::abs(at - degrees) < kUnsure || (degrees >= 360 - kUnsure && at > degrees - kUnsure))
                continue;
            ++judged;
            const bool drawn = distance(seen, colour) < 24, clear = distance(seen, beneath) < 8;
            if (at < degrees ? !drawn : !clear)
                return ::testing::AssertionFailure()
                       << "seat " << seat << " at " << at << " degrees of " << degrees << ": "
                       << seen.name().toStdString() << " over " << beneath.name().toStdString();
        }
        if (judged < samples * 2 / 3)
            return ::testing::AssertionFailure()
                   << "seat " << seat << ": only " << judged << " of " << samples
                   << " places round the ring can be told from the ring";
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult ringShows(int seat, double degrees) {
        return shows(seat, ring(t.variant.ringOffsetTurn), degrees);
    }
    std::string variantName() const { return wire::linkOf(GetParam()).name; }
    void shoot(const char* what) {
        t.shoot(QStringLiteral("turn-ring-%1-%2").arg(variantName().c_str(), what));
    }

    TableFixture t;
};
INSTANTIATE_TEST_SUITE_P(View, TurnRing,
                         ::testing::Values(wire::Variant::Point, wire::Variant::Deal, wire::Variant::Pool,
                                           wire::Variant::Tournament),
                         [](const auto& p) { return std::string(wire::linkOf(p.param).name); });

TEST_P(TurnRing, ShowsTheTimeLeftRoundTheActingSeatAndNothingOnceTheTurnRanOutOrMovedOn) {
    t.server("TURN|1|4|15!");
    EXPECT_TRUE(ringShows(1, 360));
    EXPECT_TRUE(ringShows(2, 0));
    shoot("full");
    t.settle(3000);  // a quarter of the turn left
    EXPECT_TRUE(ringShows(1, 90));
    shoot("quarter");
    t.settle(1000);  // none left
    EXPECT_TRUE(ringShows(1, 0));
    shoot("zero");
    t.server("TURN|2|30|15!");
    EXPECT_TRUE(ringShows(1, 0));
    EXPECT_TRUE(ringShows(2, 360));
    t.settle(15000);
    EXPECT_TRUE(ringShows(2, 180));
    shoot("moved-on");
    // The results take the ring away at once, wherever it stood.
    t.server("RUMMY|bob|0|50|1,2,3!WINNERPOINT|50|1!");
    EXPECT_TRUE(ringShows(1, 0));
    EXPECT_TRUE(ringShows(2, 0));
}

TEST_P(TurnRing, GoesRoundAFullTableShownOnlyAtTheSeatInTurn) {
    t.server(testing::details(GetParam(), 6) +
             "TBLINFO|1:bob:500:1:1:true|2:asha:500:1:1:true|3:cy:500:1:1:true|4:dev:500:1:1:true|"
             "5:eli:500:1:1:true|6:fay:500:1:1:true!");
    for (int seat = 1; seat <= 6; ++seat) {
        SCOPED_TRACE(seat);
        t.server(QStringLiteral("TURN|%1|20|15!").arg(seat));
        t.settle(10000);  // half the turn left
        for (int other = 1; other <= 6; ++other)
            EXPECT_TRUE(ringShows(other, other == seat ? 180 : 0));
    }
}

TEST_P(TurnRing, ExtraTimesMarkerShowsTheTimeLeftAsTheRingDoes) {
    if (!t.variant.blinksExtraTime) GTEST_SKIP() << "no marker in this variant";
    t.server("TURN|1|30|15!EXTRATIME|1|10!");
    t.settle(5000);  // 5 shown, the marker on, half the time left
    // The marker stands on the seat's own place, the ring a little off it.
    const Band marker{{}, kMarkerMiddle, kEmber};
    EXPECT_TRUE(shows(1, marker, 180));
    EXPECT_TRUE(shows(1, ring(t.variant.ringOffsetExtra), 180));
    shoot("extra-time");
    t.settle(5000);  // 0: both gone
    EXPECT_TRUE(shows(1, marker, 0));
    EXPECT_TRUE(shows(1, ring(t.variant.ringOffsetExtra), 0));
}

}  // namespace
}  // namespace table::view
