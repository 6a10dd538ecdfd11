// The hand's results in every variant: the rows the server sends, the panel that opens on the winner's
// amount, its close and show-again, the end of its display, and the last hand of Deal and Pool tables.
#include <gtest/gtest.h>

#include <QImage>

#include "table/view/sideflows/result_rows.h"
#include "view_fixture.h"

namespace table::view {
namespace {

using testing::TableFixture;
using V = wire::Variant;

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

void shoot(TableFixture& t, const QString& name) {
    const QImage shot = t.display.grab();
    if (!qEnvironmentVariableIsEmpty("RUMMY_SHOTS"))
        shot.save(qEnvironmentVariable("RUMMY_SHOTS") + "/" + name + ".png");
    EXPECT_FALSE(shot.isNull());
}

QString cell(const TableFixture& t, int row, const char* part) {
    return t.find(QStringLiteral("History_MC/row%1/%2").arg(row).arg(QString::fromLatin1(part))).text();
}

TEST_P(TableEnds, TheRowsOpenOnTheWinnersAmountAndGoWithTheDelay) {
    const End e = GetParam();
    TableFixture t(e.variant);
    t.settle(100);
    t.server(table(e.variant, e.seats));
    t.server(rows(e.seats));
    EXPECT_FALSE(t.find("History_MC").valid());  // nothing is drawn before the winner is named
    t.server("WINNERPOINT|1200.50|2!");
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
    shoot(t, QStringLiteral("results-%1-%2").arg(wire::linkOf(e.variant).name).arg(e.seats));

    // Closed, it waits aside; the message panel's button brings the same rows back.
    ASSERT_TRUE(t.tap("History_MC/Close_btn"));
    EXPECT_EQ(panel.x(), kOffScreen);
    ASSERT_TRUE(t.tap("ResultYes"));
    EXPECT_EQ(panel.x(), 0);
    EXPECT_EQ(cell(t, 1, "name_txt"), "bob");
    t.settle(look.endDelay - 1);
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
    EXPECT_EQ(t.view->results().rowsReceived(), 0u);         // the reset for the next hand forgets the rows
    EXPECT_TRUE(t.find("History_MC").valid());
    t.settle(4000);
    EXPECT_FALSE(t.find("History_MC").valid());
}

}  // namespace
}  // namespace table::view
