// The list's physics on a manual clock, and the values rows are drawn from.
#include <gtest/gtest.h>

#include <cmath>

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
        rig.frames(12);
        lobby::TouchList& list = *rig.lobby->list();
        const QPointF origin = list.node().toStage({500, 600});
        rig.display.press(origin);
        rig.display.move(list.node().toStage({500, (600 + c.dragTo) / 2}));
        rig.display.move(list.node().toStage({500, c.dragTo}));
        rig.display.release(list.node().toStage({500, c.dragTo}));
        rig.settle();
        for (double expected : c.ticks) {
            rig.frames(1);
            EXPECT_NEAR(list.offset(), expected, 1e-6);
        }
        rig.frames(40);
        EXPECT_FALSE(list.ticking());  // at rest the list asks for no frames
    }
}

TEST(RowValues, StartTimesAndRegisterLabels) {
    EXPECT_EQ(lobby::startText("2024-03-05T18:30:00"), "05-03-2024 6:30:00 PM");
    EXPECT_EQ(lobby::startText("2024-03-05T12:30:00"), "05-03-2024 12:30:00 PM");
    EXPECT_EQ(lobby::startText("2024-03-05T09:05:00"), "05-03-2024 09:05:00 AM");
    EXPECT_EQ(lobby::startText("2024-03-05T00:00:10"), "05-03-2024 00:00:10 AM");
    EXPECT_EQ(lobby::registerLabel("RegEnd", true, "x"), "Take Seat");
    EXPECT_EQ(lobby::registerLabel("RegStart", false, "x"), "Register");
    EXPECT_EQ(lobby::registerLabel("Odd", false, "Register"), "");
    EXPECT_EQ(lobby::statusText("RegEnd"), "Starting soon");
    EXPECT_EQ(lobby::statusText("Odd"), "Odd");
}

}  // namespace
