/*
 * Checks that amounts read from text are held exactly, print in their shortest form, and add and
 * compare without the rounding of doubles. Text that is malformed or too long to hold gives no
 * value rather than a rounded one.
 */
#include "platform/decimal.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Decimal, ReadsTheWiresNumberTextExactlyAndPrintsItShortest) {
    // Blank text counts as zero, but a lone point or an unfinished exponent is no amount. The last
    // rows mark the limits: 27 whole digits are read and 28 refused, 9 fraction digits are read
    // and 10 refused.
    struct Case {
        const char* text;
        const char* printed;  // null: no amount
    } cases[] = {{"", "0"},
                 {"  ", "0"},
                 {"100", "100"},
                 {" 12.50 ", "12.5"},
                 {"0.1", "0.1"},
                 {"007.000", "7"},
                 {".5", "0.5"},
                 {"5.", "5"},
                 {"-2.25", "-2.25"},
                 {"1e3", "1000"},
                 {"2.5E-2", "0.025"},
                 {"123456789012345678901234567", "123456789012345678901234567"},
                 {"0.000000001", "0.000000001"},
                 {"1..2", nullptr},
                 {"1 000", nullptr},
                 {"abc", nullptr},
                 {".", nullptr},
                 {"1e", nullptr},
                 {"1234567890123456789012345678", nullptr},  // more whole digits than held
                 {"0.0000000001", nullptr}};                 // more fraction digits than held
    for (const Case& c : cases) {
        const auto d = Decimal::read(c.text);
        if (!c.printed) {
            EXPECT_FALSE(d) << c.text;
            continue;
        }
        ASSERT_TRUE(d) << c.text;
        EXPECT_EQ(d->print(), c.printed) << c.text;
    }
}

TEST(Decimal, SumsReachALimitExactlyWhereDoublesMissIt) {
    const Decimal tenth = *Decimal::read("0.1"), fifth = *Decimal::read("0.2");
    // Shows the problem the type avoids: as doubles the sum comes out slightly above 0.3.
    EXPECT_NE(0.1 + 0.2, 0.3);
    EXPECT_EQ(tenth + fifth, *Decimal::read("0.3"));
    EXPECT_EQ((tenth + fifth).print(), "0.3");
    EXPECT_EQ((tenth + fifth).toDouble(), 0.3);
    EXPECT_LT(*Decimal::read("99.99"), *Decimal::read("100"));
    EXPECT_GT(*Decimal::read("-1"), *Decimal::read("-1.5"));
    // A double from the wire stands for the decimal it was read from.
    EXPECT_EQ(Decimal::of(0.3), Decimal::read("0.3"));
    // Printed in full, with no exponent, even for a large amount.
    EXPECT_EQ(Decimal::of(1e21)->print(), "1000000000000000000000");
    // Not a number has no decimal to stand for, so the result is empty.
    EXPECT_FALSE(Decimal::of(std::numeric_limits<double>::quiet_NaN()));
}

}  // namespace
}  // namespace platform
