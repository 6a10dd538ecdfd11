// Dropping out of a hand: at once in the own turn, armed for the next turn, taken back, closed by the
// turn or by another player's show, and where the drop button comes back, in every variant.
#include <gtest/gtest.h>

#include "played_hand.h"

namespace table::view {
namespace {

using testing::PlayedHand;
using V = wire::Variant;

class Drop : public ::testing::TestWithParam<V> {};
INSTANTIATE_TEST_SUITE_P(View, Drop, ::testing::Values(V::Point, V::Deal, V::Pool, V::Tournament),
                         [](const auto& p) { return std::string(wire::linkOf(p.param).name); });

const QString kDrop = QStringLiteral("DROP|2|0,1,2,3,4,5,6,7,8|13|26|39,52!");

int dropMark(PlayedHand& t) {
    return t.find(QStringLiteral("DropCheck")).state();
}

// Six seats, so that every variant offers the drop.
TEST_P(Drop, AYesInTheOwnTurnSendsTheHandAndTheServersDropFreezesItAMomentLater) {
    PlayedHand t(GetParam(), 6);
    t.server("TURN|2|30|15!");
    ASSERT_TRUE(t.shown("scorepanel/btnDropGame"));
    const int before = t.sentSinceJoin().size();
    ASSERT_TRUE(t.tap(QStringLiteral("btnDropGame")));
    EXPECT_EQ(t.view->panels().decision(), DecisionState::Drop);
    EXPECT_EQ(dropMark(t), 3);
    EXPECT_FALSE(t.shown("scorepanel/btnDropGame"));
    EXPECT_TRUE(t.shown((std::string("scorepanel/") + t.variant.dropShadow).c_str()));
    ASSERT_TRUE(t.tap(QStringLiteral("dropYes")));
    EXPECT_EQ(t.sentFrom(before), QStringList{kDrop});
    EXPECT_EQ(t.view->panels().decision(), DecisionState::None);
    EXPECT_TRUE(t.hand().DropFlag);
    EXPECT_TRUE(t.hand().youDeclared);
    t.server("DROP|2|20|asha!");
    EXPECT_TRUE(t.hand().myDrop);
    EXPECT_EQ(t.view->panels().message(), MsgState::None);  // a chosen drop is no wrong show
    t.display.press(t.grip(0));
    EXPECT_TRUE(t.view->gestures().holding());  // not frozen yet
    t.display.release(t.grip(0));
    t.settle(700);
    t.display.press(t.grip(0));
    EXPECT_FALSE(t.view->gestures().holding());
    EXPECT_EQ(dropMark(t), 1);
    EXPECT_FALSE(t.shown("scorepanel/btnDropGame"));
    EXPECT_FALSE(t.shown("scorepanel/btnDeclare"));
    EXPECT_EQ(t.sentFrom(before).filter("DROP").size(), 1);
}

// The question's panel hides the decks and the top of the hand: a tap anywhere on it but on its buttons
// picks, selects and sends nothing, through the window as a finger does it.
TEST_P(Drop, TapsOnTheQuestionsPanelReachNothingItHides) {
    PlayedHand t(GetParam(), 6);
    t.server("TURN|2|30|15!");
    ASSERT_TRUE(t.tap(QStringLiteral("btnDropGame")));
    const int before = t.sentSinceJoin().size();
    const QRectF panel = t.find(QStringLiteral("decision_mc")).childAt(1).stageBounds();
    const QPointF deck = t.centreOf(QStringLiteral("closeDeck"));
    const QPointF card = t.grip(13) - QPointF(0, 100);  // the top of a card under the panel
    ASSERT_TRUE(panel.contains(deck));
    ASSERT_TRUE(panel.contains(card));
    int taps = 0;
    for (double y = panel.top() + 30; y < panel.bottom() - 20; y += 30)
        for (double x = panel.left() + 20; x < panel.right() - 20; x += 30) {
            const QString at = t.display.hitAt({x, y}).name();
            if (at == QLatin1String("dropYes") || at == QLatin1String("dropNo")) continue;
            t.display.press({x, y});
            t.settle(100);
            t.display.release({x, y});
            t.settle();
            ++taps;
        }
    EXPECT_GT(taps, 100);
    EXPECT_TRUE(t.sentFrom(before).isEmpty()) << t.sentFrom(before).join(' ').toStdString();
    EXPECT_TRUE(t.hand().cards.selection.empty());
    EXPECT_EQ(t.view->panels().decision(), DecisionState::Drop);
    // Closed, the question leaves the hand to the finger.
    ASSERT_TRUE(t.tap(QStringLiteral("dropNo")));
    t.display.press(card);
    t.display.release(card);
    t.settle();
    EXPECT_EQ(t.hand().cards.selection.size(), 1u);
}

TEST_P(Drop, AYesOutsideTheOwnTurnArmsTheDropForTheNextTurnAndASecondTapTakesItBack) {
    PlayedHand t(GetParam(), 6);
    t.server("TURN|1|30|15!");
    const int before = t.sentSinceJoin().size();
    ASSERT_TRUE(t.tap(QStringLiteral("btnDropGame")));
    ASSERT_TRUE(t.tap(QStringLiteral("dropYes")));
    EXPECT_TRUE(t.hand().DropFlag);
    EXPECT_EQ(dropMark(t), 3);
    EXPECT_TRUE(t.shown("scorepanel/btnDropGame"));
    t.server("EXTRATIME|2|10!");  // extra time never sends an armed drop
    t.server("TURN|3|30|15!");
    EXPECT_TRUE(t.sentFrom(before).filter("DROP").isEmpty());
    // Taken back without a question; the next tap asks again.
    ASSERT_TRUE(t.tap(QStringLiteral("btnDropGame")));
    EXPECT_FALSE(t.hand().DropFlag);
    EXPECT_EQ(dropMark(t), 2);
    EXPECT_EQ(t.view->panels().decision(), DecisionState::None);
    ASSERT_TRUE(t.tap(QStringLiteral("btnDropGame")));
    EXPECT_EQ(t.view->panels().decision(), DecisionState::Drop);
    ASSERT_TRUE(t.tap(QStringLiteral("dropYes")));
    t.server("TURN|2|30|15!");
    EXPECT_EQ(t.sentFrom(before).filter("DROP"), QStringList{kDrop});
}

TEST_P(Drop, AnArmedDropWaitsWhileThePlayerIsAloneInTheHandAndAShowTakesItBack) {
    PlayedHand t(GetParam(), 6);
    t.server("TURN|1|30|15!");
    ASSERT_TRUE(t.tap(QStringLiteral("btnDropGame")));
    ASSERT_TRUE(t.tap(QStringLiteral("dropYes")));
    const int before = t.sentSinceJoin().size();
    t.server("DROP|1|20|bob!DROP|3|20|cy!DROP|4|20|dev!TURN|2|30|15!");
    EXPECT_TRUE(t.sentFrom(before).filter("DROP").isEmpty());
    EXPECT_EQ(dropMark(t), 1);
    EXPECT_TRUE(t.hand().DropFlag);
    EXPECT_TRUE(t.hand().FoolishlyDroped);
    PlayedHand u(GetParam(), 6);
    u.server("TURN|1|30|15!");
    ASSERT_TRUE(u.tap(QStringLiteral("btnDropGame")));
    ASSERT_TRUE(u.tap(QStringLiteral("dropYes")));
    u.server("DECLARE|1|30!ARRANGECARDS|30|39|bob!");
    EXPECT_FALSE(u.hand().DropFlag);
    EXPECT_EQ(dropMark(u), 1);
    EXPECT_FALSE(u.shown("scorepanel/btnDropGame"));
}

TEST_P(Drop, AnOpenQuestionIsClosedAsRefusedByTheOwnTurnOrAnotherPlayersShow) {
    for (const char* closer : {"TURN|2|30|15!", "EXTRATIME|2|10!", "DECLARE|3|30!"}) {
        SCOPED_TRACE(closer);
        PlayedHand t(GetParam(), 6);
        t.server("TURN|1|30|15!");
        ASSERT_TRUE(t.tap(QStringLiteral("btnDropGame")));
        const int before = t.sentSinceJoin().size();
        t.server(closer);
        EXPECT_EQ(t.view->panels().decision(), DecisionState::None);
        EXPECT_EQ(dropMark(t), 1);
        EXPECT_FALSE(t.hand().DropFlag);
        t.tap(QStringLiteral("dropYes"));
        EXPECT_TRUE(t.sentFrom(before).filter("DROP").isEmpty());
        // The button is back unless a show is under way.
        EXPECT_EQ(t.shown("scorepanel/btnDropGame"),
                  QString::fromLatin1(closer).startsWith("DECLARE") == false);
    }
}

TEST_P(Drop, AtTwoSeatTablesOnlyPointAndPoolOfferTheDropAgain) {
    PlayedHand t(GetParam(), 2);
    const bool offered = !t.variant.dropNeedsMoreThanTwoSeats;
    EXPECT_EQ(t.shown("scorepanel/btnDropGame"), offered);
    t.view->drop().dropgame();
    ASSERT_EQ(t.view->panels().decision(), DecisionState::Drop);
    t.view->drop().RefusetoDrop();
    EXPECT_EQ(t.shown("scorepanel/btnDropGame"), offered);
}

// Round after round at a full table the button is back after each discard, by button or by drag onto
// the pile, and stays through the other players' turns into the player's next one; a drag's release
// over the pile is no refused pick.
TEST_P(Drop, TheButtonIsOfferedAgainInEveryLaterTurnOfAFullTable) {
    PlayedHand t(GetParam(), 6);
    QString pile = QStringLiteral("40");
    for (int round = 0; round < 3; ++round) {
        const int picked = 14 + round;
        t.server(QStringLiteral("TURN|2|30|15!RESPCARD|2|C|%1!").arg(picked));
        t.settle(1000);
        ASSERT_EQ(t.hand().cards.count(), 14) << round;
        EXPECT_FALSE(t.shown("scorepanel/btnDropGame")) << round;
        if (round % 2 == 0) {
            t.tapCard(picked);
            ASSERT_TRUE(t.tap(QStringLiteral("btnDropCard"))) << round;
        } else {
            t.drag(t.grip(picked), t.centreOf("openDeck"));
            EXPECT_EQ(t.view->panels().message(), MsgState::None) << round;
        }
        t.settle(1000);
        ASSERT_EQ(t.hand().cards.count(), 13) << round;
        EXPECT_TRUE(t.shown("scorepanel/btnDropGame")) << round;
        pile += QStringLiteral(":%1").arg(picked);
        t.server(QStringLiteral("THROWNCARD|2|%1!OPENDECK|%2!").arg(picked).arg(pile));
        for (const int seat : {3, 4, 1}) {
            const int other = 30 + 3 * round + seat;
            pile += QStringLiteral(":%1").arg(other);
            t.server(QStringLiteral("TURN|%1|30|15!RESPCARD|%1|C|%2!THROWNCARD|%1|%2!OPENDECK|%3!")
                         .arg(seat)
                         .arg(other)
                         .arg(pile));
            t.settle(1000);
        }
        t.server(QStringLiteral("TURN|2|30|15!"));
        t.settle(100);
        EXPECT_TRUE(t.shown("scorepanel/btnDropGame")) << "turn " << round + 2;
    }
}

// The dealt hand offers the drop at once, whatever question or notice shows, where the table's size
// allows a drop at all: the first drop, the cheapest, is not lost to a leave question left open.
TEST_P(Drop, TheDealtHandOffersTheDropUnderAnOpenLeaveQuestion) {
    for (const int seats : {2, 6}) {
        SCOPED_TRACE(seats);
        testing::TableFixture t(GetParam());
        t.server(testing::details(GetParam(), seats) +
                 (seats == 2 ? "TBLINFO|1:bob:500:1:1:true|2:asha:500:1:1:true!"
                             : "TBLINFO|1:bob:500:1:1:true|2:asha:500:1:1:true|3:cy:500:1:1:true!"));
        ASSERT_TRUE(t.tap(QStringLiteral("leavetabletButton")));
        ASSERT_EQ(t.view->panels().decision(), DecisionState::Leave);
        t.server("TOSS|1:7|2:40@2!JOKER|31!CARDS|0:13:26:39:52:1:2:3:4:5:6:7:8!");
        t.settle(t.variant.deal.startDelay + 3000);
        ASSERT_EQ(t.view->state().hand.cards.count(), 13);
        const bool offered = seats > 2 || !t.variant.dropNeedsMoreThanTwoSeats;
        const platform::NodeRef button = t.find("scorepanel/btnDropGame");
        EXPECT_EQ(button.visible(), offered);
        t.server("TURN|2|30|15!");
        EXPECT_NE(t.view->panels().decision(), DecisionState::Leave);
        EXPECT_EQ(button.visible(), offered);
        if (!offered) continue;
        const int before = t.sentSinceJoin().size();
        ASSERT_TRUE(t.tap(QStringLiteral("btnDropGame")));
        ASSERT_TRUE(t.tap(QStringLiteral("dropYes")));
        EXPECT_EQ(t.sentSinceJoin().mid(before), QStringList{kDrop});
    }
}

TEST_P(Drop, TheFreezeAfterADropDoesNotReachTheNextHand) {
    PlayedHand t(GetParam(), 6);
    t.server("TURN|2|30|15!DROP|2|20|asha!");
    t.view->disposeView();
    t.view->init();
    // The next hand is in the player's hands before the freeze would have come.
    t.view->arrangement().OnSort({2, 15, 28, 41, 54, 3, 4, 5, 6, 7, 8, 9, 10});
    t.settle(700);
    ASSERT_EQ(t.hand().cards.count(), 13);
    t.display.press(t.grip(0));
    EXPECT_TRUE(t.view->gestures().holding());
    t.display.release(t.grip(0));
}

}  // namespace
}  // namespace table::view
