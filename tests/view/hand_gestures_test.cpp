// Touching the dealt hand: taps select, drags regroup or discard, and the server hears of each change.
#include <gtest/gtest.h>

#include "hand_play_rig.h"

namespace table::view {
namespace {

struct Dealt : testing::HandRig {
    Dealt() : HandRig(wire::Variant::Point) {}
    using HandRig::grip;
    QPointF grip(int group, int index) { return grip(key(group, index)); }
};

TEST(HandGestures, ATapSelectsAndTintsACardAndASecondTapLetsItGo) {
    Dealt t;
    const CardKey k = t.key(0, 2);
    const QPointF at = t.grip(0, 2);
    t.display.press(at);
    t.display.release(at);
    t.settle();
    EXPECT_EQ(t.view->state().hand.cards.selection, std::vector<CardKey>{k});
    EXPECT_LT(t.view->handView().face(k).tint().redAdd, 0);
    t.display.press(at);
    t.display.release(at);
    t.settle();
    EXPECT_TRUE(t.view->state().hand.cards.selection.empty());
    EXPECT_EQ(t.view->handView().face(k).tint().redAdd, 0);
}

TEST(HandGestures, ACardDraggedOntoAnotherGroupJoinsItAndTheGroupingIsReported) {
    Dealt t;
    const int before = t.sentSinceJoin().size();
    t.drag(t.grip(0, 0), t.grip(3, 1));
    const auto codes = t.view->state().hand.cards.codes();
    EXPECT_EQ(codes[0], (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(codes[3], (std::vector<int>{39, 52, 0}));
    EXPECT_TRUE(
        t.sentSinceJoin().mid(before).contains(QStringLiteral("GROUP|101|2|1,2,3,4,5,6,7,8|13|26|39,52,0!")))
        << t.sentSinceJoin().join(" ").toStdString();
}

TEST(HandGestures, ACardDraggedOntoTheOpenDeckWithAFullHandIsDiscarded) {
    Dealt t;
    t.view->state().hand.cards.groups[1].push_back(
        HandCard{t.view->state().hand.nextKey++, *rules::Card::fromCode(14)});
    t.view->arrangement().CheckEmptyGroups();
    t.settle();
    ASSERT_EQ(t.view->state().hand.cards.count(), 14);
    const QPointF deck = t.view->layout().child(QStringLiteral("openDeck")).stageBounds().center();
    t.drag(t.grip(0, 0), deck);
    EXPECT_EQ(t.view->state().hand.cards.count(), 13);
    EXPECT_TRUE(t.view->state().hand.CardThrown);
    EXPECT_TRUE(t.sentSinceJoin().contains(QStringLiteral("THROWNCARD|2|0!")))
        << t.sentSinceJoin().join(" ").toStdString();
}

}  // namespace
}  // namespace table::view
