#include "display_fixture.h"
#include "platform/display_round_rect.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>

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
    RoundRectLook card{{170, 240}, 14, QColor("#fbf7ee"), {}, false, true, 2, QColor("#c9bfa9")};
    const QTransform at = QTransform::fromTranslate(10.4, 20.6);
    const QRect pieces[] = {{200, 100, 80, 60}, {12, 24, 90, 90},   {600, 150, 30, 40},
                            {5, 140, 30, 60},   {150, 230, 40, 40}, {20, 18, 140, 8}};
    for (const RoundRectLook* look : {&ring, &rail, &shade, &card}) {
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

// An unturned box is drawn in parts, a plain cross and its four corners (a box round all the way at
// its ends: a plain middle and the two ends), on whole pixels; together they come out as its one
// rounded outline would, with no seam where they meet, at any scale.
TEST(RoundRectPaint, ABoxInPartsIsItsOutline) {
    const QColor edge("#c9bfa9"), face("#fbf7ee");
    const RoundRectLook card{{170, 240}, 14, face, {}, false, true, 2, edge};
    const RoundRectLook rail{{600, 300}, 150, face, {}, false, true, 3, edge};
    for (const RoundRectLook* look : {&card, &rail})
        for (const QSizeF scale : {QSizeF(1, 1), QSizeF(0.565, 1.78), QSizeF(0.55, 0.55)}) {
            const QTransform at =
                QTransform::fromScale(scale.width(), scale.height()) * QTransform::fromTranslate(10, 20);
            QImage parts(640, 580, QImage::Format_ARGB32_Premultiplied),
                outline(parts.size(), parts.format());
            parts.fill(Qt::black);
            outline.fill(Qt::black);
            {
                QPainter p(&parts);
                paintRoundRect(p, *look, at);
            }
            {
                // Edges on whole pixels, as the box puts them; radii scaled, and at most half the box.
                QPainter p(&outline);
                p.setRenderHint(QPainter::Antialiasing);
                p.setPen(Qt::NoPen);
                const double w = look->borderWidth;
                const QRectF outer(QPointF(0, 0), look->size);
                for (const auto& [box, radius, colour] :
                     {std::tuple{outer, look->radius, edge},
                      std::tuple{outer.adjusted(w, w, -w, -w), look->radius - w, face}}) {
                    const QRectF d = at.mapRect(box);
                    const QRectF snapped(QPointF(std::round(d.left()), std::round(d.top())),
                                         QPointF(std::round(d.right()), std::round(d.bottom())));
                    QPainterPath path;
                    path.addRoundedRect(snapped, std::min(radius * scale.width(), snapped.width() / 2),
                                        std::min(radius * scale.height(), snapped.height() / 2));
                    p.setBrush(colour);
                    p.drawPath(path);
                }
            }
            int differ = 0;
            for (int y = 0; y < parts.height(); ++y)
                for (int x = 0; x < parts.width(); ++x)
                    differ += std::abs(qGray(parts.pixel(x, y)) - qGray(outline.pixel(x, y))) > 1;
            EXPECT_EQ(differ, 0) << look->size.width() << " wide, scaled " << scale.width() << " by "
                                 << scale.height();
        }
}

}  // namespace
}  // namespace platform::testing
