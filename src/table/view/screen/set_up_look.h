#pragma once
// What tells the four tables apart when the screen is set up for a hand and cleared after it: which
// resting controls each shows, and what its teardown takes away.

#include <array>

#include "link/variant.h"

namespace table::view {

struct SetUpLook {
    // The chat icon rests off and the chat rule decides its opener (Tournament tables have no chat).
    bool hasChat;
    // Pool's deal-split vote panel rests closed.
    bool hasDealSplitPanel;
    // Point shows its seats fully opaque and keeps its log panel in view.
    bool showsSeatsAndLog;
    // Real-money tables hide the groups' validity marks; Tournament tables leave them as drawn.
    bool realMoneyHidesMarks;
    // The layout's add-cash control goes to the table buttons (Deal, Pool).
    bool addCashToButtons;
    // The full-screen icon and the layout's sound and vibration buttons take taps (Pool, Tournament).
    bool armsScreenAndSound;
    bool armsVibration;
    // Controls the set-up's last step hides until a hand shows them again; Deal hides them only from
    // a player without a seat, and switches that player's chat off.
    std::array<const char*, 3> restingHidden;
    bool restingOnlySeatless;
    // Teardown: the report's first field, whether the hand's cards leave the card layer, whether the
    // next table information decides the seat anew (Point), whether the discarded-cards control
    // hides (Deal; the others hide it in the set-up) and whether the outside area leaves (not Pool).
    const char* disposeReportAs;
    bool teardownClearsBoard;
    bool teardownRedecidesSeat;
    bool teardownHidesOpenCards;
    bool teardownMovesOutside;
};

inline constexpr SetUpLook kPointSetUp{.hasChat = true,
                                       .hasDealSplitPanel = false,
                                       .showsSeatsAndLog = true,
                                       .realMoneyHidesMarks = true,
                                       .addCashToButtons = false,
                                       .armsScreenAndSound = false,
                                       .armsVibration = false,
                                       .restingHidden = {"open_cards", nullptr, nullptr},
                                       .restingOnlySeatless = false,
                                       .disposeReportAs = "ERRORLOG :disposeView",
                                       .teardownClearsBoard = false,
                                       .teardownRedecidesSeat = true,
                                       .teardownHidesOpenCards = false,
                                       .teardownMovesOutside = true};
inline constexpr SetUpLook kDealSetUp{
    .hasChat = true,
    .hasDealSplitPanel = false,
    .showsSeatsAndLog = false,
    .realMoneyHidesMarks = true,
    .addCashToButtons = true,
    .armsScreenAndSound = false,
    .armsVibration = false,
    .restingHidden = {"ScoreBoardIcon", "LastHandHistoryIcon", "open_cards"},
    .restingOnlySeatless = true,
    .disposeReportAs = "ERRORLOG :DispoaseView",
    .teardownClearsBoard = true,
    .teardownRedecidesSeat = false,
    .teardownHidesOpenCards = true,
    .teardownMovesOutside = true};
inline constexpr SetUpLook kPoolSetUp{.hasChat = true,
                                      .hasDealSplitPanel = true,
                                      .showsSeatsAndLog = false,
                                      .realMoneyHidesMarks = true,
                                      .addCashToButtons = true,
                                      .armsScreenAndSound = true,
                                      .armsVibration = true,
                                      .restingHidden = {"open_cards", "LastHandHistoryMC", nullptr},
                                      .restingOnlySeatless = false,
                                      .disposeReportAs = "ERRORLOG :disposeView",
                                      .teardownClearsBoard = false,
                                      .teardownRedecidesSeat = false,
                                      .teardownHidesOpenCards = false,
                                      .teardownMovesOutside = false};
inline constexpr SetUpLook kTournamentSetUp{.hasChat = false,
                                            .hasDealSplitPanel = false,
                                            .showsSeatsAndLog = false,
                                            .realMoneyHidesMarks = false,
                                            .addCashToButtons = false,
                                            .armsScreenAndSound = true,
                                            .armsVibration = true,
                                            .restingHidden = {"open_cards", "ScoreboardMC", nullptr},
                                            .restingOnlySeatless = false,
                                            .disposeReportAs = "ERRORLOG :disposeView",
                                            .teardownClearsBoard = false,
                                            .teardownRedecidesSeat = false,
                                            .teardownHidesOpenCards = false,
                                            .teardownMovesOutside = true};

inline constexpr const SetUpLook& setUpLookOf(wire::Variant v) {
    switch (v) {
        case wire::Variant::Point:
            return kPointSetUp;
        case wire::Variant::Deal:
            return kDealSetUp;
        case wire::Variant::Pool:
            return kPoolSetUp;
        case wire::Variant::Tournament:
            break;
    }
    return kTournamentSetUp;
}

}  // namespace table::view
