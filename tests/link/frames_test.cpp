#include "link/frames.h"

#include <gtest/gtest.h>

#include <random>

#include "link/command.h"
#include "wire_helpers.h"

namespace wire {
namespace {

TEST(FrameReader, AnySplitOfTheStreamGivesTheSameFrames) {
    const QByteArray stream = testing::serverFrame("TURN|2|30|15!") +
                              testing::serverFrame("OPENDECK|12!DROP|3!") + "##" +
                              testing::serverFrame("MSG|a|hello!");
    FrameReader whole;
    const auto expected = whole.feed(stream);
    ASSERT_EQ(expected.size(), 3u);
    std::mt19937 random(7);
    for (int trial = 0; trial < 200; ++trial) {
        FrameReader reader;
        std::vector<QByteArray> got;
        for (qsizetype at = 0; at < stream.size();) {
            const qsizetype n = std::uniform_int_distribution<qsizetype>(1, 12)(random);
            for (auto& body : reader.feed(stream.mid(at, n)))
                got.push_back(body);
            at += n;
        }
        EXPECT_EQ(got, expected);
        EXPECT_TRUE(reader.carry().isEmpty());
    }
}

TEST(FrameReader, HoldsAPartialFrameUntilItsEndMark) {
    FrameReader reader;
    EXPECT_TRUE(reader.feed("abc").empty());
    EXPECT_TRUE(reader.feed("def").empty());
    EXPECT_EQ(reader.feed("#"), (std::vector<QByteArray>{"abcdef"}));
    EXPECT_EQ(reader.feed("x#y#z"), (std::vector<QByteArray>{"x", "y"}));
    reader.clear();
    EXPECT_EQ(reader.feed("w#"), (std::vector<QByteArray>{"w"}));
}

TEST(SplitCommands, KeepsTheEmptyPieceAfterTheLastEndMark) {
    EXPECT_EQ(splitCommands(Form::Lobby, "A\t1\nB\t2\n"),
              (std::vector<QStringList>{{"A", "1"}, {"B", "2"}, {""}}));
    EXPECT_EQ(splitCommands(Form::Game, "TURN|3|30|15!OPENDECK|12:13!"),
              (std::vector<QStringList>{{"TURN", "3", "30", "15"}, {"OPENDECK", "12:13"}, {""}}));
}

TEST(BuildCommand, RefusesFieldsThatHoldTheFormsSeparators) {
    struct Case {
        Form form;
        QString field;
        bool fits;
    } cases[] = {
        {Form::Lobby, "plain", true},      {Form::Lobby, "pa#s|w!d", true},
        {Form::Lobby, "tab\there", false}, {Form::Lobby, "two\nlines", false},
        {Form::Game, "tab\tok", true},     {Form::Game, "a|b", false},
        {Form::Game, "bang!", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(buildCommand(c.form, "W", {c.field}).has_value(), c.fits) << c.field.toStdString();
    }
    EXPECT_EQ(buildCommand(Form::Game, "DROP", {"3"}), QString("DROP|3!"));
    EXPECT_EQ(buildCommand(Form::Lobby, "LOGIN", {"a", "b"}), QString("LOGIN\ta\tb\n"));
}

TEST(BuildReport, TurnsSeparatorsIntoBlanks) {
    EXPECT_EQ(buildReport(Form::Game, "ERRORLOG :turn", {"bad|field!"}),
              QString("ERRORLOG :turn|bad field !"));
    EXPECT_EQ(buildReport(Form::Lobby, "APPSERRORLOG", {"n\tm", "1", "x\ny"}),
              QString("APPSERRORLOG\tn m\t1\tx y\n"));
}

TEST(WireNumber, ReadsDecimalsEmptyAsZeroAndJunkAsNaN) {
    EXPECT_EQ(wireNumber(QStringList{"W", " 42 "}, 1), 42);
    EXPECT_EQ(wireNumber(QStringList{"W", ""}, 1), 0);
    EXPECT_EQ(wireNumber(QStringList{"W", "-1.5"}, 1), -1.5);
    EXPECT_TRUE(std::isnan(wireNumber(QStringList{"W"}, 1)));
    EXPECT_TRUE(std::isnan(wireNumber(QStringList{"W", "12abc"}, 1)));
    EXPECT_TRUE(std::isnan(wireNumber(QStringList{"W", "inf"}, 1)));
    EXPECT_TRUE(std::isnan(wireNumber(QStringList{"W", "0x10"}, 1)));
}

}  // namespace
}  // namespace wire
