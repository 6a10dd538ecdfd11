// The end of a game: the win panel and its play-again question, Pool's rejoin and split of the prize,
// and the tournament player's outcome.
#include <gtest/gtest.h>

#include <QImage>

#include "table/view/sideflows/end_of_game.h"
#include "table/view/sideflows/results_look.h"
#include "view_fixture.h"

namespace table::view {
namespace {

using testing::TableFixture;

// A table of three, the player at seat 2.
void seated(TableFixture& t) {
    // The table details go first and the seat list follows in the same batch. Seats 1, 2 and 4 of
    // six are taken. Some tests call this a second time to play the server giving the player seat
    // 2 back after a Yes.
    t.server(testing::details(t.variant.variant(), 6) +
             "TBLINFO|1:bob:500:1:1:true|2:asha:500:1:1:true|4:cy:500:1:1:true!");
}
// Looks among the layout's children by name on each call, so a test asks again after every step
// instead of holding a reference to a panel that may be gone.
platform::NodeRef winPanel(TableFixture& t) {
    return t.view->layout().child(QStringLiteral("ShowwinnerDR"));
}

// Each case runs once for Deal and once for Pool. Where the two differ, in the wording or in the
// rejoin offer, the test branches on GetParam(); the tournament outcome has its own tests below.
class GameEnd : public ::testing::TestWithParam<wire::Variant> {};
INSTANTIATE_TEST_SUITE_P(View, GameEnd, ::testing::Values(wire::Variant::Deal, wire::Variant::Pool),
                         [](const auto& p) { return std::string(wire::linkOf(p.param).name); });

TEST_P(GameEnd, TheWinPanelNamesTheWinnerAndYesAsksForTheLastSeatOnce) {
    TableFixture t(GetParam());
    seated(t);
    t.server("SHOWWINNER|bob|80|Y!");
    ASSERT_TRUE(winPanel(t));
    // The variants spell the unit differently, a small p in Deal and a capital in Pool, and the
    // whole sentence is compared, so a shared wording would fail one of them.
    const char* word = GetParam() == wire::Variant::Deal ? " points" : " Points";
    EXPECT_EQ(t.find("ShowwinnerDR/won_txt").text(), QStringLiteral("bob has won 80") + word);
    for (const char* part : {"Yes_btn", "No_btn", "decesion_txt"})
        EXPECT_TRUE(t.find(QStringLiteral("ShowwinnerDR/") + part).visible()) << part;
    t.shoot(QStringLiteral("win-offer-%1").arg(wire::linkOf(GetParam()).name));
    t.tap("ShowwinnerDR/Yes_btn");
    // The request carries seat 2 although Deal has already set MySeatId to 0 when the panel
    // opened. The seat asked for must therefore be remembered apart from MySeatId.
    EXPECT_EQ(t.sentSinceJoin().filter("SEATRESERVEDREQ"), QStringList{"SEATRESERVEDREQ|asha|2|101!"});
    EXPECT_FALSE(winPanel(t));
    EXPECT_FALSE(t.view->state().seating.showAvtar[1]);
}

TEST_P(GameEnd, YesWhileTheResultsShowClosesBothAtOnce) {
    TableFixture t(GetParam());
    seated(t);
    // Results and winner arrive in one batch, so both panels are open when Yes is tapped. The one
    // answer has to take both away, not just the panel that holds the button.
    t.server("RUMMY|bob|0|160|1,2,3|14,15,16!RUMMY|asha|80|-80|5,6!WINNERPOINT|160|1!SHOWWINNER|bob|80|Y!");
    ASSERT_TRUE(t.find("History_MC"));
    t.shoot(QStringLiteral("win-over-results-%1").arg(wire::linkOf(GetParam()).name));
    t.tap("ShowwinnerDR/Yes_btn");
    EXPECT_FALSE(t.find("History_MC"));
    EXPECT_FALSE(winPanel(t));
    const auto after = t.sentSinceJoin();
    // The server seats the player again before the delay has run out. A time-out left over from
    // either panel would show up below as a second request or as MySeatId back at 0.
    seated(t);
    t.settle(resultsLookOf(wire::Variant::Deal).gameEndDelay);
    EXPECT_EQ(t.sentSinceJoin().filter("SEATRESERVEDREQ").size(), 1);
    EXPECT_EQ(t.view->state().seating.MySeatId, 2);
}

// An answer ends the panel's time-out: the seat regained and the next hand's show stay as they are.
TEST_P(GameEnd, AnAnswerCancelsThePanelsTimeOut) {
    TableFixture t(GetParam());
    seated(t);
    t.server("SHOWWINNER|bob|80|Y!");
    t.tap("ShowwinnerDR/Yes_btn");
    seated(t);
    // Set by hand to stand for a show in the next hand. The wait that follows would let a
    // surviving time-out wipe it together with the seat.
    t.view->state().round.DeclareFlag = true;
    t.settle(resultsLookOf(wire::Variant::Deal).gameEndDelay);
    EXPECT_EQ(t.view->state().seating.MySeatId, 2);
    EXPECT_TRUE(t.view->state().round.DeclareFlag);
}

TEST_P(GameEnd, WithoutAnOfferThePanelClosesByItselfAndSendsNothing) {
    TableFixture t(GetParam());
    seated(t);
    // Taken before the offer, so the comparison of the whole list at the end catches any command
    // sent by the opening, the waiting or the closing.
    const auto before = t.sentSinceJoin();
    t.server("SHOWWINNER|a-very-long-player-name-from-far-away|1234|N!");
    for (const char* part : {"Yes_btn", "No_btn", "decesion_txt"})
        EXPECT_FALSE(t.find(QStringLiteral("ShowwinnerDR/") + part).visible()) << part;
    t.shoot(QStringLiteral("win-watch-%1").arg(wire::linkOf(GetParam()).name));
    const platform::Millis after = resultsLookOf(GetParam()).gameEndDelay;
    // Pins the delay to the millisecond: the panel still stands one before the end and is gone at
    // the end. Any extra settling between the command and this line would shift that edge.
    t.settle(after - 1);
    EXPECT_TRUE(winPanel(t));
    t.settle(1);
    EXPECT_FALSE(winPanel(t));
    EXPECT_EQ(t.sentSinceJoin(), before);
    // Deal watches from the opening, Pool from the closing.
    EXPECT_EQ(t.view->state().seating.MySeatId, 0);
}

TEST_P(GameEnd, NoLeavesTheTable) {
    TableFixture t(GetParam());
    seated(t);
    t.server("SHOWWINNER|bob|80|Y!");
    t.tap("ShowwinnerDR/No_btn");
    // No is more than closing the panel: it logs the player out of the table, and it must not ask
    // for the seat as well.
    EXPECT_EQ(t.sentSinceJoin().filter("LOGGEDOUTPLAYER"), QStringList{"LOGGEDOUTPLAYER|asha!"});
    EXPECT_TRUE(t.sentSinceJoin().filter("SEATRESERVEDREQ").isEmpty());
    EXPECT_FALSE(winPanel(t));
}

TEST_P(GameEnd, AWatcherWhoNeverSatAsksForSeatZero) {
    TableFixture t(GetParam());
    // The seat list leaves the player out, so there is no last seat to remember and the request
    // goes out with 0 in its place.
    t.server(testing::details(GetParam(), 6) + "TBLINFO|1:bob:500:1:1:true|4:cy:500:1:1:true!");
    t.server("SHOWWINNER|bob|80|Y!");
    t.tap("ShowwinnerDR/Yes_btn");
    EXPECT_EQ(t.sentSinceJoin().filter("SEATRESERVEDREQ"), QStringList{"SEATRESERVEDREQ|asha|0|101!"});
}

TEST_P(GameEnd, ALostLinkClosesThePanelsUnanswered) {
    TableFixture t(GetParam());
    seated(t);
    t.server("SHOWWINNER|bob|80|Y!");
    // The rejoin offer belongs to Pool and is opened on top of the win panel, so that the lost
    // link has two panels to close there. In Deal the RejoinMC check below holds from the start.
    if (GetParam() == wire::Variant::Pool) t.server("REJOIN|78|250|1000!");
    const auto before = t.sentSinceJoin();
    t.view->decisions()->linkLost();
    EXPECT_FALSE(winPanel(t));
    EXPECT_FALSE(t.find("RejoinMC"));
    // Both variants end as watchers by different ways: Deal was one since the opening, while Pool
    // becomes one because the lost link closes the panel.
    EXPECT_EQ(t.view->state().seating.MySeatId, 0);
    t.settle(resultsLookOf(wire::Variant::Deal).gameEndDelay);
    EXPECT_EQ(t.sentSinceJoin(), before);
}

TEST(DealGameEnd, TheOpeningMakesAWatcherAndAResetTakesThePanelAway) {
    TableFixture t(wire::Variant::Deal);
    seated(t);
    t.server("SHOWWINNER|bob|80|Y!");
    // Read while the panel is still open and unanswered, which separates Deal's rule from Pool's,
    // where the seat is kept until the panel goes.
    EXPECT_EQ(t.view->state().seating.MySeatId, 0);
    t.view->disposeView();
    t.view->init();
    EXPECT_FALSE(winPanel(t));
}

TEST(PoolGameEnd, ASecondWinnerReplacesThePanel) {
    TableFixture t(wire::Variant::Pool);
    seated(t);
    // The second winner comes while the first panel is open. Taking the first away to make room
    // must not count as the closing that turns a Pool player into a watcher, hence seat 2 at the
    // end.
    t.server("SHOWWINNER|bob|80|Y!SHOWWINNER|cy|20|N!");
    int panels = 0;
    // Counts the children by name, since a lookup by name yields a single node and would not
    // reveal a first panel left lying under the second.
    for (int i = 0; i < t.view->layout().childCount(); ++i)
        panels += t.view->layout().childAt(i).name() == QLatin1String("ShowwinnerDR");
    EXPECT_EQ(panels, 1);
    EXPECT_EQ(t.find("ShowwinnerDR/won_txt").text(), "cy has won 20 Points");
    EXPECT_EQ(t.view->state().seating.MySeatId, 2);  // Pool watches once the panel goes
}

TEST(PoolGameEnd, RejoinShowsTheOfferAndYesAsksForTheLastSeat) {
    TableFixture t(wire::Variant::Pool);
    seated(t);
    t.server("REJOIN|78|250|12000.50!");
    // The first field, 78, is the score the player would come back with; the second, 250, is the
    // charge and appears both here and in the deduction line. The third is the balance, shown with
    // its decimals as sent.
    EXPECT_EQ(t.find("RejoinMC/rejoin_txt").text(),
              "You have been eliminated from the game. You can rejoin the game at 78 points. Click on Yes "
              "button to rejoin.\n250 points");
    EXPECT_EQ(t.find("RejoinMC/balance_txt").text(), "Your account balance : 12000.50");
    EXPECT_EQ(t.find("RejoinMC/rejoinAmt_txt").text(), "Your account will be deducted with : 250 points");
    t.shoot(QStringLiteral("rejoin-Pool"));
    t.tap("RejoinMC/Yes_btn");
    // A rejoin has its own command but, like the play-again request, names the last seat, here 2.
    EXPECT_EQ(t.sentSinceJoin().filter("SEATREJOINREQ"), QStringList{"SEATREJOINREQ|asha|2|101!"});
    EXPECT_FALSE(t.find("RejoinMC"));
}

TEST(PoolGameEnd, DecliningTheRejoinLeavesTheTable) {
    TableFixture t(wire::Variant::Pool);
    seated(t);
    t.server("REJOIN|78|250|1000!");
    t.tap("RejoinMC/No_btn");
    EXPECT_EQ(t.sentSinceJoin().filter("LOGGEDOUTPLAYER"), QStringList{"LOGGEDOUTPLAYER|asha!"});
    EXPECT_TRUE(t.sentSinceJoin().filter("SEATREJOINREQ").isEmpty());
    EXPECT_FALSE(t.find("RejoinMC"));
}

TEST(PoolGameEnd, TheSplitIsAskedForOnceUntilTheNextHand) {
    TableFixture t(wire::Variant::Pool);
    seated(t);
    t.server("ASKFORDEAL!");
    EXPECT_TRUE(t.find("AskForDeal").visible());
    // Two taps in a row must give one request: the first moves the box to state 2, in which it no
    // longer answers.
    t.tap("AskForDeal");
    t.tap("AskForDeal");
    EXPECT_EQ(t.sentSinceJoin().filter("DEALING"), QStringList{"DEALING|Y!"});
    EXPECT_EQ(t.find("AskForDeal").state(), 2);
    t.server("ASKFORDEAL!");  // asked already: shown as asked, and deaf
    t.tap("AskForDeal");
    EXPECT_EQ(t.sentSinceJoin().filter("DEALING").size(), 1);
    // Disposing and initialising the view stands for the change to the next hand. It hides the box
    // and puts it back to state 1, so the split can be asked for afresh.
    t.view->disposeView();
    t.view->init();
    EXPECT_FALSE(t.find("AskForDeal").visible());
    EXPECT_EQ(t.find("AskForDeal").state(), 1);
}

// The split is offered as the results show: the panel lies over the box, and once it is closed the box
// is in sight and answers the first tap.
TEST(PoolGameEnd, TheSplitBoxOutlastsTheClosedResultsAndAnswersThen) {
    TableFixture t(wire::Variant::Pool);
    seated(t);
    // The offer comes in the same batch as the results, so the box becomes visible while the panel
    // already covers it. Visible here means shown in the tree, not reachable by a finger.
    t.server(
        "RUMMY|bob|80|-80|1,2,3|14,15,16|27,28,29,30|40,41,42!RUMMY|asha|0|240|0,1,2|13,14,15|26,27,"
        "28|39,40,41,52!RUMMY|cy|20|-20!WINNERPOINT|100|2!ASKFORDEAL!");
    ASSERT_TRUE(t.find("History_MC").valid());
    EXPECT_TRUE(t.find("AskForDeal").visible());
    t.tap("AskForDeal");  // under the panel
    EXPECT_TRUE(t.sentSinceJoin().filter("DEALING").isEmpty());
    // Close_btn moves the results panel off the stage and the node stays, so the next check reads
    // its x. The win panel's Yes, by contrast, removes the node altogether.
    ASSERT_TRUE(t.tap("History_MC/Close_btn"));
    EXPECT_LT(t.find("History_MC").x(), -1000);  // moved out of sight
    EXPECT_TRUE(t.find("AskForDeal").visible());
    ASSERT_TRUE(t.tap("AskForDeal"));
    EXPECT_EQ(t.sentSinceJoin().filter("DEALING"), QStringList{"DEALING|Y!"});
    EXPECT_EQ(t.find("AskForDeal").state(), 2);
}

TEST(PoolGameEnd, TheSplitVoteSendsTheAnswerOfTheButtonTapped) {
    const std::pair<const char*, const char*> answers[] = {{"BtnDealYes", "CONFIRMDEAL|Y!"},
                                                           {"BtnDealNo", "CONFIRMDEAL|N!"},
                                                           {"BtnDealCancel", "CONFIRMDEAL|C!"}};
    for (const auto& [button, sent] : answers) {
        // Every answer needs a fresh table, because the first tap closes the vote and disarms all
        // its buttons.
        TableFixture t(wire::Variant::Pool);
        seated(t);
        t.server("CONFIRMDEAL!");
        EXPECT_EQ(t.view->panels().decision(), DecisionState::LeftTableOrDealSplit);
        // Compares pointers, not text. That works because button is bound to the array's own
        // element, so the picture is taken once, for the first answer.
        if (button == answers[0].first) t.shoot("split-vote-Pool");
        t.tap(button);
        t.tap(button);  // the panel is closed and the buttons dead
        EXPECT_EQ(t.sentSinceJoin().filter("CONFIRMDEAL"), QStringList{sent});
        EXPECT_EQ(t.view->panels().decision(), DecisionState::None);
    }
}

TEST(PoolGameEnd, TheOwnTurnClosesTheVoteUnanswered) {
    TableFixture t(wire::Variant::Pool);
    seated(t);
    t.server("CONFIRMDEAL!TURN|2|30|15!");
    EXPECT_EQ(t.view->panels().decision(), DecisionState::None);
    // Brings the question back by hand, without a new command. The tap then meets a panel that is
    // open, so the silence proves that the buttons were disarmed and not merely hidden.
    t.view->panels().decide(DecisionState::LeftTableOrDealSplit);
    t.tap("BtnDealYes");
    EXPECT_TRUE(t.sentSinceJoin().filter("CONFIRMDEAL").isEmpty());
}

TEST(TournamentOutcomeTest, TheFlagsThePlaceAndThePrizesChooseTheWords) {
    // The winner's text has a space before its colons and the placed player's has none, in the
    // position as in the rupees. The texts are compared whole, so these differences are part of
    // what is checked.
    const QString winner = "Congrats!\nYou are the Tournament winner, \nyou have secured position : 1";
    const QString placed = "Congrats!\nyou have secured position: 3";
    const QString out = "Sorry, you are eliminated.\nBetter luck for next time!";
    // After the name come the prize money, two flags, the place and an optional extra prize. Y|Y
    // is the winner, N|Y a placed player, Y|N promoted and N|N out. With no money and no extra, a
    // winner still reads "Rupees : 0", whereas a placed player gets the eliminated text. An
    // unknown flag gives background 0 and no text.
    struct Case {
        QString command;
        int background;
        QString text;
    } cases[] = {
        {"SHOWWINNER|x|5000|Y|Y|1|a phone", 1, winner + "\nRupees : 5000 and a phone"},
        {"SHOWWINNER|x|0|Y|Y|1|a phone", 1, winner + "\na phone"},
        {"SHOWWINNER|x|0|Y|Y|1", 1, winner + "\nRupees : 0"},
        {"SHOWWINNER|x|500|N|Y|3|a watch", 1, placed + "\nRupees: 500 and a watch"},
        {"SHOWWINNER|x|0|N|Y|3|a watch", 3, placed + "\n won a watch"},
        {"SHOWWINNER|x|500|N|Y|3", 1, placed + "\nRupees: 500"},
        {"SHOWWINNER|x|0|N|Y|3", 3, out},
        {"SHOWWINNER|x|abc|N|Y|3", 3, out},  // a prize that is no number is none
        {"SHOWWINNER|x|0|Y|N|2", 2, "Congrats!\nYou are the chip leader & promoted to the next round."},
        {"SHOWWINNER|x|0|N|N|9", 3, out},
        {"SHOWWINNER|x|0|?|Y|1", 0, ""},
    };
    for (const Case& c : cases) {
        const TournamentOutcome o = tournamentOutcome(c.command.split('|'));
        EXPECT_EQ(o.background, c.background) << c.command.toStdString();
        EXPECT_EQ(o.text, c.text) << c.command.toStdString();
        // The pattern fits the two flags of a single row, the chip leader's, so every other row
        // also checks that promoted stays false.
        EXPECT_EQ(o.promoted, c.command.contains("|Y|N|")) << c.command.toStdString();
    }
}

TEST(TournamentGameEnd, TheOutcomeClearsTheSeatsAndOkClosesIt) {
    TableFixture t(wire::Variant::Tournament);
    seated(t);
    t.server("AWAY|2!");
    ASSERT_EQ(t.find("iamback_mc").state(), 2);
    // Taken after the away command, so the later comparison covers the closing of the away notice
    // as well as the tap on the panel's button.
    const auto before = t.sentSinceJoin();
    t.server("SHOWWINNER|x|0|Y|N|2!");
    EXPECT_EQ(t.find("iamback_mc").state(), 1);  // closed without a word to the server
    EXPECT_TRUE(t.view->presence().awaySeats().empty());
    // All six places are checked, the empty ones too: each must be moved off the stage and set
    // back to state 1.
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(t.seat(n).x(), kOffScreen);
        EXPECT_EQ(t.seat(n).state(), 1);
    }
    EXPECT_EQ(t.find("ShowwinnerDR/MsgBG_mc").state(), 2);
    EXPECT_EQ(t.view->panels().message(), MsgState::DeclaredOrPromoted);
    t.shoot("win-Tournament-promoted");
    // The tournament panel uses the button named Yes_btn as its OK. Here it closes the panel and
    // asks for no seat, unlike in Deal and Pool.
    t.tap("ShowwinnerDR/Yes_btn");
    EXPECT_FALSE(winPanel(t));
    EXPECT_EQ(t.sentSinceJoin(), before);
    t.server("SHOWWINNER|x|5000|Y|Y|1|a phone and a very long extra prize name!");
    t.shoot("win-Tournament-winner");
    t.server("SHOWWINNER|x|0|N|N|9!");
    t.shoot("win-Tournament-out");
    // The last outcome gets no tap, which shows that the tournament panel also goes by itself once
    // its own delay is over.
    t.settle(resultsLookOf(wire::Variant::Tournament).gameEndDelay);
    EXPECT_FALSE(winPanel(t));
}

}  // namespace
}  // namespace table::view
