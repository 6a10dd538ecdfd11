// A card let go over a control belongs to the drag: the drop zones judge it and no control beneath it
// acts, but for the Group button where a release over it is enough. A touch the system takes away ends
// the drag as nothing, and the server's time-out ends it where the card stands. Each by real presses,
// moves and releases through the window, in every variant, with the wire as the server sees it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "played_hand.h"

namespace table::view {
namespace {

using testing::PlayedHand;
using V = wire::Variant;

class DragRelease : public ::testing::TestWithParam<V> {};
INSTANTIATE_TEST_SUITE_P(View, DragRelease, ::testing::Values(V::Point, V::Deal, V::Pool, V::Tournament),
                         [](const auto& p) { return std::string(wire::linkOf(p.param).name); });

// Six seats, so that every variant offers the drop; the player's turn, with both decks armed.
struct DraggingTable : PlayedHand {
    explicit DraggingTable(V v) : PlayedHand(v, 6) {
        server("CHATSETTINGS|N|N|False!TURN|2|30|15!");
        settle(1000);
        view->edges().enableIcons();
        settle();
    }
    std::vector<int> codes() {
        std::vector<int> all;
        for (const auto& g : hand().cards.codes())
            all.insert(all.end(), g.begin(), g.end());
        std::sort(all.begin(), all.end());
        return all;
    }
    // What went out from `from` on, but the grouping reports.
    QStringList actedFrom(int from) {
        QStringList acted;
        for (const QString& cmd : sentFrom(from))
            if (!cmd.startsWith(QStringLiteral("GROUP|"))) acted << cmd;
        return acted;
    }
    bool chatOpen() { return view->chatBox() && view->chatBox()->isOpen(); }
    bool boardOpen() { return view->scoreBoard() && view->scoreBoard()->isShown(); }
    bool onScreen(const QString& name) {
        const platform::NodeRef n = find(name);
        for (platform::NodeRef p = n; p; p = p.parent())
            if (!p.visible()) return false;
        return n.valid() && n.stageBounds().intersects(QRectF(QPointF(), display.stageSize()));
    }
};

// The player finishes with the two of spades and the server asks for the show.
void askDeclare(DraggingTable& t) {
    t.pickToFourteen();
    t.tapCard(39);
    t.tap(QStringLiteral("btnFinish"));
    t.tap(QStringLiteral("btnFinishYes"));
    t.server("DECLARE|2|30!");
    t.tap(QStringLiteral("btnDeclare"));
}

void offerFinish(DraggingTable& t) {
    t.pickToFourteen();
    t.tapCard(39);
    t.tap(QStringLiteral("btnFinish"));
}

// With 14 cards the two of spades is selected, so that Discard and Finish show for it.
void selectOneOfFourteen(DraggingTable& t) {
    t.pickToFourteen();
    t.tapCard(39);
}

TEST_P(DragRelease, ACardLetGoOverAControlWorksNoneButTheGroupButton) {
    struct Case {
        const char* control;
        std::function<void(DraggingTable&)> arm;
        std::vector<V> without = {};  // the variants whose table lacks the control
    } cases[] = {
        {"leavetableYes", [](DraggingTable& t) { t.tap(QStringLiteral("leavetabletButton")); }},
        {"leavetableNo", [](DraggingTable& t) { t.tap(QStringLiteral("leavetabletButton")); }},
        {"dropYes", [](DraggingTable& t) { t.tap(QStringLiteral("btnDropGame")); }},
        {"dropNo", [](DraggingTable& t) { t.tap(QStringLiteral("btnDropGame")); }},
        {"DeclareYes", askDeclare},
        {"DeclareNo", askDeclare},
        {"btnFinishYes", offerFinish},
        {"btnFinishNo", offerFinish},
        {"btnDropCard", selectOneOfFourteen},
        {"btnFinish", selectOneOfFourteen},
        {"open_cards", [](DraggingTable&) {}},
        {"open_chat", [](DraggingTable&) {}, {V::Tournament}},
        {"Scoreboard_btn", [](DraggingTable&) {}, {V::Point, V::Pool}},
        {"55", [](DraggingTable&) {}},
        {"openDeck", [](DraggingTable&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        if (std::find(c.without.begin(), c.without.end(), GetParam()) != c.without.end()) continue;
        DraggingTable t(GetParam());
        c.arm(t);
        const QString control = QString::fromLatin1(c.control);
        ASSERT_TRUE(t.onScreen(control));
        const DecisionState asked = t.view->panels().decision();
        const std::vector<int> held = t.codes();
        const int before = t.sentSinceJoin().size();
        // The nine of clubs, the last card of the first group.
        t.drag(t.grip(7), t.find(control).stageBounds().center());
        t.settle(200);
        EXPECT_EQ(t.actedFrom(before), QStringList());
        EXPECT_EQ(t.view->panels().decision(), asked);
        EXPECT_FALSE(t.find(QStringLiteral("DiscardedCards")).valid());
        EXPECT_FALSE(t.chatOpen());
        EXPECT_FALSE(t.boardOpen());
        EXPECT_FALSE(t.view->gestures().holding());
        EXPECT_EQ(t.codes(), held);
        EXPECT_TRUE(t.hand().cards.selection.empty());
    }
}

// Where a release over the Group button is enough, a card let go over it gathers the selection; where a
// whole tap is needed, it gathers nothing. The dragged card goes back to its group either way.
TEST_P(DragRelease, ACardLetGoOverTheGroupButtonGathersOnlyWhereAReleaseIsEnough) {
    DraggingTable t(GetParam());
    t.tapCard(1);
    t.tapCard(13);
    ASSERT_TRUE(t.onScreen(QStringLiteral("btnGroup")));
    const int before = t.sentSinceJoin().size();
    t.drag(t.grip(7), t.find(QStringLiteral("btnGroup")).stageBounds().center());
    t.settle(200);
    EXPECT_EQ(t.actedFrom(before), QStringList());
    const bool gathers = !t.variant.groupNeedsWholeTap;
    const auto groups = t.hand().cards.codes();
    const auto last = std::find_if(groups.rbegin(), groups.rend(), [](const auto& g) { return !g.empty(); });
    std::vector<int> lastGroup = *last;
    std::sort(lastGroup.begin(), lastGroup.end());
    EXPECT_EQ(lastGroup == (std::vector<int>{1, 13}), gathers);
    EXPECT_EQ(t.codes(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 13, 26, 39, 52}));
    EXPECT_TRUE(t.hand().cards.selection.empty());
}

// A touch the system takes away mid-drag puts the card back where it was, selects, sends and opens
// nothing, and the next tap is a tap.
TEST_P(DragRelease, ACancelledTouchPutsTheHeldCardBackAndTheNextTapSelects) {
    DraggingTable t(GetParam());
    const auto touch = platform::PointerSource::Touch;
    const auto layout = t.hand().cards.codes();
    const QPointF from = t.grip(7);
    const QPointF rest = t.view->handView().face(t.hand().cards.groups[0].back().key).position();
    const int before = t.sentSinceJoin().size();
    t.display.press(from, touch);
    t.display.move(from + QPointF(-300, -200), touch);
    t.display.move(t.centreOf(QStringLiteral("openDeck")), touch);
    t.display.cancelTouch();
    t.settle(200);
    EXPECT_FALSE(t.view->gestures().holding());
    EXPECT_EQ(t.hand().cards.codes(), layout);
    const platform::NodeRef face = t.view->handView().face(t.hand().cards.groups[0].back().key);
    EXPECT_EQ(face.position(), rest);
    EXPECT_EQ(face.alpha(), 1);
    EXPECT_LT(t.find(QStringLiteral("NewGrpMC")).x(), -1000);
    EXPECT_TRUE(t.sentFrom(before).isEmpty());
    t.tapCard(7, touch);
    EXPECT_EQ(t.hand().cards.selection.size(), 1u);
}

// The server's time-out while a card is held over another group: the card joins that group, then the
// named card leaves; no card is lost or doubled.
void timeOutWhileHolding(DraggingTable& t) {
    // Low on the cards, where a question's panel over the top of the hand leaves them in sight.
    const QPointF low(0, 40);
    const QPointF from = t.grip(7) + low;
    const QPointF over = t.grip(26) + low;  // the two of hearts, group 3
    t.display.press(from);
    t.display.move((from + over) / 2);
    t.display.move(over);
    t.settle();
    ASSERT_TRUE(t.view->gestures().holding());
    t.server("TIMEOUTCARD|14!");
    t.settle(200);
    EXPECT_FALSE(t.view->gestures().holding());
    const auto groups = t.hand().cards.codes();
    const auto with = std::find_if(groups.begin(), groups.end(),
                                   [](const auto& g) { return std::find(g.begin(), g.end(), 7) != g.end(); });
    ASSERT_NE(with, groups.end());
    EXPECT_NE(std::find(with->begin(), with->end(), 26), with->end());
    EXPECT_EQ(t.codes(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 13, 26, 39, 52}));
    t.display.release(over);
    t.settle(200);
    EXPECT_EQ(t.codes(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 13, 26, 39, 52}));
    EXPECT_TRUE(t.sentSinceJoin().filter(QStringLiteral("THROWNCARD")).isEmpty());
}

// So too while the finish question is open: its withdrawal lays the hand out again, and the card under
// the finger stays there.
TEST_P(DragRelease, ATimeOutLetsTheHeldCardGoIntoTheGroupUnderIt) {
    for (const bool finishOpen : {false, true}) {
        SCOPED_TRACE(finishOpen ? "finish question open" : "no question");
        DraggingTable t(GetParam());
        if (finishOpen)
            offerFinish(t);
        else
            t.pickToFourteen();
        timeOutWhileHolding(t);
    }
}

// The Group button, then the server's time-out before the cards move: the cards still in the hand are
// gathered, the timed-out one is not.
TEST_P(DragRelease, AGroupTapThenATimeOutGathersTheCardsStillHeld) {
    DraggingTable t(GetParam());
    t.pickToFourteen();
    t.tapCard(1);
    t.tapCard(14);
    t.tapCard(26);
    ASSERT_TRUE(t.tap(QStringLiteral("btnGroup")));
    // No frame passes between the two: the server's discard comes in the same read.
    t.line().deliver(wire::testing::serverFrame(QStringLiteral("TIMEOUTCARD|14!")));
    QCoreApplication::processEvents();
    t.settle(200);
    const auto groups = t.hand().cards.codes();
    const auto last = std::find_if(groups.rbegin(), groups.rend(), [](const auto& g) { return !g.empty(); });
    std::vector<int> lastGroup = *last;
    std::sort(lastGroup.begin(), lastGroup.end());
    EXPECT_EQ(lastGroup, (std::vector<int>{1, 26}));
    EXPECT_EQ(t.codes(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 13, 26, 39, 52}));
}

}  // namespace
}  // namespace table::view
