/*
 * Holds one card in the finish slot while the player is asked whether to finish with it. The card
 * comes by the button through FinishcardFun or by a drag through offerByDrag; both meet in offer,
 * which records the card and its group, shows its face and tells the server. Yes reports the
 * finish, No undoes the offer and puts the card back. finishCard, finishFrom and
 * FinishPopupQuestion in the shared state carry the offer from one step to the next.
 */
#include "table/view/hand/finish_question.h"

#include <stdexcept>

#include "platform/json.h"
#include "platform/tween.h"
#include "table/rules/face.h"
#include "table/view/hand/card_face.h"
#include "table/view/hand/group_mover.h"
#include "table/view/hand/taker.h"
#include "table/view/seats/seat_places.h"

namespace table::view {
namespace {
constexpr int kFullHand = 14;
constexpr platform::Millis kSlide = 200;
// A card let go on the slot lies a little smaller than one laid there by the button.
constexpr double kDraggedScale = 0.75;
constexpr platform::Millis kReportAfterFinish = 100;
}  // namespace

FinishQuestion::FinishQuestion(const ViewVariant& variant, platform::Display& display,
                               platform::NodeRef layout, ViewState& state, Panels& panels, Board& board,
                               HandView& hand, Hooks hooks, Report report)
    : variant_(variant),
      display_(display),
      layout_(layout),
      st_(state),
      panels_(panels),
      board_(board),
      hand_(hand),
      hooks_(std::move(hooks)),
      report_(std::move(report)) {}

void FinishQuestion::setUp() {
    // A held subscription means the button is armed. FinishcardFun releases it and a No arms it
    // again through here.
    if (finishButton_) return;
    finishButton_ = layout_.child(QStringLiteral("btnFinish")).onRelease([this](platform::PointerEvent&) {
        FinishcardFun();
    });
}

void FinishQuestion::tearDown() {
    finishButton_.reset();
    answers_.clear();
    // The slide moves the face, so it stops before the face is removed.
    slide_.cancel();
    board_.remove(face_);
    face_ = {};
}

void FinishQuestion::FinishcardFun() {
    guardedStep(report_, "ERRORLOG :FinishcardFun", [this] {
        Hand& hand = st_.hand.cards;
        // The card is the one chosen when the button was pressed, if the full hand still holds it.
        const std::optional<CardKey> chosen = chosenCard(hand);
        // Needs a chosen card, a hand of exactly 14 and no open question, so a second card cannot
        // enter the slot.
        if (!chosen || hand.count() != kFullHand || st_.hand.FinishPopupQuestion) return;
        const platform::NodeRef face = hand_.face(*chosen);
        // Read while the card is still in the hand. Without a face the slide starts at the slot
        // itself, where it also ends.
        const QPointF from = face ? face.position() : layout_.child(QStringLiteral("FinishSlot")).position();
        const std::optional<Taken> taken = takeChosen(hand, chosen);
        if (!taken) return;
        finishButton_.reset();
        if (hooks_.hideButtons) hooks_.hideButtons();
        offer(taken->card, taken->fromGroup, from, variant_.finishSlotScale, variant_.finishSlideEase);
        armAnswers();
        // Regrouping waits until the card has left its group and lies in the slot.
        if (hooks_.regroup) hooks_.regroup();
    });
}

// Leaves the hand's groups alone: the caller has to take the card out, or a later No would add it
// a second time. The finish button stays armed, but FinishcardFun refuses while the question is
// open.
void FinishQuestion::offerByDrag(const HandCard& card, int fromGroup) {
    const platform::NodeRef face = hand_.face(card.key);
    const QPointF from = face ? face.position() : layout_.child(QStringLiteral("FinishSlot")).position();
    offer(card, fromGroup, from, kDraggedScale, platform::Ease::Linear);
    armAnswers();
}

void FinishQuestion::offer(const HandCard& card, int fromGroup, QPointF from, double scale,
                           platform::Ease ease) {
    st_.hand.finishCard = card;
    st_.hand.finishFrom = fromGroup;
    st_.hand.FinishPopupQuestion = true;
    panels_.decide(DecisionState::Finish);
    // Clears the face of an earlier offer before the member is reused.
    board_.remove(face_);
    const rules::BadgeRule badges =
        rules::handBuilderBadgeRule(variant_.variant() == wire::Variant::Tournament);
    face_ = board_.add(
        makeCardFace(display_, rules::faceFor(card.card, st_.hand.wild(), badges), variant_.badgeOffset));
    face_.setPosition(from);
    face_.setScale(scale);
    slide_ = platform::moveTo(face_, layout_.child(QStringLiteral("FinishSlot")).position(),
                              {.duration = kSlide, .ease = ease});
    sendForCard("PREFINISHED", card);
}

// However the card came to the slot, an answer is a release on the button that the press began on.
void FinishQuestion::armAnswers() {
    answers_.clear();
    const auto arm = [&](const char* name, std::function<void()> fn) {
        answers_ +=
            layout_.child(QString::fromLatin1(name)).onRelease([fn = std::move(fn)](platform::PointerEvent&) {
                fn();
            });
    };
    arm("btnFinishYes", [this] {
        // Yes is passed on by name through the button hook, while No is handled here directly.
        if (hooks_.button) hooks_.button(QStringLiteral("btnFinishYes"));
    });
    arm("btnFinishNo", [this] { dntWantToFinish(); });
}

void FinishQuestion::sendForCard(const char* word, const HandCard& card) {
    // The fields are the own seat and the card's code, the same for all three words.
    if (hooks_.send)
        hooks_.send(QString::fromLatin1(word),
                    {platform::printNumber(st_.seating.MySeatId), QString::number(card.card.code())});
}

// The card, its face and FinishPopupQuestion stay as they are, so FinishcardFun goes on refusing
// another card after a Yes.
void FinishQuestion::WantToFinish() {
    guardedStep(report_, "ERRORLOG :WantToFinish", [this] {
        answers_.clear();
        panels_.decide(DecisionState::None);
        if (!st_.hand.finishCard) throw std::logic_error("no card lies in the finish slot");
        sendForCard("FINISHED", *st_.hand.finishCard);
        if (hooks_.reportAfter) hooks_.reportAfter(kReportAfterFinish);
    });
}

void FinishQuestion::dntWantToFinish() {
    guardedStep(report_, "ERRORLOG :dntWantToFinish", [this] {
        if (!st_.hand.finishCard) throw std::logic_error("no card lies in the finish slot");
        // A copy, because finishCard is reset below after the card has gone back.
        const HandCard card = *st_.hand.finishCard;
        sendForCard("REMOVEPREFINISHED", card);
        answers_.clear();
        setUp();
        // The clamp keeps the index inside the groups: with six of them, -1 becomes 0 and 7
        // becomes 5.
        putBack(card, std::clamp(st_.hand.finishFrom, 0, kGroups - 1));
        st_.hand.finishCard.reset();
        slide_.cancel();
        board_.remove(face_);
        face_ = {};
        // Comes after putBack, so the regrouping already counts the returned card.
        if (hooks_.regroup) hooks_.regroup();
        panels_.decide(DecisionState::None);
        st_.hand.FinishPopupQuestion = false;
    });
}

// The groups were closed up when the card left, so the number names the group that now stands there.
void FinishQuestion::putBack(const HandCard& card, int g) {
    Group& group = st_.hand.cards.groups[g];
    if (!variant_.placesMovedCardsByX) return group.push_back(card);
    // The slot's x decides the place within the group. A card without a face counts as lying at 0.
    insertByX(group, card, layout_.child(QStringLiteral("FinishSlot")).x(), [this](CardKey k) {
        const platform::NodeRef face = hand_.face(k);
        return face ? face.x() : 0.0;
    });
}

}  // namespace table::view
