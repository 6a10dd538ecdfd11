#pragma once
// What tells the four tables' results apart: the results panel's columns and card rows, its joker, the
// rules of its rows, the end of its display, and the discarded-cards list's look.

#include <QPointF>

#include "link/variant.h"
#include "platform/clock.h"

namespace table::view {

struct ResultsLook {
    // The panel's state: its variant's wording.
    int faceState;
    // Rows: the first stands at this height, each next one a pitch lower.
    double firstRowY = 290;
    double pitch;
    // Where the rows' y cursor stands again once the link is back.
    double returnRowsY = 147;
    // Columns of a row (x on the 1920 by 1080 table).
    double nameX;
    double resultX;
    double winMarkX;
    double pointsX;
    double amountX;
    double droppedX;
    // A row's cards: the first group's first card, and each card's scale, step and drop below the row.
    double firstCardX;
    double cardScale;
    double cardStep;
    double cardDrop;
    // The win mark stands this far below its row's top on the live panel.
    double winMarkDrop = 50;
    // The hand's cut joker on the panel: its scale, and where it lies when the panel has no place of its
    // own for it.
    double jokerScale;
    bool jokerAtFixedPlace = false;
    QPointF jokerAt{290, 1017};
    // Row texts: the larger size, or the smaller of the Tournament table.
    bool smallText = false;
    // The panel shows the hand's number.
    bool showsHandId = true;
    // A panel is built afresh at each hand's end; Point keeps the one it built until it is removed.
    bool buildsEachHand = true;
    // A name comes once per panel, and the rows are kept as the last hand (Deal, Pool).
    bool keepsLastHand = false;
    // How long the results stay after WINNERPOINT (Point: shorter when the player leaves after the hand),
    // and after SHOWWINNER; none where the game has no end.
    platform::Millis endDelay = 10000;
    platform::Millis leavingEndDelay = 10000;
    platform::Millis gameEndDelay = 0;
    // What the message panel shows when the display ends.
    enum class EndMessage { NoneUnlessAlone, None, ResultReadyBecomesNotReloaded } endMessage;
    // Point: the leave-after-this-hand box decides whether the end of the display leaves the table.
    bool leaveAfterHand = false;
    // The end of the display hides the dealer button (Deal), or clears the board and moves the decks off
    // (Tournament).
    bool endHidesDealer = false;
    bool endClearsBoard = false;
    // The discarded-cards list: card scale, first card's x, one name to the next, smaller names, and
    // whether a player away from the table and out of the hand is left out.
    double discardScale;
    double discardFirstX;
    double discardNamePitch;
    bool discardSmallText = false;
    bool discardListsOnlyPresent = false;
    // An open deck with no card leaves the list's rows as they are (Point), or empties them.
    bool discardKeepsRowsOnEmptyPile = false;
};

inline constexpr ResultsLook kPointResults{.faceState = 1,
                                           .pitch = 120,
                                           .returnRowsY = 152,
                                           .nameX = 137,
                                           .resultX = 459,
                                           .winMarkX = 500,
                                           .pointsX = 679,
                                           .amountX = 898,
                                           .droppedX = 898 + 200,
                                           .firstCardX = 1166,
                                           .cardScale = 0.3,
                                           .cardStep = 25,
                                           .cardDrop = 20,
                                           .jokerScale = 0.4,
                                           .jokerAtFixedPlace = true,
                                           .showsHandId = false,
                                           .buildsEachHand = false,
                                           .leavingEndDelay = 5000,
                                           .endMessage = ResultsLook::EndMessage::NoneUnlessAlone,
                                           .leaveAfterHand = true,
                                           .discardScale = 0.35,
                                           .discardFirstX = 10,
                                           .discardNamePitch = 130,
                                           .discardListsOnlyPresent = true,
                                           .discardKeepsRowsOnEmptyPile = true};
inline constexpr ResultsLook kDealResults{.faceState = 2,
                                          .pitch = 120,
                                          .nameX = 111,
                                          .resultX = 480,
                                          .winMarkX = 520,
                                          .pointsX = 680,
                                          .amountX = 904,
                                          .droppedX = 1017,
                                          .firstCardX = 1169,
                                          .cardScale = 0.3,
                                          .cardStep = 25,
                                          .cardDrop = 20,
                                          .jokerScale = 0.45,
                                          .keepsLastHand = true,
                                          .gameEndDelay = 10000,
                                          .endMessage = ResultsLook::EndMessage::None,
                                          .endHidesDealer = true,
                                          .discardScale = 0.35,
                                          .discardFirstX = 5,
                                          .discardNamePitch = 130};
inline constexpr ResultsLook kPoolResults{.faceState = 3,
                                          .pitch = 100,
                                          .nameX = 116,
                                          .resultX = 455,
                                          .winMarkX = 500,
                                          .pointsX = 681,
                                          .amountX = 913,
                                          .droppedX = 1040,
                                          .firstCardX = 1140,
                                          .cardScale = 0.3,
                                          .cardStep = 25,
                                          .cardDrop = 20,
                                          .jokerScale = 0.4,
                                          .keepsLastHand = true,
                                          .gameEndDelay = 7000,
                                          .endMessage = ResultsLook::EndMessage::NoneUnlessAlone,
                                          .discardScale = 0.3,
                                          .discardFirstX = 5,
                                          .discardNamePitch = 125};
inline constexpr ResultsLook kTournamentResults{
    .faceState = 4,
    .pitch = 110,
    .nameX = 119,
    .resultX = 460,
    .winMarkX = 500,
    .pointsX = 686,
    .amountX = 910,
    .droppedX = 910 + 200,
    .firstCardX = 1138,
    .cardScale = 0.35,
    .cardStep = 17,
    .cardDrop = 15,
    .jokerScale = 0.4,
    .smallText = true,
    .gameEndDelay = 20000,
    .endMessage = ResultsLook::EndMessage::ResultReadyBecomesNotReloaded,
    .endClearsBoard = true,
    .discardScale = 0.3,
    .discardFirstX = 5,
    .discardNamePitch = 120,
    .discardSmallText = true};

inline constexpr const ResultsLook& resultsLookOf(wire::Variant v) {
    switch (v) {
        case wire::Variant::Point:
            return kPointResults;
        case wire::Variant::Deal:
            return kDealResults;
        case wire::Variant::Pool:
            return kPoolResults;
        case wire::Variant::Tournament:
            break;
    }
    return kTournamentResults;
}

}  // namespace table::view
