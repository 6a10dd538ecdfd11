#pragma once
// What tells the four kinds of table apart at the server: their times, their drop points and how a game
// ends. One constant description per kind, asked by name.

#include "link/variant.h"
#include "platform/clock.h"

namespace standin::game {

struct TableKind {
    wire::Variant variant;
    // From ROUNDSTART to the toss: the countdown the client shows, and a good second more.
    platform::Millis startDelay;
    platform::Millis tossLead;
    // From the deal to the first TURN: the client's deal animation must be over.
    platform::Millis dealTime;
    int turnSeconds;
    int extraSeconds;  // each player's bank of extra time for a game
    int declareSeconds;
    int arrangeSeconds;
    int firstDrop;
    int middleDrop;
    // After WINNERPOINT, before the next ROUNDSTART.
    platform::Millis resultPause;
    // The play-again offer after a game's winner, which the next ROUNDSTART waits out (0: no offer).
    platform::Millis offerTime;
    // A game is several hands (Deal, Pool, Tournament); at Point every hand stands alone.
    bool handsMakeAGame;
};

inline constexpr int kWrongShowPoints = 80;
inline constexpr int kMostPoints = 80;
inline constexpr platform::Millis kSecond = 1000;
inline constexpr double kTournamentChips = 1000;
// A declaration asked for by FORCEDECLARE may still come in this long.
inline constexpr platform::Millis kForcedDeclareGrace = 2000;

inline constexpr TableKind kPointKind{
    wire::Variant::Point, 10000, 1500, 1500, 30, 30, 30, 30, 20, 40, 3000, 0, false};
inline constexpr TableKind kDealKind{
    wire::Variant::Deal, 10000, 1500, 4000, 30, 30, 30, 30, 20, 40, 3000, 11000, true};
inline constexpr TableKind kPoolKind{
    wire::Variant::Pool, 10000, 1500, 1500, 30, 30, 30, 30, 20, 40, 3000, 8000, true};
inline constexpr TableKind kTournamentKind{
    wire::Variant::Tournament, 10000, 1500, 4000, 30, 30, 30, 30, 20, 40, 3000, 0, true};

inline constexpr const TableKind& kindOf(wire::Variant v) {
    switch (v) {
        case wire::Variant::Point:
            return kPointKind;
        case wire::Variant::Deal:
            return kDealKind;
        case wire::Variant::Pool:
            return kPoolKind;
        case wire::Variant::Tournament:
            break;
    }
    return kTournamentKind;
}

}  // namespace standin::game
