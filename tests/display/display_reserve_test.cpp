// A node of a reusable asset that goes is kept and made again for the next node in its state: the
// next node must look and behave as a new one, and every handle to the old one must be empty.
#include "platform/display_reserve.h"
#include "display_fixture.h"
#include "platform/display_node_access.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace platform::testing {
namespace {

class ReserveTest : public DisplayTest {
  protected:
    QQuickItem* itemOf(const NodeRef& n) { return NodeAccess::item(n); }
};

TEST_F(ReserveTest, ANodeMadeAgainFromTheReserveIsSetBackAndOldHandlesAreEmpty) {
    Node token = display.create("Token", "first", 1);
    display.stage().addChild(token);
    QQuickItem* item = itemOf(token);
    const QColor colour = item->property("color").value<QColor>();
    token.setPosition({300, 400});
    token.setScale(2);
    token.setRotation(30);
    token.setTurn(60);
    token.setAlpha(0.5);
    token.setVisible(false);
    token.setText("changed");
    token.setTint(ColorTransform::darken(0.5));
    token.setHitSelf(false);
    int heard = 0;
    Subscription listening = token.onPointer([&](PointerEvent&) { ++heard; });
    Node badge = display.create("Card", "badge");
    QPointer<QQuickItem> adopted = itemOf(badge);
    token.adopt(std::move(badge));
    Node lent = display.container("lent");
    token.addChild(lent);
    NodeRef old = token;

    token.reset();
    EXPECT_EQ(display.reserve().kept(), 1);
    EXPECT_FALSE(old.valid());
    EXPECT_FALSE(display.find("first"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(adopted) << "what the node adopted goes with it";
    EXPECT_TRUE(lent.valid()) << "what was only added is let go";
    EXPECT_FALSE(lent.parent());

    Node again = display.create("Token", "again", 1);
    EXPECT_EQ(itemOf(again), item);
    EXPECT_EQ(display.reserve().kept(), 0);
    EXPECT_FALSE(old.valid());
    EXPECT_FALSE(old == again);
    old.setX(999);  // a handle to the former use changes nothing
    EXPECT_EQ(again.name(), "again");
    EXPECT_TRUE(near(again.position(), {20, 30}));  // as a new one: its origin, the centre, at 20, 30
    EXPECT_EQ(again.scaleX(), 1);
    EXPECT_EQ(again.rotation(), 0);
    EXPECT_EQ(again.turn(), 0);
    EXPECT_EQ(again.alpha(), 1);
    EXPECT_EQ(again.text(), "plain");
    EXPECT_EQ(again.state(), 1);
    EXPECT_TRUE(again.tint().isIdentity());
    EXPECT_EQ(item->property("color").value<QColor>(), colour);
    EXPECT_EQ(again.childCount(), 1);

    display.stage().addChild(again);
    EXPECT_TRUE(again.visible());
    again.setPosition({500, 500});
    display.tap("again");
    EXPECT_EQ(heard, 0) << "the former use's listeners are gone";
}

TEST_F(ReserveTest, OnlyReusableNodesInTheirShapeAreKeptAndOnlyForTheirState) {
    struct Case {
        const char* what;
        std::function<Node()> make;
        bool kept;
    };
    const std::vector<Case> cases = {
        {"a reusable node", [&] { return display.create("Token", "t", 2); }, true},
        {"a node of another asset", [&] { return display.create("Card", "c", 0); }, false},
        {"a resized node",
         [&] {
             Node n = display.create("Token", "t", 2);
             n.setSize(10, 10);
             return n;
         },
         false},
        {"a clipped node",
         [&] {
             Node n = display.create("Token", "t", 2);
             n.setClip({40, 60});
             return n;
         },
         false},
    };
    std::vector<Node> inUse;  // held to the end, so that only the case's own node is kept
    for (const Case& c : cases) {
        c.make().reset();
        EXPECT_EQ(display.reserve().kept(), c.kept ? 1 : 0) << c.what;
        inUse.push_back(display.create("Token", "t", 0));  // another state takes nothing kept
        EXPECT_EQ(display.reserve().kept(), c.kept ? 1 : 0) << c.what;
        inUse.push_back(display.create("Token", "t", 2));
        EXPECT_EQ(display.reserve().kept(), 0) << c.what;
    }
    inUse.clear();
    EXPECT_EQ(display.reserve().kept(), Reserve::kPerState * 2);

    std::vector<Node> many;
    for (int i = 0; i < Reserve::kPerState + 2; ++i)
        many.push_back(display.create("Token", "t", 1));
    many.clear();
    EXPECT_EQ(display.reserve().kept(), Reserve::kPerState * 3);
}

TEST_F(ReserveTest, WhatAGoingNodeAdoptedIsKeptAndWhatItOnlyHeldIsNot) {
    Node held = display.create("Token", "held", 0);
    NodeRef adopted;
    {
        Node row = display.container("row");
        Node token = display.create("Token", "adopted", 0);
        adopted = token;
        row.adopt(std::move(token));
        row.addChild(held);
    }
    EXPECT_EQ(display.reserve().kept(), 1);
    EXPECT_FALSE(adopted.valid());
    EXPECT_TRUE(held.valid());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Node again = display.create("Token", "again", 0);
    EXPECT_EQ(again.name(), "again");
    EXPECT_EQ(display.reserve().kept(), 0) << "the kept one survived its row";
}

TEST_F(ReserveTest, AFullReserveKeepsItsFacesEven) {
    constexpr int kFaces = Reserve::kMost / Reserve::kPerState;
    {
        std::vector<Node> made;
        for (int face = 0; face < kFaces; ++face)
            for (int i = 0; i < Reserve::kPerState; ++i)
                made.push_back(display.create("Token", "t", face));
    }
    ASSERT_EQ(display.reserve().kept(), Reserve::kMost);
    display.create("Token", "t", 0).reset();  // its face has its share: deleted
    EXPECT_EQ(display.reserve().kept(), Reserve::kMost);
    display.create("Token", "t", kFaces).reset();  // a face not kept takes the place of one kept most
    EXPECT_EQ(display.reserve().kept(), Reserve::kMost);
    Node again = display.create("Token", "t", kFaces);
    EXPECT_EQ(display.reserve().kept(), Reserve::kMost - 1);
}

// A vector shape taken out of the window and put back is drawn from a stale picture, which crashed the
// renderer: an item stays in the window from its making, through its keeping and its next use, also
// when the tree it is put in is built before it is shown, or goes while others' items hang in it.
TEST_F(ReserveTest, AnItemStaysInTheWindowFromItsMakingThroughItsReuse) {
    int left = 0;
    QObject listening;  // goes before the count it writes into
    const auto watch = [&](const NodeRef& n) {
        EXPECT_TRUE(itemOf(n)->window()) << n.name().toStdString() << " was made outside the window";
        QObject::connect(itemOf(n), &QQuickItem::windowChanged, &listening,
                         [&](QQuickWindow* w) { left += !w; });
    };
    Node lent = display.container("lent");
    watch(lent);
    {
        Node token = display.create("Token", "kept", 0);
        watch(token);
        token.addChild(lent);
        display.stage().addChild(token);
    }
    ASSERT_EQ(display.reserve().kept(), 1);
    EXPECT_EQ(left, 0) << "keeping an item, or letting go of what it held";
    {
        Node table = display.container("table");
        EXPECT_TRUE(itemOf(table)->window()) << "a tree built before it is shown";
        Node again = display.create("Token", "again", 0);
        ASSERT_EQ(display.reserve().kept(), 0);
        table.addChild(again);
        table.addChild(lent);
        display.stage().addChild(table);
        again.reset();
    }
    EXPECT_EQ(left, 0) << "a kept item taken into a tree built off the stage, or a tree that goes";
    EXPECT_FALSE(lent.parent());
    display.stage().addChild(lent);
    EXPECT_TRUE(lent.visible());
}

TEST_F(ReserveTest, ADraggedNodeThatGoesIsNotFollowedInItsNextUse) {
    Node token = display.create("Token", "held", 0);
    display.stage().addChild(token);
    token.setPosition({300, 300});
    auto sub = token.onPointer([&](PointerEvent& e) {
        if (e.kind == PointerKind::DragStart) display.startDrag(token);
    });
    display.press({300, 300});
    display.move({400, 300});
    ASSERT_TRUE(near(token.position(), {400, 300}));
    token.reset();
    Node again = display.create("Token", "again", 0);
    display.stage().addChild(again);
    again.setPosition({100, 100});
    display.move({600, 600});
    display.release({600, 600});
    EXPECT_TRUE(near(again.position(), {100, 100}));
}

}  // namespace
}  // namespace platform::testing
