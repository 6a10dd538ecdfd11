#include "table/view/deck/deck_picks.h"

#include "platform/input_event.h"

namespace table::view {
namespace {
constexpr int kRestingHand = 13;
constexpr double kLeastSecondsToPick = 2;
constexpr double kNewGroupGap = 220;
constexpr double kAfterLastCard = 26;

// A finger lifted over a deck after dragging a hand card there is a discard, not a tap on the deck: only
// a release whose press began on the deck itself picks.
bool pressedOn(const platform::PointerEvent& e, const platform::NodeRef& deck) {
    for (platform::NodeRef n = e.pressed; n; n = n.parent())
        if (n == deck) return true;
    return false;
}

}  // namespace

PickVerdict pickVerdict(const PickFacts& f) {
    // A pick sent while the link is down would be lost, and the server would not know the hand.
    if (!f.myTurn || f.secondsLeft < kLeastSecondsToPick || f.linkDown) return PickVerdict::NotNow;
    const bool free = f.cards == kRestingHand && !f.dropChosen && !f.finishOffered && !f.cardThrown;
    if (f.closedDeck) {
        if (free) return PickVerdict::Take;
        return f.cards != kRestingHand ? PickVerdict::Refused : PickVerdict::Nothing;
    }
    if (free && (!f.joker || f.firstOpenCard)) return PickVerdict::Take;
    if (f.cards != kRestingHand) return PickVerdict::Refused;
    return f.joker ? PickVerdict::JokerRefused : PickVerdict::Nothing;
}

double pickSpot(const Hand& hand, const std::function<double(CardKey)>& xOf) {
    const int last = hand.lastUsedGroup();
    if (last < 0) return kNewGroupGap;
    const double lastX = xOf(hand.groups[last].back().key);
    return lastX + (last == kGroups - 1 ? kAfterLastCard : kNewGroupGap);
}

void DeckPicks::armClosed() {
    closed_.reset();
    if (platform::NodeRef back = board_.named(QStringLiteral("55")))
        closed_ = back.onRelease([this, back](platform::PointerEvent& e) {
            if (pressedOn(e, back)) tap(true);
        });
}

void DeckPicks::armOpen(platform::NodeRef card) {
    open_.reset();
    if (card)
        open_ = card.onRelease([this, card](platform::PointerEvent& e) {
            if (pressedOn(e, card)) tap(false);
        });
}

void DeckPicks::armOpenSoon(platform::NodeRef card, std::function<bool()> mayPick) {
    arming_ = clock_.after(kArmDelay, [this, card, mayPick = std::move(mayPick)] {
        guardedStep(report, "ERRORLOG :enablelastcardFromOpenDeck", [&] {
            if (card && mayPick()) armOpen(card);
        });
    });
}

void DeckPicks::disarm() {
    closed_.reset();
    open_.reset();
    arming_.cancel();
}

// Each refused tap's hint ends on a timer of its own, which clears whatever message shows by then,
// except the lost link's.
void DeckPicks::hint(MsgState s) {
    panels_.show(s);
    hintEnds_.after(kHintTime, [this] {
        guardedStep(report, "ERRORLOG :onFinishTween", [this] { panels_.clearUnlessLinkLost(); });
    });
}

void DeckPicks::tap(bool closedDeck) {
    guardedStep(report, "ERRORLOG :SingleClickonDeck", [&] {
        const PickVerdict v = pickVerdict(hooks_.facts(closedDeck));
        if (v == PickVerdict::NotNow) return;
        hooks_.clearSelection();
        switch (v) {
            case PickVerdict::Take:
                disarm();
                hooks_.take(closedDeck);
                break;
            case PickVerdict::Refused:
                hint(MsgState::PickRefused);
                break;
            case PickVerdict::JokerRefused:
                hint(MsgState::JokerNotTakeable);
                break;
            default:
                break;
        }
    });
}

}  // namespace table::view
