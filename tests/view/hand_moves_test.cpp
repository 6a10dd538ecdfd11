// Cards leaving and joining groups as whole moves: the chosen card of a button, the gathered selection,
// and the grouping's form on the wire.
#include <gtest/gtest.h>

#include "table/view/hand/group_list.h"
#include "table/view/hand/group_mover.h"
#include "table/view/hand/taker.h"

namespace table::view {
namespace {

// Groups of card codes; each card's key is its code + 1, so twins are not made here.
Hand handOf(std::initializer_list<std::initializer_list<int>> groups) {
    Hand h;
    int g = 0;
    for (const auto& codes : groups) {
        for (int code : codes)
            h.groups[g].push_back({static_cast<CardKey>(code + 1), *rules::Card::fromCode(code)});
        ++g;
    }
    return h;
}
CardKey k(int code) {
    return static_cast<CardKey>(code + 1);
}

TEST(Taker, TakesOnlyTheCardChosenAtThePressIfTheHandStillHoldsIt) {
    Hand h = handOf({{0, 1}, {13}});
    h.selection = {k(13)};
    const auto chosen = chosenCard(h);
    // A second card selected after the press does not go with it.
    h.selection.push_back(k(0));
    const auto taken = takeChosen(h, chosen);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->card.card.code(), 13);
    EXPECT_EQ(taken->fromGroup, 1);
    EXPECT_TRUE(h.groups[1].empty());  // left for the regroup to close up
    EXPECT_EQ(h.count(), 2);
    EXPECT_EQ(h.selection, std::vector<CardKey>{k(0)});
    // The card is gone: a second take finds nothing, and neither does a press with no single choice.
    EXPECT_FALSE(takeChosen(h, chosen));
    h.selection = {k(0), k(1)};
    EXPECT_FALSE(chosenCard(h));
    EXPECT_FALSE(takeChosen(h, chosenCard(h)));
    EXPECT_EQ(h.count(), 2);
}

TEST(GroupMover, GathersTheSelectionInTapOrderIntoTheFirstEmptyGroup) {
    struct Case {
        std::initializer_list<std::initializer_list<int>> hand;
        std::vector<int> tapped;
        int target;
        std::vector<int> taken;
    } cases[] = {
        {{{0, 1, 2}, {13, 14}}, {14, 0}, 2, {14, 0}},
        {{{0}, {13, 14}, {26}}, {14, 13}, 3, {14, 13}},
        // Five groups in use and group 6 too: the cards join group 6.
        {{{0}, {13}, {26}, {39}, {40}, {5, 6}}, {0, 6}, 5, {0, 6}},
        // A card tapped twice in the list is taken once; one the hand lost is skipped.
        {{{0, 1, 2}}, {2, 2, 50, 0}, 1, {2, 0}},
    };
    for (const Case& c : cases) {
        Hand h = handOf(c.hand);
        const int before = h.count();
        for (int code : c.tapped)
            h.selection.push_back(k(code));
        EXPECT_EQ(gatherTarget(h), c.target);
        const auto taken = takeSelection(h);
        std::vector<int> codes;
        for (const HandCard& card : taken)
            codes.push_back(card.card.code());
        EXPECT_EQ(codes, c.taken);
        EXPECT_EQ(h.count() + static_cast<int>(taken.size()), before);
    }
}

TEST(GroupMover, AMovedCardStandsWhereItWasLetGo) {
    Group g = handOf({{0, 1, 2}}).groups[0];
    const auto xOf = [](CardKey key) { return 100.0 * key; };  // 100, 200, 300
    const HandCard card{k(40), *rules::Card::fromCode(40)};
    for (const auto& [x, at] : std::vector<std::pair<double, int>>{{50, 0}, {250, 2}, {900, 3}}) {
        Group copy = g;
        insertByX(copy, card, x, xOf);
        EXPECT_EQ(copy.at(at).key, card.key) << x;
    }
}

TEST(GroupList, OneFieldPerGroupUpToTheLastFilledOne) {
    struct Case {
        std::initializer_list<std::initializer_list<int>> hand;
        std::optional<QStringList> fields;
    } cases[] = {
        {{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}, QStringList{"0,1,2,3,4,5,6,7,8,9,10,11,12"}},
        {{{0, 1, 2}, {}, {13, 14, 15, 16}, {26, 27, 28}, {39, 40, 52}},
         QStringList{"0,1,2", "", "13,14,15,16", "26,27,28", "39,40,52"}},
        {{{0}, {1}, {2}, {3}, {4}, {5}}, QStringList{"0", "1", "2", "3", "4", "5"}},
        {{}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(groupList(handOf(c.hand)), c.fields);
}

}  // namespace
}  // namespace table::view
