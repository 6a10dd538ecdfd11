#pragma once
// Cards as the game wire carries them: codes 0 to 52 (52 the printed joker), a hand's groups as lists of
// codes. The shoe holds two packs and their two printed jokers, so every code but the joker's comes twice.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace standin::game {

using Cards = std::vector<int>;
using Groups = std::vector<Cards>;

inline constexpr int kPacks = 2;
inline constexpr int kShoeSize = kPacks * 53;
inline constexpr int kHandSize = 13;

// A field that must be a small whole number (a seat, a card code); -1 for junk, a fraction or a missing
// field, so that a player's text never turns into a number by accident.
int wholeField(const QStringList& fields, int index);
// The shoe in pack order: each pack's 52 cards, then the two printed jokers.
Cards freshShoe();
// The codes written as the wire writes them, joined by `separator`.
QString joinCodes(const Cards& cards, QChar separator);
// One group field ("4,17,30"); none when a piece is no card code.
std::optional<Cards> readCodes(const QString& field, QChar separator);
// The groups' codes one after the other.
Cards flatten(const Groups& groups);
// True when both hold the same codes the same number of times, in any order.
bool sameCards(Cards a, Cards b);
// Takes one card of `code` out of `cards`; false when it holds none.
bool takeCard(Cards& cards, int code);
// The cards grouped by suit, jokers apart, in rank order: a tidy hand for a player who never arranged it.
Groups groupsBySuit(const Cards& cards);

}  // namespace standin::game
