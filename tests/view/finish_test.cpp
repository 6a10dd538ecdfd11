// Finishing a hand by the Finish button and by a drag onto the finish slot, confirmed or withdrawn, in
// every variant, with the wire as the server sees it.
#include <gtest/gtest.h>

#include "played_hand.h"

namespace table::view {
namespace {

using testing::PlayedHand;
using V = wire::Variant;

class Finish : public ::testing::TestWithParam<V> {};
INSTANTIATE_TEST_SUITE_P(View, Finish, ::testing::Values(V::Point, V::Deal, V::Pool, V::Tournament),
                         [](const auto& p) { return std::string(wire::linkOf(p.param).name); });

const QString kThirteen = QStringLiteral("GROUP|101|2|0,1,2,3,4,5,6,7,8|13|26|52|14!");

enum class Road { Button, Drag };

// Far enough to be more than a still tap, well inside an answer button.
constexpr double kAnswerSlide = 40;

// Offers the two of spades (39), the first card of the fourth group, by `road`.
void offerTwoOfSpades(PlayedHand& t, Road road) {
    if (road == Road::Button) {
        t.tapCard(39);
        ASSERT_TRUE(t.shown("btnFinish"));
        ASSERT_TRUE(t.tap(QStringLiteral("btnFinish")));
    } else {
        t.drag(t.grip(39), t.centreOf("FinishSlot"), platform::PointerSource::Touch);
    }
}

// Answers the question as a finger does that slides a little on the button before it lifts.
void answer(PlayedHand& t, const QString& button) {
    const QPointF centre = t.find(button).stageBounds().center();
    const QPointF slid(kAnswerSlide, 0);
    t.display.press(centre - slid, platform::PointerSource::Touch);
    t.display.move(centre, platform::PointerSource::Touch);
    t.display.move(centre + slid, platform::PointerSource::Touch);
    t.display.release(centre + slid, platform::PointerSource::Touch);
    t.settle();
}

TEST_P(Finish, AnOfferedCardIsConfirmedOrWithdrawnIntoItsGroupByEitherRoad) {
    // At Tournament tables the card comes back from the slot's x, in front of the joker that lies right
    // of it; elsewhere it goes to the end of its group.
    const QString fourteen = GetParam() == V::Tournament
                                 ? QStringLiteral("GROUP|101|2|0,1,2,3,4,5,6,7,8|13|26|39,52|14!")
                                 : QStringLiteral("GROUP|101|2|0,1,2,3,4,5,6,7,8|13|26|52,39|14!");
    for (const Road road : {Road::Button, Road::Drag}) {
        for (const bool yes : {true, false}) {
            SCOPED_TRACE(road == Road::Button ? (yes ? "button, yes" : "button, no")
                                              : (yes ? "drag, yes" : "drag, no"));
            PlayedHand t(GetParam());
            t.pickToFourteen();
            const int before = t.sentSinceJoin().size();
            offerTwoOfSpades(t, road);
            EXPECT_EQ(t.view->panels().decision(), DecisionState::Finish);
            EXPECT_TRUE(t.hand().FinishPopupQuestion);
            EXPECT_FALSE(t.shown("btnFinish"));
            EXPECT_FALSE(t.shown("btnDropCard"));
            EXPECT_TRUE(t.hand().cards.selection.empty());
            t.settle(200);
            const platform::NodeRef slotCard = t.find(QStringLiteral("S2"));
            ASSERT_TRUE(slotCard.valid());
            EXPECT_EQ(slotCard.position(), t.find("FinishSlot").position());
            EXPECT_EQ(slotCard.scaleX(), road == Road::Drag ? 0.75 : t.variant.finishSlotScale);
            answer(t, yes ? QStringLiteral("btnFinishYes") : QStringLiteral("btnFinishNo"));
            t.settle(100);
            EXPECT_EQ(t.view->panels().decision(), DecisionState::None);
            if (yes) {
                EXPECT_EQ(t.sentFrom(before),
                          (QStringList{"PREFINISHED|2|39!", kThirteen, "FINISHED|2|39!", kThirteen}));
                // The card stays in the slot until the next hand.
                EXPECT_TRUE(t.hand().FinishPopupQuestion);
                EXPECT_TRUE(t.find(QStringLiteral("S2")).valid());
                EXPECT_EQ(t.hand().cards.count(), 13);
            } else {
                EXPECT_EQ(t.sentFrom(before),
                          (QStringList{"PREFINISHED|2|39!", kThirteen, "REMOVEPREFINISHED|2|39!", fourteen}));
                EXPECT_FALSE(t.hand().FinishPopupQuestion);
                EXPECT_EQ(t.hand().cards.count(), 14);
                // No second answer is heard: the question's buttons are disarmed.
                t.view->panels().decide(DecisionState::Finish);
                t.tap(QStringLiteral("btnFinishNo"));
                t.tap(QStringLiteral("btnFinishYes"));
                EXPECT_EQ(t.sentFrom(before).size(), 4);
            }
        }
    }
}

TEST_P(Finish, TheOnlyCardOfAGroupComesBackToTheGroupThatNowHasItsNumber) {
    PlayedHand t(GetParam());
    t.pickToFourteen();
    const int before = t.sentSinceJoin().size();
    offerTwoOfSpades(t, Road::Button);
    // The two of diamonds was group 2's only card too: taking it by a drag empties its group.
    t.drag(t.grip(13), t.grip(26));
    ASSERT_TRUE(t.tap(QStringLiteral("btnFinishNo")));
    // The spade left group 4, which is now the group of the three of diamonds; at Tournament tables it
    // enters from the slot's x, left of the three.
    EXPECT_EQ(t.sentFrom(before).last(), QStringLiteral("GROUP|101|2|0,1,2,3,4,5,6,7,8|26,13|52|") +
                                             (GetParam() == V::Tournament ? "39,14!" : "14,39!"));
    EXPECT_TRUE(t.sentFrom(before).filter("ERRORLOG").isEmpty());
}

TEST_P(Finish, NoFinishIsOfferedWithoutExactlyOneSelectedCardOfAFullHand) {
    PlayedHand t(GetParam());
    t.pickToFourteen();
    const int before = t.sentSinceJoin().size();
    t.view->finish().FinishcardFun();  // nothing selected
    t.tapCard(39);
    t.tapCard(26);
    t.view->finish().FinishcardFun();  // two selected
    EXPECT_EQ(t.view->panels().decision(), DecisionState::None);
    EXPECT_TRUE(t.sentFrom(before).isEmpty());
    // A confirmation or withdrawal with no card in the slot sends only its report.
    t.view->finish().WantToFinish();
    t.view->finish().dntWantToFinish();
    const QStringList sent = t.sentFrom(before);
    ASSERT_EQ(sent.size(), 2);
    EXPECT_TRUE(sent[0].startsWith("ERRORLOG :WantToFinish|"));
    EXPECT_TRUE(sent[1].startsWith("ERRORLOG :dntWantToFinish|"));
    EXPECT_EQ(t.hand().cards.count(), 14);
    // After the turn's discard a card let go on the slot only goes back to its group.
    t.hand().CardThrown = true;
    t.drag(t.grip(39), t.centreOf("FinishSlot"));
    EXPECT_TRUE(t.sentFrom(before).filter("PREFINISHED").isEmpty());
    EXPECT_EQ(t.view->panels().decision(), DecisionState::None);
    EXPECT_EQ(t.hand().cards.count(), 14);
}

TEST_P(Finish, ATimeOutAfterTheOfferWithdrawsItBeforeTheServersDiscardLeavesTheHand) {
    PlayedHand t(GetParam());
    t.pickToFourteen();
    offerTwoOfSpades(t, Road::Drag);
    const int before = t.sentSinceJoin().size();
    t.server("TIMEOUTCARD|14!");
    const QStringList sent = t.sentFrom(before);
    ASSERT_GE(sent.size(), 2);
    EXPECT_EQ(sent[0], QStringLiteral("REMOVEPREFINISHED|2|39!"));
    EXPECT_EQ(sent.last(), QStringLiteral("GROUP|101|2|0,1,2,3,4,5,6,7,8|13|26|") +
                               (GetParam() == V::Tournament ? "39,52!" : "52,39!"));
    EXPECT_EQ(t.view->panels().decision(), DecisionState::None);
    EXPECT_FALSE(t.hand().FinishPopupQuestion);
    EXPECT_FALSE(t.find(QStringLiteral("S2")).valid() &&
                 t.find(QStringLiteral("S2")).position() == t.find("FinishSlot").position());
}

}  // namespace
}  // namespace table::view
