// The hand's steps that fail are reported on the table's game link under their own word.
#include <gtest/gtest.h>

#include <stdexcept>

#include "link/command.h"
#include "played_hand.h"

namespace table::view {
namespace {

using testing::PlayedHand;
using V = wire::Variant;

class HandReports : public ::testing::TestWithParam<V> {};
INSTANTIATE_TEST_SUITE_P(View, HandReports, ::testing::Values(V::Point, V::Deal, V::Pool, V::Tournament),
                         [](const auto& p) { return std::string(wire::linkOf(p.param).name); });

TEST_P(HandReports, AReleaseThatFailsIsReportedAndEndsThere) {
    PlayedHand t(GetParam());
    t.pickToFourteen();
    const int before = t.sentSinceJoin().size();
    t.soundFailure = QStringLiteral("no sound");
    t.drag(t.grip(14), t.centreOf("openDeck"));
    EXPECT_EQ(t.sentFrom(before), (QStringList{"THROWNCARD|2|14!", "ERRORLOG :onCardRelease|no sound!"}));
}

// The pass's last steps, the grouping report and enabling the hand, fail in turn: each failure is
// reported as the points step's completion, and what follows it in the pass is skipped.
TEST_P(HandReports, AFailingCompletionOfThePointsIsReportedUnderItsOwnWord) {
    struct Case {
        const char* failing;
        bool groupingFails;
        bool enabled;
    } cases[] = {{"grouping report", true, false}, {"enabling", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failing);
        PlayedHand t(GetParam());
        Panels panels(t.clock, t.view->layout());
        bool enabled = false;
        HandArrangement pass(
            t.variant, t.view->layout(), t.view->state(), t.view->handView(), panels,
            [&] {
                if (c.groupingFails) throw std::runtime_error("no grouping");
            },
            [&](const HandLayout&) {
                enabled = true;
                throw std::runtime_error("no enabling");
            },
            [&](const QString& label, const QString& text) {
                t.model->SetSendCMD(wire::buildReport(wire::Form::Game, label, {text}));
            });
        const int before = t.sentSinceJoin().size();
        pass.CheckEmptyGroups();
        t.settle();
        EXPECT_EQ(t.sentFrom(before), QStringList{QStringLiteral("ERRORLOG :completePoints|no ") +
                                                  (c.groupingFails ? "grouping!" : "enabling!")});
        EXPECT_EQ(enabled, c.enabled);
    }
}

}  // namespace
}  // namespace table::view
