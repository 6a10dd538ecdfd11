#pragma once
// A card as the game server names it: a code from 0 to 52, read as suit, rank, card name and face state.

#include <cassert>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace rules {

// Suits by their letter in card names; the printed joker has the letter "J".
enum class Suit : char { Clubs = 'C', Diamonds = 'D', Hearts = 'H', Spades = 'S', Joker = 'J' };

// Ranks: 2 to 10 are the number cards; the ace is high (14) unless a meld check reads it low (1).
inline constexpr int kJack = 11;
inline constexpr int kQueen = 12;
inline constexpr int kKing = 13;
inline constexpr int kAce = 14;
inline constexpr int kLowAce = 1;
inline constexpr int kJokerRank = 15;

inline constexpr int kRanksPerSuit = 13;
inline constexpr int kPrintedJokerCode = 52;
inline constexpr int kCardCodes = 53;

// State of the card-face asset: the code plus 2 for a card, and one state for the card back.
using FaceState = int;
inline constexpr FaceState kFaceStateOffset = 2;
inline constexpr FaceState kCardBackState = 55;

// One of the 53 cards. Only the checked factories make one, so a card's code is always 0 to 52.
class Card {
  public:
    // The card of a code; none for a code outside 0 to 52.
    static std::optional<Card> fromCode(int code);
    // The card of a code as the wire gives it in text ("7" is code 7); none for junk or a code out of range.
    static std::optional<Card> fromWire(std::string_view text);
    // The card of a card name ("C2" to "S14", "J15"): suit from the first character, rank from the rest.
    static std::optional<Card> fromName(std::string_view name);
    // The card of a suit and a rank (2 to 14, or 15 with the joker suit); none when there is no such card.
    static std::optional<Card> fromSuitRank(Suit suit, int rank);
    static constexpr Card printedJoker() { return Card(kPrintedJokerCode); }

    int code() const { return code_; }
    Suit suit() const;
    int rank() const;
    // Suit letter and rank in decimal: "C2", "D10", "S14"; the printed joker is "J15".
    std::string_view name() const;
    FaceState faceState() const { return code_ + kFaceStateOffset; }
    bool isPrintedJoker() const { return code_ == kPrintedJokerCode; }

    friend bool operator==(Card, Card) = default;

  private:
    constexpr explicit Card(int code) : code_(static_cast<std::uint8_t>(code)) {
        assert(code >= 0 && code < kCardCodes);
    }
    std::uint8_t code_;
};

// One group of the hand as the checks and the points read it: an ordered list of cards.
using Group = std::span<const Card>;

// A group of fewer cards is no meld.
inline constexpr std::size_t kMinMeldCards = 3;

}  // namespace rules
