// Playing the turn's card in and out, in every variant, by mouse and by touch: the picks from either
// deck, the discard by button and by drag, the Group button, and the wire each leaves behind.
#include <gtest/gtest.h>

#include "hand_play_rig.h"
#include "table/view/deck/deck_picks.h"
#include "table/view/hand/selection_buttons.h"

namespace table::view {
namespace {

using testing::HandRig;
using Source = platform::PointerSource;

class HandPlay : public ::testing::TestWithParam<std::tuple<wire::Variant, Source>> {
  protected:
    void SetUp() override {
        t_ = std::make_unique<HandRig>(std::get<0>(GetParam()), std::get<1>(GetParam()));
    }
    wire::Variant variant() const { return std::get<0>(GetParam()); }
    HandRig& t() { return *t_; }
    std::unique_ptr<HandRig> t_;
};
INSTANTIATE_TEST_SUITE_P(View, HandPlay,
                         ::testing::Combine(::testing::Values(wire::Variant::Point, wire::Variant::Deal,
                                                              wire::Variant::Pool, wire::Variant::Tournament),
                                            ::testing::Values(Source::Mouse, Source::Touch)),
                         [](const auto& p) {
                             return std::string(wire::linkOf(std::get<0>(p.param)).name) +
                                    (std::get<1>(p.param) == Source::Touch ? "ByTouch" : "ByMouse");
                         });

const QString kDealt = QStringLiteral("0,1,2,3,4,5,6,7,8|13|26|39,52");

TEST_P(HandPlay, AClosedPickJoinsANewGroupAndTheDiscardButtonGivesItBack) {
    HandRig& r = t();
    r.server("TURN|2|30|15!");
    const int m = r.mark();
    r.tapClosedDeck();
    EXPECT_EQ(r.sentFrom(m), QStringList{"REQCARD|2|C!"});
    r.tapClosedDeck();  // both decks wait for the server's answer
    EXPECT_EQ(r.sentFrom(m).size(), 1);
    r.server("RESPCARD|2|C|14!");
    r.settle(400);
    ASSERT_EQ(r.hand().count(), 14);
    EXPECT_EQ(r.sentFrom(m), (QStringList{"REQCARD|2|C!", "GROUP|101|2|" + kDealt + "|14!"}));
    const CardKey picked = r.key(4, 0);
    r.tapCard(picked);
    EXPECT_TRUE(r.shown("btnDropCard") && r.shown("btnFinish"));
    EXPECT_FALSE(r.shown("btnGroup"));
    const int d = r.mark();
    ASSERT_TRUE(r.tap(QStringLiteral("btnDropCard")));
    r.settle(1000);
    EXPECT_EQ(r.sentFrom(d), (QStringList{"THROWNCARD|2|14!", "GROUP|101|2|" + kDealt + "!"}));
    EXPECT_EQ(r.hand().count(), 13);
    EXPECT_TRUE(r.view->state().hand.CardThrown);
    EXPECT_TRUE(r.hand().selection.empty());
    EXPECT_FALSE(r.shown("btnDropCard") || r.shown("btnFinish"));
    r.tapClosedDeck();  // the turn's card is gone: no second pick
    EXPECT_EQ(r.sentFrom(d).size(), 2);
}

TEST_P(HandPlay, AnOpenPickFliesAtOnceAndTheServersNewPileLeavesItAlone) {
    HandRig& r = t();
    r.server("OPENDECK|40!TURN|2|30|15!");
    r.settle(100);
    const int m = r.mark();
    const platform::NodeRef pile = r.view->openCard();
    r.tapOpenCard();
    EXPECT_EQ(r.sentFrom(m), QStringList{"REQCARD|2|O!"});
    // From the pile's layer beneath the board it flies over the hand, on top of the board.
    const platform::NodeRef board = r.view->board().layer();
    EXPECT_EQ(board.childAt(board.childCount() - 1), pile);
    // The server answers while the card is still flying: its pile no longer holds the card.
    r.server("RESPCARD|2|O|40!OPENDECK!");
    EXPECT_EQ(r.hand().count(), 13);
    r.settle(300);
    ASSERT_EQ(r.hand().count(), 14);
    EXPECT_EQ(r.groupsOnScreen(), kDealt + "|40");
    EXPECT_FALSE(r.view->openCard().valid());
    r.settle(600);
    EXPECT_EQ(r.sentFrom(m), (QStringList{"REQCARD|2|O!", "GROUP|101|2|" + kDealt + "|40!"}));
    // Dragged onto the open deck, the card goes back as the turn's discard.
    const int d = r.mark();
    r.drag(r.grip(r.key(4, 0)), r.centreOf("openDeck"));
    r.settle(1000);
    EXPECT_EQ(r.sentFrom(d), (QStringList{"THROWNCARD|2|40!", "GROUP|101|2|" + kDealt + "!"}));
    EXPECT_EQ(r.hand().count(), 13);
}

TEST_P(HandPlay, ADiscardDraggedOntoThePilesCardIsNoTapOnThePile) {
    HandRig& r = t();
    r.server("OPENDECK|40!TURN|2|30|15!");
    r.settle(1000);  // the pile's card takes taps
    r.tapClosedDeck();
    // The server tells the pile again after the pick, which arms its card once more.
    r.server("RESPCARD|2|C|14!OPENDECK|40!");
    r.settle(400);
    ASSERT_EQ(r.hand().count(), 14);
    const int m = r.mark();
    r.drag(r.grip(r.key(4, 0)), r.centreOf("openDeck"));
    // The finger lifted over the pile's card after a drag: no pick, and no word about picking.
    EXPECT_EQ(r.view->panels().message(), MsgState::None);
    r.settle(1000);
    EXPECT_EQ(r.sentFrom(m), (QStringList{"THROWNCARD|2|14!", "GROUP|101|2|" + kDealt + "!"}));
}

TEST_P(HandPlay, ACardStillFlyingOntoThePileTakesNoTap) {
    HandRig& r = t();
    r.server("OPENDECK|40!TURN|1|30|15!RESPCARD|1|C|12!THROWNCARD|1|12!OPENDECK|40:12!TURN|2|30|15!");
    r.settle(350);  // the other player's discard is still on its way to the pile
    const int m = r.mark();
    const platform::NodeRef pile = r.view->openCard();
    r.tapOpenCard();
    EXPECT_EQ(r.sentFrom(m), QStringList{"REQCARD|2|O!"});
    // From the pile's layer beneath the board it flies over the hand, on top of the board.
    const platform::NodeRef board = r.view->board().layer();
    EXPECT_EQ(board.childAt(board.childCount() - 1), pile);
}

TEST_P(HandPlay, AJokerOnThePileIsTakenOnlyAsTheHandsFirstSingleOpenCard) {
    struct Case {
        QString piles;
        bool picks;
    } cases[] = {
        {"OPENDECK|5!", true},      // a wild seven, turned up after the deal
        {"OPENDECK|52!", true},     // the printed joker
        {"OPENDECK|12!", true},     // no joker at all
        {"OPENDECK|12:5!", false},  // a pile of two is no first card
        {"OPENDECK|12!OPENDECK|12:31!", false},
    };
    for (const Case& c : cases) {
        HandRig r(variant(), std::get<1>(GetParam()));
        r.server(c.piles + "TURN|2|30|15!");
        r.settle(100);
        const int m = r.mark();
        r.tapOpenCard();
        EXPECT_EQ(r.sentFrom(m), c.picks ? QStringList{"REQCARD|2|O!"} : QStringList{})
            << c.piles.toStdString();
        EXPECT_EQ(r.view->panels().message(), c.picks ? MsgState::None : MsgState::JokerNotTakeable)
            << c.piles.toStdString();
    }
}

TEST_P(HandPlay, ATapThatMayNotPickSaysWhyForTwoSecondsAndClearsTheSelection) {
    HandRig& r = t();
    r.server("TURN|2|30|15!RESPCARD|2|C|14!");
    r.settle(400);
    r.tapCard(r.key(0, 0));
    ASSERT_TRUE(r.shown("btnDropCard"));
    const int m = r.mark();
    r.tapClosedDeck();
    EXPECT_EQ(r.view->panels().message(), MsgState::PickRefused);
    EXPECT_TRUE(r.hand().selection.empty());
    EXPECT_FALSE(r.shown("btnDropCard"));
    // A second refusal a second later shows its hint until the first one's time is up.
    r.settle(DeckPicks::kHintTime / 2);
    r.tapClosedDeck();
    EXPECT_EQ(r.view->panels().message(), MsgState::PickRefused);
    r.settle(DeckPicks::kHintTime / 2);
    EXPECT_EQ(r.view->panels().message(), MsgState::None);
    EXPECT_TRUE(r.sentFrom(m).filter("REQCARD").isEmpty());
}

TEST_P(HandPlay, NoPickGoesOutWithTheLinkDownOrTheClockAlmostRunOut) {
    {
        HandRig& r = t();
        r.server("TURN|2|30|15!");
        r.line().peerClose();
        r.settle();
        r.tapClosedDeck();
        EXPECT_FALSE(r.view->state().hand.pickSent);
    }
    HandRig r(variant(), std::get<1>(GetParam()));
    r.server("OPENDECK|40!TURN|2|2|15!");
    r.tapCard(r.key(0, 0));
    r.settle(1000);  // one second left
    const int m = r.mark();
    r.tapOpenCard();
    r.tapClosedDeck();
    EXPECT_TRUE(r.sentFrom(m).isEmpty());
    EXPECT_EQ(r.hand().selection.size(), 1u);
}

TEST_P(HandPlay, ATimedOutDiscardDuringAnOpenPicksFlightLandsThePickFirst) {
    HandRig& r = t();
    r.server("OPENDECK|40!TURN|2|30|15!");
    r.settle(100);
    r.tapOpenCard();
    r.server("RESPCARD|2|O|40!TIMEOUTCARD|40!");
    EXPECT_EQ(r.hand().count(), 13);
    EXPECT_EQ(r.groupsOnScreen(), kDealt);
    r.settle(1000);
    EXPECT_EQ(r.hand().count(), 13);
    EXPECT_EQ(r.sentSinceJoin().last(), "GROUP|101|2|" + kDealt + "!");
}

TEST_P(HandPlay, TheGroupButtonGathersTheSelectionAsTheLastGroup) {
    HandRig& r = t();
    // The two of hearts, then the three of clubs, then the two of diamonds.
    const CardKey h2 = r.key(2, 0), c3 = r.key(0, 1), d2 = r.key(1, 0);
    for (CardKey k : {h2, c3, d2})
        r.tapCard(k);
    ASSERT_TRUE(r.shown("btnGroup"));
    const double lead = variant() == wire::Variant::Tournament ? 0 : 50;
    EXPECT_EQ(r.find("btnGroup").x(), r.view->handView().face(d2).x() - lead);
    const int m = r.mark();
    ASSERT_TRUE(r.tap(QStringLiteral("btnGroup")));
    r.settle(100);
    // Tournament orders the new group by where its cards stood; the others keep the tap order.
    const QString gathered = variant() == wire::Variant::Tournament ? "1,13,26" : "26,1,13";
    EXPECT_EQ(r.groupsOnScreen(), "0,2,3,4,5,6,7,8|39,52|" + gathered);
    EXPECT_EQ(r.sentFrom(m), QStringList{"GROUP|101|2|0,2,3,4,5,6,7,8|39,52|" + gathered + "!"});
    EXPECT_TRUE(r.hand().selection.empty());
    EXPECT_FALSE(r.shown("btnGroup"));
    for (int g = 0; g < 3; ++g)
        for (const HandCard& c : r.hand().groups[g])
            EXPECT_EQ(r.view->handView().face(c.key).tint().redAdd, 0);
}

// A finger slid onto the Group button gathers only where no whole tap is needed; one that went down on
// it and slid a little on it gathers everywhere.
TEST_P(HandPlay, AReleaseOnTheGroupButtonActsWhereNoWholeTapIsNeeded) {
    for (const bool downOnIt : {false, true}) {
        SCOPED_TRACE(downOnIt ? "pressed on the button" : "slid onto the button");
        HandRig r(variant(), std::get<1>(GetParam()));
        r.tapCard(r.key(2, 0));
        r.tapCard(r.key(1, 0));
        const QRectF button = r.find("btnGroup").stageBounds();
        const QPointF start = downOnIt ? button.center() - QPointF(button.width() / 4, 0)
                                       : button.center() + QPointF(0, button.height());
        r.display.press(start, r.pointer);
        r.display.move(button.center() + QPointF(button.width() / 4, 0), r.pointer);
        r.display.release(button.center() + QPointF(button.width() / 4, 0), r.pointer);
        r.settle(100);
        EXPECT_EQ(r.hand().selection.empty(), downOnIt || variant() != wire::Variant::Point);
    }
}

TEST_P(HandPlay, ATableSetUpAgainWhileACardIsHeldForgetsIt) {
    HandRig& r = t();
    const QPointF from = r.grip(r.key(0, 0));
    r.display.press(from, r.pointer);
    r.display.move(from + QPointF(120, -40), r.pointer);
    r.settle();
    ASSERT_TRUE(r.view->gestures().holding());
    r.view->disposeView();
    r.view->init();
    const int m = r.mark();
    r.display.release(from + QPointF(120, -40), r.pointer);
    r.settle(500);
    EXPECT_EQ(r.hand().count(), 0);
    EXPECT_TRUE(r.sentFrom(m).isEmpty());
}

TEST_P(HandPlay, ADeclarationsOrALostLinksFreezeOutlastsARegroup) {
    for (const bool declaration : {true, false}) {
        HandRig r(variant(), std::get<1>(GetParam()));
        r.server("TURN|2|30|15!");
        r.tapClosedDeck();
        if (declaration) {
            r.view->gestures().freezeForHand();
        } else {
            r.view->state().round.isSocketDisconnected = true;
            r.view->gestures().DisablePlayingCardSet();
        }
        // The answer that was already on its way lands the card and regroups the hand.
        r.server("RESPCARD|2|C|14!");
        r.settle(400);
        ASSERT_EQ(r.hand().count(), 14);
        r.display.press(r.grip(r.key(0, 0)), r.pointer);
        EXPECT_FALSE(r.view->gestures().holding()) << declaration;
        r.display.release(r.grip(r.key(0, 0)), r.pointer);
    }
}

TEST_P(HandPlay, ARefillFliesThirteenBacksHomeWhileTheDeckAnswersAtOnce) {
    HandRig& r = t();
    const auto before = r.view->board().size();
    r.server("RESHUFFLED!OPENDECK|40!TURN|2|30|15!");
    EXPECT_EQ(r.view->board().size(), before + 13 + 1);  // the backs and the new top card
    EXPECT_FALSE(r.view->state().round.reshuffledFlag);
    EXPECT_EQ(r.find("dummyCard").position(), r.find("closeDeck").position());
    const int m = r.mark();
    r.tapClosedDeck();
    EXPECT_EQ(r.sentFrom(m), QStringList{"REQCARD|2|C!"});
    r.settle(5000);
    EXPECT_EQ(r.view->board().size(), before + 1);
    r.server("OPENDECK|40:12!");  // no second refill
    EXPECT_EQ(r.view->board().size(), before + 1);
}

TEST(PickVerdicts, ATapPicksOnlyInTheOwnTurnWithTheHandAtRest) {
    using V = PickVerdict;
    const PickFacts turn{.myTurn = true, .secondsLeft = 30};
    struct Case {
        const char* what;
        PickFacts facts;
        V closed, open;
    } cases[] = {
        {"own turn, 13 cards", turn, V::Take, V::Take},
        {"another's turn", {.myTurn = false, .secondsLeft = 30}, V::NotNow, V::NotNow},
        {"under two seconds", {.myTurn = true, .secondsLeft = 1}, V::NotNow, V::NotNow},
        {"link down", {.myTurn = true, .secondsLeft = 30, .linkDown = true}, V::NotNow, V::NotNow},
        {"14 cards", {.myTurn = true, .secondsLeft = 30, .cards = 14}, V::Refused, V::Refused},
        {"14 cards, joker",
         {.myTurn = true, .secondsLeft = 30, .cards = 14, .joker = true},
         V::Refused,
         V::Refused},
        {"drop chosen", {.myTurn = true, .secondsLeft = 30, .dropChosen = true}, V::Nothing, V::Nothing},
        {"finish offered",
         {.myTurn = true, .secondsLeft = 30, .finishOffered = true},
         V::Nothing,
         V::Nothing},
        {"discarded", {.myTurn = true, .secondsLeft = 30, .cardThrown = true}, V::Nothing, V::Nothing},
        {"discarded, joker",
         {.myTurn = true, .secondsLeft = 30, .cardThrown = true, .joker = true},
         V::Nothing,
         V::JokerRefused},
        {"joker", {.myTurn = true, .secondsLeft = 30, .joker = true}, V::Take, V::JokerRefused},
        {"first card a joker",
         {.myTurn = true, .secondsLeft = 30, .joker = true, .firstOpenCard = true},
         V::Take,
         V::Take},
    };
    for (Case c : cases) {
        c.facts.closedDeck = true;
        EXPECT_EQ(pickVerdict(c.facts), c.closed) << c.what;
        c.facts.closedDeck = false;
        EXPECT_EQ(pickVerdict(c.facts), c.open) << c.what;
    }
}

TEST(SelectionButtonPlaces, TheButtonsFollowTheSelection) {
    struct Case {
        const ViewVariant& variant;
        std::vector<double> xs;
        int cards;
        SelectionButtonPlaces places;
    } cases[] = {
        {kPointView, {}, 14, {}},
        {kPointView, {500}, 13, {}},
        {kPointView, {500}, 14, {QPointF(450, 560), 1509, {}}},
        {kTournamentView, {500}, 14, {QPointF(450, 560), 1507, {}}},
        {kDealView, {500, 300}, 14, {{}, {}, QPointF(260, 560)}},
        {kPoolView, {500, 300, 900}, 13, {{}, {}, QPointF(850, 560)}},
        {kTournamentView, {500, 300}, 13, {{}, {}, QPointF(300, 560)}},
        // By a card at an end of a wide hand, clear of the icons down the table's sides.
        {kDealView, {133}, 14, {QPointF(260, 560), 1509, {}}},
        {kPoolView, {1800}, 14, {QPointF(1664, 560), 1509, {}}},
        {kPointView, {900, 133}, 13, {{}, {}, QPointF(260, 560)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(selectionButtonPlaces(c.xs, c.cards, c.variant), c.places);
}

}  // namespace
}  // namespace table::view
