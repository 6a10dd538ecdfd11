// The game link lost and made again at every table, and the server's error codes: after any loss,
// by a close or by a failed line, the server's resend rebuilds the table and the hand whole.
#include <gtest/gtest.h>

#include "view_fixture.h"

namespace table::view {
namespace {

using testing::details;
using testing::TableFixture;
using V = wire::Variant;
using Codes = std::array<std::vector<int>, 6>;

const char* kSeated = "TBLINFO|1:bob:500:1:1:true|2:asha:500:1:1:true|3:cy:500:1:1:true!";

// Asha at seat 2 of a six-seat table, in a running hand the server gave her, her turn running.
void inHand(TableFixture& t) {
    t.server(details(t.variant.variant(), 6) + kSeated);
    t.server("JOKER|31!OPENDECK|20!GROUP|4,5,6,7|13,26,39|0,1,2|40,41,42!TURN|2|30|15!");
}

enum class Cut { Close, Failure };

// The server closes the line (the client dials again at once), or the line fails (it dials again
// after its retry); the new line is answered.
void lose(TableFixture& t, Cut cut) {
    if (cut == Cut::Close)
        t.line().peerClose();
    else
        t.line().fail();
    t.settle();
}
void reconnect(TableFixture& t, Cut cut) {
    if (cut == Cut::Failure) t.settle(10000);
    t.line().accept();
    t.settle();
}

bool pressSelects(TableFixture& t) {
    const QPointF at = t.grip(t.view->state().hand.cards.groups[0].at(0).key);
    t.display.press(at);
    t.display.release(at);
    t.settle();
    const bool selected = !t.view->state().hand.cards.selection.empty();
    t.display.press(at);
    t.display.release(at);
    t.settle();
    return selected;
}

QString nameOf(V v) {
    return QString::fromLatin1(wire::linkOf(v).name);
}

class Link : public ::testing::TestWithParam<V> {};
INSTANTIATE_TEST_SUITE_P(View, Link, ::testing::Values(V::Point, V::Deal, V::Pool, V::Tournament),
                         [](const auto& p) { return std::string(wire::linkOf(p.param).name); });

TEST_P(Link, AfterALossByCloseOrFailureTheResendRebuildsTheTableAndHandWhole) {
    const V v = GetParam();
    for (const Cut cut : {Cut::Close, Cut::Failure}) {
        SCOPED_TRACE(cut == Cut::Close ? "closed" : "failed");
        TableFixture t(v);
        inHand(t);
        ASSERT_EQ(t.view->state().hand.cards.count(), 13);
        lose(t, cut);
        // A line that fails is as lost as one the server closed.
        {
            EXPECT_EQ(t.view->panels().message(), MsgState::LinkLost);
            EXPECT_EQ(t.view->panels().decision(), DecisionState::None);
            if (v == V::Point) {
                // The old table stays in sight, its hand frozen.
                EXPECT_EQ(t.view->state().hand.cards.count(), 13);
                EXPECT_FALSE(pressSelects(t));
            } else {
                EXPECT_EQ(t.view->state().hand.cards.count(), 0);
                EXPECT_EQ(t.view->board().size(), 0u);
            }
            if (cut == Cut::Close) t.shoot(QStringLiteral("link-lost-%1").arg(nameOf(v)));
            // A timed message clear falling due meanwhile leaves the mark of the lost link.
            t.settle(8000);
            EXPECT_EQ(t.view->panels().message(), MsgState::LinkLost);
        }
        reconnect(t, cut);
        EXPECT_EQ(t.sent().filter("JOINTBL|asha|101").size(), 1);
        // Until the resend the player watches an empty table; at every table but a tournament's every
        // seat is free.
        EXPECT_TRUE(t.view->state().seating.Watcher);
        EXPECT_EQ(t.view->state().seating.MySeatId, 0);
        EXPECT_EQ(t.view->board().size(), 0u);
        for (int n = 1; n <= kSeats && v != V::Tournament; ++n)
            EXPECT_EQ(t.view->seats().stateOf(n), SeatState::Open) << n;
        if (cut == Cut::Close && v != V::Point) t.shoot(QStringLiteral("link-back-%1").arg(nameOf(v)));

        t.server(details(v, 6) + kSeated);
        t.server("JOKER|31!GROUP|8,9,10|21,22,23|30,31,32|43,44,45,46!OPENDECK|50!TURN|2|30|15!");
        EXPECT_EQ(t.view->state().hand.cards.codes(),
                  (Codes{{{8, 9, 10}, {21, 22, 23}, {30, 31, 32}, {43, 44, 45, 46}}}));
        EXPECT_EQ(t.view->state().seating.MySeatId, 2);
        EXPECT_FALSE(t.view->state().seating.Watcher);
        EXPECT_NE(t.view->panels().message(), MsgState::LinkLost);
        EXPECT_TRUE(t.view->openCard().valid());
        EXPECT_TRUE(pressSelects(t));
        EXPECT_TRUE(t.sent().filter("ERRORLOG").isEmpty()) << t.sent().join(' ').toStdString();
    }
}

// The player's own finish offer, open on the finish slot with the first card of the first group.
void offerFinish(TableFixture& t) {
    HandFlags& hand = t.view->state().hand;
    const HandCard offered = hand.cards.groups[0].front();
    hand.cards.remove(offered.key);
    hand.finishCard = offered;
    hand.finishFrom = 0;
    hand.FinishPopupQuestion = true;
    t.view->panels().decide(DecisionState::Finish);
}

// The finish offered with a picked card when the line fails: the offer goes with the link, so the
// resend's hand loses the very card the server then times out.
TEST_P(Link, AFailedLineWithTheFinishOfferedLeavesTheServersHandAfterItsTimedOutCard) {
    const V v = GetParam();
    TableFixture t(v);
    const QString hand = "GROUP|4,5,6,7|13,26,39|0,1,2|40,41,42,50!";
    t.server(details(v, 6) + kSeated);
    t.server("JOKER|31!OPENDECK|20!" + hand + "TURN|2|30|15!");
    offerFinish(t);
    lose(t, Cut::Failure);
    EXPECT_EQ(t.view->panels().message(), MsgState::LinkLost);
    EXPECT_EQ(t.view->panels().decision(), DecisionState::None);
    reconnect(t, Cut::Failure);
    t.server(details(v, 6) + kSeated);
    t.server("JOKER|31!" + hand + "OPENDECK|20!TURN|2|1|15!TIMEOUTCARD|50!THROWNCARD|2|50!OPENDECK|20:50!");
    t.settle(1000);
    EXPECT_EQ(t.view->state().hand.cards.codes(),
              (Codes{{{4, 5, 6, 7}, {13, 26, 39}, {0, 1, 2}, {40, 41, 42}}}));
    EXPECT_TRUE(t.sent().filter("ERRORLOG").isEmpty()) << t.sent().join(' ').toStdString();
}

TEST(PointLink, ALossDuringTheOwnTurnWithdrawsTheFinishAndTheTurnRunsOn) {
    TableFixture t(V::Point);
    inHand(t);
    offerFinish(t);
    lose(t, Cut::Close);
    EXPECT_FALSE(t.view->state().hand.FinishPopupQuestion);
    EXPECT_EQ(t.view->panels().decision(), DecisionState::None);
    EXPECT_EQ(t.view->state().hand.cards.count(), 13);  // the card is back in its group
    EXPECT_FALSE(pressSelects(t));
    t.settle(3000);
    EXPECT_NE(t.find("Circular_mc").x(), kOffScreen);
    EXPECT_EQ(t.view->panels().message(), MsgState::LinkLost);
    for (const char* button : {"btnDropGame", "btnDeclare"})
        EXPECT_FALSE(t.view->layout().child(QStringLiteral("scorepanel/") + button).visible()) << button;
}

TEST(PointLink, ALossWithTheDropQuestionOpenRefusesItAndHidesTheDrop) {
    TableFixture t(V::Point);
    inHand(t);
    ASSERT_TRUE(t.tap("btnDropGame"));
    ASSERT_EQ(t.view->panels().decision(), DecisionState::Drop);
    lose(t, Cut::Close);
    EXPECT_EQ(t.view->panels().decision(), DecisionState::None);
    EXPECT_FALSE(t.view->state().hand.DropFlag);
    EXPECT_FALSE(t.view->layout().child("scorepanel/btnDropGame").visible());
    EXPECT_EQ(t.view->panels().message(), MsgState::LinkLost);
}

TEST(PointLink, ALossWhileTheCountdownShowsSetsTheTableUpEmpty) {
    TableFixture t(V::Point);
    t.server(details(V::Point, 6) + kSeated + "ROUNDSTART|10000!");
    t.settle(3000);
    ASSERT_EQ(t.view->panels().message(), MsgState::Countdown);
    lose(t, Cut::Close);
    EXPECT_FALSE(t.view->roundCountdown().running());
    EXPECT_EQ(t.view->panels().message(), MsgState::LinkLost);
    t.settle(10000);
    EXPECT_EQ(t.view->panels().message(), MsgState::LinkLost);
    reconnect(t, Cut::Close);
    t.server(details(V::Point, 6) + kSeated + "ROUNDSTART|9000!");
    t.settle(1000);
    EXPECT_EQ(t.view->panels().message(), MsgState::Countdown);
}

TEST(PointLink, ALossWithTheBuyInOpenGivesTheSeatBack) {
    TableFixture t(V::Point);
    t.server(details(V::Point, 6) + "TBLINFO|1:bob:500:1:1:true!");
    t.tap("SeatNo_6");
    t.server("BANK|asha|5000!SEATRESERVEDRES|6|30!");
    ASSERT_TRUE(t.find("CreditLMT_MC").valid());
    lose(t, Cut::Close);
    EXPECT_FALSE(t.view->layout().child("CreditLMT_MC").valid());
    EXPECT_EQ(t.view->seats().stateOf(6), SeatState::Open);
    EXPECT_EQ(t.view->panels().message(), MsgState::LinkLost);
}

TEST(PointLink, ALossWithChipsBeingAddedAndNoSeatReservedStillTellsTheLoss) {
    TableFixture t(V::Point);
    inHand(t);
    ASSERT_TRUE(t.tap("addCashBtn"));
    t.server("BANK|asha|5000!");
    ASSERT_TRUE(t.find("CreditLMT_MC").valid());
    const SeatState own = t.view->seats().stateOf(2);
    lose(t, Cut::Close);
    EXPECT_FALSE(t.view->layout().child("CreditLMT_MC").valid());
    EXPECT_EQ(t.view->seats().stateOf(2), own);
    EXPECT_EQ(t.view->panels().message(), MsgState::LinkLost);
    EXPECT_TRUE(t.view->state().seating.IAMSeatUnreserve);
}

// Asha won a hand of a six-seat table: the results show.
void resultsShowing(TableFixture& t) {
    t.server(details(t.variant.variant(), 6) + kSeated + "HANDID|77!JOKER|31!");
    t.server(
        "RUMMY|bob|80|-80|1,2,3!RUMMY|asha|0|240|0,1,2|13,14,15|26,27,28|39,40,41,52!RUMMY|cy|20|-20!"
        "WINNERPOINT|100.00|2!");
}

TEST_P(Link, ALossWithTheResultsShowingAndTheReturnTakeThemAway) {
    const V v = GetParam();
    TableFixture t(v);
    resultsShowing(t);
    ASSERT_TRUE(t.find("History_MC").valid());
    lose(t, Cut::Close);
    EXPECT_EQ(t.view->panels().message(), MsgState::LinkLost);
    // Point leaves the panel over the empty table until the return; the others take it at once.
    EXPECT_EQ(t.find("History_MC").valid(), v == V::Point);
    if (v == V::Point) t.shoot("link-lost-results-Point", 200);
    // The results' own end, falling due while the link is down, leaves the mark of the lost link.
    t.settle(10000);
    EXPECT_FALSE(t.find("History_MC").valid());
    EXPECT_EQ(t.view->panels().message(), MsgState::LinkLost);
    if (v == V::Point) t.shoot("link-lost-after-results-Point");
    reconnect(t, Cut::Close);
    EXPECT_FALSE(t.find("History_MC").valid());
    EXPECT_EQ(t.view->results().rowsReceived(), 0u);
    EXPECT_EQ(t.view->results().rowsCursor(), v == V::Point ? 152 : 147);
}

TEST_P(Link, ALossWithTheWinPanelOpenClosesItAndAsksForNoSeat) {
    const V v = GetParam();
    if (v == V::Point) GTEST_SKIP() << "Point tables end no game";
    TableFixture t(v);
    resultsShowing(t);
    t.server(v == V::Tournament ? "SHOWWINNER|x|5000|Y|Y|1!" : "SHOWWINNER|bob|80|Y!");
    ASSERT_TRUE(t.view->decisions()->winPanelShown());
    lose(t, Cut::Close);
    EXPECT_FALSE(t.view->decisions()->winPanelShown());
    t.settle(30000);
    reconnect(t, Cut::Close);
    t.settle(30000);
    EXPECT_TRUE(t.sent().filter("SEATRESERVEDREQ").isEmpty()) << t.sent().join(' ').toStdString();
    EXPECT_FALSE(t.view->decisions()->winPanelShown());
}

TEST_P(Link, ALossStopsTheCountdownWhereverItShows) {
    const V v = GetParam();
    TableFixture t(v);
    t.server(details(v, 6) + kSeated + "ROUNDSTART|10000!");
    t.settle(1000);
    t.view->panels().show(MsgState::OtherDeclared);  // the countdown runs under another message
    lose(t, Cut::Close);
    // Point stops only the countdown it shows.
    EXPECT_EQ(t.view->roundCountdown().running(), v == V::Point);
    EXPECT_EQ(t.view->panels().message(), MsgState::LinkLost);
    // The countdown that runs on, to its end, leaves the mark of the lost link.
    t.settle(1000);
    EXPECT_EQ(t.view->panels().message(), MsgState::LinkLost);
    t.settle(10000);
    EXPECT_FALSE(t.view->roundCountdown().running());
    EXPECT_EQ(t.view->panels().message(), MsgState::LinkLost);
}

// ERROR codes, on a seated player's table whose next hand's countdown shows.
struct ErrorCase {
    V variant;
    const char* error;
    DecisionState decision;
    MsgState message;
    double seat;
    // The decision panel some time later.
    DecisionState later = DecisionState::None;
};

TEST(LinkErrors, EachCodeChangesWhatItsTableSays) {
    using D = DecisionState;
    using M = MsgState;
    const D none = D::None;
    const M countdown = M::Countdown;
    std::vector<ErrorCase> cases;
    for (const V v : {V::Point, V::Deal, V::Pool, V::Tournament}) {
        const bool point = v == V::Point;
        // Codes with nothing to say, and codes that are no code, change nothing.
        for (const char* quiet :
             {"ERROR|3003!", "ERROR|3011!", "ERROR|4242!", "ERROR|x!", "ERROR|3009.5!", "ERROR!"})
            cases.push_back({v, quiet, none, countdown, 2});
        cases.push_back({v, "ERROR|3005!", none, point ? M::None : M::Alone, 2});
        cases.push_back(
            {v, "ERROR|3007!", D::InvalidBalance, countdown, point ? 2.0 : 0.0, D::InvalidBalance});
        cases.push_back({v, "ERROR|3009!", D::TurnsMissed, countdown, 2, point ? D::TurnsMissed : none});
        cases.push_back({v, "ERROR|3012!", point ? none : D::LowTableBalance, countdown, 2,
                         point ? none : D::LowTableBalance});
        cases.push_back({v, "ERROR|3013!", D::MainBalanceLow, countdown, 2, D::MainBalanceLow});
    }
    cases.push_back({V::Point, "ERROR|3014!", D::PoorNetwork, M::Countdown, 0, D::PoorNetwork});
    cases.push_back({V::Deal, "ERROR|3014!", D::None, M::Countdown, 0});
    cases.push_back({V::Pool, "ERROR|3014!", D::None, M::Countdown, 0});
    cases.push_back({V::Tournament, "ERROR|3014||3!", D::None, M::Countdown, 2});
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(nameOf(c.variant).toStdString() + " " + c.error);
        TableFixture t(c.variant);
        t.server(details(c.variant, 6) + kSeated + "ROUNDSTART|10000!");
        t.settle(1000);
        ASSERT_EQ(t.view->panels().message(), MsgState::Countdown);
        t.server(c.error);
        EXPECT_EQ(t.view->panels().decision(), c.decision);
        EXPECT_EQ(t.view->panels().message(), c.message);
        EXPECT_EQ(t.view->state().seating.MySeatId, c.seat);
        EXPECT_TRUE(t.sentSinceJoin().filter("ERRORLOG").isEmpty())
            << t.sentSinceJoin().join(' ').toStdString();
        const bool cancelled = QString::fromLatin1(c.error) == "ERROR|3005!";
        EXPECT_EQ(t.view->roundCountdown().running(), !cancelled);
        if (QString::fromLatin1(c.error).startsWith("ERROR|3014")) {
            EXPECT_TRUE(t.view->state().seating.Watcher || c.variant == V::Tournament);
            EXPECT_EQ(t.view->state().round.tieRound, c.variant == V::Deal || c.variant == V::Pool);
            if (c.variant == V::Tournament) {
                EXPECT_EQ(t.view->presence().awaySeats(), std::vector<int>{3});
            } else if (c.variant != V::Point) {
                // A tie round is watched: no free seat is offered.
                EXPECT_EQ(t.view->seats().stateOf(4), SeatState::Hidden);
            }
        }
        t.settle(5000);
        EXPECT_EQ(t.view->panels().decision(), c.later);
    }
}

TEST(LinkErrors, MissedTurnsAndLowBalancesMakeTheNextSetUpsPlayerAWatcher) {
    for (const V v : {V::Point, V::Deal, V::Pool, V::Tournament})
        for (const char* error : {"ERROR|3009!", "ERROR|3013!"}) {
            SCOPED_TRACE(nameOf(v).toStdString() + " " + error);
            TableFixture t(v);
            t.server(details(v, 6) + kSeated + error + "ROUNDSTART|6000!");
            t.settle(3000);  // the reset four seconds before the hand
            EXPECT_TRUE(t.view->state().seating.Watcher);
            const bool keepsSeat = v == V::Point && QString::fromLatin1(error) == "ERROR|3013!";
            EXPECT_EQ(t.view->state().seating.MySeatId, keepsSeat ? 2 : 0);
            EXPECT_FALSE(t.view->state().round.threeTurnMisdFlag);
            EXPECT_FALSE(t.view->state().round.tableBalanceLow);
        }
}

TEST(LinkErrors, ACancelledHandStartEmptiesTheBoardAMomentLater) {
    for (const V v : {V::Point, V::Deal, V::Pool, V::Tournament}) {
        SCOPED_TRACE(nameOf(v).toStdString());
        TableFixture t(v);
        inHand(t);
        ASSERT_GT(t.view->board().size(), 0u);
        t.server("ERROR|3005!");
        t.settle(199);
        EXPECT_GT(t.view->board().size(), 0u);
        t.settle(1);
        EXPECT_EQ(t.view->board().size(), 0u);
    }
}

TEST(LinkErrors, ATournamentAwayErrorWithoutASeatIsReported) {
    TableFixture t(V::Tournament);
    t.server(details(V::Tournament, 6) + kSeated + "ERROR|3014||9!");
    EXPECT_EQ(t.sentSinceJoin().filter("ERRORLOG :errordetails").size(), 1);
}

}  // namespace
}  // namespace table::view
