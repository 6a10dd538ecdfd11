// A whole hand start from the wire at two- and six-seat tables of every variant, two hands in a row, a
// table left in the middle of a deal, and pictures of every panel state and theme.
#include <gtest/gtest.h>

#include <QImage>
#include <array>

#include "view_fixture.h"

namespace table::view {
namespace {

using testing::details;
using testing::TableFixture;
using V = wire::Variant;

// Asha sits at seat 2 of two, or at seat 4 of six with three others.
QString players(int seats) {
    // The own seat number differs with the table size, so tests that address asha's seat use 2 or
    // 4. At six seats, 2 and 5 stay free.
    return seats == 2 ? QStringLiteral("TBLINFO|1:bob:500:1:1:true|2:asha:500:1:1:true!")
                      : QStringLiteral(
                            "TBLINFO|1:bob:500:1:1:true|3:cy:500:1:1:true|4:asha:500:1:1:true|"
                            "6:dev:500:1:1:true!");
}

// Thirteen codes, sent out of order so that the sorted groups can't come from simply keeping the
// order of arrival.
const QString kFirstHand = QStringLiteral("CARDS|0:13:26:39:52:1:2:3:4:5:6:7:8!");
using Groups = std::array<std::vector<int>, 6>;
// Codes fall into groups by blocks of 13: 0 to 12, 13 to 25, 26 to 38, 39 to 51. Code 52 lies past
// the last block and is expected beside 39 in the fourth group. The last two of the six groups
// stay empty.
const Groups kFirstSorted{{{0, 1, 2, 3, 4, 5, 6, 7, 8}, {13}, {26}, {39, 52}}};
// The second hand, dealt out of order and sharing no card with the first.
const QString kSecondHand = QStringLiteral("CARDS|51:9:27:14:40:10:15:28:11:16:41:12:17!");
// For example, 17 belongs to the block from 13 and 51 to the block from 39. As no code is shared
// with the first hand, a card left over from it would show up in this comparison.
const Groups kSecondSorted{{{9, 10, 11, 12}, {14, 15, 16, 17}, {27, 28}, {40, 41, 51}}};

// The countdown, the toss won by bob at seat 1, seat 1 dealing, the hand, its deal, the open card.
void startHand(TableFixture& t, const QString& cards, int countdownMs) {
    // The wait runs a second past the countdown, so the countdown is over before the toss arrives.
    t.server(QStringLiteral("ROUNDSTART|%1!").arg(countdownMs));
    t.settle(countdownMs + 1000);
    t.server("TOSS|1:40|2:7@1!DEALER|1!HANDID|77!JOKER|31!" + cards);
    // Dealing starts after the variant's own delay and then goes on in timed steps. The open card
    // is sent once these have had three seconds to finish.
    t.settle(t.variant.deal.startDelay + 3000);
    t.server("OPENDECK|20!");
}

// One row is one table to start. `handIdPart` names the layout child that shows the hand number,
// and `handIdText` is the text expected there after HANDID|77.
struct Start {
    V variant;
    int seats;
    const char* handIdPart;
    const char* handIdText;
};
const Start kStarts[] = {
    {V::Point, 2, "HandNumberTxt", "77"},    {V::Point, 6, "HandNumberTxt", "77"},
    {V::Deal, 2, "handID_txt", "77"},        {V::Deal, 6, "handID_txt", "77"},
    {V::Pool, 2, "handID_txt", "77"},        {V::Pool, 6, "handID_txt", "77"},
    {V::Tournament, 2, "handID_txt", "#77"}, {V::Tournament, 6, "handID_txt", "#77"},
};

class HandStart : public ::testing::TestWithParam<Start> {};
// GoogleTest needs a unique name for each parameter. Variant name plus seat count is unique
// because no row repeats that pair.
INSTANTIATE_TEST_SUITE_P(View, HandStart, ::testing::ValuesIn(kStarts), [](const auto& p) {
    return std::string(wire::linkOf(p.param.variant).name) + std::to_string(p.param.seats);
});

TEST_P(HandStart, FromTheDetailsToTheFirstTurn) {
    const Start& c = GetParam();
    TableFixture t(c.variant);
    t.server(details(c.variant, c.seats) + players(c.seats));
    const int me = c.seats == 2 ? 2 : 4;
    EXPECT_EQ(t.view->state().seating.MySeatId, me);
    t.server("ROUNDSTART|5000!");
    t.settle(1000);
    EXPECT_EQ(t.view->panels().message(), MsgState::Countdown);
    // One second into a 5000 ms countdown the text reads 5. The next wait brings the total to six
    // seconds, by when the message must be gone.
    EXPECT_EQ(t.find("startTime_txt").text(), "5");
    t.settle(5000);
    EXPECT_EQ(t.view->panels().message(), MsgState::None);

    // Every seated player draws a toss card, each shown by that player's seat.
    const QString toss =
        c.seats == 2 ? QStringLiteral("TOSS|1:40|2:7@1!") : QStringLiteral("TOSS|1:40|3:7|4:20|6:33@1!");
    // Toss, dealer, hand number, joker and cards arrive in one piece, so the view has to take the
    // cards in while the toss is still to be shown. The 1 after the @ is the winner's seat, hence
    // bob in the message below.
    t.server(toss + "DEALER|1!HANDID|77!JOKER|31!" + kFirstHand);
    EXPECT_EQ(t.find("first_Move/msg_txt").text(), "bob will start the game");
    EXPECT_EQ(t.find("DealerBtn").position(), t.seat(1).position() + QPointF(-60, -30));
    EXPECT_EQ(t.view->layout().child(c.handIdPart).text(), c.handIdText);
    const QString shot = QStringLiteral("%1-%2").arg(wire::linkOf(c.variant).name).arg(c.seats);
    testing_support::shoot(t.display, "toss-" + shot, testing_support::Taps::InFlight);
    // This wait and the next add up to the same start delay plus three seconds that startHand
    // uses. The split allows a picture halfway through the deal.
    t.settle(t.variant.deal.startDelay + 500);
    testing_support::shoot(t.display, "dealing-" + shot, testing_support::Taps::InFlight);
    t.settle(2500);
    t.server("OPENDECK|20!TURN|1|30|15!");

    // Every player in sight with their name, the own seat at the bottom, the free seats away.
    const QPointF bottom(kUserPos[1].x, kUserPos[1].y);
    // Seats are turned so that the own seat lands on place 1, whatever its number: seat 2 at the
    // small table, seat 4 at the large one.
    EXPECT_EQ(t.seat(me).position(), bottom);
    const std::vector<std::pair<int, QString>> seated =
        c.seats == 2 ? std::vector<std::pair<int, QString>>{{1, "bob"}, {2, "asha"}}
                     : std::vector<std::pair<int, QString>>{{1, "bob"}, {3, "cy"}, {4, "asha"}, {6, "dev"}};
    for (const auto& [seat, name] : seated) {
        EXPECT_NE(t.seat(seat).x(), kOffScreen) << seat;
        EXPECT_EQ(t.seat(seat).child(QStringLiteral("pl%1_txt").arg(seat)).text(), name);
    }
    if (c.seats == 2) {
        // With two players the opponent goes to place 4, although bob's seat number is 1.
        EXPECT_EQ(t.seat(1).position(), QPointF(kUserPos[4].x, kUserPos[4].y));
    }
    for (int free : c.seats == 2 ? std::vector<int>{3, 4, 5, 6} : std::vector<int>{2, 5})
        EXPECT_EQ(t.seat(free).x(), kOffScreen) << free;

    EXPECT_EQ(t.view->state().hand.cards.count(), 13);
    EXPECT_EQ(t.view->state().hand.cards.codes(), kFirstSorted);
    // An assertion that stops the test, because the lines after it read the open card.
    ASSERT_TRUE(t.view->openCard().valid());
    EXPECT_EQ(t.view->openCard().state(), t.view->conversionFace(20).state);
    EXPECT_EQ(t.view->openCard().position(), t.find("openDeck").position());
    // The turn ring is placed relative to the seat named in TURN, here seat 1, with an offset that
    // belongs to the variant.
    EXPECT_EQ(t.find("Circular_mc").position(), t.seat(1).position() + t.variant.ringOffsetTurn);
    EXPECT_TRUE(t.view->turnClock().running());
    // None of the messages sent since joining may contain ERRORLOG; if one does, they are all
    // printed with the failure.
    EXPECT_TRUE(t.sentSinceJoin().filter("ERRORLOG").isEmpty()) << t.sentSinceJoin().join(" ").toStdString();
}

class EveryVariant : public ::testing::TestWithParam<V> {};
INSTANTIATE_TEST_SUITE_P(View, EveryVariant, ::testing::Values(V::Point, V::Deal, V::Pool, V::Tournament),
                         [](const auto& p) { return std::string(wire::linkOf(p.param).name); });

// Two tables end on the same second hand, one of them having played the first hand before it.
// Equal card counts on the board and in its layer mean that nothing of the first hand stayed
// behind.
TEST_P(EveryVariant, TheSecondHandAfterAShortCountdownIsDealtClean) {
    // The card layer of a table that has dealt one hand only, to compare against.
    TableFixture fresh(GetParam());
    fresh.server(details(GetParam(), 6) + players(6));
    startHand(fresh, kSecondHand, 5000);
    const std::size_t oneHand = fresh.view->board().size();

    TableFixture t(GetParam());
    t.server(details(GetParam(), 6) + players(6));
    startHand(t, kFirstHand, 5000);
    // Starting a turn means the next countdown arrives while a hand is in play, not on an idle
    // table.
    t.server("TURN|1|30|15!");
    t.settle(2000);
    ASSERT_EQ(t.view->state().hand.cards.codes(), kFirstSorted);
    startHand(t, kSecondHand, 3000);
    EXPECT_EQ(t.view->state().hand.cards.count(), 13);
    EXPECT_EQ(t.view->state().hand.cards.codes(), kSecondSorted);
    // Must be 13 again: a list that kept the first hand would hold 26.
    EXPECT_EQ(t.view->deal().SortArray().size(), 13u);
    EXPECT_EQ(t.view->board().size(), oneHand);
    EXPECT_EQ(t.view->board().layer().childCount(), fresh.view->board().layer().childCount());
    EXPECT_TRUE(t.view->openCard().valid());
    EXPECT_TRUE(t.sentSinceJoin().filter("ERRORLOG").isEmpty()) << t.sentSinceJoin().join(" ").toStdString();
}

// Leaving the table while the deal still has steps to come: the view goes away, or the next hand's
// countdown tears the table down; either way the clock runs on safely.
TEST_P(EveryVariant, LeavingInTheMiddleOfADealIsSafe) {
    // Milliseconds past the start delay, so the cut comes right as dealing is due to begin and at
    // two later points. The check on `pending()` below proves that steps were still waiting each
    // time.
    for (const platform::Millis into : {0, 250, 600}) {
        for (const bool destroy : {true, false}) {
            SCOPED_TRACE(::testing::Message() << "into " << into << (destroy ? " destroyed" : " torn down"));
            TableFixture t(GetParam());
            t.server(details(GetParam(), 2) + players(2));
            t.server("TOSS|1:40|2:7@1!JOKER|31!" + kFirstHand);
            t.settle(t.variant.deal.startDelay + into);
            ASSERT_TRUE(t.view->deal().pending());
            if (destroy) {
                // Destroys the view with deal steps outstanding, then runs the clock ten seconds
                // on. Surviving that is the whole check; the loop continues because the lines
                // below would use the destroyed view.
                t.view.reset();
                t.settle(10'000);
                continue;
            }
            t.server("ROUNDSTART|3000!");
            t.settle(1000);
            EXPECT_FALSE(t.view->deal().pending());
            // Counted after the teardown. If a leftover deal step still ran in the next ten
            // seconds and added a card, this number or the empty hand would change.
            const std::size_t cards = t.view->board().size();
            t.settle(10'000);
            EXPECT_EQ(t.view->board().size(), cards);
            EXPECT_EQ(t.view->state().hand.cards.count(), 0);
        }
    }
}

// Pictures of every panel state and theme, for the eye: saved when RUMMY_SHOTS names a folder.
void save(TableFixture& t, const QString& name) {
    testing_support::shoot(t.display, name);
}

struct Shot {
    V variant;
    const char* name;
};
const Shot kShotTables[] = {{V::Point, "point"}, {V::Tournament, "tournament"}};

void startedTable(TableFixture& t, V v) {
    t.server(details(v, 6) + players(6));
    startHand(t, kFirstHand, 5000);
    // Seat 4 is asha's at a six-seat table, so the pictures show the player's own turn.
    t.server("TURN|4|30|15!");
    t.settle(1000);
}

// One started table per variant serves the whole list. Each decision replaces the one before
// without a return to None in between, so the switch from state to state is tested too.
TEST(TableShots, EveryDecisionAndMessage) {
    const DecisionState decisions[] = {DecisionState::Finish,
                                       DecisionState::Declare,
                                       DecisionState::Drop,
                                       DecisionState::DropAlso,
                                       DecisionState::Leave,
                                       DecisionState::PoorNetwork,
                                       DecisionState::LowTableBalance,
                                       DecisionState::TurnsMissed,
                                       DecisionState::InvalidBalance,
                                       DecisionState::MainBalanceLow,
                                       DecisionState::LeftTableOrDealSplit};
    const MsgState messages[] = {
        MsgState::PickRefused,  MsgState::OtherDeclared, MsgState::DeclareNow, MsgState::JokerNotTakeable,
        MsgState::Countdown,    MsgState::WaitRank,      MsgState::WrongShow,  MsgState::NotReloaded,
        MsgState::OwnWrongShow, MsgState::LinkLost,      MsgState::Kept18,     MsgState::Alone,
        MsgState::ResultReady,  MsgState::LeaveRefused,  MsgState::Declared,   MsgState::DeclaredOrPromoted};
    for (const Shot& s : kShotTables) {
        TableFixture t(s.variant);
        startedTable(t, s.variant);
        for (const DecisionState d : decisions) {
            t.view->panels().decide(d);
            t.settle();
            EXPECT_EQ(t.view->panels().decision(), d);
            // The file name carries the state's numeric value, so renumbering the enum renames the
            // pictures.
            save(t, QStringLiteral("decision-%1-%2").arg(s.name).arg(static_cast<int>(d)));
        }
        // Clears the last decision so that it isn't still up while the messages are shown.
        t.view->panels().decide(DecisionState::None);
        for (const MsgState m : messages) {
            t.view->panels().show(m);
            t.settle();
            EXPECT_EQ(t.view->panels().message(), m);
            save(t, QStringLiteral("message-%1-%2").arg(s.name).arg(static_cast<int>(m)));
        }
    }
}

TEST(TableShots, EveryTheme) {
    for (const Shot& s : kShotTables) {
        TableFixture t(s.variant);
        startedTable(t, s.variant);
        ASSERT_TRUE(t.tap("btn_settings"));
        ASSERT_TRUE(t.tap("btn_themeNew"));
        // A Tournament table is run through four themes and a Point table through six. Each tap
        // must succeed, so a count above what the panel offers fails the test.
        const int themes = s.variant == V::Tournament ? 4 : 6;
        for (int n = 1; n <= themes; ++n) {
            ASSERT_TRUE(t.tap(QStringLiteral("theme_%1").arg(n)));
            // The background's state number is the theme's number: theme_3 puts `tblBG` in state
            // 3.
            EXPECT_EQ(t.view->layout().child("tblBG").state(), n);
            save(t, QStringLiteral("theme-%1-%2").arg(s.name).arg(n));
        }
        // The second tap on the settings button closes the panel, so the last picture shows the
        // table with the highest-numbered theme still applied.
        t.tap("btn_settings");
        save(t, QStringLiteral("theme-%1-closed").arg(s.name));
        EXPECT_TRUE(t.sentSinceJoin().filter("ERRORLOG").isEmpty())
            << t.sentSinceJoin().join(" ").toStdString();
    }
}

}  // namespace
}  // namespace table::view
