// The decision panel's notices wait for their OK, which closes them and is heard only once.
#include <gtest/gtest.h>

#include "view_fixture.h"

namespace table::view {
namespace {

using testing::TableFixture;

TEST(InformationOk, TheOkClosesItsNoticeOnceAndALaterNoticeArmsItsOwn) {
    TableFixture t(wire::Variant::Deal);
    InformationOk& info = t.view->informationOk();
    info.show(DecisionState::MainBalanceLow);
    ASSERT_TRUE(t.tap(QStringLiteral("mainbal_Ok")));
    EXPECT_EQ(t.view->panels().decision(), DecisionState::None);
    // Shown again by hand, the state's OK is no longer armed: only a new notice arms it.
    t.view->panels().decide(DecisionState::MainBalanceLow);
    t.tap(QStringLiteral("mainbal_Ok"));
    EXPECT_EQ(t.view->panels().decision(), DecisionState::MainBalanceLow);
    for (const auto& [state, ok] : {std::pair{DecisionState::LowTableBalance, "lowBalance_ok"},
                                    std::pair{DecisionState::InvalidBalance, "invalidbal_Ok"}}) {
        info.show(state);
        ASSERT_TRUE(t.tap(QString::fromLatin1(ok)));
        EXPECT_EQ(t.view->panels().decision(), DecisionState::None) << ok;
    }
    // A notice outlives the reset before the next hand, and its OK with it.
    info.show(DecisionState::MainBalanceLow);
    t.view->disposeView();
    t.view->init();
    ASSERT_TRUE(t.tap(QStringLiteral("mainbal_Ok")));
    EXPECT_EQ(t.view->panels().decision(), DecisionState::None);
    EXPECT_TRUE(t.sentSinceJoin().filter("ERRORLOG").isEmpty());
}

}  // namespace
}  // namespace table::view
