#pragma once
// A screen that the tests picture, checked as a player meets it: with RUMMY_SHOTS set it is pictured and
// its taps are checked (support/shots.h); in every run its texts must read whole and its controls stand
// apart (support/layout_check.h), which is quick enough for every test.

#include <QString>

#include "platform/display.h"
#include "support/layout_check.h"
#include "support/shots.h"

namespace testing_support {

inline void look(platform::Display& display, const QString& name) {
    if (shotsWanted())
        shoot(display, name);
    else
        expectLayoutApart(display, name);
}

}  // namespace testing_support
