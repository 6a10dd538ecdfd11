/*
 * Checks how a hand's groups are spaced, closed up and thinned out, on plain Hand values without a
 * screen. handOf numbers the cards from 1 in group order, so a test can name a card by its key
 * alone.
 */
#include "table/view/hand/hand.h"

#include <gtest/gtest.h>

namespace table::view {
namespace {

// A hand of groups of the given sizes, each card a distinct one.
Hand handOf(std::initializer_list<int> sizes) {
    Hand h;
    CardKey key = 1;
    int g = 0;
    for (int size : sizes) {
        // Braces evaluate left to right, so the code is read after key has moved on: the first
        // card has key 1 and code 2.
        for (int i = 0; i < size; ++i)
            h.groups[g].push_back({key++, *rules::Card::fromCode(static_cast<int>(key % 52))});
        ++g;
    }
    return h;
}

// A group's cards take 70 each and 150 follows the last: three cards from 150 put the next anchor
// at 510. An empty group adds 52. The lone 13 start at 400, not at their anchor, so 400 + 910 +
// 150 gives 1460.
TEST(HandLayout, GroupsStandApartAndEmptyGroupsWaitBehindTheLastCard) {
    struct Case {
        std::initializer_list<int> sizes;
        bool sixthHeldCards;
        std::array<double, 6> anchors;
        std::vector<double> firstXs;  // of group 1
    } cases[] = {
        {{3, 4, 3, 3}, false, {150, 510, 940, 1300, 1660, 1712}, {150, 220, 290}},
        {{3, 2, 2, 2, 2, 2}, true, {130, 490, 780, 1070, 1360, 1650}, {130, 200, 270}},
        {{13},
         false,
         {150, 1460, 1512, 1564, 1616, 1668},
         {400, 470, 540, 610, 680, 750, 820, 890, 960, 1030, 1100, 1170, 1240}},
        {{}, false, {150, 202, 254, 306, 358, 410}, {}},
    };
    for (const Case& c : cases) {
        const HandLayout l = layoutHand(handOf(c.sizes), c.sixthHeldCards);
        EXPECT_EQ(l.anchors, c.anchors);
        EXPECT_EQ(l.xs[0], c.firstXs);
    }
}

TEST(Hand, CompactionKeepsTheGroupsInOrderAndEachCardOnce) {
    Hand h = handOf({2, 0, 3, 0, 1, 4});
    const std::vector<int> before = {2, 3, 1, 4};
    h.compact();
    for (std::size_t g = 0; g < before.size(); ++g)
        EXPECT_EQ(static_cast<int>(h.groups[g].size()), before[g]);
    EXPECT_TRUE(h.groups[4].empty() && h.groups[5].empty());
    EXPECT_EQ(h.count(), 10);
    // Keys 3 and 4 began in the third group; removing a card must also take its key out of the
    // selection.
    h.selection = {3, 4};
    EXPECT_TRUE(h.remove(3));
    EXPECT_FALSE(h.remove(3));
    EXPECT_EQ(h.selection, std::vector<CardKey>{4});
    EXPECT_EQ(h.count(), 9);
}

// The two faces are equal, so only the key can tell remove which card goes.
TEST(Hand, TwinCardsAreTwoCards) {
    Hand h;
    const rules::Card sevenOfHearts = *rules::Card::fromCode(31);
    h.groups[0] = {{1, sevenOfHearts}, {2, sevenOfHearts}};
    EXPECT_TRUE(h.remove(1));
    ASSERT_EQ(h.groups[0].size(), 1u);
    EXPECT_EQ(h.groups[0][0].key, 2u);
}

}  // namespace
}  // namespace table::view
