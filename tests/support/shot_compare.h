#pragma once
// Whether a picture shows the same shapes in the same places as one the software renderer took of the
// same screen. The two renderers smooth edges differently (the GPU only where it multisamples, and by
// other rules), set text from other glyph pictures, and may put an edge a pixel apart: so the pictures
// are compared as the mean colours of cells 8 pixels wide at full size, on two grids half a cell apart,
// and a cell fails only where its colour stands far from the other's. A smoothed edge or a glyph drawn
// another way moves a cell's mean by a few shades (at most about 50 across every screen the tests
// picture); a shape left out or drawn elsewhere changes whole cells from its colour to its ground's, as a
// small pointer 22 by 40 units does by some 200. The small pictures are not compared: at a third of the
// size a cell is 3 pixels, and the renderers' text alone differs by more.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cmath>

namespace testing_support {

namespace shot_compare {
// A cell's side, in the pixels of a full-size picture.
inline constexpr int kCell = 8;
// How far the mean of one colour channel over a cell may stand from the other picture's.
inline constexpr int kTolerance = 64;

struct Cell {
    QRect box;
    int distance = 0;
};

// The mean colour of `box` in `image`.
inline QColor meanOf(const QImage& image, QRect box) {
    long sums[3] = {0, 0, 0};
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            sums[0] += qRed(p);
            sums[1] += qGreen(p);
            sums[2] += qBlue(p);
        }
    const long n = long(box.width()) * box.height();
    return QColor(int(sums[0] / n), int(sums[1] / n), int(sums[2] / n));
}

// The cell of the two grids whose colours stand farthest apart.
inline Cell farthestCell(const QImage& a, const QImage& b) {
    Cell worst;
    for (const int offset : {0, kCell / 2})
        for (int y = offset; y + kCell <= a.height(); y += kCell)
            for (int x = offset; x + kCell <= a.width(); x += kCell) {
                const QRect box(x, y, kCell, kCell);
                const QColor p = meanOf(a, box), q = meanOf(b, box);
                const int distance = std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                                               std::abs(p.blue() - q.blue())});
                if (distance > worst.distance) worst = {box, distance};
            }
    return worst;
}
}  // namespace shot_compare

// Expects `shot` to show what the picture `file` in `folder` shows, but for how edges are smoothed.
inline void expectDrawnAsIn(const QImage& shot, const QString& folder, const QString& file) {
    using namespace shot_compare;
    const QImage reference = QImage(folder + QLatin1Char('/') + file).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(reference.isNull()) << file.toStdString() << ": no picture to compare with in "
                                     << folder.toStdString();
    ASSERT_EQ(reference.size(), shot.size()) << file.toStdString();
    const Cell worst = farthestCell(shot.convertToFormat(QImage::Format_RGB32), reference);
    EXPECT_LE(worst.distance, kTolerance)
        << file.toStdString() << ": drawn otherwise than in " << folder.toStdString() << " at pixels ("
        << worst.box.x() << ", " << worst.box.y() << ") to (" << worst.box.right() << ", "
        << worst.box.bottom() << ")";
}

}  // namespace testing_support
