#pragma once
// The table's two modal panels: the decision panel (one question or notice at a time) and the message
// panel (one informative line). Both are states of named parts of the layout.

#include <QString>

#include "platform/clock.h"
#include "platform/display_node.h"
#include "table/view/screen/guarded_step.h"

namespace table::view {

enum class DecisionState {
    None = 1,
    Finish = 2,
    Declare = 3,
    Drop = 4,
    DropAlso = 5,
    Leave = 6,
    PoorNetwork = 7,
    LowTableBalance = 8,
    TurnsMissed = 9,
    InvalidBalance = 10,
    MainBalanceLow = 11,
    LeftTableOrDealSplit = 12,
};

enum class MsgState {
    None = 1,
    PickRefused = 2,
    OtherDeclared = 4,
    DeclareNow = 5,
    JokerNotTakeable = 7,
    Countdown = 8,
    WaitRank = 9,
    WrongShow = 11,
    LoggedOut = 12,
    Suspended = 13,
    NotReloaded = 14,
    OwnWrongShow = 15,
    LinkLost = 16,
    ClosedByServer = 17,
    Kept18 = 18,
    Alone = 19,
    ResultReady = 20,
    LeaveRefused = 21,
    Declared = 23,
    DeclaredOrPromoted = 24,
};

class Panels {
  public:
    Panels(platform::Clock& clock, platform::NodeRef layout);

    void decide(DecisionState s);
    DecisionState decision() const;
    void show(MsgState s);
    MsgState message() const;
    // Shows `s` and clears whatever shows after `ms`, unless by then the link has been lost: that
    // message stays. Every clear runs at its time, through a later notice and through a table's reset;
    // only the table's end stops them.
    void showFor(MsgState s, platform::Millis ms);
    // The server ended the player's stay: `s` shows over every panel and stays, as nothing that comes
    // after it can still take place at this table.
    void showFinal(MsgState s);
    // Whether the player's stay has ended, so that the last message stays.
    bool showsFinal() const { return final_; }
    // Whether the message panel shows one of `kept`.
    bool showsAnyOf(std::initializer_list<MsgState> kept) const;
    void setMessageText(const char* part, const QString& text);
    // The timed clear: back to blank, unless the link has been lost.
    void clearUnlessLinkLost();
    // Where a failed timed clear is reported.
    Report report;

  private:
    platform::NodeRef decision_;
    platform::NodeRef message_;
    platform::Scope clears_;
    bool final_ = false;
};

}  // namespace table::view
