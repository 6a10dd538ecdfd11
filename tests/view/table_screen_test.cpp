// The screen's buttons on the real table layout, through the real view, model and controller.
#include <gtest/gtest.h>

#include "view_fixture.h"

namespace table::view {
namespace {

using testing::TableFixture;

TEST(TableScreen, AWatcherAsksForAFreeSeatWithTheBalanceFirst) {
    TableFixture t(wire::Variant::Point);
    ASSERT_EQ(t.seat(4).state(), static_cast<int>(SeatState::Open));
    ASSERT_TRUE(t.tap("SeatNo_4"));
    ASSERT_FALSE(t.sentSinceJoin().isEmpty());
    EXPECT_EQ(t.sentSinceJoin().front(), "CREDITINFO!");
}

TEST(TableScreen, LeavingAsksFirstAndYesLogsThePlayerOut) {
    TableFixture t(wire::Variant::Deal);
    t.settle(100);  // Deal tables set up a frame after they are built
    ASSERT_TRUE(t.tap("leavetabletButton"));
    EXPECT_EQ(t.view->panels().decision(), DecisionState::Leave);
    EXPECT_TRUE(t.sentSinceJoin().isEmpty());
    ASSERT_TRUE(t.tap("leavetableYes"));
    EXPECT_EQ(t.sentSinceJoin(), QStringList{"LOGGEDOUTPLAYER|asha!"});
}

TEST(TableScreen, NoClosesTheLeaveQuestionAndTheTeardownClosesIt) {
    TableFixture t(wire::Variant::Pool);
    t.tap("leavetabletButton");
    ASSERT_TRUE(t.tap("leavetableNo"));
    EXPECT_EQ(t.view->panels().decision(), DecisionState::None);
    t.tap("leavetabletButton");
    t.view->disposeView();
    EXPECT_EQ(t.view->panels().decision(), DecisionState::None);
    EXPECT_TRUE(t.sentSinceJoin().isEmpty());
}

}  // namespace
}  // namespace table::view
