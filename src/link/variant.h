#pragma once
// The four kinds of table and what tells them apart on the game connection. Each variant is one
// constant description; code asks it what differs instead of asking which variant it is.

namespace wire {

enum class Variant { Point, Deal, Pool, Tournament };

struct VariantLink {
    Variant variant;
    const char* name;
    int gameId;
    int defaultPort;
    // The Point server may put white space round a command word; the others are matched as received.
    bool trimsCommandWord;
    // Whether the frame reader's LOG event waits for the model to allow it.
    bool logNeedsPermission;
    // Whether leaving the table raises the cash-out event from the connection itself.
    bool cashoutRaisesEvent;
    // Whether the server's LOGGEDOUT ends the stay (else it is an ordinary command event).
    bool loggedOutEndsStay;
    // Whether releasing the socket also stops the retry timer, so the next attempt waits for a failure.
    bool releaseStopsRetry;
    // Whether JOINTBL ends with the tournament id instead of the player's address.
    bool joinsWithTournamentId;
    // Bit of this variant in the command table's masks.
    unsigned bit;
};

inline constexpr VariantLink kPointLink{Variant::Point, "Point", 12,    10061, true, false,
                                        false,          false,   false, false, 1u};
inline constexpr VariantLink kDealLink{Variant::Deal, "Deal", 15,   10062, false, true,
                                       true,          true,   true, false, 2u};
inline constexpr VariantLink kPoolLink{Variant::Pool, "Pool", 16,    10063, false, true,
                                       true,          true,   false, false, 4u};
inline constexpr VariantLink kTournamentLink{
    Variant::Tournament, "Tournament", 17, 10064, false, true, true, true, false, true, 8u};

inline constexpr const VariantLink& linkOf(Variant v) {
    switch (v) {
        case Variant::Point:
            return kPointLink;
        case Variant::Deal:
            return kDealLink;
        case Variant::Pool:
            return kPoolLink;
        case Variant::Tournament:
            break;
    }
    return kTournamentLink;
}

}  // namespace wire
