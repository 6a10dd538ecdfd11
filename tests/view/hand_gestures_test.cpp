// Touching the dealt hand: taps select, drags regroup or discard, and the server hears of each change.
#include <gtest/gtest.h>

#include "hand_play_rig.h"

namespace table::view {
namespace {

// Plays a mouse on a dealt two-seat hand and checks three things after each gesture: the groups
// and selection in the view's state, what is drawn, and the messages sent. The first tests run at
// Point; the HeldCard ones repeat at four variants, whose drag limits and response to a leaving
// mouse may differ. A press takes hold of a card, moves carry it, and a release or a crossed limit
// lets it go. The view must settle before its state is read.
struct Dealt : testing::HandRig {
    Dealt() : HandRig(wire::Variant::Point) {}
    using HandRig::grip;
    // The using-declaration above is needed: this overload would otherwise hide the base's grip by
    // key, and the call inside would not compile.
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

// The deal falls into groups 0-8, 13, 26 and 39,52. Card 0, let go on the second card of the last
// group, lands behind it, giving 39,52,0, and the report carries all four groups, not just the two
// that changed.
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
    // A discard needs a fourteenth card, so one is written straight into the hand with a fresh
    // key; the regrouping call below then lays the changed hand out.
    t.view->state().hand.cards.groups[1].push_back(
        HandCard{t.view->state().hand.nextKey++, *rules::Card::fromCode(14)});
    t.view->arrangement().CheckEmptyGroups();
    t.settle();
    ASSERT_EQ(t.view->state().hand.cards.count(), 14);
    const QPointF deck = t.view->layout().child(QStringLiteral("openDeck")).stageBounds().center();
    t.drag(t.grip(0, 0), deck);
    // No server message has arrived since the drag, so the card leaves the hand on the player's
    // own action, without waiting for a reply.
    EXPECT_EQ(t.view->state().hand.cards.count(), 13);
    EXPECT_TRUE(t.view->state().hand.CardThrown);
    EXPECT_TRUE(t.sentSinceJoin().contains(QStringLiteral("THROWNCARD|2|0!")))
        << t.sentSinceJoin().join(" ").toStdString();
}

// The number shown is six less the groups in use: sizes 9, 1, 1 and 2 use four, so the marker
// reads +2, and with six in use it stays away.
TEST(HandGestures, AHeldCardShowsWhereANewGroupWouldStartAndHowManyAreFree) {
    struct Case {
        std::vector<int> groupSizes;  // the dealt hand's 13 cards cut into groups of these sizes
        const char* marker;           // none: no group is free
    } cases[] = {{{13}, "+5"}, {{9, 1, 1, 2}, "+2"}, {{5, 4, 1, 1, 1}, "+1"}, {{3, 2, 2, 2, 2, 2}, nullptr}};
    for (const Case& c : cases) {
        Dealt t;
        Hand& hand = t.view->state().hand.cards;
        testing::cutHand(*t.view, c.groupSizes);
        const platform::NodeRef marker = t.view->layout().child(QStringLiteral("NewGrpMC"));
        const double lastX = t.view->handView().face(hand.groups[c.groupSizes.size() - 1].back().key).x();
        t.display.press(t.grip(0, 0));
        t.settle();
        if (c.marker) {
            EXPECT_EQ(marker.x(), lastX + 197) << c.marker;
            EXPECT_EQ(marker.child(QStringLiteral("grpNumTxt")).text(), QString::fromLatin1(c.marker));
        } else {
            EXPECT_LT(marker.x(), -1000);
        }
        // Released without a move, the press ends as a tap, and the marker must go off the table
        // again in every case.
        t.display.release(t.grip(0, 0));
        t.settle();
        EXPECT_LT(marker.x(), -1000);
    }
}

class HeldCard : public ::testing::TestWithParam<wire::Variant> {};
INSTANTIATE_TEST_SUITE_P(View, HeldCard,
                         ::testing::Values(wire::Variant::Point, wire::Variant::Deal, wire::Variant::Pool,
                                           wire::Variant::Tournament),
                         [](const auto& p) { return std::string(wire::linkOf(p.param).name); });

// Presses the first card of the hand and moves it until its origin stands at `to`, in table units.
void holdAndMove(testing::HandRig& t, QPointF to) {
    const platform::NodeRef face = t.view->handView().face(t.key(0, 0));
    const QRectF box = face.stageBounds();
    // A face is 170 by 240 table units, so this is the stage length of one unit. At 0.5, a card
    // that must travel 100 units needs a pointer move of 50.
    const QPointF perUnit(box.width() / 170, box.height() / 240);
    // Held near its right edge, so that the pointer stays inside the window at the table's left edge.
    const QPointF at(box.left() + 60 * perUnit.x(), box.center().y());
    const QPointF by(to - face.position());
    t.display.press(at);
    t.display.move(at + QPointF(by.x() * perUnit.x(), by.y() * perUnit.y()));
    t.settle();
}

// Each pair of cases brackets one limit: on the left, for example, x 31 keeps the card held and x
// 28 ends the drag.
TEST_P(HeldCard, ACardPastTheTablesLimitsGoesBackToItsPressXAndIsLetGo) {
    const QPointF far = viewOf(GetParam()).dragLimits;
    struct Case {
        const char* what;
        QPointF to;
        bool ends;
    } cases[] = {
        {"right, at the limit", {far.x() - 1, 780}, false},
        {"right, past it", {far.x() + 2, 780}, true},
        {"left, at the limit", {31, 780}, false},
        {"left, past it", {28, 780}, true},
        {"up, at the limit", {600, 270}, false},
        {"up, past it", {600, 266}, true},
        {"down, at the limit", {600, far.y() - 1}, false},
        {"down, past it", {600, far.y() + 2}, true},
    };
    for (const Case& c : cases) {
        testing::HandRig r(GetParam());
        const CardKey k = r.key(0, 0);
        const int m = r.mark();
        holdAndMove(r, c.to);
        EXPECT_EQ(r.view->gestures().holding(), !c.ends) << c.what;
        if (c.ends) {
            // Let go where it was pressed, the card stays in its own group.
            EXPECT_EQ(r.hand().find(k)->group, 0) << c.what;
            EXPECT_EQ(r.sentFrom(m).filter(QStringLiteral("GROUP|")).size(), 1) << c.what;
        }
        // Where the limit already ended the drag, this late release finds nothing held; in the
        // other cases it drops the card. Either way the hand must still count 13.
        r.display.release(r.display.find(QStringLiteral("board")).stageBounds().center());
        r.settle();
        EXPECT_EQ(r.hand().count(), 13) << c.what;
    }
}

TEST_P(HeldCard, TheMouseLeavingTheWindowLetsTheCardGoWhereItIsAtPointOnly) {
    testing::HandRig t(GetParam());
    const CardKey k = t.key(0, 0);
    const int m = t.mark();
    holdAndMove(t, {350, 780});
    t.display.leaveWindow();
    t.settle();
    const bool point = GetParam() == wire::Variant::Point;
    EXPECT_EQ(t.view->gestures().holding(), !point);
    if (point) {
        // Dropped at x 350, inside its own group's reach.
        EXPECT_EQ(t.hand().find(k)->group, 0);
        EXPECT_EQ(t.sentFrom(m).filter(QStringLiteral("GROUP|")).size(), 1);
    }
    // At Point the card is already down and this release must change nothing; at the other tables
    // it is what ends the hold.
    t.display.release(t.grip(k));
    t.settle();
    EXPECT_FALSE(t.view->gestures().holding());
}

}  // namespace
}  // namespace table::view
