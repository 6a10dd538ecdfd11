#pragma once
// What tells the four table views apart, as one constant description per variant: code asks it what
// differs instead of asking which variant it is.

#include <QPointF>

#include "platform/clock.h"
#include "platform/tween_ease.h"

#include "table/core/variant.h"
#include "table/view/screen/panels.h"

namespace table::view {

// How a seat's status shows a player waiting for the next hand or dropped from this one.
struct StatusLook {
    const char* waitingText;  // status text of a waiting player
    bool waitingPlaysAnim;    // the waiting animation plays for a waiting player
    bool waitingHidesBadge;   // the status badge is hidden for a waiting player
    bool waitingRefetchesAvatar;
    const char* droppedChips;   // chips text of a dropped player; none keeps the chips
    const char* droppedStatus;  // status text of a dropped player; none leaves it
    bool droppedShowsBadge;
    bool droppedStopsAnim;
    bool droppedRefetchesAvatar;
    bool touchesBadge;          // the status badge is set at all
    bool disconnectedSetsOpen;  // a disconnected player's seat is shown open
};

// The deal's rhythm: how long after the hand arrives it starts, the slide of the first back, the flight
// of the backs to their places (not drawn at Point tables), and when the turning and the sort follow.
struct DealTiming {
    platform::Millis startDelay;
    platform::Millis slide;
    platform::Millis flight;
    bool showsFlight;
    platform::Millis turnAfter;
    platform::Millis sortAfter;
    // The turn-over of the faces: each card's time, the gap between cards, where the first face lies.
    platform::Millis turnTime = 30;
    platform::Millis turnGap = 50;
    double firstFaceX = 300;
    platform::Ease turnEase = platform::Ease::Linear;
    // Tournament's first back overshoots its place a little and settles.
    platform::Ease slideEase = platform::Ease::Linear;
    // The deal turns the faces and sorts them even while the link is down.
    bool facesWhileLinkDown = false;
    const char* callAllCardsReportAs = "ERRORLOG :callAllCards";
};

// When a seat's avatar is asked for, where from, and which of its failures are reported.
struct AvatarRules {
    // Seats with an empty name are not asked for.
    bool asksNamedSeatsOnly;
    // Avatars come from the tournament's own picture host.
    bool fromTournamentHost;
    // A request that no server answered is reported (without naming the seat).
    bool reportsNoAnswer;
    // A seat's failed request, reply or picture is reported under the step's name.
    bool reportsSeatSteps;
    // The report's first field when the pass itself fails.
    const char* passReportAs;
    // A teardown forgets which seats show their avatar, so the next pass asks for all again.
    bool teardownForgetsShown;
};

struct ViewVariant {
    const TableVariant& table;
    // The drawn table layout.
    const char* layoutAsset;
    // Point seats hold chips against a table minimum: low-chips seats, reserved seats, the I'm-back button.
    bool seatsHoldChips;
    // Tournament tables have no home layout: with one record every seat stays hidden.
    bool hasHomeLayout;
    // Deal tables hide the drop button when the two-seat home layout is laid.
    bool twoSeatHomeHidesDrop;
    StatusLook status;
    // Where the turn ring stands on the acting seat's place, for a TURN and for an EXTRATIME seat.
    QPointF ringOffsetTurn;
    QPointF ringOffsetExtra;
    // The layout's drop button's disabled look.
    const char* dropShadow;
    // The turn ring drains by the countdown's share: at Point and Deal smoothly, on a tick of its own
    // (milliseconds), elsewhere once a second (0).
    int ringTickMs;
    // What the turn text shows at a TURN and during extra time; whether extra time blinks a marker.
    const char* turnTextAtTurn;
    const char* turnTextInExtraTime;
    bool blinksExtraTime;
    // The toss: the cards' scale and where the starter's notice stands.
    double tossScale;
    QPointF starterNoticeAt;
    // Where the joker's badge sits on a card of the hand: its offset from the card's centre, placed from
    // the card's top-left corner (a card is 170 by 240).
    QPointF badgeOffset;
    DealTiming deal;
    // The cut joker: its scale beside the closed deck, and whether a wild mark stands beside it.
    double cutCardScale;
    bool marksCutCard;
    // Where the finish button stands when one card is selected in a full hand.
    double finishButtonX;
    // How far right and down a held card may go before the drag ends by itself.
    QPointF dragLimits;
    // The sixth group's drop zone starts at this height.
    double sixthZoneTop;
    // Deal and Tournament tables offer the drop button only at tables of more than two seats.
    bool dropNeedsMoreThanTwoSeats;
    // Point shows a watcher the cut card only with the watcher's view a second later.
    bool watcherSeesJokerLate;
    AvatarRules avatars;
    // Deal and Tournament tables keep a score board of the deals played.
    bool hasScoreBoard = false;
    // Extra time's marker blinks on the seat in extra time, or the own seat in the own turn; else on the
    // seat of the last turn.
    bool markerOnExtraTimeSeat = false;
    // The player's own turn closes an open deal-split question unanswered.
    bool ownTurnClosesDealSplit = false;
    // Tournament turns come on their own clock: the phone shakes when the player's turn begins.
    bool vibratesAtOwnTurn = false;
    // Tournament tables tell the player they wait for the tournament until its first countdown or cut.
    bool showsStartNotice = false;
    // The hand left after a timed-out discard is reported to the server; Pool's server needs no report.
    bool timeoutReportsGrouping = true;
    // A time-out that finds no card of this turn left in the hand still clears the selection.
    bool timeoutClearsIdleSelection = true;
    // What a dealt hand makes available at the table's edge while the discards icon is still hidden.
    enum class DealtIcons { None, All, ScoreBoard, LastHand } dealtIcons = DealtIcons::None;
    // The show: the message once the player has declared; which timers another seat's or the own
    // DECLARE starts; whether its seconds show at once, its extra-time text, whether the countdown
    // display stands at the ring's point and the glow leaves at every DECLARE.
    MsgState declaredMessage = MsgState::Declared;
    bool declareStartsOwnTimers = true;
    bool declareStartsOtherTimers = false;
    bool declareShowsSecondsAtOnce = false;
    const char* declareExtraText = "0";
    bool declareBadgeAtRing = false;
    bool declareAlwaysHidesGlow = false;
    // The own valid show plays the win sound; the finish card turns face down under a second card
    // laid over it, or by turning itself.
    bool ownValidShowPlaysWin = false;
    bool arrangeLaysSecondBack = false;
    // The show countdown's marker blinks in its last seconds.
    bool showCountdownBlinks = false;
    // Refusing to declare takes the drop button away.
    bool refusingDeclareHidesDrop = false;
    // The finish card in the slot when the button laid it, and its slide there.
    double finishSlotScale = 0.8;
    platform::Ease finishSlideEase = platform::Ease::Linear;
    // The drop button comes back even after the player's own drop; its shadow shows with it.
    bool dropOfferedAfterOwnDrop = false;
    bool dropShadowShowsWithButton = false;
    // The drop's delayed freeze also hides the shadow.
    bool dropFreezeHidesShadow = true;
    // The Group button stands this far left of the last selected card; Point's acts only on a tap that
    // began on it.
    double groupButtonLead = 50;
    bool groupNeedsWholeTap = false;
    // Tournament orders a group by where its cards stand: a moved card takes its place by its x.
    bool placesMovedCardsByX = false;
    // The report's first field when the layout of the hand fails.
    const char* layoutReportAs = "ERRORLOG :repositionAllSet";
    // A pick's flight into a new group; a card joining the sixth group's end always takes 200 ms.
    platform::Millis openPickFlight = 200;
    platform::Millis closedPickFlight = 200;
    platform::Ease pickEase = platform::Ease::QuadOut;
    // Deal offers the drop after a discard with its shadow.
    bool discardShowsDropShadow = false;
    // Point: a hand enabled again takes the lost-link message away.
    bool enablingClearsLinkLost = false;
    // Point: a card held when the mouse leaves the window is let go there; elsewhere the drag goes on.
    bool leavingWindowEndsDrag = false;
    // The backs flying home at a refill are drawn at deck size.
    bool refillAtDeckScale = false;
    // Another player's card that lands on a table cleared during its flight is reported.
    bool reportsFlightOffTable = true;

