/*
 * Pins down how values are read from and written to the wire. Text becomes a JSON value through
 * parseJson and goes back through printJson; readNumber, readInteger and readText then take
 * loosely typed values, where a number may arrive as text. Input that can't be read gives an empty
 * optional, so callers can tell it from a real zero.
 */
#include "platform/json.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <cmath>
#include <limits>

namespace platform {
namespace {

TEST(WireJson, ReadsBareValuesAsWellAsObjects) {
    EXPECT_EQ(parseJson(R"("signed in")"), QJsonValue(QStringLiteral("signed in")));
    EXPECT_EQ(parseJson(" 42 "), QJsonValue(42));
    EXPECT_EQ(parseJson("null"), QJsonValue(QJsonValue::Null));
    EXPECT_EQ(parseJson(R"({"a":1})")->toObject().value("a"), QJsonValue(1));
    // Texts such as "1,2" and "[1],[2]" would become valid arrays if merely put in brackets, so
    // they check that exactly one value is accepted.
    for (const char* bad : {"", "   ", "signed in", "1,2", R"("a"] ["b")", "[1],[2]", "{"})
        EXPECT_FALSE(parseJson(bad)) << bad;
}

TEST(WireJson, PrintsBareValuesCompactly) {
    EXPECT_EQ(printJson(QStringLiteral("a \"b\"")), R"("a \"b\"")");
    EXPECT_EQ(printJson(7), "7");
    EXPECT_EQ(printJson(QJsonObject{{"n", 1}}), R"({"n":1})");
    EXPECT_EQ(printJson(QJsonValue(QJsonValue::Undefined)), "null");
}

TEST(WireNumbers, ReadsTextByTheWireRules) {
    const std::optional<double> none;
    // Blank text counts as 0, and spaces around a number are dropped. Otherwise the whole text
    // must be a decimal number: "12abc" gives nothing rather than 12, and 1e999 fails because it
    // overflows a double.
    const struct {
        const char* text;
        std::optional<double> expected;
    } cases[] = {
        {"", 0.0},     {"  ", 0.0},     {"12", 12.0},    {" 7 ", 7.0},     {"-3.5", -3.5}, {"+2", 2.0},
        {".5", 0.5},   {"5.", 5.0},     {"1e3", 1000.0}, {"2.5E-1", 0.25}, {"abc", none},  {"12abc", none},
        {"1,5", none}, {"1 000", none}, {"0x10", none},  {"nan", none},    {"inf", none},  {"-", none},
        {".", none},   {"1e", none},    {"1e999", none},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readNumber(QString::fromUtf8(c.text)), c.expected) << '"' << c.text << '"';
}

TEST(WireNumbers, ReadsJsonValuesAndFields) {
    EXPECT_EQ(readNumber(QJsonValue(2.5)), 2.5);
    EXPECT_EQ(readNumber(QJsonValue(QStringLiteral("2.5"))), 2.5);
    // An empty string reads as 0, whereas null, booleans and arrays give nothing.
    EXPECT_EQ(readNumber(QJsonValue(QString())), 0.0);
    EXPECT_FALSE(readNumber(QJsonValue(QJsonValue::Null)));
    EXPECT_FALSE(readNumber(QJsonValue(true)));
    EXPECT_FALSE(readNumber(QJsonValue(QJsonArray{1})));

    const QJsonObject reply{{"empty", ""}, {"junk", "n/a"}, {"count", 3}};
    EXPECT_EQ(readNumber(reply, "empty"), 0.0);
    EXPECT_FALSE(readNumber(reply, "missing")) << "a missing field must not read as an empty one";
    EXPECT_FALSE(readNumber(reply, "junk"));
    EXPECT_EQ(readNumber(reply, "count"), 3.0);

    EXPECT_EQ(readInteger(QJsonValue(QStringLiteral("12"))), 12);
    EXPECT_EQ(readInteger(QJsonValue(-4)), -4);
    EXPECT_FALSE(readInteger(QJsonValue(1.5)));
    // This value is whole but far beyond the integer range, so being whole is not enough.
    EXPECT_FALSE(readInteger(QJsonValue(1e300)));

    EXPECT_EQ(readText(QJsonValue(QStringLiteral("Asha"))), QStringLiteral("Asha"));
    EXPECT_EQ(readText(QJsonValue(1234567.0)), QStringLiteral("1234567"));
    EXPECT_FALSE(readText(QJsonValue(QJsonValue::Null)));
}

TEST(WireNumbers, CutsToAnIntOnlyWhatFitsOne) {
    EXPECT_EQ(intOf(6.0), 6);
    EXPECT_EQ(intOf(2.9), 2);
    EXPECT_EQ(intOf(-2.9), -2);
    EXPECT_EQ(intOf(2147483647.0), 2147483647);
    // 2147483648 is one above the largest int. Converting it, or a NaN or infinity, straight to
    // int would be undefined behaviour, so the range must be checked first.
    for (double junk : {std::nan(""), 1.0 / 0.0, 2147483648.0, -1e300})
        EXPECT_FALSE(intOf(junk)) << junk;
    // An empty optional passes through as empty, so the result of readNumber can be handed on
    // without a check.
    EXPECT_FALSE(intOf(std::optional<double>()));
}

TEST(WireNumbers, PrintsPlainlyAndReadsBackTheSame) {
    // Numbers are printed without an exponent, and negative zero loses its sign.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {12, "12"},
        {-3, "-3"},
        {123456789, "123456789"},
        {9007199254740991.0, "9007199254740991"},
        {2.5, "2.5"},
        {0.1, "0.1"},
        {1234567.25, "1234567.25"},
        {-0.0000001, "-0.0000001"},
        {1e21, "1000000000000000000000"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
        {std::numeric_limits<double>::infinity(), "0"},
    };
    for (const auto& c : cases) {
        const QString printed = printNumber(c.value);
        EXPECT_EQ(printed, QString::fromUtf8(c.text)) << c.text;
        // NaN and infinity are printed as "0" and can't come back, so the round trip is checked
        // for finite values alone. Negative zero passes because it compares equal to 0.
        if (std::isfinite(c.value)) {
            EXPECT_EQ(readNumber(printed), c.value) << c.text;
        }
    }
}

}  // namespace
}  // namespace platform
