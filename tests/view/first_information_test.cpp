// The seat list's rules for the message panel, at every table: what a player alone, a table of several
// and an empty list leave of the message shown; and the answer to the server's liveness probe.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <set>

#include "view_fixture.h"

namespace table::view {
namespace {

using testing::details;
using testing::TableFixture;
using V = wire::Variant;

const MsgState kEveryMessage[] = {
    MsgState::None,         MsgState::PickRefused,       MsgState::OtherDeclared,
    MsgState::DeclareNow,   MsgState::JokerNotTakeable,  MsgState::Countdown,
    MsgState::WaitRank,     MsgState::WrongShow,         MsgState::NotReloaded,
    MsgState::OwnWrongShow, MsgState::LinkLost,          MsgState::Kept18,
    MsgState::Alone,        MsgState::ResultReady,       MsgState::LeaveRefused,
    MsgState::Declared,     MsgState::DeclaredOrPromoted};

// What a seat list does to the message shown: it shows `shows` unless the message is one it keeps;
// with nothing to show it keeps every message.
struct Rule {
    std::optional<MsgState> shows;
    std::set<MsgState> keeps;
    MsgState after(MsgState before) const { return !shows || keeps.count(before) ? before : *shows; }
};

// A show under way, its verdict, a waiting rank and the results survive the seat list that the server
// sends after every drop and every hand's points.
const std::set<MsgState> kShowAndResults = {
    MsgState::OtherDeclared, MsgState::DeclareNow,   MsgState::WaitRank, MsgState::WrongShow,
    MsgState::NotReloaded,   MsgState::OwnWrongShow, MsgState::Kept18,   MsgState::ResultReady};

std::set<MsgState> with(std::set<MsgState> kept, std::initializer_list<MsgState> more) {
    kept.insert(more);
    return kept;
}

struct TableRules {
    V variant;
    Rule several;
    Rule alone;
    Rule empty;
};

// Deal tables end every seat list with the player's lot: alone, or none at all.
const TableRules kRules[] = {
    {V::Point, {MsgState::None, kShowAndResults}, {MsgState::Alone, {MsgState::OtherDeclared}}, {}},
    {V::Deal, {MsgState::None, {}}, {MsgState::Alone, {}}, {MsgState::None, {}}},
    {V::Pool,
     {MsgState::None, with(kShowAndResults, {MsgState::Alone, MsgState::Countdown})},
     {},
     {MsgState::None, {MsgState::LinkLost}}},
    {V::Tournament, {MsgState::None, with(kShowAndResults, {MsgState::Alone})}, {}, {}},
};

void PrintTo(const TableRules& r, std::ostream* os) {
    *os << wire::linkOf(r.variant).name;
}

class SeatList : public ::testing::TestWithParam<TableRules> {};
INSTANTIATE_TEST_SUITE_P(View, SeatList, ::testing::ValuesIn(kRules),
                         [](const auto& p) { return std::string(wire::linkOf(p.param.variant).name); });

TEST_P(SeatList, LeavesTheMessageAsTheTableWants) {
    const TableRules& c = GetParam();
    struct Shape {
        const char* name;
        const char* list;
        const Rule& rule;
    };
    const Shape shapes[] = {
        {"several", "TBLINFO|1:bob:500:1:1:true|2:asha:500:1:1:true!", c.several},
        {"alone", "TBLINFO|2:asha:500:1:1:true!", c.alone},
        {"empty", "TBLINFO!", c.empty},
    };
    for (const Shape& s : shapes) {
        TableFixture t(c.variant);
        t.settle(100);
        t.server(details(c.variant, 2) + "TBLINFO|1:bob:500:1:1:true|2:asha:500:1:1:true!");
        for (const MsgState before : kEveryMessage) {
            t.view->panels().show(before);
            t.server(QString::fromLatin1(s.list));
            EXPECT_EQ(static_cast<int>(t.view->panels().message()), static_cast<int>(s.rule.after(before)))
                << s.name << " over message " << static_cast<int>(before);
        }
        EXPECT_TRUE(t.sentSinceJoin().filter("ERRORLOG").isEmpty())
            << t.sentSinceJoin().join(' ').toStdString();
    }
}

class FirstInformation : public ::testing::TestWithParam<V> {};
INSTANTIATE_TEST_SUITE_P(View, FirstInformation, ::testing::Values(V::Point, V::Deal, V::Pool, V::Tournament),
                         [](const auto& p) { return std::string(wire::linkOf(p.param).name); });

// Point's server probes its players now and then; the others' servers do not wait for an answer.
TEST_P(FirstInformation, TheLivenessProbeIsAnsweredAtPointTablesOnly) {
    TableFixture t(GetParam());
    t.settle(100);
    t.server(details(GetParam(), 2) + "TBLINFO|1:bob:500:1:1:true|2:asha:500:1:1:true!");
    const int before = t.sentSinceJoin().size();
    t.server("TANGO!TANGO!");
    const QStringList answers = t.sentSinceJoin().mid(before);
    if (GetParam() == V::Point) {
        EXPECT_EQ(answers, (QStringList{"CHARLIE|asha!", "CHARLIE|asha!"}));
    } else {
        EXPECT_TRUE(answers.isEmpty()) << answers.join(' ').toStdString();
    }
}

}  // namespace
}  // namespace table::view
