/*
 * Checks the tree of nodes: finding them by name or path, their lifetime, their order among
 * siblings, and the geometry that carries a point from a node through its parents to the stage and
 * on to the window. Expected boxes and points are worked out from the Card asset's 170 by 240
 * size, its origin at the centre, and a 1080 by 1920 stage.
 */
#include "display_fixture.h"

#include <stdexcept>

namespace platform::testing {
namespace {

TEST_F(DisplayTest, AssetCarriesNamesTextAndStateForTheRig) {
    Node panel = placed("Panel", "panel");
    EXPECT_EQ(panel.name(), "panel");
    EXPECT_EQ(panel.width(), 600);
    NodeRef ok = panel.child("btnOk");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok.text(), "OK");
    EXPECT_EQ(ok.child("label").text(), "OK");
    ok.setText("Fine");
    // Text set on the button must arrive at the label inside it, which is what is drawn.
    EXPECT_EQ(ok.child("label").text(), "Fine");
    EXPECT_EQ(panel.child("inner/deep").name(), "deep");
    // A path is followed step by step: "deep" lies under "inner", so it is not found by way of
    // btnOk, though a bare name finds it at any depth.
    EXPECT_FALSE(panel.child("btnOk/deep"));
    EXPECT_EQ(display.find("panel/btnCancel").text(), "Cancel");
    EXPECT_EQ(display.find("deep").width(), 10);
    EXPECT_FALSE(display.find("nothing"));
}

TEST_F(DisplayTest, MissingAndBrokenAssetsThrow) {
    EXPECT_THROW(display.create("NoSuchAsset"), std::runtime_error);
    EXPECT_THROW(display.create("Broken"), std::runtime_error);
}

TEST_F(DisplayTest, DestroyingANodeTakesItOffTheStageAtOnce) {
    NodeRef seen;
    {
        Node card = placed("Card", "c_AS");
        seen = card;
        EXPECT_TRUE(display.find("c_AS"));
    }
    EXPECT_FALSE(display.find("c_AS"));
    // The lookup above fails before the item is deleted; running the deferred deletions here tests
    // the handle once the item is really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(seen.valid());
    seen.setX(5);  // a handle to a gone item is harmless
}

TEST_F(DisplayTest, DepthOrderOperations) {
    Node box = display.container("box");
    Node a = display.container("a"), b = display.container("b"), c = display.container("c");
    box.addChild(a);
    box.addChild(b);
    box.addChildAt(c, 0);
    // Reads names from index 0, the bottom, to the last index, the top.
    auto order = [&] {
        QString s;
        for (int i = 0; i < box.childCount(); ++i)
            s += box.childAt(i).name();
        return s;
    };
    EXPECT_EQ(order(), "cab");
    a.moveToTop();
    EXPECT_EQ(order(), "cba");
    // Swapping exchanges two places and leaves the rest: "cba" becomes "abc".
    box.swapChildren(c, a);
    EXPECT_EQ(order(), "abc");
    box.swapChildren(b, c);
    EXPECT_EQ(order(), "acb");
    EXPECT_EQ(box.childIndex(b), 2);
    box.removeChild(c);
    EXPECT_EQ(order(), "ab");
    EXPECT_EQ(box.childIndex(c), -1);
}

TEST_F(DisplayTest, OriginPlacesScalesAndTurnsTheNode) {
    Node card = placed("Card", "card", {540, 960});
    // Half the size either side of the origin: 540 - 85 = 455 and 960 - 120 = 840. At scale 2 the
    // halves double, giving 370 and 720.
    EXPECT_EQ(card.stageBounds(), QRectF(455, 840, 170, 240));
    card.setScale(2);
    EXPECT_EQ(card.stageBounds(), QRectF(370, 720, 340, 480));
    card.setScale(1);
    card.setScaleX(-1);  // mirrored about the centre: the same box
    EXPECT_EQ(card.stageBounds().toRect(), QRect(455, 840, 170, 240));
    card.setScaleX(1);
    card.setTurn(60);  // cos 60 = one half
    EXPECT_NEAR(card.stageBounds().width(), 85, 1e-6);
    EXPECT_NEAR(card.stageBounds().center().x(), 540, 1e-6);
    // Set back first, so that the next width comes from the rotation alone: a quarter turn makes
    // the height of 240 the width.
    card.setTurn(0);
    card.setRotation(90);
    EXPECT_NEAR(card.stageBounds().width(), 240, 1e-6);
    EXPECT_EQ(card.position(), QPointF(540, 960));
}

TEST_F(DisplayTest, PointsConvertBetweenNodeAndStage) {
    Node box = display.container();
    box.setPosition({100, 200});
    box.setScale(2);
    display.stage().addChild(box);
    Node card = display.create("Card");
    box.addChild(card);
    card.setPosition({50, 0});
    // (85, 120) is the card's centre, at (50, 0) in the box; doubled and moved by (100, 200) it is
    // (200, 200).
    EXPECT_EQ(card.toStage({85, 120}), QPointF(200, 200));
    EXPECT_EQ(card.fromStage({200, 200}), QPointF(85, 120));
    EXPECT_TRUE(card.hits({200, 200}));
    // Half the height at scale 2 is 240, so 241 below the centre is just outside.
    EXPECT_FALSE(card.hits({200, 200 + 241}));
}

TEST_F(DisplayTest, OrientationSwitchTurnsTheWindowAndKeepsStageMapping) {
    const QSize before = display.windowSize();
    EXPECT_EQ(display.stageSize(), QSizeF(1080, 1920));
    EXPECT_EQ(display.stageToWindow({1080, 1920}), QPointF(before.width(), before.height()));

    // The window turns; the stage keeps its design area and is stretched onto it.
    display.setOrientation(Orientation::Landscape);
    settle();
    EXPECT_EQ(display.stageSize(), QSizeF(1080, 1920));
    EXPECT_EQ(display.windowSize(), before.transposed());
    EXPECT_TRUE(near(display.stageToWindow({1080, 1920}), QPointF(before.height(), before.width())));
    // The window is now as wide as it was high, so half the old height is the middle of the
    // stage's width.
    EXPECT_TRUE(near(display.windowToStage({before.height() / 2.0, 0}), QPointF(540, 0)));

    Node card = placed("Card", "card", {540, 960});
    EXPECT_TRUE(display.tap("card"));
    display.resize({400, 100});  // exact fit: x and y stretch on their own
    settle();
    // 540 of 1080 is half of 400, and 960 of 1920 is half of 100.
    EXPECT_TRUE(near(display.stageToWindow({540, 960}), {200, 50}));
}

}  // namespace
}  // namespace platform::testing
