// The seat status of a hand under way: one seat list holding every kind of record, read back per table.
#include "view_fixture.h"

namespace table::view::testing {
namespace {

using V = wire::Variant;

// Asha's own seat in the hand, bob in it, cat waiting, dev dropped, and eve reserved but not connected.
const char* const kRecords =
    "TBLINFO|1:asha:500:1:1:true|2:bob:500:1:1:true|3:cat:500:0:0:true|4:dev:500:1:0:true|"
    "5:eve:500:0:1:false!";

struct Expected {
    int seat;
    // 0: the seat keeps the state it had.
    int state;
    const char* amount;
    const char* status;
    // -1: the badge is left as it was.
    int badgeShown;
};

struct StatusCase {
    V variant;
    std::vector<Expected> seats;
};

class SeatStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(SeatStatus, EachRecordTakesItsTablesStateTextsAndBadge) {
    const StatusCase& c = GetParam();
    TableFixture t(c.variant);
    t.server(details(c.variant, 6) + QLatin1String(kRecords));
    // A badge left on from the last hand, and the waiting player's stale status line.
    t.seat(3).child(QStringLiteral("statusMc")).setVisible(true);
    t.seat(4).child(QStringLiteral("statusMc")).setVisible(false);
    t.seat(3).child(QStringLiteral("pl3_status")).setText(QStringLiteral("stale"));
    std::array<int, 7> before{};
    for (int n = 1; n <= 6; ++n)
        before[n] = t.seat(n).state();
    t.view->state().round.actualGameStart = true;
    t.view->seats().StatusofPlayer();
    for (const Expected& e : c.seats) {
        const platform::NodeRef s = t.seat(e.seat);
        const QString at = QStringLiteral("seat %1").arg(e.seat);
        EXPECT_EQ(s.state(), e.state ? e.state : before[e.seat]) << at.toStdString();
        EXPECT_EQ(s.child(QStringLiteral("pl%1_amt").arg(e.seat)).text(), QLatin1String(e.amount))
            << at.toStdString();
        if (e.status) {
            EXPECT_EQ(s.child(QStringLiteral("pl%1_status").arg(e.seat)).text(), QLatin1String(e.status))
                << at.toStdString();
        }
        if (e.badgeShown >= 0) {
            EXPECT_EQ(s.child(QStringLiteral("statusMc")).visible(), e.badgeShown == 1) << at.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(View, SeatStatus,
                         ::testing::Values(StatusCase{V::Point,
                                                      {{1, 3, "500", "", -1},
                                                       {2, 4, "500", nullptr, -1},
                                                       {3, 5, "500", "Waiting", 0},
                                                       {4, 5, "Dropped", nullptr, 0},
                                                       {5, 2, "500", nullptr, -1}}},
                                           StatusCase{V::Deal,
                                                      {{1, 3, "500", "", -1},
                                                       {2, 4, "500", nullptr, -1},
                                                       {3, 5, "500", "", 0},
                                                       {4, 5, "500", "Dropped", 1},
                                                       {5, 7, "500", "Disconnected", -1}}},
                                           StatusCase{V::Pool,
                                                      {{1, 3, "500", "", -1},
                                                       {2, 4, "500", nullptr, -1},
                                                       {3, 5, "500", "", 0},
                                                       {4, 5, "Dropped", nullptr, 1},
                                                       {5, 7, "500", "Disconnected", -1}}},
                                           StatusCase{V::Tournament,
                                                      {{1, 3, "500", "", -1},
                                                       {2, 4, "500", nullptr, -1},
                                                       {3, 5, "500", "Waiting", 1},
                                                       {4, 5, "  Dropped", nullptr, 0},
                                                       {5, 0, "500", "Disconnected", -1}}}),
                         [](const auto& p) { return std::string(wire::linkOf(p.param.variant).name); });

}  // namespace
}  // namespace table::view::testing

namespace table::view::testing {
namespace {

// A watcher at a full Point table sees each seat as its chips stand: a seat short of the table's
// minimum of 100 shows so, whether the table seats two or six.
TEST(SeatStatus, AWatcherAtAFullPointTableSeesASeatShortOfChips) {
    const char* const full[] = {
        "TBLINFO|1:bob:500:1:1:true|2:cy:50:1:1:true!",
        "TBLINFO|1:bob:500:1:1:true|2:cy:50:1:1:true|3:dev:500:1:1:true|4:eve:500:1:1:true|"
        "5:fay:99:1:1:true|6:gus:500:1:1:true!",
    };
    for (const char* records : full) {
        SCOPED_TRACE(records);
        TableFixture t(V::Point);
        const int seats = QString::fromLatin1(records).count('|');
        t.server(details(V::Point, seats) + QLatin1String(records));
        ASSERT_TRUE(t.view->state().seating.Watcher);
        for (int n = 1; n <= seats; ++n) {
            const bool short_ = n == 2 || n == 5;
            EXPECT_EQ(t.seat(n).state(), static_cast<int>(short_ ? SeatState::LowChips : SeatState::Seated))
                << "seat " << n;
        }
        EXPECT_EQ(t.seat(2).child(QStringLiteral("pl2_amt")).text(), "50");
    }
}

}  // namespace
}  // namespace table::view::testing
