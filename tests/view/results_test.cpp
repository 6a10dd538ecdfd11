// The hand's results in every variant: the rows the server sends, the panel that opens on the winner's
// amount, its close and show-again, the end of its display, and the last hand of Deal and Pool tables.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>

#include "table/view/sideflows/result_rows.h"
#include "view_fixture.h"

namespace table::view {
namespace {

using testing::TableFixture;
using V = wire::Variant;
// Time enough for a panel of six rows to draw its cards, a row per frame.
constexpr platform::Millis kCardsDrawn = 7 * 1000 / platform::kFramesPerSecond;

QStringList fields(const char* command) {
    return QString::fromLatin1(command).split('|');
}

TEST(ResultRow, ReadsTheNamePointsAmountAndGroups) {
    struct Case {
        const char* command;
        bool lost;
        std::vector<std::vector<int>> groups;
        bool faulty;
    } cases[] = {
        {"RUMMY|bob|80|-80|1,2,3|14,15,16", true, {{1, 2, 3}, {14, 15, 16}}, false},
        {"RUMMY|asha|0|240|0,1,2", false, {{0, 1, 2}}, false},
        {"RUMMY|cy|20|-20", true, {}, false},  // dropped: no groups
        // An empty card field draws no card; an empty group none at all.
        {"RUMMY|dev|12|-12|3,,4||52", true, {{3, 4}, {52}}, false},
        // A code that is no card ends its group; the groups after it stand.
        {"RUMMY|eve|5|-5|7,99,8|9", true, {{7}, {9}}, true},
        {"RUMMY|fay|x|-5|1", false, {{1}}, false},  // points that are no number count as no loss
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const ResultRow row = resultRow(fields(c.command));
        EXPECT_EQ(row.lost, c.lost);
        EXPECT_EQ(row.groups, c.groups);
        EXPECT_EQ(row.dropped(), c.groups.empty());
        EXPECT_EQ(!row.fault.isEmpty(), c.faulty);
    }
}

TEST(ResultRow, TheWinnersRowIsTheWinningSeatsAmongTheRowsWithNoPoints) {
    const std::vector<QStringList> received = {fields("RUMMY|asha|0|0|1"), fields("RUMMY|bob|40|-40|2"),
                                               fields("RUMMY|cy|0|0|3"), fields("RUMMY|asha|0|0|1")};
    const auto once = panelRows(received, true);
    ASSERT_EQ(once.size(), 3u);  // the repeated name is left out where names come once
    EXPECT_EQ(panelRows(received, false).size(), 4u);
    EXPECT_EQ(winnerRow(once, "asha"), 0u);  // the winner's own row, though a later one has no points
    EXPECT_EQ(winnerRow(once, "cy"), 2u);
    EXPECT_EQ(winnerRow(once, "bob"), 2u);  // a winner whose row lost: the last row with no points
    EXPECT_EQ(winnerRow(once, ""), 2u);
    EXPECT_EQ(winnerRow(panelRows({fields("RUMMY|bob|40|-40|2")}, true), "bob"), std::nullopt);
}

TEST(ResultRow, CardsStepWithinAGroupAndEachGroupStartsPastTheOneBefore) {
    const ResultRow row = resultRow(fields("RUMMY|bob|80|-80|1,2,3|4,5,6,7,8,9,10,11,12,13|14"));
    const auto places = cardPlaces(row, kPoolResults, 390);
    ASSERT_EQ(places.size(), 14u);
    EXPECT_EQ(places[0].at, QPointF(1140, 410));
    EXPECT_EQ(places[2].at, QPointF(1190, 410));
    EXPECT_EQ(places[3].at, QPointF(1140 + 131, 410));  // 17 per card of three, plus 80
    EXPECT_EQ(places[12].at, QPointF(1271 + 225, 410));
    EXPECT_EQ(places[13].at, QPointF(1271 + 250, 410));
    const auto tournament = cardPlaces(row, kTournamentResults, 290);
    EXPECT_EQ(tournament[1].at, QPointF(1138 + 17, 305));
}

// A table of `seats` seats with asha at seat 2 and the others round her, in the middle of a hand.
QString table(V v, int seats, const QString& others = {}) {
    const QString details = v == V::Point ? QStringLiteral("TABLEDETAILS|%1|Emerald|100|1000|1|5|50!")
                            : v == V::Tournament
                                ? QStringLiteral("TABLEDETAILS|%1|Final|10|3|Diwali Cup|5000|730|101!")
                                : QStringLiteral("TABLEDETAILS|%1|Ruby|50|2|5|10|900!");
    QString info = QStringLiteral("TBLINFO|1:bob:500:1:1:true|2:asha:500:1:1:true");
    if (seats == 6)
        info += others.isEmpty() ? QStringLiteral(
                                       "|3:cy:500:1:1:true|4:dev:500:1:1:true|5:eve:500:1:1:true|"
                                       "6:fay:500:1:1:true")
                                 : others;
    return details.arg(seats) + info + "!HANDID|77!JOKER|31!";
}

// Every player's row: bob and the others lose, asha wins with a full hand.
QString rows(int seats) {
    QString r = QStringLiteral(
        "RUMMY|bob|80|-80|1,2,3|14,15,16|27,28,29,30|40,41,42!"
        "RUMMY|asha|0|240|0,1,2|13,14,15|26,27,28|39,40,41,52!");
    if (seats == 6)
        r += QStringLiteral(
            "RUMMY|cy|20|-20!RUMMY|dev|35|-35|5,6,7|18,19,20,21|33|34|44|45!"
            "RUMMY|eve|80|-80|8,9,10|22,23|35,36|46|47|48!RUMMY|fay|20|-20!");
    return r;
}

// The players of table(), dealt a hand from the wire and one turn played, as a server plays it.
void playHand(TableFixture& t) {
    t.server("ROUNDSTART|3000!");
    t.settle(4000);
    t.server("TOSS|1:40|2:7@1!DEALER|1!HANDID|77!JOKER|31!CARDS|0:13:26:39:52:1:2:3:4:5:6:7:8!");
    t.settle(t.variant.deal.startDelay + 3000);
    t.server("OPENDECK|20!TURN|1|30|15!RESPCARD|1|C|0!THROWNCARD|1|21!OPENDECK|20:21!TURN|2|30|15!");
    t.settle(1000);
}

struct End {
    V variant;
    int seats;
};
class TableEnds : public ::testing::TestWithParam<End> {};
INSTANTIATE_TEST_SUITE_P(View, TableEnds,
                         ::testing::Values(End{V::Point, 2}, End{V::Point, 6}, End{V::Deal, 2},
                                           End{V::Deal, 6}, End{V::Pool, 2}, End{V::Pool, 6},
                                           End{V::Tournament, 2}, End{V::Tournament, 6}),
                         [](const auto& p) {
                             return std::string(wire::linkOf(p.param.variant).name) +
                                    std::to_string(p.param.seats);
                         });

QString cell(const TableFixture& t, int row, const char* part) {
    return t.find(QStringLiteral("History_MC/row%1/%2").arg(row).arg(QString::fromLatin1(part))).text();
}

TEST_P(TableEnds, TheRowsOpenOnTheWinnersAmountAndGoWithTheDelay) {
    const End e = GetParam();
    TableFixture t(e.variant);
    t.settle(100);
    t.server(table(e.variant, e.seats));
    playHand(t);
    ASSERT_EQ(t.view->state().hand.cards.count(), 13);
    t.server(rows(e.seats));
    EXPECT_FALSE(t.find("History_MC").valid());  // nothing is drawn before the winner is named
    t.server("WINNERPOINT|1200.50|2!");
    EXPECT_EQ(t.view->board().size(), 0u);         // the hand and the decks are cleared away
    EXPECT_TRUE(t.find("History_MC/H7").valid());  // the hand's cut joker
    const ResultsLook& look = resultsLookOf(e.variant);
    platform::NodeRef panel = t.find("History_MC");
    ASSERT_TRUE(panel.valid());
    EXPECT_EQ(panel.x(), 0);
    EXPECT_EQ(panel.state(), look.faceState);
    EXPECT_EQ(t.view->panels().message(), MsgState::ResultReady);
    EXPECT_TRUE(t.view->state().hand.CallResultPanelFlag);
    EXPECT_FALSE(t.view->state().round.actualGameStart);
    EXPECT_EQ(t.find("History_MC/row1").position(), QPointF(0, 290));
    EXPECT_EQ(t.find("History_MC/row2").position(), QPointF(0, 290 + look.pitch));
    EXPECT_EQ(cell(t, 1, "name_txt"), "bob");
    EXPECT_EQ(cell(t, 1, "result_txt"), "LOST");
    EXPECT_EQ(cell(t, 1, "amount_txt"), "-80");
    EXPECT_EQ(t.find("History_MC/row1/name_txt").x(), look.nameX);
    EXPECT_EQ(cell(t, 2, "result_txt"), "");
    EXPECT_EQ(cell(t, 2, "won_txt"), "1200.5");  // the shortest form of the amount
    EXPECT_EQ(t.find("History_MC/row2/won_txt").x(), look.amountX);
    EXPECT_TRUE(t.find("History_MC/row2/winMC").valid());
    EXPECT_FALSE(t.find("History_MC/row1/winMC").valid());
    // The cards follow, a row per frame.
    EXPECT_FALSE(t.find("History_MC/row2/C2").valid());
    t.settle(kCardsDrawn);
    // The winner's groups as small faces, the first at the first card's place.
    platform::NodeRef first = t.find("History_MC/row2/C2");
    ASSERT_TRUE(first.valid());
    EXPECT_EQ(first.position(), QPointF(look.firstCardX, look.cardDrop));
    EXPECT_EQ(first.scaleX(), look.cardScale);
    if (e.seats == 6) {
        EXPECT_EQ(cell(t, 3, "dropped_txt"), "Dropped");
        EXPECT_EQ(t.find("History_MC/row3/dropped_txt").x(), look.droppedX);
        EXPECT_EQ(t.find("History_MC/row6").y(), 290 + 5 * look.pitch);
    }
    EXPECT_EQ(t.find("History_MC/HandIDtxt").text(), look.showsHandId ? t.find("handID_txt").text() : "");
    EXPECT_TRUE(t.sentSinceJoin().filter("ERRORLOG").isEmpty()) << t.sentSinceJoin().join(' ').toStdString();
    t.shoot(QStringLiteral("results-%1-%2").arg(wire::linkOf(e.variant).name).arg(e.seats));

    // Closed, it waits aside; the message panel's button brings the same rows back.
    ASSERT_TRUE(t.tap("History_MC/Close_btn"));
    EXPECT_EQ(panel.x(), kOffScreen);
    if (e.seats == 6) t.shoot(QStringLiteral("results-closed-%1").arg(wire::linkOf(e.variant).name));
    ASSERT_TRUE(t.tap("ResultYes"));
    EXPECT_EQ(panel.x(), 0);
    EXPECT_EQ(cell(t, 1, "name_txt"), "bob");
    t.settle(look.endDelay - kCardsDrawn - 1);
    EXPECT_TRUE(t.find("History_MC").valid());
    t.settle(1);
    EXPECT_FALSE(t.find("History_MC").valid());
    EXPECT_NE(t.view->panels().message(), MsgState::ResultReady);
}

TEST_P(TableEnds, TheNextHandsCountdownTakesThePanelAwayAtZero) {
    const End e = GetParam();
    TableFixture t(e.variant);
    t.settle(100);
    t.server(table(e.variant, e.seats) + rows(e.seats) + "WINNERPOINT|100.00|2!");
    EXPECT_EQ(cell(t, 2, "won_txt"), "100");
    t.server("ROUNDSTART|6000!");
    t.settle(3000);
    EXPECT_EQ(t.find("History_MC/gameSectxt").text(), "4");  // the panel counts down with the message
    if (e.seats == 6) t.shoot(QStringLiteral("results-countdown-%1").arg(wire::linkOf(e.variant).name));
    EXPECT_EQ(t.view->results().rowsReceived(), 0u);  // the reset for the next hand forgets the rows
    EXPECT_TRUE(t.find("History_MC").valid());
    t.settle(4000);
    EXPECT_FALSE(t.find("History_MC").valid());
}

TEST(Results, TwoRowsWithNoPointsGiveTheMarkAndAmountToTheWinningSeat) {
    TableFixture t(V::Pool);
    t.server(table(V::Pool, 6));
    // bob (seat 1) wins; asha's row also shows no points, and comes later.
    t.server("RUMMY|bob|0|300|0,1,2!RUMMY|cy|40|-40|3,4!RUMMY|asha|0|0|5,6,7!WINNERPOINT|300|1!");
    EXPECT_TRUE(t.find("History_MC/row1/winMC").valid());
    EXPECT_EQ(cell(t, 1, "won_txt"), "300");
    EXPECT_FALSE(t.find("History_MC/row3/winMC").valid());
    EXPECT_EQ(cell(t, 3, "won_txt"), "");
    EXPECT_EQ(cell(t, 3, "result_txt"), "");  // neither row with no points lost
}

TEST(Results, ACardThatIsNoCardIsReportedAndTheRowStands) {
    TableFixture t(V::Deal);
    t.settle(100);
    t.server(table(V::Deal, 2) + "RUMMY|bob|80|-80|1,2,77,3|14!RUMMY|asha|0|80|0,1,2!WINNERPOINT|80|2!");
    t.settle(kCardsDrawn);
    EXPECT_EQ(t.sentSinceJoin().filter("ERRORLOG :FunResultCard|").size(), 1);
    EXPECT_TRUE(t.find("History_MC/row1/C3").valid());
    EXPECT_TRUE(t.find("History_MC/row1/D3").valid());  // the next group is drawn
    EXPECT_FALSE(t.find("History_MC/row1/C5").valid());
    EXPECT_EQ(cell(t, 2, "won_txt"), "80");
}

TEST(Results, ARowThatFailsPartWayIsReportedAndThePanelStandsWithTheOthers) {
    // The win mark cannot be drawn: the winner's row ends before its cards.
    TableFixture t(V::Deal, QStringLiteral("asha"),
                   QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/broken_win_mark/"));
    t.settle(100);
    t.server(table(V::Deal, 2) + rows(2) + "WINNERPOINT|240|2!");
    t.settle(kCardsDrawn);
    EXPECT_EQ(t.sentSinceJoin().filter("ERRORLOG: passingResult|").size(), 1);
    EXPECT_TRUE(t.sentSinceJoin().filter("ERRORLOG :CallResultPanel").isEmpty());
    EXPECT_TRUE(t.find("History_MC/H7").valid());  // the joker
    EXPECT_TRUE(t.find("History_MC/row1/C5").valid());
    EXPECT_EQ(cell(t, 2, "won_txt"), "240");
    EXPECT_FALSE(t.find("History_MC/row2/C2").valid());
}

TEST(Results, AStoppedCountdownLeavesTheNextResultsWhole) {
    TableFixture t(V::Deal);
    t.settle(100);
    t.server(table(V::Deal, 2) + rows(2) + "WINNERPOINT|240|2!");
    // The next hand's countdown is stopped before it runs out; the table is set up again meanwhile.
    t.server("ROUNDSTART|10000!");
    t.settle(7000);
    t.view->roundCountdown().stop();
    t.settle(20'000);
    t.server(rows(2) + "RUMMY|bob|80|-80|9!WINNERPOINT|80|2!");
    EXPECT_EQ(cell(t, 1, "name_txt"), "bob");
    EXPECT_EQ(cell(t, 2, "name_txt"), "asha");
    EXPECT_FALSE(t.find("History_MC/row3").valid());  // bob's second row in one hand is drawn once
}

// A table watched from its first hand is not reset by the countdown after it; its rows go all the same.
TEST(Results, AWatchedTablesNextResultsShowOnlyTheirOwnRows) {
    for (V v : {V::Point, V::Deal}) {
        SCOPED_TRACE(wire::linkOf(v).name);
        TableFixture t(v);
        t.server(testing::details(v, 2) + "TBLINFO|1:bob:500:1:1:true|2:cy:500:1:1:true!");
        t.server("RUMMY|bob|0|100|0,1,2!RUMMY|cy|40|-40|3,4,5!WINNERPOINT|100|1!ROUNDSTART|5000!");
        t.settle(6000);
        t.server("RUMMY|bob|30|-30|6,7,8!RUMMY|cy|0|30|9,10,11!WINNERPOINT|30|2!");
        EXPECT_EQ(cell(t, 1, "amount_txt"), "-30");
        EXPECT_EQ(cell(t, 2, "name_txt"), "cy");
        EXPECT_FALSE(t.find("History_MC/row3").valid());
    }
}

TEST(Results, PointDrawsARepeatedNameAgain) {
    TableFixture t(V::Point);
    t.server(table(V::Point, 2) + "RUMMY|bob|80|-80|1!RUMMY|bob|80|-80|1!WINNERPOINT|80|2!");
    EXPECT_TRUE(t.find("History_MC/row2").valid());
}

// The win sound is the hand's winner's own: a player at another seat, or watching, hears nothing.
TEST(Results, OnlyTheWinnersOwnSeatHearsTheWinSound) {
    const QString watching = QStringLiteral("TBLINFO|1:bob:500:1:1:true|3:cy:500:1:1:true!");
    struct Case {
        V variant;
        bool seated;
        const char* winner;
        int heard;
    } cases[] = {
        {V::Point, true, "2", 1},      {V::Deal, true, "2.0", 1}, {V::Pool, true, "1", 0},
        {V::Tournament, true, "2", 1}, {V::Pool, false, "1", 0},  {V::Deal, false, "0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(wire::linkOf(c.variant).name) + " " + c.winner);
        TableFixture t(c.variant);
        t.server(c.seated ? table(c.variant, 2) : testing::details(c.variant, 6) + watching);
        t.server(
            QStringLiteral("RUMMY|bob|0|80|1,2,3!WINNERPOINT|80|%1!").arg(QString::fromLatin1(c.winner)));
        EXPECT_EQ(std::count_if(t.heard.begin(), t.heard.end(),
                                [](const QString& s) { return s.startsWith("NewWin"); }),
                  c.heard);
    }
}

// While the results of another seat's show are up, the player may leave: at a Point table, where Leave
// stands in the top row above the results, a tap on it through the window opens the question over the
// results, and its Yes takes the tap.
TEST(Results, LeaveWhileTheResultsAreUpAsksOverThem) {
    TableFixture t(V::Point);
    t.server(table(V::Point, 2) + "DECLARE|1|30!");
    t.server(rows(2) + "WINNERPOINT|240|1!");
    ASSERT_TRUE(t.find("History_MC").valid());
    ASSERT_EQ(t.view->panels().message(), MsgState::ResultReady);
    ASSERT_TRUE(t.tap("leavetabletButton"));
    ASSERT_EQ(t.view->panels().decision(), DecisionState::Leave);
    const QPointF yes = t.find("leavetableYes").stageBounds().center();
    EXPECT_EQ(t.display.hitAt(yes).name(), QStringLiteral("leavetableYes"));
    t.shoot(QStringLiteral("results-leave-point"));
    ASSERT_TRUE(t.tap("leavetableYes"));
    EXPECT_EQ(t.sentSinceJoin().filter("LOGGEDOUTPLAYER"), QStringList{"LOGGEDOUTPLAYER|asha!"});
}

TEST(Results, PointLeavesTheTableFiveSecondsAfterAHandWithTheBoxTicked) {
    TableFixture t(V::Point);
    t.server(table(V::Point, 2));
    t.find("LastGameCheckBox").gotoAndStop(2);
    t.server(rows(2) + "WINNERPOINT|240|2!ROUNDSTART|10000!");
    EXPECT_FALSE(t.find("LastGameCheckBox").visible());
    t.settle(4999);
    EXPECT_TRUE(t.find("History_MC").valid());
    // The player on the way out is counted down to no hand: not on the message, not on the results.
    EXPECT_NE(t.view->panels().message(), MsgState::Countdown);
    EXPECT_FALSE(t.find("History_MC/gameSectxt").visible());
    t.shoot(QStringLiteral("results-leaving-point"));
    EXPECT_TRUE(t.sentSinceJoin().filter("LOGGEDOUTPLAYER").isEmpty());
    t.settle(1);
    EXPECT_FALSE(t.find("History_MC").valid());
    EXPECT_EQ(t.sentSinceJoin().filter("LOGGEDOUTPLAYER"), QStringList{"LOGGEDOUTPLAYER|asha!"});
    EXPECT_EQ(t.view->seats().stateOf(2), SeatState::Open);
    EXPECT_EQ(t.view->panels().decision(), DecisionState::LeftTableOrDealSplit);
    EXPECT_EQ(t.view->panels().message(), MsgState::None);
}

TEST(Results, TheEndOfTheDisplayLeavesTheMessageAsEachTableSays) {
    struct Case {
        V variant;
        MsgState before;
        MsgState after;
    } cases[] = {
        {V::Point, MsgState::Alone, MsgState::Alone},
        {V::Pool, MsgState::Alone, MsgState::Alone},
        {V::Deal, MsgState::Alone, MsgState::None},
        {V::Point, MsgState::ResultReady, MsgState::None},
        {V::Tournament, MsgState::ResultReady, MsgState::NotReloaded},
        {V::Tournament, MsgState::Countdown, MsgState::Countdown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(wire::linkOf(c.variant).name);
        TableFixture t(c.variant);
        t.settle(100);
        t.server(table(c.variant, 2) + rows(2) + "WINNERPOINT|240|2!");
        t.view->panels().show(c.before);
        t.settle(10'000);
        EXPECT_EQ(t.view->panels().message(), c.after);
        EXPECT_FALSE(t.find("History_MC").valid());
    }
}

TEST(Results, ALostLinkTakesThePanelAndTheReturningLinkTheRowsToo) {
    TableFixture t(V::Tournament);
    t.server(table(V::Tournament, 2) + rows(2) + "WINNERPOINT|240|2!");
    ResultsPanel& results = t.view->results();
    results.ClearResultpanel();
    EXPECT_FALSE(t.find("History_MC").valid());
    t.settle(30'000);
    EXPECT_EQ(t.view->panels().message(), MsgState::ResultReady);  // no delay is left to end the display
    t.server("RUMMY|bob|0|40|1!");
    results.linkRestored();
    EXPECT_EQ(results.rowsReceived(), 0u);
}

class GameEndTable : public ::testing::TestWithParam<V> {};
INSTANTIATE_TEST_SUITE_P(View, GameEndTable, ::testing::Values(V::Deal, V::Pool, V::Tournament),
                         [](const auto& p) { return std::string(wire::linkOf(p.param).name); });

TEST_P(GameEndTable, TheGamesWinnerEndsTheResultsByItsOwnDelayOrTheHandsWhicheverComesFirst) {
    TableFixture t(GetParam());
    t.settle(100);
    int opened = 0, closed = 0;
    t.view->endOfGame = {.showWinner = [&] { ++opened; }, .closePanels = [&] { ++closed; }};
    t.server(table(GetParam(), 2) + rows(2) + "WINNERPOINT|240|2!");
    t.settle(3000);
    t.server("SHOWWINNER|asha|240|Y!");
    EXPECT_EQ(opened, 1);
    const platform::Millis gameEnd = resultsLookOf(GetParam()).gameEndDelay;
    // The hand's delay ends the display 10 s after WINNERPOINT unless the game's ends it sooner.
    const platform::Millis first = std::min<platform::Millis>(7000, gameEnd);
    t.settle(first - 1);
    EXPECT_TRUE(t.find("History_MC").valid());
    EXPECT_EQ(closed, 0);
    t.settle(1);
    EXPECT_FALSE(t.find("History_MC").valid());
    EXPECT_EQ(closed, 1);
    t.settle(30'000);
    EXPECT_EQ(closed, 1);  // the display ends once
    EXPECT_TRUE(t.sentSinceJoin().filter("SEATRESERVEDREQ").isEmpty());
}

class LastHandTable : public ::testing::TestWithParam<V> {};
INSTANTIATE_TEST_SUITE_P(View, LastHandTable, ::testing::Values(V::Deal, V::Pool),
                         [](const auto& p) { return std::string(wire::linkOf(p.param).name); });

TEST_P(LastHandTable, AnOpenLastHandStaysAboveTheDecksLaidOutForThePlayer) {
    TableFixture t(GetParam());
    t.settle(100);
    t.server(table(GetParam(), 6));
    t.server(rows(6) + "WINNERPOINT|1200.50|2!");
    t.server("ROUNDSTART|5000!");
    t.settle(6000);
    t.controller->clickHandler(QStringLiteral("LastHand_btn"));
    ASSERT_TRUE(t.find("LastHistory_MC").valid());
    t.view->deckRow().AllDeckonPos();
    const platform::NodeRef layout = t.view->layout();
    EXPECT_EQ(layout.childAt(layout.childCount() - 1), t.find("LastHistory_MC"));
}

TEST_P(LastHandTable, TheLastFinishedHandOpensAgainOnlyWhileNoResultsAreOnTheTable) {
    TableFixture t(GetParam());
    t.settle(100);
    t.server(table(GetParam(), 6));
    ResultsPanel& results = t.view->results();
    results.openLastHand();
    EXPECT_FALSE(t.find("LastHistory_MC").valid());  // no hand has ended here yet
    t.server(rows(6) + "WINNERPOINT|1200.50|2!");
    t.controller->clickHandler(QStringLiteral("LastHand_btn"));
    EXPECT_FALSE(t.find("LastHistory_MC").valid());  // the results are on the table, even closed
    t.server("ROUNDSTART|5000!");
    t.settle(6000);
    t.server("HANDID|78!");
    t.controller->clickHandler(QStringLiteral("LastHand_btn"));
    platform::NodeRef last = t.find("LastHistory_MC");
    ASSERT_TRUE(last.valid());
    const QString row = QStringLiteral("LastHistory_MC/row%1/%2");
    EXPECT_EQ(t.find(row.arg(1).arg("name_txt")).text(), "bob");
    EXPECT_EQ(t.find(row.arg(6).arg("name_txt")).text(), "fay");
    EXPECT_EQ(t.find(row.arg(2).arg("won_txt")).text(), "1200.5");
    EXPECT_EQ(t.find(row.arg(2).arg("winMC")).position(), kLastHandWinMark);
    EXPECT_EQ(t.find("LastHistory_MC/HandIDtxt").text(), "77");  // the hand as it ended
    EXPECT_TRUE(t.find("LastHistory_MC/H7").valid());            // its cut joker
    t.shoot(QStringLiteral("last-hand-%1").arg(wire::linkOf(GetParam()).name), 500);
    t.controller->clickHandler(QStringLiteral("LastHand_btn"));
    EXPECT_EQ(t.display.stage().childCount(), 1);
    ASSERT_TRUE(t.tap("LastHistory_MC/Close_btn"));
    EXPECT_FALSE(t.find("LastHistory_MC").valid());
    // Open again, it makes way for the next hand's results.
    t.controller->clickHandler(QStringLiteral("LastHand_btn"));
    ASSERT_TRUE(t.find("LastHistory_MC").valid());
    t.server("ROUNDSTART|5000!");
    t.settle(6000);
    t.server("JOKER|20!RUMMY|bob|0|50|1,2,3!RUMMY|asha|50|-50!WINNERPOINT|50|1!");
    EXPECT_FALSE(t.find("LastHistory_MC").valid());
    EXPECT_TRUE(t.find("History_MC").valid());
    t.settle(10'000);
    t.controller->clickHandler(QStringLiteral("LastHand_btn"));
    EXPECT_EQ(t.find("LastHistory_MC/row1/won_txt").text(), "50");
    EXPECT_EQ(t.find("LastHistory_MC/row2/dropped_txt").text(), "Dropped");
}

TEST_P(LastHandTable, AHandThatEndedWithItsJokerUnknownIsNoLastHand) {
    TableFixture t(GetParam());
    t.settle(100);
    t.server(table(GetParam(), 2).remove(QStringLiteral("JOKER|31!")) + rows(2) + "WINNERPOINT|240|2!");
    t.server("ROUNDSTART|5000!");
    t.settle(6000);
    t.controller->clickHandler(QStringLiteral("LastHand_btn"));
    EXPECT_FALSE(t.find("LastHistory_MC").valid());
}

TEST(ResultsLook, LongNamesAndLargeAmountsStayInTheirColumns) {
    TableFixture t(V::Deal);
    t.settle(100);
    t.server(table(V::Deal, 6,
                   "|3:Chandrasekharanpillai_99:500:1:1:true|4:dev:500:1:1:true|"
                   "5:Evangelina-Konstantinopoulou:500:1:1:true|6:fay:500:1:1:true"));
    t.server(
        "RUMMY|Maharajadhirajaveerendra|80|-123456789.75|1,2,3|14,15,16|27,28,29,30|40,41,42!"
        "RUMMY|asha|0|98765432101.5|0,1,2|13,14,15|26,27,28|39,40,41,52!"
        "RUMMY|Chandrasekharanpillai_99|2|-2|3,4,5,6,7,8,9,10,11|17,18|19|20!"
        "RUMMY|dev|80|-80!RUMMY|Evangelina-Konstantinopoulou|80|-80|31,32,33|44,45,46,47|48|49|50|51!"
        "RUMMY|fay|80|-1000000!WINNERPOINT|98765432101.50|2!");
    EXPECT_EQ(cell(t, 2, "won_txt"), "98765432101.5");
    t.shoot("results-long-names", 200);
}

}  // namespace
}  // namespace table::view
