#pragma once
// What tells the four table views apart, as one constant description per variant: code asks it what
// differs instead of asking which variant it is.

#include <QPointF>

#include "table/core/variant.h"

namespace table::view {

// How a seat's status shows a player waiting for the next hand or dropped from this one.
struct StatusLook {
    const char* waitingText;  // status text of a waiting player
    bool waitingPlaysAnim;    // the waiting animation plays for a waiting player
    bool waitingRefetchesAvatar;
    const char* droppedChips;   // chips text of a dropped player; none keeps the chips
    const char* droppedStatus;  // status text of a dropped player; none leaves it
    bool droppedShowsBadge;
    bool droppedStopsAnim;
    bool droppedRefetchesAvatar;
    bool touchesBadge;          // the status badge is set at all
    bool disconnectedSetsOpen;  // a disconnected player's seat is shown open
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
    // The turn ring: Point and Deal drain a degree on a tick of their own; the others drain it once a
    // second by the countdown's share.
    int ringTickMs;
    // What the turn text shows at a TURN and during extra time; whether extra time blinks a marker.
    const char* turnTextAtTurn;
    const char* turnTextInExtraTime;
    bool blinksExtraTime;
    AvatarRules avatars;

    wire::Variant variant() const { return table.link.variant; }
};

inline constexpr ViewVariant kPointView{
    kPointTable, "RummyBg_Mc", true,
    true,        false,        {"Waiting", true, false, "Dropped", nullptr, false, true, false, true, true},
    {0, 3.5},    {0, 3.5},     "btnDropGameShadow",
    150,         "00",         "0",
    true,        {false, false, true, true, "ERRORLOG : showPlayerAvatar", false}};
inline constexpr ViewVariant kDealView{
    kDealTable, "RummyBg_Mc", false,
    true,       true,         {"", false, true, nullptr, "Dropped", true, false, false, true, true},
    {1, 2},     {0, 0},       "dropBtnShadow",
    150,        "00",         "0",
    true,       {true, false, false, true, "ERRORLOG :showPlayerAvatar", true}};
inline constexpr ViewVariant kPoolView{
    kPoolTable, "RummyBg_Mc", false,
    true,       false,        {"", false, true, "Dropped", nullptr, true, false, true, true, true},
    {0, 3},     {0, 3},       "btnDropGameShadow",
    0,          "00",         "00",
    false,      {false, false, true, true, "ERRORLOG :showPlayerAvatar", true}};
inline constexpr ViewVariant kTournamentView{
    kTournamentTable,
    "RummyBg_Mc",
    false,
    false,
    false,
    {"Waiting", false, false, "  Dropped", nullptr, false, false, false, false, false},
    {0, 1},
    {0, 1},
    "btnDropGameShadow",
    0,
    "",
    "00",
    false,
    {false, true, false, false, "ERRORLOG :showPlayerAvatar", false}};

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
