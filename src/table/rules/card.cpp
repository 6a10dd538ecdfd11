/*
 * Converts between a card's code and its suit, rank and name. Codes 0 to 51 run through the four
 * suits, thirteen ranks each from the 2 up to the ace, and 52 is the printed joker. Text from
 * outside passes through readDecimal and a range check before a card is made.
 */
#include "table/rules/card.h"

#include <array>
#include <cassert>
#include <charconv>
#include <string>

namespace rules {
namespace {

// The position in this list is part of the code, so reordering it would change which card each
// code means.
constexpr std::array<Suit, 4> kSuitsByCodeOrder = {Suit::Clubs, Suit::Diamonds, Suit::Hearts, Suit::Spades};
constexpr int kLowestRank = 2;

// Reads a whole text of decimal digits as a number; none for anything else (a sign, a blank, nothing).
std::optional<int> readDecimal(std::string_view text) {
    // from_chars would accept a leading minus, so the first character must be a digit.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Refuses a number too large for int, and text with a tail such as "7a", where reading stops
    // early.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// The 53 card names, indexed by code.
const std::array<std::string, kCardCodes>& cardNames() {
    static const std::array<std::string, kCardCodes> names = [] {
        std::array<std::string, kCardCodes> made;
        for (int code = 0; code < kCardCodes; ++code) {
            // Built from suit and rank, never from name(), which reads this very table.
            const Card card = *Card::fromCode(code);
            made[code] = static_cast<char>(card.suit()) + std::to_string(card.rank());
        }
        return made;
    }();
    return names;
}

}  // namespace

std::optional<Card> Card::fromCode(int code) {
    if (code < 0 || code >= kCardCodes) return std::nullopt;
    return Card(code);
}

std::optional<Card> Card::fromWire(std::string_view text) {
    const std::optional<int> code = readDecimal(text);
    return code ? fromCode(*code) : std::nullopt;
}

std::optional<Card> Card::fromName(std::string_view name) {
    if (name.empty()) return std::nullopt;
    const std::optional<int> rank = readDecimal(name.substr(1));
    if (!rank) return std::nullopt;
    // Any character may be cast here; one that is no suit letter matches nothing in fromSuitRank
    // and gives none.
    const std::optional<Card> card = fromSuitRank(static_cast<Suit>(name.front()), *rank);
    // Only the card's own spelling names it ("H05" does not).
    if (!card || card->name() != name) return std::nullopt;
    return card;
}

std::optional<Card> Card::fromSuitRank(Suit suit, int rank) {
    if (suit == Suit::Joker) return rank == kJokerRank ? std::optional(printedJoker()) : std::nullopt;
    if (rank < kLowestRank || rank > kAce) return std::nullopt;
    for (int index = 0; index < static_cast<int>(kSuitsByCodeOrder.size()); ++index) {
        // The ace of spades is 3 * 13 + 14 - 2 = 51.
        if (kSuitsByCodeOrder[index] == suit) return Card(index * kRanksPerSuit + rank - kLowestRank);
    }
    return std::nullopt;
}

Suit Card::suit() const {
    assert(code_ < kCardCodes);
    // The joker is tested first, since 52 / 13 = 4 lies past the end of the list.
    return isPrintedJoker() ? Suit::Joker : kSuitsByCodeOrder[code_ / kRanksPerSuit];
}

int Card::rank() const {
    assert(code_ < kCardCodes);
    return isPrintedJoker() ? kJokerRank : code_ % kRanksPerSuit + kLowestRank;
}

std::string_view Card::name() const {
    assert(code_ < kCardCodes);
    return cardNames()[code_];
}

}  // namespace rules
