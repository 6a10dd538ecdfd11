// The score board of Deal and Tournament tables: its rows from the server's board, and opening,
// refreshing and closing it on the real table.
#include <gtest/gtest.h>

#include <QImage>

#include "view_fixture.h"

namespace table::view {
namespace {

using testing::TableFixture;

TEST(ScoreRows, EachPlayerBlockBecomesAColumnWithItsTotal) {
    struct Case {
        const char* board;
        const char* deals;
        std::vector<ScoreColumn> players;
        bool faulty;
    } cases[] = {
        {"SCOREBOARD|2|160|asha|-20|15|bob|20|-15",
         "Start\n1\n2",
         {{"asha", "160\n-20\n15", "155"}, {"bob", "160\n20\n-15", "165"}},
         false},
        {"SCOREBOARD|0|160|asha|bob", "Start", {{"asha", "160", "160"}, {"bob", "160", "160"}}, false},
        {"SCOREBOARD|3|80|asha|-20|2.5|-50|bob|0|0|0",
         "Start\n1\n2\n3",
         {{"asha", "80\n-20\n2.5\n-50", "12.5"}, {"bob", "80\n0\n0\n0", "80"}},
         false},
        {"SCOREBOARD|1.9|100|asha|5", "Start\n1", {{"asha", "100\n5", "105"}}, false},  // a fraction is cut
        {"SCOREBOARD|2|0.1|asha|0.2|0.3", "Start\n1\n2", {{"asha", "0.1\n0.2\n0.3", "0.6"}}, false},
        {"SCOREBOARD|2|160", "", {}, false},  // no player: the board stays empty
        {"SCOREBOARD|x|160|asha|5", "", {}, true},
        {"SCOREBOARD|-1|160|asha|5", "", {}, true},
        {"SCOREBOARD|99|160|asha|5", "", {}, true},
        {"SCOREBOARD|1e300|160|asha|5", "", {}, true},  // a huge count is refused at once, never walked
        {"SCOREBOARD|-1e300|160|asha|5", "", {}, true},
        // A block that ends early is not read past the list's end; the players before it stand.
        {"SCOREBOARD|2|160|asha|-20|15|bob|20", "Start\n1\n2", {{"asha", "160\n-20\n15", "155"}}, true},
        // A score that is no number is shown as received, and leaves no made-up total.
        {"SCOREBOARD|1|160|asha|oops", "Start\n1", {{"asha", "160\noops", ""}}, true},
    };
    for (const Case& c : cases) {
        const ScoreRows rows = scoreRows(QString::fromLatin1(c.board).split('|'));
        SCOPED_TRACE(c.board);
        EXPECT_EQ(rows.deals, c.deals);
        ASSERT_EQ(rows.players.size(), c.players.size());
        for (size_t i = 0; i < c.players.size(); ++i) {
            EXPECT_EQ(rows.players[i].name, c.players[i].name);
            EXPECT_EQ(rows.players[i].chips, c.players[i].chips);
            EXPECT_EQ(rows.players[i].total, c.players[i].total);
        }
        EXPECT_EQ(!rows.fault.isEmpty(), c.faulty) << rows.fault.toStdString();
    }
}

TEST(ScoreRows, ASeventhPlayerFindsNoColumn) {
    QStringList board{"SCOREBOARD", "1", "100"};
    for (int n = 1; n <= 7; ++n)
        board << QStringLiteral("p%1").arg(n) << QString::number(n);
    const ScoreRows rows = scoreRows(board);
    ASSERT_EQ(rows.players.size(), 6u);
    EXPECT_EQ(rows.players.back().total, "106");
    EXPECT_FALSE(rows.fault.isEmpty());
}

class BoardTable : public ::testing::TestWithParam<wire::Variant> {};
INSTANTIATE_TEST_SUITE_P(View, BoardTable, ::testing::Values(wire::Variant::Deal, wire::Variant::Tournament),
                         [](const auto& p) { return std::string(wire::linkOf(p.param).name); });

QString text(const TableFixture& t, const char* part) {
    return t.find(QStringLiteral("ScoreBoardMC/") + QString::fromLatin1(part)).text();
}

TEST_P(BoardTable, TheBoardOpensWithTheLastContentAndIsDrawnAgainWhileOpen) {
    TableFixture t(GetParam());
    t.settle(100);  // a Deal table sets up a frame after it is built
    ScoreBoard& board = *t.view->scoreBoard();
    board.ShowScoreBoard();
    EXPECT_TRUE(board.isShown());
    EXPECT_EQ(text(t, "Deal_txt"), "");  // nothing received yet
    EXPECT_EQ(text(t, "Plynm1_txt"), "");
    t.server("SCOREBOARD|1|160|asha|-20|bob|20!");
    EXPECT_EQ(text(t, "Deal_txt"), "Start\n1");
    EXPECT_EQ(text(t, "Plychip2_txt"), "160\n20");
    EXPECT_EQ(text(t, "PlyTotal1_txt"), "140");
    ASSERT_TRUE(t.tap("ScoreBoardMC/Close_btn"));
    EXPECT_FALSE(board.isShown());
    EXPECT_FALSE(t.find("ScoreBoardMC").valid());
    t.server("SCOREBOARD|2|160|asha|-20|5|bob|20|-5!");
    EXPECT_FALSE(board.isShown());  // new content waits for the next opening
    board.ShowScoreBoard();
    board.ShowScoreBoard();  // a second tap draws it again and never closes it
    EXPECT_TRUE(board.isShown());
    EXPECT_EQ(text(t, "Plychip1_txt"), "160\n-20\n5");
    EXPECT_EQ(text(t, "PlyTotal2_txt"), "175");
    // The resets between hands leave an open board open.
    t.view->disposeView();
    t.view->init();
    EXPECT_TRUE(board.isShown());
    EXPECT_TRUE(t.sentSinceJoin().filter("ERRORLOG").isEmpty()) << t.sentSinceJoin().join(' ').toStdString();
}

TEST_P(BoardTable, ABoardItCannotReadIsReportedAndShowsWhatItCould) {
    TableFixture t(GetParam());
    t.settle(100);
    t.view->scoreBoard()->ShowScoreBoard();
    t.server("SCOREBOARD|2|160|asha|-20|15|bob|20!");
    EXPECT_EQ(text(t, "Plynm1_txt"), "asha");
    EXPECT_EQ(text(t, "Plynm2_txt"), "");
    ASSERT_FALSE(t.sentSinceJoin().isEmpty());
    EXPECT_TRUE(t.sentSinceJoin().last().startsWith("ERRORLOG: ShowScoreBoard()|"));
}

TEST(ScoreBoard, OnlyDealAndTournamentTablesKeepOne) {
    for (const wire::Variant v : {wire::Variant::Point, wire::Variant::Pool}) {
        TableFixture t(v);
        EXPECT_EQ(t.view->scoreBoard(), nullptr);
    }
}

TEST(ScoreBoard, TheDealIconOpensTheBoard) {
    TableFixture t(wire::Variant::Deal);
    t.settle(100);
    t.view->edges().enableIcons();
    ASSERT_TRUE(t.tap("Scoreboard_btn"));
    EXPECT_TRUE(t.view->scoreBoard()->isShown());
}

TEST(ScoreBoardLook, SixPlayersWithLongNames) {
    TableFixture t(wire::Variant::Tournament);
    QStringList board{"SCOREBOARD", "11", "10000"};
    const char* names[] = {"Maharajadhirajaveerendra",     "bob", "Chandrasekharanpillai_99", "dev",
                           "Evangelina-Konstantinopoulou", "fay"};
    for (int n = 0; n < 6; ++n) {
        board << QString::fromLatin1(names[n]);
        for (int d = 1; d <= 11; ++d)
            board << QString::number((n % 2 ? 1 : -1) * d * 37 * (n + 1));
    }
    t.server(board.join('|') + "!");
    t.view->scoreBoard()->ShowScoreBoard();
    EXPECT_EQ(text(t, "Plynm5_txt"), "Evangelina-Konstantinopoulou");  // the box cuts it short, not the text
    EXPECT_EQ(text(t, "PlyTotal6_txt"), "24652");
    testing_support::shoot(t.display, "score-board-six");
}

TEST(ScoreBoardLook, AGameOfMoreDealsThanTheBoardShowsScrollsItsLines) {
    TableFixture t(wire::Variant::Deal);
    t.settle(100);
    QStringList board{"SCOREBOARD", "20", "160"};
    for (const char* name : {"asha", "bob", "cy"}) {
        board << QString::fromLatin1(name);
        for (int d = 1; d <= 20; ++d)
            board << QString::number(d % 3 == 0 ? -d : d);
    }
    t.server(board.join('|') + "!");
    ScoreBoard& b = *t.view->scoreBoard();
    b.ShowScoreBoard();
    EXPECT_EQ(text(t, "Deal_txt").split('\n').size(), 21);
    testing_support::shoot(t.display, "score-board-many-deals");
    // A drag up brings the last deals under the names, and stops with the last line at the foot.
    platform::NodeRef view = t.find("ScoreBoardMC/scoreView");
    t.display.press(view.toStage({700, 400}));
    t.display.move(view.toStage({700, 300}));
    t.display.move(view.toStage({700, -900}));
    t.display.release(view.toStage({700, -900}));
    t.settle();
    EXPECT_EQ(b.scrolled(), 44 * 12 - 44 * 21);
    EXPECT_EQ(t.find("ScoreBoardMC/scoreLines").y(), b.scrolled());
    EXPECT_EQ(text(t, "PlyTotal2_txt"), "244");  // the totals stay in sight
    testing_support::shoot(t.display, "score-board-scrolled");
    // Closed and opened again, the board starts at its top.
    b.HideScoreBoard();
    b.ShowScoreBoard();
    EXPECT_EQ(b.scrolled(), 0);
}

}  // namespace
}  // namespace table::view
