// Coming back into a running hand: the server's grouping rebuilds the own hand, replaces whatever was
// there, and is reported back at once; a watcher sees the running hand a second after the cut.
#include <gtest/gtest.h>

#include "view_fixture.h"

namespace table::view {
namespace {

using testing::details;
using testing::TableFixture;
using V = wire::Variant;
using Codes = std::array<std::vector<int>, 6>;

// Asha back at seat 2 of a table of `seats`, still in the hand unless `inHand` says otherwise.
void seatBack(TableFixture& t, int seats, int inHand = 1) {
    QString info = QStringLiteral("TBLINFO|1:bob:500:1:1:true|2:asha:500:1:%1:true").arg(inHand);
    if (seats > 2) info += QStringLiteral("|3:cy:500:1:1:true");
    t.server(details(t.variant.variant(), seats) + info + "!");
}

bool pressSelects(TableFixture& t) {
    const QPointF at = t.grip(t.view->state().hand.cards.groups[0].at(0).key);
    t.display.press(at);
    t.display.release(at);
    t.settle();
    return !t.view->state().hand.cards.selection.empty();
}

class Return : public ::testing::TestWithParam<V> {};
INSTANTIATE_TEST_SUITE_P(View, Return, ::testing::Values(V::Point, V::Deal, V::Pool, V::Tournament),
                         [](const auto& p) { return std::string(wire::linkOf(p.param).name); });

TEST_P(Return, TheServersGroupsComeBackInWireOrderAndAreReportedAtOnce) {
    TableFixture t(GetParam());
    seatBack(t, 6);
    t.server("JOKER|31!OPENDECK|20!");
    const int before = t.sentSinceJoin().size();
    t.server("GROUP|4,5,6,7|13,26,39|0,1,2|40,41,42!");
    EXPECT_EQ(t.view->state().hand.cards.codes(),
              (Codes{{{4, 5, 6, 7}, {13, 26, 39}, {0, 1, 2}, {40, 41, 42}}}));
    EXPECT_TRUE(t.view->state().round.actualGameStart);
    EXPECT_FALSE(t.view->state().round.veryfirstround);
    // The open card shown before goes; the next pile brings it back.
    EXPECT_FALSE(t.view->openCard().valid());
    const QStringList sent = t.sentSinceJoin().mid(before);
    EXPECT_EQ(sent.filter("GROUP|").size(), 1) << sent.join(" ").toStdString();
    EXPECT_TRUE(sent.contains("GROUP|101|2|4,5,6,7|13,26,39|0,1,2|40,41,42!"))
        << sent.join(" ").toStdString();
    EXPECT_TRUE(sent.filter("ERRORLOG").isEmpty()) << sent.join(" ").toStdString();
    EXPECT_TRUE(pressSelects(t));
    t.server("OPENDECK|20!");
    EXPECT_TRUE(t.view->openCard().valid());
}

TEST_P(Return, TheReturningPlayerFindsTheTablesIconsAndTheDiscardsOpenToATap) {
    TableFixture t(GetParam());
    seatBack(t, 6);
    t.server("GROUP|4,5,6,7|13,26,39|0,1,2|40,41,42!");
    std::vector<const char*> icons = {"open_cards"};
    switch (GetParam()) {
        case V::Point:
            icons.push_back("LastGameCheckBox");
            break;
        case V::Deal:
            icons.insert(icons.end(), {"ScoreBoardIcon", "LastHandHistoryIcon"});
            break;
        case V::Pool:
            icons.push_back("LastHandHistoryMC");
            break;
        case V::Tournament:
            icons.push_back("ScoreboardMC");
            break;
    }
    for (const char* icon : icons)
        EXPECT_TRUE(t.find(QString::fromLatin1(icon)).visible()) << icon;
    ASSERT_TRUE(t.tap("open_cards"));
    EXPECT_TRUE(t.find("DiscardedCards").valid());
}

TEST_P(Return, ARepeatedGroupingReplacesTheHandAndOddItemsAreNoCards) {
    struct Case {
        const char* group;
        Codes codes;
    };
    const Case cases[] = {
        // Twice the same: still thirteen cards.
        {"GROUP|4,5,6,7|13,26,39|0,1,2|40,41,42!GROUP|4,5,6,7|13,26,39|0,1,2|40,41,42!",
         {{{4, 5, 6, 7}, {13, 26, 39}, {0, 1, 2}, {40, 41, 42}}}},
        // "-1", an empty item, junk and codes out of range are no card; a group of none closes up.
        {"GROUP|4,-1,5|-1|,x,53,99|0,1,2!", {{{4, 5}, {0, 1, 2}}}},
        // Fields past the sixth join the sixth group.
        {"GROUP|0|1|2|3|4|5|6,7|8!", {{{0}, {1}, {2}, {3}, {4}, {5, 6, 7, 8}}}},
        // Fourteen cards, between a pick and a discard.
        {"GROUP|0,1,2,3|13,14,15|26,27,28|39,40,41,52!",
         {{{0, 1, 2, 3}, {13, 14, 15}, {26, 27, 28}, {39, 40, 41, 52}}}},
    };
    for (const Case& c : cases) {
        TableFixture t(GetParam());
        seatBack(t, 2);
        t.server(c.group);
        EXPECT_EQ(t.view->state().hand.cards.codes(), c.codes) << c.group;
        EXPECT_EQ(t.view->handView().face(t.view->state().hand.cards.groups[0].at(0).key).valid(), true);
    }
}

TEST_P(Return, APlayerWhoDroppedSeesTheHandFrozenAndNoDrop) {
    TableFixture t(GetParam());
    seatBack(t, 6, 0);
    t.server("GROUP|4,5,6,7|13,26,39|0,1,2|40,41,42!");
    EXPECT_TRUE(t.view->state().hand.myDrop);
    EXPECT_EQ(t.view->state().hand.cards.count(), 13);
    EXPECT_FALSE(t.find("scorepanel/btnDropGame").visible());
    EXPECT_TRUE(t.sentSinceJoin().filter("GROUP|").size() == 1);
    EXPECT_FALSE(pressSelects(t));
}

TEST_P(Return, TheDropIsOfferedAtOnceWhereTheTableDoesSo) {
    const V v = GetParam();
    for (int seats : {2, 6}) {
        TableFixture t(v);
        seatBack(t, seats);
        t.server("GROUP|4,5,6,7|13,26,39|0,1,2|40,41,42!");
        // Point and Pool offer the drop at any table; Deal and Tournament only with more than two seats.
        const bool offered = v == V::Point || v == V::Pool || seats > 2;
        EXPECT_EQ(t.find("scorepanel/btnDropGame").visible(), offered) << seats;
        if (v == V::Point) {
            EXPECT_TRUE(t.view->state().seating.isSeatReserved);
        }
    }
}

TEST_P(Return, AJokerAfterTheGroupingBadgesAndCountsTheHandAgain) {
    TableFixture t(GetParam());
    seatBack(t, 2);
    // No wild rank yet: the fives count as themselves.
    t.server("GROUP|0,1,2|5,6,7,8|16,30,45!");
    const int before = t.view->state().hand.TotalPoints;
    // A cut five makes every five wild.
    t.server("JOKER|3!");
    EXPECT_LT(t.view->state().hand.TotalPoints, before);
}

TEST_P(Return, AWatcherSeesTheRunningHandASecondAfterTheCutAndSendsNothing) {
    TableFixture t(GetParam());
    t.server(details(GetParam(), 6) + "TBLINFO|1:bob:500:1:1:true|3:cy:500:1:1:true!");
    ASSERT_TRUE(t.view->state().seating.Watcher);
    t.server("OPENDECK|20!DECLARE|1|30!");
    const int before = t.sentSinceJoin().size();
    t.server("JOKER|31!");
    t.settle(1000);
    EXPECT_TRUE(t.view->state().round.actualGameStart);
    // The show's face-down card, laid while the decks were away, lies on the placed finish slot.
    EXPECT_EQ(t.view->board().named("LastCard").position(), QPointF(1312, 405));
    testing_support::shoot(t.display, QStringLiteral("watcher-show-%1").arg(wire::linkOf(GetParam()).name));
    EXPECT_TRUE(t.find("open_cards").visible());
    EXPECT_TRUE(t.view->board().named("55").valid());
    EXPECT_EQ(t.view->state().hand.cards.count(), 0);
    EXPECT_EQ(t.sentSinceJoin().size(), before) << t.sentSinceJoin().join(" ").toStdString();
}

}  // namespace
}  // namespace table::view
