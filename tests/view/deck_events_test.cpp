// The server's word on the decks during the turns: the open pile's top card, the player's own pick from
// the closed deck, and the card it discards for a player out of time. No card may be lost or doubled.
#include <gtest/gtest.h>

#include "hand_play_rig.h"

namespace table::view {
namespace {

using testing::TableFixture;

class Decks : public ::testing::TestWithParam<wire::Variant> {
  protected:
    // Asha sits at seat 2 of a two-seat table with the sorted hand of four groups.
    TableFixture& table() {
        auto& t = *t_;
        return t;
    }
    void SetUp() override { t_ = std::make_unique<testing::HandRig>(GetParam()); }
    int count() { return t_->view->state().hand.cards.count(); }
    // The player has offered the first card of a group to finish: the question is open.
    void offerFirstCardToFinish(int group) {
        HandFlags& hand = t_->view->state().hand;
        const HandCard offered = hand.cards.groups[group].front();
        hand.cards.remove(offered.key);
        hand.finishCard = offered;
        hand.finishFrom = group;
        hand.FinishPopupQuestion = true;
        t_->view->panels().decide(DecisionState::Finish);
    }
    std::vector<int> allCodes() {
        std::vector<int> all;
        for (const auto& g : t_->view->state().hand.cards.codes())
            all.insert(all.end(), g.begin(), g.end());
        std::sort(all.begin(), all.end());
        return all;
    }
    std::unique_ptr<testing::HandRig> t_;
};
INSTANTIATE_TEST_SUITE_P(View, Decks,
                         ::testing::Values(wire::Variant::Point, wire::Variant::Deal, wire::Variant::Pool,
                                           wire::Variant::Tournament),
                         [](const auto& p) { return std::string(wire::linkOf(p.param).name); });

TEST_P(Decks, TheOpenDeckShowsOnlyTheNewestTopCard) {
    TableFixture& t = table();
    const auto board = t.view->board().size();
    t.server("OPENDECK|12:40!");
    const platform::NodeRef first = t.view->openCard();
    ASSERT_TRUE(first.valid());
    EXPECT_EQ(first.state(), t.view->conversionFace(40).state);
    EXPECT_EQ(first.position(), t.find("openDeck").position());
    EXPECT_TRUE(t.view->state().hand.veryfirst);
    t.server("OPENDECK|12:40:5!");
    EXPECT_EQ(t.view->openCard().state(), t.view->conversionFace(5).state);
    EXPECT_EQ(t.view->board().size(), board + 1);  // the card before is gone
    EXPECT_FALSE(t.view->state().hand.veryfirst);
    t.server("OPENDECK!");  // an empty pile outside the own turn takes the card away
    EXPECT_EQ(t.view->board().size(), board);
    EXPECT_TRUE(t.sentSinceJoin().filter("ERRORLOG").isEmpty());
}

TEST_P(Decks, TheOwnClosedDeckPickFliesToANewGroupAndIsReported) {
    TableFixture& t = table();
    t.server("TURN|2|30|15!RESPCARD|2|C|14!");
    EXPECT_EQ(count(), 13);  // still in flight
    t.settle(t.variant.variant() == wire::Variant::Tournament ? 400 : 200);
    ASSERT_EQ(count(), 14);
    EXPECT_EQ(t.view->state().hand.cards.codes()[4], std::vector<int>{14});
    EXPECT_TRUE(t.find("55").valid());  // the closed deck has its back again
    t.settle(500);
    EXPECT_TRUE(t.sentSinceJoin().contains(QStringLiteral("GROUP|101|2|0,1,2,3,4,5,6,7,8|13|26|39,52|14!")))
        << t.sentSinceJoin().join(" ").toStdString();
}

TEST_P(Decks, APickThatBecomesTheSixthGroupFliesTheSixthGroupsWay) {
    testing::HandRig& r = *t_;
    // The ten of clubs stands alone as a fifth group.
    Hand& hand = r.hand();
    hand.groups[4].push_back(hand.groups[0].back());
    hand.groups[0].pop_back();
    r.view->arrangement().CheckEmptyGroups();
    r.server("TURN|2|30|15!RESPCARD|2|C|14!");
    r.settle(200);
    ASSERT_EQ(count(), 14);
    EXPECT_EQ(r.hand().codes()[5], std::vector<int>{14});
}

TEST_P(Decks, ATimedOutDiscardOffersTheDropAsTheTablesOwnDiscardDoes) {
    for (const int seats : {2, 6}) {
        testing::HandRig r(GetParam());
        r.view->state().facts.CapacityofTable = seats;
        r.server("TURN|2|30|15!RESPCARD|2|C|14!");
        r.settle(400);
        r.server("TIMEOUTCARD|14!");
        const bool offered = seats > 2 || !r.variant.dropNeedsMoreThanTwoSeats;
        EXPECT_EQ(r.find("scorepanel/btnDropGame").visible(), offered) << seats;
        // Deal's drop button stands on its shadow.
        if (GetParam() == wire::Variant::Deal) {
            EXPECT_EQ(r.find("scorepanel/dropBtnShadow").visible(), offered) << seats;
        }
        EXPECT_EQ(r.find("scorepanel/DropCheck").state(), 2) << seats;
    }
}

TEST_P(Decks, ATimedOutDiscardLandsAPendingPickFirstAndLeavesThirteenCards) {
    TableFixture& t = table();
    t.server("TURN|2|30|15!RESPCARD|2|C|14!");
    t.server("TIMEOUTCARD|3!");  // the pick is still flying
    EXPECT_EQ(count(), 13);
    std::vector<int> expected{0, 1, 2, 4, 5, 6, 7, 8, 13, 14, 26, 39, 52};
    EXPECT_EQ(allCodes(), expected);
    // The server hears the hand it now holds: Pool from the regroup alone, the others also at once.
    const auto reports =
        t.sentSinceJoin().count(QStringLiteral("GROUP|101|2|0,1,2,4,5,6,7,8|13|26|39,52|14!"));
    EXPECT_EQ(reports, GetParam() == wire::Variant::Pool ? 1 : 2)
        << t.sentSinceJoin().join(" ").toStdString();
    t.settle(1000);
    EXPECT_EQ(count(), 13);
}

TEST_P(Decks, ATimedOutDiscardWithTheFinishOpenWithdrawsItFirst) {
    TableFixture& t = table();
    t.server("TURN|2|30|15!RESPCARD|2|C|14!");
    t.settle(400);
    // The player offered the two of clubs to finish.
    offerFirstCardToFinish(0);
    const auto before = t.sentSinceJoin().size();
    t.server("TIMEOUTCARD|14!");
    const QStringList after = t.sentSinceJoin().mid(before);
    ASSERT_FALSE(after.isEmpty());
    EXPECT_EQ(after.first(), QStringLiteral("REMOVEPREFINISHED|2|0!"));
    EXPECT_FALSE(t.view->state().hand.FinishPopupQuestion);
    EXPECT_EQ(t.view->panels().decision(), DecisionState::None);
    EXPECT_EQ(allCodes(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 13, 26, 39, 52}));
}

TEST_P(Decks, TheLeaveQuestionFirstWithdrawsAnOpenFinish) {
    TableFixture& t = table();
    t.server("TURN|2|30|15!RESPCARD|2|C|14!");
    t.settle(400);
    offerFirstCardToFinish(4);
    ASSERT_TRUE(t.tap(QStringLiteral("leavetabletButton")));
    EXPECT_EQ(t.view->panels().decision(), DecisionState::Leave);
    EXPECT_TRUE(t.sentSinceJoin().contains(QStringLiteral("REMOVEPREFINISHED|2|14!")));
    EXPECT_FALSE(t.view->state().hand.FinishPopupQuestion);
    EXPECT_EQ(count(), 14);  // the offered card is back in the hand
}

TEST_P(Decks, ATimedOutDiscardWithThirteenCardsOnlyClearsTheSelection) {
    TableFixture& t = table();
    t.view->state().hand.cards.selection.push_back(t.view->state().hand.cards.groups[0].front().key);
    const auto before = t.sentSinceJoin().size();
    t.server("TIMEOUTCARD|3!");
    EXPECT_EQ(count(), 13);
    EXPECT_TRUE(t.view->state().hand.cards.selection.empty());
    EXPECT_TRUE(t.sentSinceJoin().mid(before).filter("GROUP").isEmpty());
}

TEST_P(Decks, CardsAndSeatsOffTheTableAreReportedWithTheCasesOwnWord) {
    struct Case {
        const char* command;
        const char* report;
    };
    for (const Case& c :
         {Case{"OPENDECK|99!", "ERRORLOG :opencardno|"}, Case{"RESPCARD|2|C|x!", "ERRORLOG :respcardno|"},
          Case{"RESPCARD|9|O|4!", "ERRORLOG :respcardno|"},
          Case{"THROWNCARD|7|4!", "ERRORLOG :throwncardno |"},
          Case{"TIMEOUTCARD|-1!", "ERRORLOG :timeoutcardno|"}}) {
        TableFixture& t = table();
        t.server(QString::fromLatin1(c.command));
        ASSERT_FALSE(t.sentSinceJoin().isEmpty());
        EXPECT_TRUE(t.sentSinceJoin().last().startsWith(QString::fromLatin1(c.report)))
            << c.command << " sent " << t.sentSinceJoin().last().toStdString();
        EXPECT_EQ(count(), 13) << c.command;
    }
}

}  // namespace
}  // namespace table::view
