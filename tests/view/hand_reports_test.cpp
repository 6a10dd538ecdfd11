// The hand's steps that fail are reported on the table's game link under their own word.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace table::view
