/*
 * Checks what a tap on the leave button leads to. The first test calls leaveAnswer directly with
 * table facts and the message on show. The others drive a ScreenRig, where taps change the
 * decision and message panels, toController collects what is passed on, and settle moves time
 * forward for the refusal's timed clear.
 */
#include "table/view/screen/leave_decision.h"

#include <gtest/gtest.h>

#include "screen_rig.h"

namespace table::view {
namespace {

using testing::ScreenRig;
using A = LeaveAnswer;
using M = MsgState;

TEST(LeaveDecision, TheAnswerToTheLeaveButton) {
    struct Case {
        // Results and message count together: ResultReady gives Ask only with results set and
        // Ignore without, while results under a blank message still give Refuse.
        bool watcher, show, dropped, results;
        MsgState message;
        LeaveAnswer answer;
    } cases[] = {
        {false, false, false, false, M::None, A::Ask},         // seated, no show
        {true, true, false, false, M::DeclareNow, A::Ask},     // a watcher during a show
        {false, true, true, false, M::OtherDeclared, A::Ask},  // dropped out of the hand
        {false, true, false, false, M::None, A::Refuse},       // a show with a blank message panel
        {false, true, false, true, M::None, A::Refuse},        // results over, before the next round
        {false, true, false, false, M::LinkLost, A::Refuse},
        {false, true, false, false, M::DeclareNow, A::Ignore},
        {false, true, false, false, M::OtherDeclared, A::Ignore},
        {false, true, false, false, M::ResultReady, A::Ignore},
        {false, true, false, true, M::ResultReady, A::Ask},  // the results are open
    };
    // A failure prints the four flags as digits, then the message's number, so 0101 is a seated
    // player in a show with results set.
    for (const Case& c : cases)
        EXPECT_EQ(leaveAnswer(c.watcher, c.show, c.dropped, c.results, c.message), c.answer)
            << c.watcher << c.show << c.dropped << c.results << static_cast<int>(c.message);
}

TEST(LeaveDecision, YesGoesToTheButtonsAndNoClosesTheQuestion) {
    ScreenRig rig(wire::Variant::Deal);
    rig.seat(2);
    rig.panels->decide(DecisionState::Drop);
    rig.tap("leavetabletButton");
    EXPECT_EQ(rig.panels->decision(), DecisionState::Leave);
    rig.tap("leavetableNo");
    EXPECT_EQ(rig.panels->decision(), DecisionState::None);  // the drop question does not come back
    rig.tap("leavetableYes");
    EXPECT_TRUE(rig.toController.isEmpty());  // its listener went with the question
    rig.tap("leavetabletButton");
    rig.tap("leavetableYes");
    // Comparing the whole list also proves that the first, refused question left no second
    // listener behind: one tap, one entry.
    EXPECT_EQ(rig.toController, QStringList{"leavetableYes"});
}

TEST(LeaveDecision, TheTableMovingOnClosesOnlyTheLeaveQuestion) {
    ScreenRig rig(wire::Variant::Point);
    rig.panels->decide(DecisionState::Finish);
    rig.leave->closeIfOpen();
    EXPECT_EQ(rig.panels->decision(), DecisionState::Finish);
    rig.tap("leavetabletButton");  // a watcher may always ask
    rig.leave->closeIfOpen();
    EXPECT_EQ(rig.panels->decision(), DecisionState::None);
}

TEST(LeaveDecision, ARefusalClearsThreeSecondsAfterTheFirstTap) {
    ScreenRig rig(wire::Variant::Pool);
    rig.seat(3);
    // Seated, with this flag set and no message up, the tap is refused instead of opening the
    // question.
    rig.state.round.DeclareFlag = true;
    rig.tap("leavetabletButton");
    EXPECT_EQ(rig.panels->message(), MsgState::LeaveRefused);
    EXPECT_EQ(rig.panels->decision(), DecisionState::None);
    rig.settle(1000);
    rig.tap("leavetabletButton");
    // 1000 + 1999 is 2999 ms after the first tap, and one more makes 3000. Had the second tap
    // restarted the wait, the refusal would stand until 4000.
    rig.settle(1999);
    EXPECT_EQ(rig.panels->message(), MsgState::LeaveRefused);
    rig.settle(1);
    EXPECT_EQ(rig.panels->message(), MsgState::None);
}

TEST(LeaveDecision, ALostLinkOutlastsTheRefusal) {
    ScreenRig rig(wire::Variant::Point);
    rig.seat(1);
    rig.state.round.DeclareFlag = true;
    rig.tap("leavetabletButton");
    rig.panels->show(MsgState::LinkLost);
    // This reaches the moment the refusal's clear falls due, which must not wipe a message that
    // has replaced it.
    rig.settle(3000);
    EXPECT_EQ(rig.panels->message(), MsgState::LinkLost);
}

}  // namespace
}  // namespace table::view
