// The turn's countdown and ring, extra time, the show countdown and missed turns, on the real table in
// every variant, by the manual clock.
#include <gtest/gtest.h>

#include "view_fixture.h"

namespace table::view {
namespace {

using testing::TableFixture;

class Countdown : public ::testing::TestWithParam<wire::Variant> {
  protected:
    // Two players at a running hand: bob at seat 1, the player (asha) at seat 2.
    TableFixture& table() {
        if (!t_) {
            t_ = std::make_unique<TableFixture>(GetParam());
            t_->server(QStringLiteral("TABLEDETAILS|2|Ruby|50|2|5|10|900!") +
                       "TBLINFO|1:bob:500:1:1:true|2:asha:500:1:1:true!");
            t_->view->state().round.actualGameStart = true;
        }
        return *t_;
    }
    TurnClock& clock() { return table().view->turnClock(); }
    QString shown(const char* part) { return table().find(QString::fromLatin1(part)).text(); }
    bool ringHidden() { return table().find("Circular_mc").x() == kOffScreen; }
    // The ring drains by its own tick (Point, Deal) or by the countdown's share each second.
    bool ownTick() const { return viewOf(GetParam()).ringTickMs > 0; }

  private:
    std::unique_ptr<TableFixture> t_;
};
INSTANTIATE_TEST_SUITE_P(View, Countdown,
                         ::testing::Values(wire::Variant::Point, wire::Variant::Deal, wire::Variant::Pool,
                                           wire::Variant::Tournament),
                         [](const auto& p) { return std::string(wire::linkOf(p.param).name); });

TEST_P(Countdown, EachSecondShowsTheCountUntilZeroStopsItAndHidesTheRing) {
    for (const char* turn : {"TURN|1|30|15!", "TURN|2|30|15!"}) {  // another seat's, the player's own
        SCOPED_TRACE(turn);
        table().server(turn);
        EXPECT_EQ(clock().degree(), kFullRing);
        double before = kFullRing;
        for (int left = 29; left >= 0; --left) {
            table().settle(1000);
            ASSERT_EQ(shown("playertime_txt"), QString::number(left));
            EXPECT_LE(clock().degree(), before);  // it never refills
            EXPECT_GE(clock().degree(), 0);
            before = clock().degree();
            // A second's share of the ring, whether it drains smoothly or by the second.
            if (left == 29) {
                EXPECT_NEAR(clock().degree(), 348, 2);
            }
        }
        EXPECT_FALSE(clock().running());
        EXPECT_FALSE(clock().ringTicking());
        EXPECT_TRUE(ringHidden());
        EXPECT_LT(clock().degree(), 2);  // empty as the count ends
        table().settle(5000);            // nothing runs on past 0
        EXPECT_EQ(shown("playertime_txt"), "0");
        EXPECT_EQ(clock().degree(), before);
    }
    EXPECT_TRUE(table().sentSinceJoin().filter("ERRORLOG").isEmpty());
}

TEST_P(Countdown, ShortAndOddLengthsStopAtZeroWithTheAngleInRange) {
    struct Case {
        const char* seconds;
        QStringList texts;  // one a second
    } cases[] = {
        {"0", {"0"}},
        {"-5", {"0"}},
        {"2.5", {"1.5", "0.5", "0"}},
        {"7", {"6", "5", "4", "3", "2", "1", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        table().server(QStringLiteral("TURN|1|%1|15!").arg(QString::fromLatin1(c.seconds)));
        for (const QString& text : c.texts) {
            EXPECT_FALSE(ringHidden());
            table().settle(1000);
            EXPECT_EQ(shown("playertime_txt"), text);
            EXPECT_GE(clock().degree(), 0);
            EXPECT_LE(clock().degree(), kFullRing);
        }
        EXPECT_FALSE(clock().running());
        EXPECT_TRUE(ringHidden());
        // By the countdown's share the ring is empty as the count ends, however the share rounds: by
        // the second wholly, on a tick of its own to within a tick's share.
        EXPECT_LT(clock().degree(), ownTick() ? 10 : 1);
    }
}

TEST_P(Countdown, ExtraTimeCountsBesideTheTurnTextAndBlinksWhereTheVariantDoes) {
    TableFixture& t = table();
    t.server("TURN|1|30|15!");
    t.settle(4000);
    t.server("EXTRATIME|1|10!");
    EXPECT_EQ(clock().degree(), kFullRing);
    const QString turnText = QString::fromLatin1(t.variant.turnTextInExtraTime);
    for (int left = 9; left >= 0; --left) {
        t.settle(1000);
        EXPECT_EQ(shown("extratime_txt"), QString::number(left));
        EXPECT_EQ(shown("playertime_txt"), turnText);
        const bool on = t.variant.blinksExtraTime && left % 2 == 1;
        EXPECT_EQ(t.find("timerBlink").position() == t.seat(1).position(), on) << left;
        if (!on) {
            EXPECT_EQ(t.find("timerBlink").x(), kOffScreen);
        }
    }
    EXPECT_FALSE(clock().running());
    EXPECT_TRUE(ringHidden());
}

TEST_P(Countdown, TheMarkerOfAnotherSeatsExtraTimeFollowsTheVariant) {
    TableFixture& t = table();
    if (!t.variant.blinksExtraTime) return;
    t.server("TURN|1|30|15!EXTRATIME|2|10!");
    t.settle(2000);  // 8 shown: off
    t.settle(1000);  // 7 shown: on
    const int seat = t.variant.markerOnExtraTimeSeat ? 2 : 1;
    EXPECT_EQ(t.find("timerBlink").position(), t.seat(seat).position());
}

TEST_P(Countdown, TheSeatsLaidOutAgainKeepTheRingsAngle) {
    TableFixture& t = table();
    t.server("TURN|1|30|15!");
    t.settle(5000);
    const double angle = clock().degree();
    t.server("TBLINFO|1:bob:500:1:1:true|2:asha:500:1:1:true!");
    EXPECT_EQ(clock().degree(), angle);
    EXPECT_EQ(t.find("Circular_mc").position(), t.seat(1).position() + t.variant.ringOffsetTurn);
    t.settle(1000);
    EXPECT_LT(clock().degree(), angle);
    EXPECT_EQ(shown("playertime_txt"), "24");
}

// A show ends the turn and any extra time: seats laid out again afterwards bring the ring, the seconds
// and the glow back to no seat an earlier extra time named.
TEST_P(Countdown, TheSeatsLaidOutAgainDuringAShowLeaveTheRingWithTheShow) {
    const struct {
        const char* what;
        const char* show;
        platform::Millis later;
        bool ringOnOwnSeat;
    } cases[] = {
        {"the own show countdown runs", "DECLARE|1|30!ARRANGECARDS|30|5|bob!", 2000, true},
        {"the own show countdown ran out", "DECLARE|1|30!ARRANGECARDS|30|5|bob!", 31'000, true},
        {"the player showed", "TURN|2|30|15!DECLARE|2|30!ARRANGECARDS|30|5|asha!", 2000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TableFixture t(GetParam());
        const QString info = QStringLiteral("TBLINFO|1:bob:500:1:1:true|2:asha:500:1:1:true!");
        t.server(QStringLiteral("TABLEDETAILS|2|Ruby|50|2|5|10|900!") + info);
        t.view->state().round.actualGameStart = true;
        t.server(QStringLiteral("TURN|1|30|15!EXTRATIME|1|10!") + c.show);
        t.settle(c.later);
        const QPointF pill = t.find("blinktimer").position();
        t.server(info);
        t.settle(1000);
        if (c.ringOnOwnSeat)
            EXPECT_EQ(t.find("Circular_mc").position(), t.seat(2).position() + t.variant.ringOffsetTurn);
        else
            EXPECT_EQ(t.find("Circular_mc").x(), kOffScreen);
        EXPECT_EQ(t.find("blinktimer").position(), pill);
        EXPECT_EQ(t.find("SeatGlowMC").x(), kOffScreen);
    }
}

TEST_P(Countdown, AReturningPlayersExtraTimeWithoutATurnPutsTheRingOnThatSeat) {
    TableFixture& t = table();
    t.server("EXTRATIME|1|10!");
    t.settle(2000);
    t.server("TBLINFO|1:bob:500:1:1:true|2:asha:500:1:1:true!");
    EXPECT_EQ(t.find("Circular_mc").position(), t.seat(1).position() + t.variant.ringOffsetExtra);
}

TEST_P(Countdown, TheShowCountdownEndsTheTurnsAndStopsAtZeroWithTheRingInPlace) {
    TableFixture& t = table();
    t.server("TURN|1|30|15!");
    t.settle(3000);
    clock().startShowCountdown(2, 30, t.variant.ringOffsetTurn);
    EXPECT_FALSE(clock().running());
    EXPECT_FALSE(clock().ringTicking());
    EXPECT_EQ(shown("playertime_txt"), "30");
    EXPECT_EQ(t.find("Circular_mc").position(), t.seat(2).position() + t.variant.ringOffsetTurn);
    t.settle(1000);
    EXPECT_EQ(shown("playertime_txt"), "29");
    EXPECT_EQ(clock().degree(), 348);
    t.settle(29'000);
    EXPECT_EQ(shown("playertime_txt"), "0");
    EXPECT_FALSE(clock().showCountdownRunning());
    EXPECT_EQ(clock().degree(), 0);
    EXPECT_FALSE(ringHidden());
    clock().startShowCountdown(2, 0, t.variant.ringOffsetTurn);
    t.settle(1000);
    EXPECT_FALSE(clock().showCountdownRunning());
    EXPECT_EQ(clock().degree(), 0);
    EXPECT_EQ(shown("playertime_txt"), "0");
}

TEST_P(Countdown, MissedTurnsCloseTheDecisionPanelFiveSecondsLaterThroughAReset) {
    TableFixture& t = table();
    t.view->missedTurns().turnsMissed();
    EXPECT_EQ(t.view->panels().decision(), DecisionState::TurnsMissed);
    t.settle(2000);
    // A notice, not a question: the teardown closes open questions itself.
    t.view->panels().decide(DecisionState::PoorNetwork);
    t.view->disposeView();
    t.view->init();
    EXPECT_TRUE(t.view->state().seating.Watcher);  // from the next set-up on the player watches
    EXPECT_EQ(t.view->state().seating.MySeatId, 0);
    t.settle(2999);
    EXPECT_EQ(t.view->panels().decision(), DecisionState::PoorNetwork);
    t.settle(1);
    EXPECT_EQ(t.view->panels().decision(), DecisionState::None);
}

TEST_P(Countdown, TheOwnTurnClosesADealSplitQuestionAtPoolOnly) {
    TableFixture& t = table();
    t.view->panels().decide(DecisionState::LeftTableOrDealSplit);
    t.server("TURN|2|30|15!");
    EXPECT_EQ(t.view->panels().decision(),
              t.variant.ownTurnClosesDealSplit ? DecisionState::None : DecisionState::LeftTableOrDealSplit);
}

}  // namespace
}  // namespace table::view
