/*
 * Places test assets on the stage, grabs the window and compares single pixels with the expected
 * colours. The tests cover plain drawing, tints put on and taken off, and a shape removed and
 * added again. A grab is a still image, so every change needs a new one before it can be checked.
 */
#include "display_fixture.h"

#include <QImage>

namespace platform::testing {
namespace {

// The window pixel at a stage point.
QColor pixelAt(Display& display, const QImage& shot, QPointF stage) {
    // The window is a quarter of the stage's size, and the image counts device pixels: {300, 400}
    // becomes {75, 100}, then is multiplied by the pixel ratio.
    const QPoint p = (display.stageToWindow(stage) * shot.devicePixelRatio()).toPoint();
    return shot.pixelColor(p);
}

TEST_F(DisplayTest, GrabShowsTheSceneAsDrawn) {
    Node card = placed("Card", "card", {300, 400});
    Node dim = placed("Card", "dim", {780, 400});
    dim.setTint(ColorTransform::darken(0.5));
    Node ring = placed("Band", "ring", {300, 1200});
    ring.setSweep(90);  // the upper right quarter
    QImage red(8, 8, QImage::Format_ARGB32);
    red.fill(Qt::red);
    Node avatar = display.picture("avatar");
    avatar.setImage(red);
    avatar.setSize(200, 200);
    avatar.setPosition({700, 1100});
    display.stage().addChild(avatar);
    Node button = placed("Button", "button", {540, 1600});
    button.setText("Drop");

    const QImage shot = display.grab();
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size() / shot.devicePixelRatio(), kWindow);
    EXPECT_EQ(pixelAt(display, shot, {300, 400}), QColor(Qt::white));
    // White at half brightness: 255 * 0.5 = 127.5, rounded to 128.
    EXPECT_EQ(pixelAt(display, shot, {780, 400}), QColor(128, 128, 128));
    // 120 right and 120 up is about 170 from the centre, in the middle of the band, at 45 degrees
    // and so inside the sweep of 90.
    EXPECT_EQ(pixelAt(display, shot, {300 + 120, 1200 - 120}), QColor("#00c000"));
    EXPECT_EQ(pixelAt(display, shot, {300 - 120, 1200 - 120}), QColor(Qt::black));  // outside the sweep
    // A picture is placed by its top left corner, so this is its centre.
    EXPECT_EQ(pixelAt(display, shot, {800, 1200}), QColor(Qt::red));
    EXPECT_EQ(pixelAt(display, shot, {560, 1610}), QColor(Qt::blue));

    dim.setTint({});  // the first colours come back
    EXPECT_EQ(pixelAt(display, display.grab(), {780, 400}), QColor(Qt::white));
}

// A part drawn in its holder's colour gets its own first colour back, not the holder's tinted one.
TEST_F(DisplayTest, ATintTakenOffGivesBackTheColoursOfPartsThatFollowTheirHolder) {
    Node mark = placed("Glyphed", "mark", {100, 100});
    mark.setTint(ColorTransform::darken(0.5));
    // The green c0 is 192, and half of it is 96.
    EXPECT_EQ(pixelAt(display, display.grab(), {130, 130}), QColor(0, 96, 0));
    mark.setTint({});
    EXPECT_EQ(pixelAt(display, display.grab(), {130, 130}), QColor("#00c000"));
}

TEST_F(DisplayTest, AVectorShapeTakenOffTheStageAndPutBackIsDrawnAgain) {
    Node mark = placed("VectorMark", "mark", {100, 100});
    // Repeated so that the shape is also checked after being put back, not just when first shown.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(pixelAt(display, display.grab(), {130, 130}), QColor("#00c000")) << round;
        display.stage().removeChild(mark);
        EXPECT_FALSE(mark.parent().valid());
        EXPECT_EQ(pixelAt(display, display.grab(), {130, 130}), QColor(Qt::black)) << round;
        display.stage().addChild(mark);
    }
}

}  // namespace
}  // namespace platform::testing
