#include "table/view/hand/drop_zones.h"

#include <gtest/gtest.h>

namespace table::view {
namespace {

using Kind = DropPlace::Kind;

TEST(DropZones, TheHandBandIsCutIntoGroupZonesAndTheDecksTakeOnlyAFullHand) {
    DropContext c;
    c.anchors = {150, 510, 940, 1300, 1660, 1712};
    c.cardsInHand = 14;
    struct Case {
        double x, y;
        bool overOpen, overFinish;
        DropPlace expected;
    } cases[] = {
        {0, 780, false, false, {Kind::IntoGroup, 0}},
        {460, 780, false, false, {Kind::IntoGroup, 0}},  // exactly A2 - 50: its right end belongs to group 1
        {461, 780, false, false, {Kind::IntoGroup, 1}},
        {1250, 780, false, false, {Kind::IntoGroup, 2}},  // exactly A4 - 50 joins group 3
        {1610, 780, false, false, {Kind::IntoGroup, 3}},  // exactly A5 - 50 joins group 4
        {1640, 780, false, false, {Kind::IntoGroup, 4}},  // 170 past the last card opens a new group
        {1900, 780, false, false, {Kind::IntoGroup, 5}},
        {1076, 405, true, false, {Kind::Discard, 0}},
        {1076, 600, true, false, {Kind::IntoGroup, 2}},  // low over the open deck: by its x on the band
        {1312, 405, false, true, {Kind::Finish, 0}},
        {700, 300, false, false, {Kind::Source, 0}},
        {-5, 780, false, false, {Kind::Source, 0}},
    };
    for (const Case& k : cases) {
        c.overOpenDeck = k.overOpen;
        c.overFinishSlot = k.overFinish;
        EXPECT_EQ(dropDestination(k.x, k.y, c), k.expected) << k.x << "," << k.y;
    }
    c.overOpenDeck = true;
    c.cardsInHand = 13;
    EXPECT_EQ(dropDestination(1076, 405, c), (DropPlace{Kind::Source, 0}));
    c.cardsInHand = 14;
    c.cardThrown = true;
    EXPECT_EQ(dropDestination(1076, 405, c), (DropPlace{Kind::Source, 0}));
}

TEST(DropZones, TheSixthZoneReachesHigherWhereTheTableSaysSo) {
    DropContext c;
    c.anchors = {130, 490, 780, 1070, 1360, 1650};
    EXPECT_EQ(dropDestination(1800, 400, c), (DropPlace{Kind::Source, 0}));
    c.sixthZoneTop = 340;
    EXPECT_EQ(dropDestination(1800, 400, c), (DropPlace{Kind::IntoGroup, 5}));
}

}  // namespace
}  // namespace table::view
