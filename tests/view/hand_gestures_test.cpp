// Touching the dealt hand: taps select, drags regroup or discard, and the server hears of each change.
#include <gtest/gtest.h>

#include "view_fixture.h"

namespace table::view {
namespace {

using testing::TableFixture;

struct Dealt : TableFixture {
    Dealt() : TableFixture(wire::Variant::Point) {
        server("TABLEDETAILS|2|Emerald|100|1000|1|5|50!TBLINFO|1:bob:500:1:1:true|2:asha:500:1:1:true!");
        server("TOSS|1:7|2:40@2!JOKER|31!");
        server("CARDS|0:13:26:39:52:1:2:3:4:5:6:7:8!");
        settle(variant.deal.startDelay + 3000);
        view->state().round.actualGameStart = true;
    }
    QPointF grip(int group, int index) {
        const HandCard& c = view->state().hand.cards.groups[group].at(index);
        // The cards of a group overlap, each showing only its left edge under the next one.
        const QRectF box = view->handView().face(c.key).stageBounds();
        return {box.left() + 8, box.center().y()};
    }
    CardKey key(int group, int index) { return view->state().hand.cards.groups[group].at(index).key; }
    void drag(QPointF from, QPointF to) {
        display.press(from);
        settle();
        display.move((from + to) / 2);
        display.move(to);
        settle();
        display.release(to);
        settle(200);
    }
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