    // Whether a player back in a running hand is offered the drop at once: at every table, only at tables
    // of more than two seats, or never (the hand's own drop rule still applies); and with its shadow.
    enum class ReturnDrop { Always, MoreThanTwoSeats, None } returnDrop = ReturnDrop::Always;
    bool returnShowsDropShadow = false;

    wire::Variant variant() const { return table.link.variant; }
};

inline constexpr ViewVariant kPointView{
    .table = kPointTable,
    .layoutAsset = "RummyBg_Mc",
    .seatsHoldChips = true,
    .hasHomeLayout = true,
    .twoSeatHomeHidesDrop = false,
    .status = {.waitingText = "Waiting",
               .waitingPlaysAnim = true,
               .waitingHidesBadge = true,
               .waitingRefetchesAvatar = false,
               .droppedChips = "Dropped",
               .droppedStatus = nullptr,
               .droppedShowsBadge = false,
               .droppedStopsAnim = true,
               .droppedRefetchesAvatar = false,
               .touchesBadge = true,
               .disconnectedSetsOpen = true},
    .ringOffsetTurn = {0, 3.5},
    .ringOffsetExtra = {0, 3.5},
    .dropShadow = "btnDropGameShadow",
    .ringTickMs = 150,
    .turnTextAtTurn = "00",
    .turnTextInExtraTime = "0",
    .blinksExtraTime = true,
    .tossScale = 0.5,
    .starterNoticeAt = {987.3, 449.35},
    .badgeOffset = {85 - 45.25, 120 + 78.2},
    .deal = {.startDelay = 0,
             .slide = 300,
             .flight = 100,
             .showsFlight = false,
             .turnAfter = 0,
             .sortAfter = 800},
    .cutCardScale = 1,
    .marksCutCard = true,
    .finishButtonX = 1509,
    .dragLimits = {1870, 975},
    .sixthZoneTop = 560,
    .dropNeedsMoreThanTwoSeats = false,
    .watcherSeesJokerLate = true,
    .avatars = {.asksNamedSeatsOnly = false,
                .fromTournamentHost = false,
                .reportsNoAnswer = true,
                .reportsSeatSteps = true,
                .passReportAs = "ERRORLOG : showPlayerAvatar",
                .teardownForgetsShown = false},
    .declaredMessage = MsgState::DeclaredOrPromoted,
    .declareShowsSecondsAtOnce = true,
    .ownValidShowPlaysWin = true,
    .arrangeLaysSecondBack = true,
    .showCountdownBlinks = true,
    .dropOfferedAfterOwnDrop = true,
    .groupNeedsWholeTap = true,
    .enablingClearsLinkLost = true,
    .leavingWindowEndsDrag = true,
};
inline constexpr ViewVariant kDealView{
    .table = kDealTable,
    .layoutAsset = "RummyBg_Mc",
    .seatsHoldChips = false,
    .hasHomeLayout = true,
    .twoSeatHomeHidesDrop = true,
    .status = {.waitingText = "",
               .waitingPlaysAnim = false,
               .waitingHidesBadge = true,
               .waitingRefetchesAvatar = true,
               .droppedChips = nullptr,
               .droppedStatus = "Dropped",
               .droppedShowsBadge = true,
               .droppedStopsAnim = false,
               .droppedRefetchesAvatar = false,
               .touchesBadge = true,
               .disconnectedSetsOpen = true},
    .ringOffsetTurn = {1, 2},
    .ringOffsetExtra = {0, 0},
    .dropShadow = "dropBtnShadow",
    .ringTickMs = 150,
    .turnTextAtTurn = "00",
    .turnTextInExtraTime = "0",
    .blinksExtraTime = true,
    .tossScale = 0.6,
    .starterNoticeAt = {1001, 602},
    .badgeOffset = {85 - 45.25, 120 + 78.2},
    .deal = {.startDelay = 2000,
             .slide = 500,
             .flight = 100,
             .showsFlight = true,
             .turnAfter = 500,
             .sortAfter = 800,
             .turnTime = 20},
    .cutCardScale = 0.75,
    .marksCutCard = true,
    .finishButtonX = 1509,
    .dragLimits = {1870, 975},
    .sixthZoneTop = 560,
    .dropNeedsMoreThanTwoSeats = true,
    .watcherSeesJokerLate = false,
    .avatars = {.asksNamedSeatsOnly = true,
                .fromTournamentHost = false,
                .reportsNoAnswer = false,
                .reportsSeatSteps = true,
                .passReportAs = "ERRORLOG :showPlayerAvatar",
                .teardownForgetsShown = true},
    .hasScoreBoard = true,
    .markerOnExtraTimeSeat = true,
    .timeoutClearsIdleSelection = false,
    .dealtIcons = ViewVariant::DealtIcons::All,
    .declareStartsOtherTimers = true,
    .declareBadgeAtRing = true,
    .declareAlwaysHidesGlow = true,
    .dropShadowShowsWithButton = true,
    .dropFreezeHidesShadow = false,
    .discardShowsDropShadow = true,
    .refillAtDeckScale = true,
    .returnDrop = ViewVariant::ReturnDrop::MoreThanTwoSeats,
    .returnShowsDropShadow = true,
};
inline constexpr ViewVariant kPoolView{
    .table = kPoolTable,
    .layoutAsset = "RummyBg_Mc",
    .seatsHoldChips = false,
    .hasHomeLayout = true,
    .twoSeatHomeHidesDrop = false,
    .status = {.waitingText = "",
               .waitingPlaysAnim = false,
               .waitingHidesBadge = true,
               .waitingRefetchesAvatar = true,
               .droppedChips = "Dropped",
               .droppedStatus = nullptr,
               .droppedShowsBadge = true,
               .droppedStopsAnim = false,
               .droppedRefetchesAvatar = true,
               .touchesBadge = true,
               .disconnectedSetsOpen = true},
    .ringOffsetTurn = {0, 3},
    .ringOffsetExtra = {0, 3},
    .dropShadow = "btnDropGameShadow",
    .ringTickMs = 0,
    .turnTextAtTurn = "00",
    .turnTextInExtraTime = "00",
    .blinksExtraTime = false,
    .tossScale = 0.6,
    .starterNoticeAt = {1001, 550},
    .badgeOffset = {85 - 45.25, 120 + 78.2},
    .deal = {.startDelay = 0,
             .slide = 300,
             .flight = 100,
             .showsFlight = true,
             .turnAfter = 50,
             .sortAfter = 800,
             .callAllCardsReportAs = "ERRORLOG : callAllCards"},
    .cutCardScale = 1,
    .marksCutCard = true,
    .finishButtonX = 1509,
    .dragLimits = {1900, 1050},
    .sixthZoneTop = 560,
    .dropNeedsMoreThanTwoSeats = false,
    .watcherSeesJokerLate = false,
    .avatars = {.asksNamedSeatsOnly = false,
                .fromTournamentHost = false,
                .reportsNoAnswer = true,
                .reportsSeatSteps = true,
                .passReportAs = "ERRORLOG :showPlayerAvatar",
                .teardownForgetsShown = true},
    .ownTurnClosesDealSplit = true,
    .timeoutReportsGrouping = false,
    .dealtIcons = ViewVariant::DealtIcons::LastHand,
    .declareStartsOtherTimers = true,
    .declareExtraText = "00",
    .declareBadgeAtRing = true,
    .declareAlwaysHidesGlow = true,
    .finishSlotScale = 0.75,
    .reportsFlightOffTable = false,
    .returnDrop = ViewVariant::ReturnDrop::None,
};
inline constexpr ViewVariant kTournamentView{
    .table = kTournamentTable,
    .layoutAsset = "RummyBg_Mc",
    .seatsHoldChips = false,
    .hasHomeLayout = false,
    .twoSeatHomeHidesDrop = false,
    .status = {.waitingText = "Waiting",
               .waitingPlaysAnim = false,
               .waitingHidesBadge = false,
               .waitingRefetchesAvatar = false,
               .droppedChips = "  Dropped",
               .droppedStatus = nullptr,
               .droppedShowsBadge = false,
               .droppedStopsAnim = false,
               .droppedRefetchesAvatar = false,
               .touchesBadge = false,
               .disconnectedSetsOpen = false},
    .ringOffsetTurn = {0, 1},
    .ringOffsetExtra = {0, 1},
    .dropShadow = "btnDropGameShadow",
    .ringTickMs = 0,
    .turnTextAtTurn = "",
    .turnTextInExtraTime = "00",
    .blinksExtraTime = false,
    .tossScale = 0.6,
    .starterNoticeAt = {955, 460},
    .badgeOffset = {85 - 14, 120 + 18},
    .deal = {.startDelay = 2000,
             .slide = 500,
             .flight = 500,
             .showsFlight = true,
             .turnAfter = 500,
             .sortAfter = 500,
             .turnTime = 50,
             .turnGap = 0,
             .firstFaceX = 290,
             .turnEase = platform::Ease::QuintIn,
             .slideEase = platform::Ease::BackOut,
             .facesWhileLinkDown = true},
    .cutCardScale = 1,
    .marksCutCard = false,
    .finishButtonX = 1507,
    .dragLimits = {1900, 1050},
    .sixthZoneTop = 340,
    .dropNeedsMoreThanTwoSeats = true,
    .watcherSeesJokerLate = false,
    .avatars = {.asksNamedSeatsOnly = false,
                .fromTournamentHost = true,
                .reportsNoAnswer = false,
                .reportsSeatSteps = false,
                .passReportAs = "ERRORLOG :showPlayerAvatar",
                .teardownForgetsShown = false},
    .hasScoreBoard = true,
    .vibratesAtOwnTurn = true,
    .showsStartNotice = true,
    .timeoutClearsIdleSelection = false,
    .dealtIcons = ViewVariant::DealtIcons::ScoreBoard,
    .declareStartsOwnTimers = false,
    .refusingDeclareHidesDrop = true,
    .finishSlideEase = platform::Ease::ExpoInOut,
    .groupButtonLead = 0,
    .placesMovedCardsByX = true,
    .layoutReportAs = "ERRORLOG :repositionAllSet ",
    .openPickFlight = 40,
    .closedPickFlight = 400,
    .pickEase = platform::Ease::ExpoInOut,
    .returnDrop = ViewVariant::ReturnDrop::MoreThanTwoSeats,
};

inline constexpr const ViewVariant& viewOf(wire::Variant v) {
    switch (v) {
        case wire::Variant::Point:
            return kPointView;
        case wire::Variant::Deal:
            return kDealView;
        case wire::Variant::Pool:
            return kPoolView;
        case wire::Variant::Tournament:
            break;
    }
    return kTournamentView;
}

}  // namespace table::view
