// What the server says about the decks during the turns: the open pile's new top card, the picks, the
// discards and the card it discarded for a player whose time ran out. The card codes become faces at
// once, each with its own code, so two commands in quick succession can't swap or lose a card.
#include <QRandomGenerator>
#include <cmath>

#include "platform/json.h"
#include "platform/tween.h"
#include "table/core/model.h"
#include "table/view/hand/card_face.h"
#include "table/view/rummy_view.h"

namespace table::view {
namespace {

constexpr double kDeckScale = 0.75;
constexpr double kSeatScale = 0.2;
// A refill shows thirteen backs flying home, each in a whole number of seconds from 2 to 5.
constexpr int kRefillBacks = 13;
constexpr int kRefillShortest = 2, kRefillLongest = 5;

int cardCode(const QString& field) {
    const std::optional<int> code = platform::wholeIntOf(platform::readNumber(field));
    if (!code || !rules::Card::fromCode(*code)) throw std::out_of_range("no such card");
    return *code;
}

platform::Ease flightEase(const ViewVariant& v) {
    return v.variant() == wire::Variant::Tournament ? platform::Ease::Linear : platform::Ease::QuadOut;
}

}  // namespace

rules::Face Rummy_View::conversionFace(int code) const {
    const rules::WildRank wild = st_.hand.wild();
    const rules::BadgeRule badges = rules::conversionBadgeRule(
        variant_.variant() == wire::Variant::Tournament, st_.facts.moneyType.toStdString());
    return rules::faceFor(rules::Card::fromCode(code), wild, badges);
}

void Rummy_View::opencardno() {
    const QStringList pile = model_.getopencardINFOArray().value_or(QStringList());
    if (st_.round.reshuffledFlag) refillCloseDeck();
    discards_.openDeckChanged(!pile.isEmpty());
    st_.hand.openPileSize = static_cast<int>(pile.size());
    if (pile.isEmpty()) {
        // A card the player picked left the pile at the tap; what still lies here is no longer on it.
        if (openCard_) board_.remove(openCard_);
        openCard_ = {};
        openCode_.reset();
        return;
    }
    st_.hand.veryfirst = st_.hand.tempVeryFirst;
    st_.hand.tempVeryFirst = false;
    ConversionCompleted(cardCode(pile.last()));
}

void Rummy_View::ConversionCompleted(int code) {
    try {
        if (openCard_) board_.remove(openCard_);
        openCard_ = {};
        openCode_.reset();
        // The pile lies under every other card: hand cards and flights pass over it.
        openCard_ = board_.add(makeCardFace(display_, conversionFace(code), variant_.badgeOffset),
                               layout_.child(QStringLiteral("openPile")));
        openCode_ = code;
    } catch (const std::exception& e) {
        return report(QStringLiteral("ERRORLOG :ConversionCompleted"), QString::fromUtf8(e.what()));
    }
    // A card that could not be laid out is not armed; the next own turn arms it.
    guardedStep(reporter(), "ERRORLOG :GroupOpenDeck", [this] {
        openCard_.setPosition(layout_.child(QStringLiteral("openDeck")).position());
        openCard_.setScale(kDeckScale);
        const platform::NodeRef laid = openCard_;
        deckPicks_.armOpenSoon(laid, [this, laid] {
            return openCard_ == laid && st_.hand.MyTurnActive && !st_.hand.CardThrown;
        });
    });
}

// A reshuffle leaves the closed deck empty until the next open pile: the backs come back then.
void Rummy_View::refillCloseDeck() {
    guardedStep(reporter(), "ERRORLOG :refillclosedeck", [this] {
        const QPointF from = layout_.child(QStringLiteral("openDeck")).position();
        const QPointF to = layout_.child(QStringLiteral("closeDeck")).position();
        for (int i = 0; i < kRefillBacks; ++i) {
            platform::NodeRef back = board_.add(makeCardBack(display_));
            back.setPosition(from);
            back.setHitSelf(false);
            if (variant_.refillAtDeckScale) back.setScale(kDeckScale);
            const auto seconds = QRandomGenerator::global()->bounded(kRefillShortest, kRefillLongest + 1);
            flights_.hold(platform::tween(back, {.x = to.x(), .y = to.y(), .rotation = 360},
                                          {.duration = seconds * 1000, .done = [this, back] {
                                               // A table cleared meanwhile took the back already.
                                               if (!board_.remove(back))
                                                   report(
                                                       QStringLiteral("ERRORLOG :ClearRefill"),
                                                       QStringLiteral("the back is no longer on the table"));
                                           }}));
        }
        stopDummyFlight();
        layout_.child(QStringLiteral("dummyCard")).setPosition(to);
        closedeckformation();
        st_.round.reshuffledFlag = false;
    });
}

void Rummy_View::respcardno() {
    const QStringList f = model_.getrespcardINFOArray().value_or(QStringList());
    const double seat = platform::readNumber(f.value(1)).value_or(0);
    const QString from = f.value(2);
    const bool own = seat == st_.seating.MySeatId && seat > 0;
    if (from == QLatin1String("C") && own) {
        RespcardConversionCompleted(cardCode(f.value(3)));
    } else if (from == QLatin1String("O") && own) {
        model_.PlaySND().newtakeCardSound();
    } else if (from == QLatin1String("C") || from == QLatin1String("O")) {
        flyToSeat(from == QLatin1String("C"), seat, f.value(3));
    }
    reportGroupingAfter(500);
}

// The clip of the seat a pick or discard names; a number that names no seat on the table fails.
platform::NodeRef Rummy_View::seatClip(double seat) const {
    const auto n = seatNamed(seat);
    const platform::NodeRef clip =
        n ? layout_.child(QStringLiteral("SeatNo_%1").arg(*n)) : platform::NodeRef();
    if (!clip) throw std::out_of_range("the command names no seat");
    return clip;
}

// A card of another player's move flies and is taken off the board on arrival.
void Rummy_View::flyAndVanish(platform::NodeRef card, QPointF to, double scale, platform::Millis time) {
    // A card on its way is no card to tap: taps reach the decks beneath it.
    card.setHitSelf(false);
    flights_.hold(platform::tween(card, {.x = to.x(), .y = to.y(), .scaleX = scale, .scaleY = scale},
                                  {.duration = time, .ease = flightEase(variant_), .done = [this, card] {
                                       // A table cleared meanwhile took the card already.
                                       if (!board_.remove(card) && variant_.reportsFlightOffTable)
                                           report(QStringLiteral("ERRORLOG :turnComplete"),
                                                  QStringLiteral("the card is no longer on the table"));
                                   }}));
}

// Another player's pick flies from the deck to that player's seat and vanishes there: from the closed
// deck its dummy back, which is back on the deck on arrival, from the open pile a card of its own.
void Rummy_View::flyToSeat(bool closedDeck, double seat, const QString& codeField) {
    const platform::NodeRef target = seatClip(seat);
    const bool pool = variant_.variant() == wire::Variant::Pool;
    if (closedDeck) {
        flyDummyToSeat(target.position(), pool ? 200 : 400);
        return;
    }
    platform::NodeRef card =
        board_.add(makeCardFace(display_, conversionFace(cardCode(codeField)), variant_.badgeOffset));
    card.setPosition(layout_.child(QStringLiteral("openDeck")).position());
    card.setScale(kDeckScale);
    flyAndVanish(card, target.position(), kSeatScale, pool ? 200 : 700);
}

void Rummy_View::flyDummyToSeat(QPointF to, platform::Millis time) {
    platform::NodeRef dummy = layout_.child(QStringLiteral("dummyCard"));
    stopDummyFlight();
    dummy.setPosition(layout_.child(QStringLiteral("closeDeck")).position());
    dummyFlight_ =
        platform::tween(dummy, {.x = to.x(), .y = to.y(), .scaleX = kSeatScale, .scaleY = kSeatScale},
                        {.duration = time, .ease = flightEase(variant_), .done = [this] {
                             guardedStep(reporter(), "ERRORLOG :turnComplete", [this] { turnComplete(); });
                         }});
}

// The dummy back has reached the seat: it stands on the closed deck again.
void Rummy_View::turnComplete() {
    stopDummyFlight();
    layout_.child(QStringLiteral("dummyCard"))
        .setPosition(layout_.child(QStringLiteral("closeDeck")).position());
}

// A dummy back stopped on its way keeps the deck's size for its next showing; where it stands is the
// caller's.
void Rummy_View::stopDummyFlight() {
    dummyFlight_.cancel();
    layout_.child(QStringLiteral("dummyCard")).setScale(kDeckScale);
}

void Rummy_View::throwncardno() {
    const QStringList f = model_.getthrowncardINFOArray().value_or(QStringList());
    const double seat = platform::readNumber(f.value(1)).value_or(0);
    if (seat != st_.seating.MySeatId) {
        const platform::NodeRef from = seatClip(seat);
        platform::NodeRef card =
            board_.add(makeCardFace(display_, conversionFace(cardCode(f.value(2))), variant_.badgeOffset));
        card.setPosition(from.position());
        card.setScale(kSeatScale);
        const double grown = variant_.variant() == wire::Variant::Point ? kDeckScale : 1.0;
        flyAndVanish(card, layout_.child(QStringLiteral("openDeck")).position(), grown, 400);
    }
    model_.PlaySND().newCardThrownSound();
}

// The player's closed-deck pick: the deck's top back slides to the end of the hand and turns into the
// card there.
void Rummy_View::RespcardConversionCompleted(int code) {
    try {
        model_.PlaySND().newtakeCardSound();
        // A pick still landing lands first, so this one flies to the end of the hand as it then is.
        landPendingPick();
        flyPickToHand(board_.named(QStringLiteral("55")), *rules::Card::fromCode(code), true);
    } catch (const std::exception& e) {
        report(QStringLiteral("ERRORLOG :RespcardConversionCompleted"), QString::fromUtf8(e.what()));
    }
}

// The picked card takes the flown card's place: a new group after the last one in use, or the end of
// the sixth group once that is in use; after a closed pick the deck gets its back again unless a refill
// is due.
void Rummy_View::landPendingPick() {
    pickFlight_.cancel();
    if (!pickInFlight_) return;
    const rules::Card card = *pickInFlight_;
    pickInFlight_.reset();
    st_.hand.pickSent = false;
    if (pickFlown_) board_.remove(pickFlown_);
    pickFlown_ = {};
    Hand& hand = st_.hand.cards;
    const int into = std::min(hand.lastUsedGroup() + 1, kGroups - 1);
    hand.groups[into].push_back(HandCard{st_.hand.nextKey++, card});
    if (pickFromClosed_ && !st_.round.reshuffledFlag) closedeckformation();
    arrangement_.CheckEmptyGroups();
}

void Rummy_View::timeoutcardno() {
    const QStringList f = model_.gettimeoutcardINFOArray().value_or(QStringList());
    st_.hand.CardThrown = true;
    TimeOutCardCompleted(cardCode(f.value(1)));
}

// The server discarded for the player whose time ran out: a pick still landing lands first, an open
// finish is withdrawn, and the named card leaves the hand.
void Rummy_View::TimeOutCardCompleted(int code) {
    try {
        landPendingPick();
        Hand& hand = st_.hand.cards;
        const bool takesCard = (hand.count() == 14 || st_.hand.FinishPopupQuestion) && st_.hand.CardThrown;
        if (!takesCard) {
            // With no card of this turn left to take, Deal and Tournament tables keep the selection.
            if (variant_.timeoutClearsIdleSelection) selectionButtons_.clearSelection();
            return;
        }
        for (const char* name : {"btnDropCard", "btnFinish", "btnGroup", "NewGrpMC"})
            layout_.child(QString::fromLatin1(name)).setX(kOffScreen);
        if (st_.hand.FinishPopupQuestion) dntWantToFinish();
        // The turn's discard is made: the drop is offered again as after the player's own.
        offerDropAfterDiscard();
        layout_.child(QStringLiteral("scorepanel/DropCheck")).gotoAndStop(2);
        // A card held now is let go where it stands; the discard is made, so it only moves.
        gestures_.releaseHeld();
        model_.showDiscardedCards(static_cast<int>(st_.seating.MySeatId), code);
        for (Group& g : hand.groups) {
            const auto it =
                std::find_if(g.begin(), g.end(), [&](const HandCard& c) { return c.card.code() == code; });
            if (it == g.end()) continue;
            g.erase(it);
            break;
        }
        if (variant_.timeoutReportsGrouping) LastCardDetails();
        arrangement_.CheckEmptyGroups();
    } catch (const std::exception& e) {
        report(QStringLiteral("ERRORLOG :TimeOutCardCompleted"), QString::fromUtf8(e.what()));
    }
    selectionButtons_.clearSelection();
}

}  // namespace table::view
