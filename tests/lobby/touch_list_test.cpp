// The list's physics on a manual clock, and the values rows are drawn from.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <tuple>

#include "lobby/list_rows.h"
#include "lobby/row_values.h"
#include "lobby_fixture.h"

namespace {

using lobby_test::LobbyRig;

QByteArray rows(int n) {
    QJsonArray a;
    for (int i = 0; i < n; ++i)
        a.append(QJsonObject{{"Tableid", 100 + i}, {"PointValue", i}, {"MaxPlayers", 6}, {"PlayerCount", 0}});
    return QJsonDocument(a).toJson();
}

// Drags the lobby's own list past its end and follows the way back. A long list pulled 100 down
// sits at 10 and returns through 3 to 0. A short list pushed up 300 sits at minus the square root
// of 300, about -17.3, and keeps 80 % a tick: -13.9, then -11.1.
TEST(TouchList, SpringsBackDriftsAndRests) {
    struct Case {
        int rows;
        double dragTo;              // finger's end, from a press at y 600
        std::vector<double> ticks;  // the offset after each tick past the release
    } cases[] = {
        {20, 700, {3, 0}},  // 100 px down at the top: 10 px past it, then back by 70 % a tick
        {3,
         300,
         {-0.8 * std::sqrt(300.0),
          -0.64 * std::sqrt(300.0)}},  // a short list pushed up: damped, back by 20 % a tick
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        LobbyRig rig;
        rig.start();
        rig.answer("GetRummyDataWithFilters", rows(c.rows));
        // Lets the short list's bar fade first, so that only the spring moves during the measured
        // ticks.
        rig.frames(12);
        lobby::TouchList& list = *rig.lobby->list();
        const QPointF origin = list.node().toStage({500, 600});
        rig.display.press(origin);
        // The drag is made in two equal steps, and the release is at the point of the last move,
        // so lifting the finger adds no distance.
        rig.display.move(list.node().toStage({500, (600 + c.dragTo) / 2}));
        rig.display.move(list.node().toStage({500, c.dragTo}));
        rig.display.release(list.node().toStage({500, c.dragTo}));
        rig.settle();
        for (double expected : c.ticks) {
            rig.frames(1);
            EXPECT_NEAR(list.offset(), expected, 1e-6);
        }
        // The 20 % rule alone never quite reaches zero: after 42 ticks about 0.0015 of the 17.3
        // would be left. The list must cut such a remainder off to stop ticking.
        rig.frames(40);
        EXPECT_FALSE(list.ticking());  // at rest the list asks for no frames
    }
}

// A list of `rows` table rows (150 high) in an area `height` high, at the stage's top left, on top of
// everything, with the window at the stage's own size so that a finger moves by whole stage units.
struct ListOnStage {
    // The order of the members matters: they are destroyed from last to first, so the subscription
    // goes before the list, and the list before the rig whose display it was built on.
    LobbyRig rig;
    std::unique_ptr<lobby::TouchList> list;
    int selected = 0;
    platform::Subscription sub;
    ListOnStage(int rows, double height) {
        rig.display.resize({1080, 1920});
        list = std::make_unique<lobby::TouchList>(rig.display, 1080, height);
        rig.display.stage().addChild(list->node());
        for (int i = 0; i < rows; ++i)
            list->addListItem(std::make_unique<lobby::TableRow>(rig.display, i, lobby::TableRowValues{}));
        // The handler keeps this pointer to count taps, so the object must stay where it was
        // built.
        sub = list->itemSelected.connect([this](lobby::ListRow&) { ++selected; });
        rig.settle();
    }
};

// One step of a gesture, and what holds after it: the offset, and whether row `armedRow` is armed.
struct Step {
    enum Op { Press, Move, Release, Tick } op;
    double y = 0;  // the finger, or the number of ticks
    // Left empty, this and the next field mean that nothing is checked after the step, not that
    // zero or false is expected.
    std::optional<double> offset = {};
    std::optional<bool> armed = {};
};

// The figures follow a few rules. A drag begins beyond 40 px and then takes in the whole distance,
// so 41 up gives -41 and 40 gives 0. A flick goes on by its last step less a tenth each tick:
// after a step of 30 from -80 come -110, -137 and -161.3. A push past the lower end counts by its
// square root, so 100 too far gives -10.
TEST(TouchList, GesturesStepByStep) {
    using S = Step;
    const double kLong = lobby::kListHeight;
    struct Case {
        const char* what;
        int rows;
        // Rows are 150 high, so 8 rows fill an area of 1200 exactly, and 20 rows, 3000 in all,
        // overflow the usual one.
        double height;
        // Zero suits the long lists, whose drawn bar starts faded; 12 clears the bar of a short
        // list. One short list keeps 0 to show that a press made too early arms nothing.
        int fadeTicks;  // ticks between filling and the first press
        // The row under the press: 675 is the middle of row 4, which covers 600 to 750, and 225
        // the middle of row 1. With -1 there is no row, so no step of that case may set armed.
        int armedRow;
        std::vector<Step> steps;
        int selected;
    } cases[] = {
        {"released within one tick: no highlight, no tap",
         20,
         kLong,
         0,
         4,
         {{S::Press, 675}, {S::Tick, 1, {}, false}, {S::Release, 675, 0, false}},
         0},
        {"held two ticks: armed at the second, one tap, then the ordinary look",
         20,
         kLong,
         0,
         4,
         {{S::Press, 675}, {S::Tick, 1, {}, false}, {S::Tick, 1, {}, true}, {S::Release, 675, 0, false}},
         1},
        {"41 px up: the highlight goes, the list jumps 41, the release taps nothing",
         20,
         kLong,
         0,
         4,
         {{S::Press, 675}, {S::Tick, 2, {}, true}, {S::Move, 634, -41, false}, {S::Release, 634}},
         0},
        {"exactly 40 px: no drag, and the armed row still taps",
         20,
         kLong,
         0,
         4,
         {{S::Press, 675}, {S::Tick, 2, {}, true}, {S::Move, 635, 0, true}, {S::Release, 635}},
         1},
        {"a flick coasts at its last step, slowing by a tenth a tick",
         20,
         kLong,
         0,
         5,
         {{S::Press, 900},
          {S::Move, 850, -50},
          {S::Move, 820, -80},
          {S::Release, 820},
          {S::Tick, 1, -110},
          {S::Tick, 1, -137},
          {S::Tick, 1, -161.3}},
         0},
        {"a press stops the coasting at once, and arms nothing while the bar shows",
         20,
         kLong,
         0,
         5,
         {{S::Press, 900},
          {S::Move, 850},
          {S::Move, 820},
          {S::Release, 820},
          {S::Tick, 1, -110},
          {S::Press, 860},
          {S::Tick, 3, -110, false},
          {S::Release, 860, -110}},
         0},
        {"a short list takes a tap once its new bar has faded, and again after a drag has faded",
         3,
         kLong,
         0,
         1,
         {{S::Press, 225},
          {S::Tick, 2, 0, false},
          {S::Release, 225},
          {S::Tick, 8},
          {S::Press, 225},
          {S::Tick, 2, 0, true},
          {S::Release, 225},
          {S::Press, 225},
          {S::Move, 300},
          {S::Tick, 3},
          {S::Release, 300},
          {S::Tick, 1},
          {S::Press, 225},
          {S::Tick, 2, {}, false},
          {S::Release, 225},
          {S::Tick, 12},
          {S::Press, 225},
          {S::Tick, 2, 0, true},
          {S::Release, 225}},
         2},
        {"a short list pulled down returns by 70 % a tick",
         3,
         kLong,
         12,
         0,
         {{S::Press, 200},
          {S::Move, 250},
          {S::Move, 300, 10},
          {S::Release, 300},
          {S::Tick, 1, 3},
          {S::Tick, 1, 0}},
         0},
        {"rows exactly as tall as the area, pushed up: back by a tenth of the gap a tick",
         8,
         1200,
         12,
         0,
         {{S::Press, 600},
          {S::Move, 550},
          {S::Move, 500, -10},
          {S::Release, 500},
          {S::Tick, 1, -9},
          {S::Tick, 1, -8.1}},
         0},
        {"an empty list's ground drags and springs back",
         0,
         kLong,
         0,
         -1,
         {{S::Press, 600},
          {S::Move, 650},
          {S::Move, 700, 10},
          {S::Release, 700},
          {S::Tick, 1, 3},
          {S::Tick, 1, 0}},
         0},
        {"a long list pushed past its end: damped, then back by a tenth of the gap",
         10,
         kLong,
         0,
         0,
         {{S::Press, 900},
          {S::Move, 850},
          {S::Move, 600, -280},
          {S::Release, 600},
          {S::Tick, 1, -279.5},
          {S::Tick, 1, -279.05}},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case builds its own stage and list, so neither an offset nor a tap count carries
        // over.
        ListOnStage on(c.rows, c.height);
        on.rig.frames(c.fadeTicks);
        lobby::TouchList& list = *on.list;
        for (const Step& s : c.steps) {
            switch (s.op) {
                case S::Press:
                    on.rig.display.press({500, s.y});
                    break;
                case S::Move:
                    on.rig.display.move({500, s.y});
                    break;
                case S::Release:
                    on.rig.display.release({500, s.y});
                    break;
                case S::Tick:
                    // For a tick, y is a count of frames and not a position.
                    on.rig.frames(static_cast<int>(s.y));
                    break;
            }
            on.rig.settle();
            if (s.offset) {
                EXPECT_NEAR(list.offset(), *s.offset, 1e-6) << "after the step at " << s.y;
            }
            if (s.armed) {
                // Looks the row up only when a step asks for it, which lets the empty list go
                // through the same loop.
                EXPECT_EQ(list.row(c.armedRow).armed(), *s.armed) << "after the step at " << s.y;
            }
        }
        // Checked after all the steps, so a tap too many fails as surely as a missing one.
        EXPECT_EQ(on.selected, c.selected);
    }
}

TEST(TouchList, ABarShowsOnlyOnListsTallerThanTheirArea) {
    // Three rows take 450 of 1225, eight take exactly 1200 of 1200, and nine need 1350, so only
    // the last gets a bar; a height equal to the area does not count as taller. The first entry
    // fixes the types for the others, so heights are written as doubles.
    for (const auto& [rows, height, bar] :
         {std::tuple{3, 1225.0, false}, {8, 1200.0, false}, {9, 1200.0, true}}) {
        ListOnStage on(rows, height);
        EXPECT_EQ(on.rig.display.find("scrollBar").visible(), bar) << rows;
        // A bar that is drawn starts faded, so the list takes taps at once; one left empty keeps the
        // new bar's full opacity, which fades a tenth a tick.
        EXPECT_EQ(on.list->barOpacity(), bar ? 0 : 1);
        on.rig.frames(LobbyRig::kBarFadeTicks);
        EXPECT_EQ(on.list->barOpacity(), 0);
        // The fade itself needs ticks, so the list may stop asking for frames only once the bar is
        // gone.
        EXPECT_FALSE(on.list->ticking());
    }
}

TEST(RowValues, StartTimesAndRegisterLabels) {
    // From noon on the hour loses 12 and has no leading zero, so 18:30 becomes 6:30 PM, but 12:30
    // stays 12:30 PM.
    EXPECT_EQ(lobby::startText("2024-03-05T18:30:00"), "05-03-2024 6:30:00 PM");
    EXPECT_EQ(lobby::startText("2024-03-05T12:30:00"), "05-03-2024 12:30:00 PM");
    EXPECT_EQ(lobby::startText("2024-03-05T09:05:00"), "05-03-2024 09:05:00 AM");
    // Morning hours keep their two digits, so midnight reads 00 and not 12.
    EXPECT_EQ(lobby::startText("2024-03-05T00:00:10"), "05-03-2024 00:00:10 AM");
    EXPECT_EQ(lobby::registerLabel("RegEnd", true), "Take Seat");
    EXPECT_EQ(lobby::registerLabel("RegStart", false), "Register");
    // For a status the code does not know, the register label is empty, while the status text
    // passes the word through unchanged.
    EXPECT_EQ(lobby::registerLabel("Odd", false), "");
    EXPECT_EQ(lobby::statusText("RegEnd"), "Starting soon");
    EXPECT_EQ(lobby::statusText("Odd"), "Odd");
}

}  // namespace
