// The player's own moves that end in a regroup: the Discard button, the Group button and the picks from
// either deck. Each card is followed by its identity, so a card taken or picked is never doubled or lost,
// whatever arrives from the server in between.
#include "platform/json.h"
#include "platform/tween.h"
#include "table/core/model.h"
#include "table/view/hand/group_mover.h"
#include "table/view/hand/taker.h"
#include "table/view/rummy_view.h"

namespace table::view {
namespace {
// The discarded card flies to the open pile's side and is hidden there.
constexpr QPointF kDiscardTarget{1062, 427};
constexpr platform::Millis kDiscardFlight = 200;
constexpr platform::Millis kReportAfterDiscard = 100;
constexpr platform::Millis kSixthGroupFlight = 200;
}  // namespace

// The Discard button: the card chosen at the press leaves the hand at once, if the hand still holds it.
void Rummy_View::throwncard() {
    st_.hand.FinishPopupQuestion = false;
    const std::optional<CardKey> chosen = chosenCard(st_.hand.cards);
    selectionButtons_.hideAll();
    const std::optional<Taken> taken = takeChosen(st_.hand.cards, chosen);
    guardedStep(reporter(), "ERRORLOG :completethrown", [&] {
        if (!taken) throw std::runtime_error("no card was chosen to discard");
        const int code = taken->card.card.code();
        if (platform::NodeRef face = handView_.release(taken->card.key)) {
            face.setTint({});
            face.setHitSelf(false);
            handMoves_.hold(
                platform::moveTo(face, kDiscardTarget, {.duration = kDiscardFlight, .done = [this, face] {
                                                            // Arrived, it is the pile's to show.
                                                            board_.remove(face);
                                                        }}));
        }
        const QString seat = platform::printNumber(st_.seating.MySeatId);
        sendCommand(QStringLiteral("THROWNCARD"), {seat, QString::number(code)});
        model_.showDiscardedCards(static_cast<int>(st_.seating.MySeatId), code);
        reportGroupingAfter(kReportAfterDiscard);
        model_.PlaySND().newCardThrownSound();
        st_.hand.CardThrown = true;
        offerDropAfterDiscard();
        selectionButtons_.clearSelection();
        arrangement_.CheckEmptyGroups();
    });
}

void Rummy_View::offerDropAfterDiscard() {
    const bool seatsAllow = !variant_.dropNeedsMoreThanTwoSeats || st_.facts.CapacityofTable > 2;
    if (st_.hand.myDrop || !seatsAllow) return;
    layout_.child(QStringLiteral("scorepanel/btnDropGame")).setVisible(true);
    if (variant_.discardShowsDropShadow)
        layout_.child(QStringLiteral("scorepanel/") + QString::fromLatin1(variant_.dropShadow))
            .setVisible(true);
}

// The Group button: the target and the cards are chosen now; the cards move at the next frame, in the
// order they were selected, and a card the hand lost meanwhile is left out. What clears the selection
// in between (the server's discard at a time-out) leaves the move as it was chosen.
void Rummy_View::AddinGroup() {
    const int target = gatherTarget(st_.hand.cards);
    std::vector<CardKey> chosen = st_.hand.cards.selection;
    selectionButtons_.hideAll();
    handMoves_.nextFrame([this, target, chosen = std::move(chosen)] {
        guardedStep(reporter(), "ERRORLOG :completeAdd", [&] { completeAdd(target, chosen); });
    });
}

void Rummy_View::completeAdd(int target, const std::vector<CardKey>& chosen) {
    Hand& hand = st_.hand.cards;
    hand.selection = chosen;
    const std::vector<HandCard> moved = takeSelection(hand);
    Group& into = hand.groups[target];
    for (const HandCard& card : moved) {
        if (variant_.placesMovedCardsByX)
            insertByX(into, card, handView_.face(card.key).x(),
                      [this](CardKey k) { return handView_.face(k).x(); });
        else
            into.push_back(card);
    }
    hand.selection = chosen;
    selectionButtons_.clearSelection();
    arrangement_.CheckEmptyGroups();
}

PickFacts Rummy_View::pickFacts(bool closedDeck) const {
    PickFacts f;
    f.closedDeck = closedDeck;
    f.myTurn = st_.hand.MyTurnActive;
    f.secondsLeft = turnClock_.secondsLeft();
    f.linkDown = st_.round.isSocketDisconnected ||
                 model_.GMsocket().state() != wire::Rummy_GMSocketConnection::State::Joined;
    // A pick asked for and not yet in the hand counts as made.
    f.cards = st_.hand.pickSent || pickInFlight_ ? 14 : st_.hand.cards.count();
    f.dropChosen = st_.hand.DropFlag;
    f.finishOffered = st_.hand.FinishPopupQuestion;
    f.cardThrown = st_.hand.CardThrown;
    if (!closedDeck && openCode_) {
        f.joker = rules::isJoker(*rules::Card::fromCode(*openCode_), st_.hand.wild());
        // Only the first pile of the hand, holding the one card turned up after the deal, gives its joker.
        f.firstOpenCard = st_.hand.veryfirst && st_.hand.openPileSize == 1;
    }
    return f;
}

void Rummy_View::takePick(bool closedDeck) {
    for (const char* part :
         {"scorepanel/btnDropGame", "scorepanel/btnDropGameShadow", "scorepanel/dropBtnShadow"})
        if (platform::NodeRef n = layout_.child(QString::fromLatin1(part))) n.setVisible(false);
    st_.hand.pickSent = true;
    sendCommand(QStringLiteral("REQCARD"), {platform::printNumber(st_.seating.MySeatId),
                                            closedDeck ? QStringLiteral("C") : QStringLiteral("O")});
    gestures_.DisablePlayingCardSet();
    if (closedDeck || !openCode_) return;
    // The picked card leaves the pile at the tap: the server's next pile shows its own top card.
    const platform::NodeRef card = openCard_;
    const rules::Card picked = *rules::Card::fromCode(*openCode_);
    openCard_ = {};
    openCode_.reset();
    flyPickToHand(card, picked, false);
}

// A picked card flies to where its new group starts and joins the hand on landing; a pick still landing
// lands first, so each flies to the hand as it will be.
void Rummy_View::flyPickToHand(platform::NodeRef flown, rules::Card card, bool closedDeck) {
    landPendingPick();
    pickInFlight_ = card;
    pickFlown_ = flown;
    pickFromClosed_ = closedDeck;
    if (!flown) {
        // Nothing to fly: the card joins the hand all the same.
        landPendingPick();
        return;
    }
    const double spotX = pickSpot(st_.hand.cards, [this](CardKey k) { return handView_.face(k).x(); });
    // A card that becomes the sixth group, or joins its end, always flies the sixth group's way.
    const bool intoSixth = st_.hand.cards.lastUsedGroup() >= kGroups - 2;
    const platform::Millis time = intoSixth    ? kSixthGroupFlight
                                  : closedDeck ? variant_.closedPickFlight
                                               : variant_.openPickFlight;
    const platform::Ease ease = intoSixth ? platform::Ease::QuadOut : variant_.pickEase;
    // Over the hand, also a card taken from the pile, which lies beneath the board.
    board_.layer().addChild(flown);
    flown.setHitSelf(false);
    pickFlight_ = platform::moveTo(
        flown, {spotX, kHandRow},
        {.duration = time, .ease = ease, .done = [this] {
             guardedStep(reporter(), pickFromClosed_ ? "ERRORLOG :FromCloseDeck" : "ERRORLOG :FromOpenDeck",
                         [this] { landPendingPick(); });
         }});
}

void Rummy_View::armDecksForOwnTurn() {
    st_.hand.pickSent = false;
    deckPicks_.armClosed();
    deckPicks_.armOpen(openCard_);
}

}  // namespace table::view
