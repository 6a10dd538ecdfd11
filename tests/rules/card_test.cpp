/*
 * Pins how a rules::Card is numbered, named and read back. The first test fixes chosen codes by
 * hand, and the second then takes each code through its name, its wire text and its suit and rank,
 * expecting the same card again. The last two hold the readers to exact spelling: whatever is not
 * a card must come back as an empty optional.
 */
#include "table/rules/card.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace rules {
namespace {

TEST(Card, CodesGiveSuitRankNameAndFaceState) {
    struct Case {
        int code;
        Suit suit;
        int rank;
        const char* name;
        FaceState state;
    };
    // A code is the suit's place times 13 plus the rank less 2, and the face state is the code
    // plus 2. So 31 is 2 * 13 + 5, the seven of hearts, at state 33. The ace ranks 14, above the
    // king.
    const Case cases[] = {
        {0, Suit::Clubs, 2, "C2", 2},
        {8, Suit::Clubs, 10, "C10", 10},
        {12, Suit::Clubs, 14, "C14", 14},
        {13, Suit::Diamonds, 2, "D2", 15},
        {25, Suit::Diamonds, 14, "D14", 27},
        {26, Suit::Hearts, 2, "H2", 28},
        {31, Suit::Hearts, 7, "H7", 33},
        {38, Suit::Hearts, 14, "H14", 40},
        {39, Suit::Spades, 2, "S2", 41},
        {51, Suit::Spades, 14, "S14", 53},
        {52, Suit::Joker, kJokerRank, "J15", 54},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const std::optional<Card> card = Card::fromCode(c.code);
        ASSERT_TRUE(card);
        EXPECT_EQ(card->code(), c.code);
        EXPECT_EQ(card->suit(), c.suit);
        EXPECT_EQ(card->rank(), c.rank);
        EXPECT_EQ(card->name(), c.name);
        EXPECT_EQ(card->faceState(), c.state);
    }
}

TEST(Card, EveryCodeReadsBackFromItsNameItsTextAndItsSuitAndRank) {
    // Holds views, not copies, so the text behind name() has to outlive the card of each pass.
    std::set<std::string_view> names;
    for (int code = 0; code < kCardCodes; ++code) {
        SCOPED_TRACE(code);
        const Card card = *Card::fromCode(code);
        EXPECT_EQ(Card::fromName(card.name()), card);
        EXPECT_EQ(Card::fromWire(std::to_string(code)), card);
        EXPECT_EQ(Card::fromSuitRank(card.suit(), card.rank()), card);
        names.insert(card.name());
    }
    EXPECT_EQ(names.size(), static_cast<std::size_t>(kCardCodes));
    EXPECT_EQ(Card::printedJoker(), Card::fromCode(kPrintedJokerCode));
}

TEST(Card, WireTextIsTheNumberItSpellsAndJunkIsNoCard) {
    EXPECT_EQ(Card::fromWire("7")->name(), "C9");
    EXPECT_EQ(Card::fromWire("7")->faceState(), 9);
    EXPECT_EQ(Card::fromWire("07")->name(), "C9");
    EXPECT_EQ(Card::fromWire("52")->name(), "J15");
    // A leading zero is accepted above, but a sign is not, even in "-0", and the longest number
    // must be refused rather than wrapped into range.
    for (const char* junk : {"", "53", "-1", "-0", "+7", " 7", "7 ", "7a", "7.0", "0x7", "99999999999999"}) {
        SCOPED_TRACE(junk);
        EXPECT_FALSE(Card::fromWire(junk));
    }
    EXPECT_FALSE(Card::fromCode(-1));
    EXPECT_FALSE(Card::fromCode(kCardCodes));
}

TEST(Card, OnlyTheFiftyThreeNamesNameACard) {
    // Names are stricter than wire text: "H05" is refused though "07" reads as a code.
    for (const char* junk : {"", "C", "C1", "C15", "H05", "H 5", "h5", "X5", "J14", "J", "J015", "S14 "}) {
        SCOPED_TRACE(junk);
        EXPECT_FALSE(Card::fromName(junk));
    }
    // The low ace is only a way to read a run; the card itself has rank 14.
    EXPECT_FALSE(Card::fromSuitRank(Suit::Hearts, kLowAce));
    EXPECT_FALSE(Card::fromSuitRank(Suit::Joker, kAce));
}

}  // namespace
}  // namespace rules
