// The dispatcher's reports: a case that fails sends the server one report whose first field names the
// case, in each table's own spelling, and a Tournament table also hands some failures to the shell.
#include <gtest/gtest.h>

#include "view_fixture.h"

namespace table::view {
namespace {

using testing::details;
using testing::TableFixture;
using V = wire::Variant;

constexpr unsigned P = kPointBit, D = kDealBit, L = kPoolBit, T = kTournamentBit, All = kAllTables;

struct Failing {
    unsigned variants;
    // A command from the server that the case cannot take, or, for an event raised before its
    // command ever came, the event's name.
    const char* command;
    const char* event;
    // The report's first field; none where the case reports nothing.
    const char* firstField;
    // What a Tournament table hands the shell ahead of the failure's text; none where it hands nothing.
    const char* shellLabel;
};

const Failing kFailing[] = {
    {All, nullptr, "tabletypeinfo", "ERRORLOG: tabletypeinfo()", nullptr},
    {All, nullptr, "bankdetails", "ERRORLOG :bankdetails()", nullptr},
    {P | D | L, nullptr, "seatunreserveddetails", "ERRORLOG :seatunreserveddetails()", nullptr},
    {T, nullptr, "seatunreserveddetails", nullptr, nullptr},
    {P, nullptr, "seatreserveddetails", "ERRORLOG :seatreserveddetails()", nullptr},
    {P, nullptr, "seatreservedresdetails", "ERRORLOG :seatreservedresdetails()", nullptr},
    {P | D | L, nullptr, "chatinfodetails", "ERRORLOG :chatinfodetails()", nullptr},
    {P | L, nullptr, "chatsettingsdetails", "ERRORLOG :chatsettingsdetails", nullptr},
    {D, nullptr, "chatsettingsdetails", nullptr, nullptr},
    {P, nullptr, "waitingdetails", "ERRORLOG :waitingdetails", nullptr},
    {All, "THROWNCARD|7|4!", nullptr, "ERRORLOG :throwncardno ", nullptr},
    {All, "DECLARE|9|30!", nullptr, "ERRORLOG :declaredetails ", nullptr},
    {D | L | T, "DISCONNECTPLAYER|9!", nullptr, "ERRORLOG :disconnecttimeno", nullptr},
    {D | L | T, "CONNECTPLAYER|9!", nullptr, "ERRORLOG :connecttimeno", nullptr},
    {All, "TURN|9|30|15!", nullptr, "ERRORLOG :turnno", nullptr},
    {All, "OPENDECK|99!", nullptr, "ERRORLOG :opencardno", nullptr},
    {All, "TOSS|9:60@1!", nullptr, "ERRORLOG :tosscard", nullptr},
    {All, "TIMEOUTCARD|-1!", nullptr, "ERRORLOG :timeoutcardno", "timeoutcardno() "},
    {P, "SEATOUT|9|x|0!", nullptr, "ERRORLOG :seatoutnumber", nullptr},
};

class Reports : public ::testing::TestWithParam<V> {};
INSTANTIATE_TEST_SUITE_P(View, Reports, ::testing::Values(V::Point, V::Deal, V::Pool, V::Tournament),
                         [](const auto& p) { return std::string(wire::linkOf(p.param).name); });

TEST_P(Reports, AFailingCaseSendsItsOwnFirstFieldAndTellsTheShellAtTournamentTables) {
    const V v = GetParam();
    for (const Failing& c : kFailing) {
        if ((c.variants & wire::linkOf(v).bit) == 0) continue;
        SCOPED_TRACE(c.command ? c.command : c.event);
        TableFixture t(v);
        t.settle(100);
        if (c.command) {
            t.server(details(v, 2) + "TBLINFO|1:bob:500:1:1:true|2:asha:500:1:1:true!");
            t.server(QString::fromLatin1(c.command));
        } else {
            t.model->raise(QString::fromLatin1(c.event));
        }
        const QStringList reports = t.sentSinceJoin().filter(QStringLiteral("ERRORLOG"));
        if (!c.firstField) {
            EXPECT_TRUE(reports.isEmpty()) << reports.join(' ').toStdString();
        } else {
            ASSERT_EQ(reports.size(), 1) << reports.join(' ').toStdString();
            const QStringList fields = reports.first().chopped(1).split(QLatin1Char('|'));
            EXPECT_EQ(fields.first().toStdString(), c.firstField);
            ASSERT_EQ(fields.size(), 2);
            EXPECT_FALSE(fields.at(1).isEmpty());
        }
        if (v == V::Tournament && c.shellLabel) {
            ASSERT_EQ(t.shellErrors.size(), 1);
            EXPECT_TRUE(t.shellErrors.first().startsWith(QLatin1String(c.shellLabel)))
                << t.shellErrors.first().toStdString();
        } else {
            EXPECT_TRUE(t.shellErrors.isEmpty()) << t.shellErrors.join(' ').toStdString();
        }
    }
}

}  // namespace
}  // namespace table::view
