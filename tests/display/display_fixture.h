#pragma once
// A display on a manual clock with the test assets, in a window a quarter of the stage's size.

#include "platform/display.h"
#include "support/window_fit.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineF>
#include <ostream>
#include <sstream>

// Readable failures for Qt's geometry types.
inline void PrintTo(const QPointF& p, std::ostream* os) {
    *os << "(" << p.x() << ", " << p.y() << ")";
}
inline void PrintTo(const QRectF& r, std::ostream* os) {
    *os << "(" << r.x() << ", " << r.y() << " " << r.width() << "x" << r.height() << ")";
}
inline void PrintTo(const QSize& s, std::ostream* os) {
    *os << s.width() << "x" << s.height();
}
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace platform::testing {

// Points equal within rounding (Qt Quick maps points in single precision).
inline ::testing::AssertionResult near(QPointF a, QPointF b) {
    if (QLineF(a, b).length() < 1e-3) return ::testing::AssertionSuccess();
    std::ostringstream out;
    PrintTo(a, &out);
    out << " is not ";
    PrintTo(b, &out);
    return ::testing::AssertionFailure() << out.str();
}

class DisplayTest : public ::testing::Test {
  protected:
    DisplayTest() {
        display.addAssetFolder("qrc:/test-assets/");
        display.resize(kWindow);
        display.show();
        settle();
    }
    ~DisplayTest() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Lets the window take what the platform did to it (shown, resized), and the stage follow its size.
    void settle() {
        QCoreApplication::processEvents();
        EXPECT_TRUE(testing_support::waitForFit(display));
    }

    // A node from a test asset, placed on the stage at `at`.
    Node placed(const QString& asset, const QString& name, QPointF at = {}) {
        Node n = display.create(asset, name);
        n.setPosition(at);
        display.stage().addChild(n);
        return n;
    }

    static constexpr QSize kWindow{270, 480};
    Clock clock{Clock::Mode::Manual};
    Display display{clock};
};

}  // namespace platform::testing
