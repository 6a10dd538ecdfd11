#pragma once
// What tells the four kinds of table apart in the table core: the link's description plus the core's own
// switches. Code asks these what differs instead of asking which variant it is.

#include "link/variant.h"

namespace table {

struct TableVariant {
    const wire::VariantLink& link;
    // Games of several rounds name the round with the joker; a Point hand stands alone.
    bool keepsRoundText;
    // A tap on a seat asks the server for that seat.
    bool requestsSeats;
    // A game spans several hands: the player can be sent off after it, and each own turn is announced.
    bool hasGameEnd;
    // The four sound assets end in this suffix; null: "1" followed by the game id given at loading.
    const char* soundSuffix;

    unsigned bit() const { return link.bit; }
};

inline constexpr TableVariant kPointTable{wire::kPointLink, false, true, false, nullptr};
inline constexpr TableVariant kDealTable{wire::kDealLink, true, true, true, "152"};
inline constexpr TableVariant kPoolTable{wire::kPoolLink, true, true, true, "16"};
inline constexpr TableVariant kTournamentTable{wire::kTournamentLink, true, false, true, "15"};

inline constexpr const TableVariant& tableOf(wire::Variant v) {
    switch (v) {
        case wire::Variant::Point:
            return kPointTable;
        case wire::Variant::Deal:
            return kDealTable;
        case wire::Variant::Pool:
            return kPoolTable;
        case wire::Variant::Tournament:
            break;
    }
    return kTournamentTable;
}

// Masks of the variants, for tables that list which variants have a row.
inline constexpr unsigned kPointBit = wire::kPointLink.bit, kDealBit = wire::kDealLink.bit,
                          kPoolBit = wire::kPoolLink.bit, kTournamentBit = wire::kTournamentLink.bit;
inline constexpr unsigned kAllTables = kPointBit | kDealBit | kPoolBit | kTournamentBit;

}  // namespace table
