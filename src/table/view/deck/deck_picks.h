#pragma once
// Taking the turn's card: a tap on the closed deck's back or on the open pile's top card during the
// player's own turn either picks, or tells the player why not (a full hand, a joker on the pile), or
// does nothing. The decks answer taps only while armed; a sent pick disarms both.

#include <functional>
#include <optional>

#include "platform/clock.h"
#include "platform/display_node.h"
#include "platform/signal.h"
#include "table/view/deck/board.h"
#include "table/view/screen/guarded_step.h"
#include "table/view/screen/panels.h"
#include "table/view/view_state.h"

namespace table::view {

enum class PickVerdict {
    NotNow,        // not the player's moment: nothing happens, the selection stays
    Take,          // the pick goes out
    Refused,       // the hand is not at rest: the player is told
    JokerRefused,  // a joker lies on the pile: the player is told
    Nothing,       // the turn's pick is over: the selection clears and nothing more
};

struct PickFacts {
    bool closedDeck = true;
    bool myTurn = false;
    double secondsLeft = 0;
    bool linkDown = false;
    int cards = 13;
    bool dropChosen = false;
    bool finishOffered = false;
    bool cardThrown = false;
    // The open pile's top card is a joker; it is the only card of the hand's first open pile.
    bool joker = false;
    bool firstOpenCard = false;
};

PickVerdict pickVerdict(const PickFacts& f);

// Where a picked card flies: 220 after the last card of the hand, where its new group starts, or just
// after the last card once the sixth group is in use and the card joins its end.
double pickSpot(const Hand& hand, const std::function<double(CardKey)>& xOf);

class DeckPicks {
  public:
    struct Hooks {
        // What the view knows now: the turn's seconds left and whether the link is down.
        std::function<PickFacts(bool closedDeck)> facts;
        std::function<void()> clearSelection;
        // The pick is decided: the server is asked and the card (the open one at once) goes to the hand.
        std::function<void(bool closedDeck)> take;
    };

    // Where a failing tap is reported.
    Report report;

    DeckPicks(platform::Clock& clock, Board& board, Panels& panels, Hooks hooks)
        : clock_(clock), board_(board), panels_(panels), hooks_(std::move(hooks)), hintEnds_(clock) {}

    // The closed deck's back (named "55") answers taps.
    void armClosed();
    // The open pile's top card answers taps.
    void armOpen(platform::NodeRef card);
    // The top card just laid is armed 100 ms later, when the turn still lets the player pick.
    void armOpenSoon(platform::NodeRef card, std::function<bool()> mayPick);
    void disarm();
    // The hint of a refused tap goes after this long, counted from that tap: a second refusal within
    // the time shows its hint only until the first one's end.
    static constexpr platform::Millis kHintTime = 2000;
    static constexpr platform::Millis kArmDelay = 100;

  private:
    void tap(bool closedDeck);
    void hint(MsgState s);

    platform::Clock& clock_;
    Board& board_;
    Panels& panels_;
    Hooks hooks_;
    platform::Subscription closed_;
    platform::Subscription open_;
    platform::Pending arming_;
    platform::Scope hintEnds_;
};

}  // namespace table::view
