#include "display_fixture.h"
#include "platform/display_round_rect.h"

#include <QImage>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cstdlib>

namespace platform::testing {
namespace {

constexpr QSize kFull{1080, 1920};
constexpr int kKinds = 8;
constexpr int kVerticalGradient = 4, kAcrossGradient = 5;
constexpr int kLeft = 40, kRight = 560, kTop = 20, kPitch = 180;
constexpr QSize kArea{420, 170};  // the largest box of a kind, with room around it

struct Difference {
    int far = 0;  // pixels whose colours stand far apart
    double mean = 0;
};

// The Rectangle and the RoundRect of kind `kind` compared pixel by pixel.
Difference compare(const QImage& shot, int kind) {
    Difference d;
    long total = 0;
    const int top = kTop + kind * kPitch - 5;
    for (int y = top; y < top + kArea.height(); ++y)
        for (int x = -5; x < kArea.width(); ++x) {
            const QColor a = shot.pixelColor(kLeft + x, y), b = shot.pixelColor(kRight + x, y);
            const int most = std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                       std::abs(a.blue() - b.blue())});
            total += most;
            if (most > 64) ++d.far;
        }
    d.mean = static_cast<double>(total) / (kArea.width() + 5) / kArea.height();
    return d;
}

class RoundRectTest : public DisplayTest {
  protected:
    RoundRectTest() {
        display.resize(kFull);
        settle();
        display.stage().addChild(boxes);
    }
    void expectAlike(const char* when) {
        const QImage shot = display.grab().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shot.size(), kFull);
        for (int kind = 0; kind < kKinds; ++kind) {
            const Difference d = compare(shot, kind);
            // Rectangle leaves a gradient's corners jagged, where RoundRect smooths them.
            const bool gradient = kind == kVerticalGradient || kind == kAcrossGradient;
            EXPECT_LE(d.far, gradient ? 150 : 8) << when << ", kind " << kind;
            EXPECT_LT(d.mean, 0.5) << when << ", kind " << kind;
        }
    }
    Node boxes = display.create("RoundBoxes", "boxes");
};

TEST_F(RoundRectTest, DrawsAsRectangleDoes) {
    expectAlike("as made");
    boxes.gotoAndStop(1);  // a gradient's stop changes colour
    expectAlike("with a stop changed");
    boxes.setTint(ColorTransform::darken(0.5));
    expectAlike("tinted");
    boxes.setPosition({0.4, 0.7});  // both lie across pixels
    expectAlike("off the pixel grid");
}

// A box drawn a piece at a time, as the window redraws only what changed, shows what it shows whole:
// pieces on its straight parts, across its corners and on its border.
TEST(RoundRectPaint, APieceDrawnAloneIsAsTheWhole) {
    RoundRectLook ring{{600, 300}, 60, QColor(0, 0, 0, 0), {}, false, true, 4, QColor("#f0c040")};
    RoundRectLook rail{
        {600, 300}, 150, QColor("#603a20"), {{0, QColor("#806040")}, {1, QColor("#302010")}}, false,
        true,       3,   QColor("#e0b060")};
    RoundRectLook shade{{600, 300}, 150, QColor(0, 0, 0, 128), {}, false, false, 0, {}};
    const QTransform at = QTransform::fromTranslate(10.4, 20.6);
    const QRect pieces[] = {{200, 100, 80, 60}, {12, 24, 90, 90}, {600, 150, 30, 40}, {5, 140, 30, 60}};
    for (const RoundRectLook* look : {&ring, &rail, &shade}) {
        QImage whole(640, 340, QImage::Format_ARGB32_Premultiplied);
        whole.fill(Qt::black);
        {
            QPainter p(&whole);
            paintRoundRect(p, *look, at);
        }
        for (const QRect& piece : pieces) {
            QImage part(whole.size(), whole.format());
            part.fill(Qt::black);
            {
                QPainter p(&part);
                p.setClipRect(piece);
                paintRoundRect(p, *look, at);
            }
            int differ = 0;
            for (int y = piece.top(); y <= piece.bottom(); ++y)
                for (int x = piece.left(); x <= piece.right(); ++x)
                    differ += qGray(part.pixel(x, y)) != qGray(whole.pixel(x, y));
            EXPECT_EQ(differ, 0) << "piece at " << piece.x() << ", " << piece.y() << "; radius "
                                 << look->radius;
        }
    }
}

}  // namespace
}  // namespace platform::testing
