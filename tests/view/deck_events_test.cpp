// The server's word on the decks during the turns: the open pile's top card, the player's own pick from
// the closed deck, and the card it discards for a player out of time. No card may be lost or doubled.
#include <gtest/gtest.h>

#include <QLineF>
#include <functional>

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
    // The pile lies beneath every card of the board, hand cards and flights alike.
    EXPECT_LT(t.view->layout().childIndex(first.parent()),
              t.view->layout().childIndex(t.view->board().layer()));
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

TEST_P(Decks, APickedCardStartsTheGroupAfterTheLastInUseOrEndsTheSixth) {
    struct Case {
        std::vector<int> groupSizes;  // the dealt 13 cards cut into groups of these sizes
        int into;                     // the group (0 to 5) that ends with the picked card
        std::size_t sizeThere;
    } cases[] = {{{13}, 1, 1}, {{3, 3, 3, 2, 2}, 5, 1}, {{3, 2, 2, 2, 2, 2}, 5, 3}};
    for (const Case& c : cases) {
        testing::HandRig t(GetParam());
        Hand& hand = t.hand();
        testing::cutHand(*t.view, c.groupSizes);
        t.server("TURN|2|30|15!");
        t.tapClosedDeck();
        t.server("RESPCARD|2|C|14!");
        t.settle(500);
        ASSERT_EQ(hand.count(), 14);
        EXPECT_EQ(hand.groups[0].size(), static_cast<std::size_t>(c.groupSizes[0])) << c.into;
        EXPECT_EQ(hand.groups[c.into].size(), c.sizeThere) << c.into;
        EXPECT_EQ(hand.groups[c.into].back().card.code(), 14) << c.into;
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

// Point and Pool tables clear the selection all the same; Deal and Tournament tables leave it.
TEST_P(Decks, ATimedOutDiscardWithThirteenCardsChangesNothingButPerhapsTheSelection) {
    TableFixture& t = table();
    t.view->state().hand.cards.selection.push_back(t.view->state().hand.cards.groups[0].front().key);
    const auto before = t.sentSinceJoin().size();
    t.server("TIMEOUTCARD|3!");
    EXPECT_EQ(count(), 13);
    const bool clears = GetParam() == wire::Variant::Point || GetParam() == wire::Variant::Pool;
    EXPECT_EQ(t.view->state().hand.cards.selection.empty(), clears);
    EXPECT_TRUE(t.sentSinceJoin().mid(before).filter("GROUP").isEmpty());
}

TEST_P(Decks, EachDeferredReportRunsUnlessAReportCancelsItFirst) {
    struct Case {
        const char* what;
        QString first;
        int secondAt;
        std::function<void(testing::HandRig&)> second;
        std::vector<int> reportedAt;
    };
    const auto send = [](const char* cmd) {
        return [cmd](testing::HandRig& r) { r.server(QString::fromLatin1(cmd)); };
    };
    // The first card of the hand, let go 250 units right of its last card: a group of its own.
    const auto dragIntoNewGroup = [](testing::HandRig& r) {
        const CardKey first = r.key(0, 0), last = r.key(3, 1);
        const double perUnit = r.view->handView().face(first).stageBounds().width() / 170;
        const QPointF to = r.grip(last) + QPointF(250 * perUnit, 0);
        r.display.press(r.grip(first));
        r.display.move((r.grip(first) + to) / 2);
        r.display.move(to);
        r.display.release(to);
        r.settle();
    };
    const Case cases[] = {
        // The turn's report was scheduled first and runs first: it cancels the card's.
        {"turn, then a pick", "TURN|1|30|15!", 300, send("RESPCARD|1|C|3!"), {700}},
        // The card's report runs first; the turn's, though it lost the slot, still runs.
        {"turn, then an early pick", "TURN|1|30|15!", 100, send("RESPCARD|1|C|3!"), {600, 700}},
        {"extra time, then a pick", "EXTRATIME|1|15!", 300, send("RESPCARD|1|O|40!"), {700}},
        // A regroup of the player's own reports at once and cancels the one waiting.
        {"turn, then a drag", "TURN|1|30|15!", 200, dragIntoNewGroup, {200}},
        {"the own turn", "TURN|2|30|15!", 100, send("EXTRATIME|2|15!"), {}},
    };
    for (const Case& c : cases) {
        testing::HandRig r(GetParam());
        r.server("OPENDECK|40!");
        const int m = r.mark();
        std::vector<int> at;
        int reports = 0;
        r.server(c.first);
        for (int ms = 10; ms <= 1500; ms += 10) {
            r.settle(10);
            if (ms == c.secondAt) c.second(r);
            const int now = static_cast<int>(r.sentFrom(m).filter(QStringLiteral("GROUP|")).size());
            for (; reports < now; ++reports)
                at.push_back(ms);
        }
        EXPECT_EQ(at, c.reportedAt) << c.what;
    }
}

TEST_P(Decks, AnotherPlayersClosedPickFliesTheDummyBackToTheSeatAndHomeAgain) {
    TableFixture& t = table();
    t.server("OPENDECK|40!");
    const auto cards = t.view->board().size();
    const platform::NodeRef dummy = t.find("dummyCard");
    const QPointF deck = t.find("closeDeck").position();
    ASSERT_EQ(dummy.position(), deck);
    t.server("TURN|1|30|15!RESPCARD|1|C|3!");
    t.settle(100);
    EXPECT_EQ(t.view->board().size(), cards);  // no card of its own flies
    EXPECT_GT(QLineF(dummy.position(), deck).length(), 10);
    EXPECT_LT(dummy.scaleX(), 0.7);
    t.settle(400);
    EXPECT_EQ(dummy.position(), deck);
    EXPECT_EQ(dummy.scaleX(), 0.75);
    // A reshuffle takes the flying back off the deck until the refill.
    t.server("RESPCARD|1|C|3!");
    t.settle(100);
    t.server("RESHUFFLED!");
    t.settle(500);
    EXPECT_LT(dummy.x(), -1000);
    t.server("OPENDECK|40:3!");
    EXPECT_EQ(dummy.position(), deck);
    EXPECT_EQ(dummy.scaleX(), 0.75);
}

TEST_P(Decks, CardsThatLandOnATableClearedDuringTheirFlightAreReported) {
    TableFixture& t = table();
    // The refill's backs fly for two to five seconds; the hand's start is called off and the table
    // cleared 200 ms later, while another player's pick from the pile is still on its way.
    t.server("RESHUFFLED!OPENDECK|40!TURN|1|30|15!ERROR|3005!");
    t.settle(100);
    t.server("RESPCARD|1|O|40!OPENDECK!");
    t.settle(6000);
    const QStringList sent = t.sentSinceJoin();
    EXPECT_EQ(sent.filter(QStringLiteral("ERRORLOG :ClearRefill|")).size(), 13);
    // Pool lets such a card go unsaid.
    EXPECT_EQ(sent.filter(QStringLiteral("ERRORLOG :turnComplete|")).size(),
              GetParam() == wire::Variant::Pool ? 0 : 1);
}

TEST_P(Decks, CardsAndSeatsOffTheTableAreReportedWithTheCasesOwnWord) {
    struct Case {
        const char* command;
        const char* report;
    };
    for (const Case& c :
         {Case{"OPENDECK|99!", "ERRORLOG :opencardno|"}, Case{"OPENDECK|1e12!", "ERRORLOG :opencardno|"},
          Case{"RESPCARD|2|C|x!", "ERRORLOG :respcardno|"}, Case{"RESPCARD|9|O|4!", "ERRORLOG :respcardno|"},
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
