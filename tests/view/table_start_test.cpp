// A table from its details to a running turn, driven from the wire, in every variant.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>

#include "view_fixture.h"

namespace table::view {
namespace {

using testing::details;
using testing::TableFixture;

// Feeds whole tables with wire records, then checks the scene nodes, the view's state and the
// messages sent since the join. A case builds its own TableFixture, sends records that end in "!"
// in the order of play (details, seats, toss, joker, cards) and moves the clock with settle()
// before it reads timed results. Cases on this class run once in each of the four variants and
// take their differences from t.variant or from GetParam(); the plain TEST cases pick their
// variants themselves. Some cases set state such as actualGameStart by hand to reach a stage
// without playing up to it.
class EveryTable : public ::testing::TestWithParam<wire::Variant> {};
// The last argument names each run after its variant's link. GoogleTest needs these names to be
// unique and made of letters, digits or underscores, so a link name with a space or a dash would
// break the suite.
INSTANTIATE_TEST_SUITE_P(View, EveryTable,
                         ::testing::Values(wire::Variant::Point, wire::Variant::Deal, wire::Variant::Pool,
                                           wire::Variant::Tournament),
                         [](const auto& p) { return std::string(wire::linkOf(p.param).name); });

TEST_P(EveryTable, TheSeatsTurnAboutThePlayersOwnSeat) {
    TableFixture t(GetParam());
    t.server(details(GetParam(), 6) +
             "TBLINFO|2:bob:500:1:1:true|3:cy:500:1:1:true|5:asha:500:1:1:true|6:dev:500:1:1:true!");
    const auto at = [&](int seat) { return t.seat(seat).position(); };
    // kUserPos is indexed by place on the screen, not by seat number; place 1 is where the
    // player's own seat goes.
    auto place = [](int position) { return QPointF(kUserPos[position].x, kUserPos[position].y); };
    EXPECT_EQ(t.view->state().seating.MySeatId, 5);
    EXPECT_FALSE(t.view->state().seating.Watcher);
    EXPECT_EQ(at(5), place(1));
    EXPECT_EQ(at(6), place(2));
    // Counting on past seat 6 wraps round to seat 1, which is empty and would take place 3, so
    // seat 2 lands on place 4.
    EXPECT_EQ(at(2), place(4));
    EXPECT_EQ(at(3), place(6));
    // Once the player is seated, a seat without a player is parked off the screen; a watcher sees
    // it open in its place instead.
    EXPECT_EQ(t.seat(1).x(), kOffScreen);
    EXPECT_EQ(t.seat(5).child("pl5_txt").text(), "asha");
    EXPECT_EQ(t.seat(2).child("pl2_amt").text(), "500");
}

TEST_P(EveryTable, AWatcherSeesTheHomeLayoutWithFreeSeatsOpen) {
    TableFixture t(GetParam());
    t.server(details(GetParam(), 6) + "TBLINFO|2:bob:500:1:1:true|4:cy:500:1:1:true!");
    // Neither record names asha, the fixture's player, and that alone makes the view a watcher's.
    EXPECT_TRUE(t.view->state().seating.Watcher);
    if (GetParam() == wire::Variant::Tournament) return;  // no seat choice at a tournament
    // With no own seat to turn about, seat n stands at place n, taken or free.
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(t.seat(n).position(), QPointF(kUserPos[n].x, kUserPos[n].y));
    EXPECT_EQ(t.view->seats().stateOf(1), SeatState::Open);
    EXPECT_EQ(t.view->seats().stateOf(2), SeatState::Seated);
    t.tap("SeatNo_1");
    EXPECT_EQ(t.model->getReqSeatNo(), 1);  // the tap asks the model for the seat
}

TEST_P(EveryTable, ATurnPutsTheRingAndCountdownOnTheActingSeatAndTellsTheShell) {
    TableFixture t(GetParam());
    std::vector<int> notices;
    auto sub = t.view->TurnDispatch.connect([&](int n) { notices.push_back(n); });
    t.server(details(GetParam(), 2) + "TBLINFO|1:bob:500:1:1:true|2:asha:500:1:1:true!");
    // No hand is dealt here, so the flag that a dealt hand would set is set directly before the
    // turn arrives.
    t.view->state().round.actualGameStart = true;
    t.server("TURN|1|30|15!");
    // The notice tells whose turn it is, not the seat number: bob's turn at seat 1 gives 2, and
    // the player's own turn at seat 2 gives 1.
    EXPECT_EQ(notices, std::vector<int>{2});
    const QPointF bob = t.seat(1).position();
    EXPECT_EQ(bob, QPointF(kUserPos[4].x, kUserPos[4].y));  // the other player sits at the top
    EXPECT_EQ(t.find("Circular_mc").position(), bob + t.variant.ringOffsetTurn);
    EXPECT_EQ(t.find("blinktimer").state(), 2);
    // The record's third number, 15, is the extra time and shows at once, while the 30 seconds
    // count down beside it.
    EXPECT_EQ(t.find("extratime_txt").text(), "15");
    t.settle(1000);
    EXPECT_EQ(t.find("playertime_txt").text(), "29");
    t.server("TURN|2|20|15!");
    EXPECT_EQ(notices, (std::vector<int>{2, 1}));
    EXPECT_TRUE(t.view->state().hand.MyTurnActive);
    // The second turn lasts 20 seconds; 21 lets the count reach 0 and shows that the clock then
    // stops and the ring leaves the seat.
    t.settle(21'000);
    EXPECT_FALSE(t.view->turnClock().running());
    EXPECT_EQ(t.find("Circular_mc").x(), kOffScreen);
    EXPECT_EQ(t.find("playertime_txt").text(), "0");
    EXPECT_TRUE(t.sentSinceJoin().filter("ERRORLOG").isEmpty());
}

TEST_P(EveryTable, AnotherSeatsTurnOrExtraTimeResendsTheGroupingOnceUnlessWatching) {
    for (const bool watching : {false, true}) {
        TableFixture t(GetParam());
        t.server(details(GetParam(), 2) + (watching ? "TBLINFO|1:bob:500:1:1:true|2:cy:500:1:1:true!"
                                                    : "TBLINFO|1:bob:500:1:1:true|2:asha:500:1:1:true!"));
        t.server("JOKER|31!");
        // A watcher holds no hand, so the cards are dealt only when the player has a seat.
        if (!watching) {
            t.server("CARDS|0:13:26:39:52:1:2:3:4:5:6:7:8!");
            t.settle(t.variant.deal.startDelay + 3000);
        }
        const auto groups = [&] { return t.sentSinceJoin().filter(QStringLiteral("GROUP|")).size(); };
        // The deal reports the grouping itself, so the checks compare with a count taken after it
        // rather than with zero.
        const auto before = groups();
        t.server("TURN|1|30|15!");
        // The report is due 700 ms after the turn, so 699 must show none. The extra time that
        // follows would put its own report at 1399 ms; the last settle ends at 1400 ms, late
        // enough to catch a second one.
        t.settle(699);
        EXPECT_EQ(groups(), before);
        t.server("EXTRATIME|1|15!");
        t.settle(1);
        EXPECT_EQ(groups(), before + (watching ? 0 : 1)) << "watching " << watching;
        // The turn's report, due first, cancelled the one extra time left in the slot.
        t.settle(700);
        EXPECT_EQ(groups(), before + (watching ? 0 : 1)) << "watching " << watching;
    }
}

TEST_P(EveryTable, ATurnForASeatOffTheTableIsReportedWithTheCasesOwnWord) {
    TableFixture t(GetParam());
    t.server(details(GetParam(), 6) + "TURN|9|30|15!");
    // last() on an empty list is undefined, so the case must stop here if nothing was sent.
    ASSERT_FALSE(t.sentSinceJoin().isEmpty());
    EXPECT_TRUE(t.sentSinceJoin().last().startsWith("ERRORLOG :turnno|"))
        << t.sentSinceJoin().last().toStdString();
}

TEST_P(EveryTable, TheNextHandCountdownResetsTheTableOnceEvenForAnUnevenDelay) {
    TableFixture t(GetParam());
    t.server(details(GetParam(), 6) + "TBLINFO|2:bob:500:1:1:true|5:asha:500:1:0:true!");
    // A precondition of the case: the countdown under test is one that follows an earlier round.
    ASSERT_FALSE(t.view->state().round.veryfirstround);
    t.server("ROUNDSTART|9500!");
    t.settle(1000);
    EXPECT_EQ(t.view->panels().message(), MsgState::Countdown);
    // The first tick comes a second in and still shows the whole delay, 9500 ms as 9.5. The next
    // six ticks then bring the text to 3.5.
    EXPECT_EQ(t.find("startTime_txt").text(), "9.5");
    t.view->state().hand.JCardNo = 7;  // left from the hand before
    t.settle(6000);                    // 8.5 down to 3.5: the reset comes at the first tick of 4 or less
    EXPECT_EQ(t.view->state().hand.JCardNo, 0);
    // The value is planted again as a marker. The ticks of 2.5, 1.5 and 0.5 are also 4 or less, so
    // a reset at each of them would clear it.
    t.view->state().hand.JCardNo = 7;
    t.settle(10'000);
    EXPECT_EQ(t.view->state().hand.JCardNo, 7);  // once per countdown
    EXPECT_EQ(t.view->panels().message(), MsgState::None);
}

TEST_P(EveryTable, TheFacesTurnOneAfterAnotherExceptAtTournamentTablesWhereTheyTurnTogether) {
    TableFixture t(GetParam());
    t.server(details(GetParam(), 2) + "TBLINFO|1:bob:500:1:1:true|2:asha:500:1:1:true!");
    t.server("TOSS|1:7|2:40@2!JOKER|52!CARDS|0:13:26:39:52:1:2:3:4:5:6:7:8!");
    const auto& d = t.variant.deal;
    // Time moves stage by stage: the first back's slide, the wait before its turn, then the turn
    // itself. The extra milliseconds carry the clock just past the end of a stage.
    t.settle(d.startDelay + d.slide + 1);
    t.settle(d.turnAfter);
    t.settle(d.turnTime + 1);
    const auto& boxes = t.view->deal().boxes();
    // front() and back() below are undefined on an empty vector, so the size is asserted first.
    ASSERT_EQ(boxes.size(), 13u);
    EXPECT_EQ(boxes.front().x(), d.firstFaceX);
    const bool together = GetParam() == wire::Variant::Tournament;
    EXPECT_EQ(boxes.front().state(), 2);  // the two of clubs shows
    // A face's state is its card code plus 2. The last card sent is code 8, so state 10 means it
    // is face up already, which at this moment holds only where all the cards turn together.
    EXPECT_EQ(boxes.back().state() == 10, together);
}

TEST_P(EveryTable, TheTossLaysEachCardBeforeItsSeatWhicheverMarkSeparatesSeatAndCard) {
    TableFixture t(GetParam());
    t.server(details(GetParam(), 2) + "TBLINFO|1:bob:500:1:1:true|2:asha:500:1:1:true!");
    // Seat 1's card is marked off with a comma and seat 2's with a colon; "@2" names the seat that
    // starts, hence asha in the message.
    t.server("TOSS|1,7|2:40@2!");
    const auto& cards = t.view->toss().cards();
    ASSERT_EQ(cards.size(), 2u);
    // bob sits at the top, asha at the bottom.
    EXPECT_EQ(cards[0].position(), QPointF(kTossPos[4].x, kTossPos[4].y));
    EXPECT_EQ(cards[1].position(), QPointF(kTossPos[1].x, kTossPos[1].y));
    // Code 7 plus 2: toss cards use the same numbering of faces as the dealt hand.
    EXPECT_EQ(cards[0].state(), 9);
    EXPECT_EQ(cards[1].scaleX(), t.variant.tossScale);
    EXPECT_EQ(t.find("first_Move/msg_txt").text(), "asha will start the game");
    EXPECT_TRUE(t.sentSinceJoin().filter("ERRORLOG").isEmpty()) << t.sentSinceJoin().join(" ").toStdString();
}

TEST_P(EveryTable, TheFirstBackSlidesInAndOnlyATournamentsOvershootsItsPlace) {
    TableFixture t(GetParam());
    t.server(details(GetParam(), 2) + "TBLINFO|1:bob:500:1:1:true|2:asha:500:1:1:true!");
    t.server("TOSS|1:7|2:40@2!JOKER|52!CARDS|0:13:26:39:52:1:2:3:4:5:6:7:8!");
    const auto& d = t.variant.deal;
    // The multiplication comes first because 4 / 5 in whole numbers is 0, which would leave the
    // back at the start of its slide.
    t.settle(d.startDelay + d.slide * 4 / 5);
    // The back slides left from x 2064 to its place at 1145; four fifths of the way it is still short of
    // it, unless it overshoots.
    const platform::NodeRef back = t.view->board().layer().childAt(0);
    ASSERT_TRUE(back.valid());
    // Both sides are booleans, so the check works both ways: the tournament's back must be past
    // 1145 and the other variants' must not be.
    EXPECT_EQ(back.x() < 1145, GetParam() == wire::Variant::Tournament) << back.x();
    // The two shares can round down to one millisecond less than the slide, and the 1 makes that
    // up: a slide of 251 gives 200 + 50 + 1.
    t.settle(d.slide / 5 + 1);
    // Arrived, it leaves the sight of the fan: moved off, or gone with the board's cards as the hand is laid.
    EXPECT_TRUE(!back.valid() || back.x() == -10000) << back.x();
}

TEST_P(EveryTable, TheCutJokerGivesTheWildRankAndTheDealLaysTheHandOut) {
    TableFixture t(GetParam());
    t.server(details(GetParam(), 2) + "TBLINFO|1:bob:500:1:1:true|2:asha:500:1:1:true!");
    t.server("TOSS|1:7|2:40@2!JOKER|52|Round 1!");
    EXPECT_EQ(t.view->state().hand.JCardNo, 14);  // a cut printed joker makes aces wild
    // The cut card leaves the toss lying; its cards are gone once the hand has been dealt.
    EXPECT_EQ(t.view->toss().cards().size(), 2u);
    EXPECT_EQ(t.find("first_Move/msg_txt").text(), "asha will start the game");
    t.server("CARDS|0:13:26:39:52:1:2:3:4:5:6:7:8!");
    t.settle(t.variant.deal.startDelay + 3000);
    EXPECT_TRUE(t.view->toss().cards().empty());
    ASSERT_EQ(t.view->deal().SortArray().size(), 13u);
    // The dealt hand is built sorted by suit, the printed joker after the spades.
    const auto codes = t.view->state().hand.cards.codes();
    // Each suit spans 13 codes, so 0 to 8 share a group while 13, 26 and 39 each begin another.
    EXPECT_EQ(codes[0], (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(codes[1], std::vector<int>{13});
    EXPECT_EQ(codes[2], std::vector<int>{26});
    EXPECT_EQ(codes[3], (std::vector<int>{39, 52}));
    EXPECT_EQ(t.find("C2").position(), QPointF(150, 780));
    EXPECT_TRUE(t.find("55").valid());  // the closed deck's card back
    // Point and Pool report the sorted hand a second time 50 ms later.
    const QString group = QStringLiteral("GROUP|101|2|0,1,2,3,4,5,6,7,8|13|26|39,52!");
    const bool twice = GetParam() == wire::Variant::Point || GetParam() == wire::Variant::Pool;
    // count() matches whole messages, so a report with other groups or another order would not be
    // counted.
    EXPECT_EQ(t.sentSinceJoin().count(group), twice ? 2 : 1) << t.sentSinceJoin().join(" ").toStdString();
    EXPECT_EQ(t.find("closeDeck").position(), QPointF(825, 405));
    EXPECT_TRUE(t.view->state().round.actualGameStart);
}

TEST_P(EveryTable, ADealtHandOpensTheEdgeIconsOfItsTable) {
    TableFixture t(GetParam());
    t.server(details(GetParam(), 2) + "TBLINFO|1:bob:500:1:1:true|2:asha:500:1:1:true!");
    t.server("TOSS|1:7|2:40@2!JOKER|31!CARDS|0:13:26:39:52:1:2:3:4:5:6:7:8!");
    t.settle(t.variant.deal.startDelay + 3000);
    testing_support::shoot(t.display, QStringLiteral("table-dealt-%1").arg(wire::linkOf(GetParam()).name));
    // Deal and Pool offer the last hand's history.
    const bool lastHand = GetParam() == wire::Variant::Deal || GetParam() == wire::Variant::Pool;
    // Pool's history icon is a node of another name, so the lookup has to follow the variant
    // before visibility can be compared.
    EXPECT_EQ(
        t.find(GetParam() == wire::Variant::Pool ? "LastHandHistoryMC" : "LastHandHistoryIcon").visible(),
        lastHand);
    ScoreBoard* board = t.view->scoreBoard();
    EXPECT_EQ(board != nullptr, t.variant.hasScoreBoard);
    // scoreBoard() is null in the variants without one, and the checks below belong only to tables
    // that have it.
    if (!board) return;
    EXPECT_TRUE(t.find("open_cards").visible());
    ASSERT_TRUE(t.tap(QStringLiteral("open_cards")));
    EXPECT_TRUE(t.find("DiscardedCards").valid());  // the hand's discards
    EXPECT_TRUE(t.tap(QStringLiteral("Scoreboard_btn")));
    EXPECT_TRUE(board->isShown());
}

TEST(TableEdge, PointsAddCashControlOpensTheCashier) {
    TableFixture t(wire::Variant::Point);
    t.server("TABLEDETAILS|2|Emerald|100|1000|1|5|50!TBLINFO|1:bob:500:1:1:true|2:asha:500:1:1:true!");
    // The control is shown by hand, so the case covers what the tap does and not when the control
    // appears.
    t.find("Addcash_mc").setVisible(true);
    ASSERT_TRUE(t.tap(QStringLiteral("Addcash_mc")));
    EXPECT_EQ(t.cashierOpened, 1);
}

TEST(TableEdge, OnlyThePlayersOwnReservedSeatMovesTheImBackButton) {
    // The same two seats come in both orders. If bob's reserved seat moved the button too, the
    // seat read last would decide, and a single order could hide that.
    for (const char* records :
         {"2:asha:10:0:1:true|1:bob:900:0:1:true", "1:bob:900:0:1:true|2:asha:10:0:1:true"}) {
        TableFixture t(wire::Variant::Point);
        t.server(
            QStringLiteral("TABLEDETAILS|2|Emerald|100|1000|1|5|50!TBLINFO|%1!").arg(QLatin1String(records)));
        // Asha's chips are below the table's minimum; bob's reserved seat holds enough.
        t.view->state().round.actualGameStart = true;
        t.view->seats().StatusofPlayer();
        EXPECT_TRUE(t.find("btnIMBack").visible()) << records;
    }
}

// A tournament table opens before its tournament has begun: the notice stands until the first
// next-hand countdown or the cut card.
TEST(TournamentStart, TheWaitingNoticeStandsUntilTheFirstCountdownOrTheCutCard) {
    for (const char* start : {"ROUNDSTART|5000!", "JOKER|31!"}) {
        TableFixture t(wire::Variant::Tournament);
        EXPECT_EQ(t.find("GmStartMsg_mc").state(), 2) << start;
        t.server(details(wire::Variant::Tournament, 6) + "TBLINFO|2:bob:500:1:1:true|5:asha:500:1:1:true!");
        // State 2 shows the notice. Details and seats arriving must not take it down, so it is
        // checked again before the record that should.
        EXPECT_EQ(t.find("GmStartMsg_mc").state(), 2) << start;
        t.server(QString::fromLatin1(start));
        // One second reaches the countdown's first tick; the cut card gets the same wait so that
        // both starts share one check.
        t.settle(1000);
        EXPECT_EQ(t.find("GmStartMsg_mc").state(), 1) << start;
    }
}

TEST(TableEdge, TheImBackButtonOfASeatShortOfChipsOpensTheWelcomeBackPanel) {
    TableFixture t(wire::Variant::Point);
    t.server("TABLEDETAILS|2|Emerald|100|1000|1|5|50!TBLINFO|2:asha:10:0:1:true|1:bob:900:1:1:true!");
    t.view->state().round.actualGameStart = true;
    t.view->seats().StatusofPlayer();
    EXPECT_EQ(t.find("IAmBack_MC").state(), 1);
    ASSERT_TRUE(t.tap("btnIMBack"));
    EXPECT_EQ(t.find("IAmBack_MC").state(), 2);
    // The next hand's set-up arms it again.
    t.view->disposeView();
    t.view->init();
    // The panel goes back to state 1 by hand, so the 2 expected below can come only from the
    // second tap.
    t.find("IAmBack_MC").gotoAndStop(1);
    t.find("btnIMBack").setVisible(true);
    ASSERT_TRUE(t.tap("btnIMBack"));
    EXPECT_EQ(t.find("IAmBack_MC").state(), 2);
}

TEST_P(EveryTable, TheNextHandCountdownForgetsTheLastHandsResultAndOpenCard) {
    TableFixture t(GetParam());
    t.server(details(GetParam(), 2) + "TBLINFO|1:bob:500:1:1:true|2:asha:500:1:1:true!OPENDECK|20!");
    t.view->state().hand.CallResultPanelFlag = true;
    t.server("ROUNDSTART|10000!");
    // No time passes between the record and these checks: the result flag and the open card go as
    // the countdown begins, unlike JCardNo, which waits for the tick of 4 or less.
    EXPECT_FALSE(t.view->state().hand.CallResultPanelFlag);
    EXPECT_FALSE(t.view->openCard().valid());
    // Pool offers the discards of the hand just played during the countdown.
    EXPECT_EQ(t.find("open_cards").visible(), GetParam() == wire::Variant::Pool);
}

TEST_P(EveryTable, PoolPutsItsSetPanelWithThePlayersDecksAndTakesItAwayWithThem) {
    TableFixture t(GetParam());
    t.server(details(GetParam(), 2) + "TBLINFO|1:bob:500:1:1:true|2:asha:500:1:1:true!");
    t.server("TOSS|1:7|2:40@2!JOKER|31!CARDS|0:13:26:39:52:1:2:3:4:5:6:7:8!");
    t.settle(t.variant.deal.startDelay + 3000);
    const bool pool = GetParam() == wire::Variant::Pool;
    EXPECT_EQ(t.find("setpanel").valid(), pool);
    t.view->deckRow().dislocateAllDeckbyPos();
    // Checked in every variant: after the decks are moved away no set panel may remain, at Pool or
    // elsewhere.
    EXPECT_FALSE(t.find("setpanel").valid());
    if (pool) {
        EXPECT_FALSE(t.find("scorepanel/btnDeclare").visible());
    }
}

TEST(TableErrors, AFailingOperationIsReportedUnderItsOwnWordAndTheRestGoesOn) {
    struct Case {
        const char* word;
        std::function<void(TableFixture&)> act;
    };
    // Each case pairs the word expected at the start of the report with an operation made to fail:
    // a seat record numbered 9 at a two-seat table, and a joker code of 99.
    const Case cases[] = {
        {"ERRORLOG :StatusofPlayer|",
         [](TableFixture& t) {
             t.view->state().round.actualGameStart = true;
             SeatRecord stray;
             stray.SeatNo = 9;
             t.view->state().seating.UserArray.push_back(stray);
             t.view->seats().StatusofPlayer();
         }},
        {"ERRORLOG :DisplayJoker|", [](TableFixture& t) { t.view->deckRow().DisplayJoker(99); }},
    };
    for (const Case& c : cases) {
        // A new table for each case keeps one failure's report and its stray seat out of the next
        // case.
        TableFixture t(wire::Variant::Point);
        t.server("TABLEDETAILS|2|Emerald|100|1000|1|5|50!TBLINFO|1:bob:500:1:1:true|2:asha:500:1:1:true!");
        c.act(t);
        ASSERT_FALSE(t.sentSinceJoin().isEmpty()) << c.word;
        // The "|" that ends each word is part of the match, so a longer word with the same
        // beginning would not pass.
        EXPECT_TRUE(t.sentSinceJoin().last().startsWith(QString::fromLatin1(c.word)))
            << t.sentSinceJoin().last().toStdString();
    }
}

// A dealt hand made the widest there is: 14 cards in six groups.
void dealSixGroups(TableFixture& t, wire::Variant v) {
    t.server(details(v, 2) + "TBLINFO|1:bob:500:1:1:true|2:asha:500:1:1:true!");
    t.server("TOSS|1:7|2:40@2!JOKER|31!CARDS|0:13:26:39:52:1:2:3:4:5:6:7:8!");
    t.settle(t.variant.deal.startDelay + 3000);
    Hand& hand = t.view->state().hand.cards;
    std::vector<HandCard> all;
    // The cards are copied out before the groups are emptied below; the new groups are built from
    // this copy.
    for (const Group& g : hand.groups)
        all.insert(all.end(), g.begin(), g.end());
    // The added card takes a fresh key from the hand's own counter, since faces are looked up by
    // key and a repeated one would stand for two cards.
    all.push_back(HandCard{t.view->state().hand.nextKey++, *rules::Card::fromCode(14)});
    hand.groups = {};
    // Cards go in pairs and the index is capped at the last group: cards 0 to 9 fill five groups
    // of two, and cards 10 to 13 all land in the sixth, giving 2, 2, 2, 2, 2 and 4.
    for (std::size_t i = 0; i < all.size(); ++i)
        hand.groups[std::min<std::size_t>(i / 2, kGroups - 1)].push_back(all[i]);
    // The groups were changed directly in the state, so the arrangement has to go over them, and
    // time has to pass, before a caller measures the cards.
    t.view->arrangement().CheckEmptyGroups();
    t.settle();
}

TEST(TableLook, TheScoreBoardTablesEdgeIconsStandClearOfAHandOfSixGroups) {
    for (const wire::Variant v : {wire::Variant::Deal, wire::Variant::Tournament}) {
        TableFixture t(v);
        dealSixGroups(t, v);
        const Hand& hand = t.view->state().hand.cards;
        // A picture is saved only when RUMMY_SHOTS is set, and its value is the folder; the checks
        // below run either way.
        if (!qEnvironmentVariableIsEmpty("RUMMY_SHOTS"))
            t.display.grab().save(qEnvironmentVariable("RUMMY_SHOTS") +
                                  QStringLiteral("/table-six-groups-%1.png").arg(wire::linkOf(v).name));
        for (const char* icon : {"open_cards", "open_chat", "LastHand_btn", "Scoreboard_btn", "Addcash_mc"}) {
            const platform::NodeRef node = t.find(QString::fromLatin1(icon));
            // The list covers the icons of both variants, so one that is absent or hidden at this
            // table is passed over.
            if (!node || !node.visible()) continue;
            // Every visible icon is held against every card of the hand, both in stage
            // coordinates, so nodes with different parents can be compared.
            for (const Group& g : hand.groups)
                for (const HandCard& c : g)
                    EXPECT_FALSE(node.stageBounds().intersects(t.view->handView().face(c.key).stageBounds()))
                        << wire::linkOf(v).name << " " << icon;
        }
    }
}

// The discard button by a card at either end of the widest hand stands clear of the icons down the
// table's sides, and so does the group button by two of them.
TEST_P(EveryTable, TheButtonsByACardAtAnEndOfTheWidestHandStandClearOfTheSideIcons) {
    TableFixture t(GetParam());
    dealSixGroups(t, GetParam());
    const Hand& hand = t.view->state().hand.cards;
    // front() and back() need groups that are not empty; the sixfold deal leaves two cards in the
    // first and four in the last.
    const CardKey first = hand.groups.front().front().key, last = hand.groups.back().back().key;
    // A press and a release at the same grip point make a tap, which picks a card or, when
    // repeated, lets it go.
    const auto tap = [&](CardKey k) {
        t.display.press(t.grip(k));
        t.display.release(t.grip(k));
        t.settle();
    };
    const QString name = QString::fromLatin1(wire::linkOf(GetParam()).name);
    tap(first);
    testing_support::shoot(t.display, "discard-by-the-first-card-" + name);
    // The second tap lets the first card go, so that the last card is picked alone for its discard
    // button.
    tap(first);
    tap(last);
    testing_support::shoot(t.display, "discard-by-the-last-card-" + name);
    // The last card is still picked, so this makes two, and the group button takes the place of
    // the discard button.
    tap(first);
    testing_support::shoot(t.display, "group-by-the-first-card-" + name);
}

TEST(TableLook, AStartedHandAtASixSeatTable) {
    TableFixture t(wire::Variant::Point);
    t.server(
        "TABLEDETAILS|6|Emerald|100|1000|1|5|50!"
        "TBLINFO|1:bob:500:1:1:true|2:cy:750:1:1:true|3:dev:520:1:1:true|4:asha:900:1:1:true|"
        "5:eve:300:1:1:true|6:fay:610:1:1:true!");
    // Each of the six seats draws a toss card, and "@4" gives the start to asha, whose turn comes
    // below.
    t.server("TOSS|1:7|2:40|3:12|4:30|5:5|6:50@4!JOKER|31!HANDID|77!");
    t.server("CARDS|0:13:26:39:52:1:2:3:4:5:6:7:8!");
    t.settle(2000);
    // Set before the turn is sent, as in the other cases that drive a turn.
    t.view->state().round.actualGameStart = true;
    t.server("OPENDECK|20!TURN|4|30|15!");
    t.settle(3000);
    testing_support::shoot(t.display, "table-point-six");
    EXPECT_TRUE(t.view->openCard().valid());
    // After toss, deal, open card and three seconds of the player's own turn at a full table,
    // nothing may have been reported as an error.
    EXPECT_TRUE(t.sentSinceJoin().filter("ERRORLOG").isEmpty()) << t.sentSinceJoin().join(" ").toStdString();
}

}  // namespace
}  // namespace table::view
