// The filter pop-up: seats and stakes sent with the table list, type sent with the tournament list,
// status applied to each tournament reply.
#include <gtest/gtest.h>

#include "lobby_fixture.h"

namespace {

using lobby_test::LobbyRig;
using lobby_test::tourney;
using lobby_test::tourneyList;

// The five choices compared as one value, so a case fails if any single key differs.
struct Keys {
    bool two, six, low, medium, high;
    bool operator==(const Keys&) const = default;
};
// The values fill Keys by position, so their order must match its fields: seats first, then stakes
// from low to high.
Keys keysOf(const lobby::TableDetails& t) {
    return {t.IsTwoPlayer, t.IsSixPlayer, t.IsLowStk, t.IsMediumStk, t.IsHighStk};
}

// Seats and stakes are separate groups, and a group with nothing chosen asks for everything in it.
// Tapping tblSize2 alone gives two = true, six = false and all three stakes true. A second tap
// takes a choice back: low, medium, high, medium leaves low and high. So all toggles on and all
// off send the same keys, and only the button's state tells them apart: 2 with all five on,
// otherwise 1.
TEST(TableFilters, TogglesBecomeTheFiveKeys) {
    constexpr Keys kAll{true, true, true, true, true};
    struct Case {
        std::vector<const char*> taps;
        Keys keys;
        int selectReset;
    } cases[] = {
        {{}, kAll, 1},
        {{"tblSize2"}, {true, false, true, true, true}, 1},
        {{"tblSize2", "tblSize6"}, kAll, 1},
        {{"BetLow", "BetHigh"}, {true, true, true, false, true}, 1},
        {{"BetHigh", "BetLow"}, {true, true, true, false, true}, 1},
        {{"BetLow", "BetMedium", "BetHigh", "BetMedium"}, {true, true, true, false, true}, 1},
        {{"tblSize2", "tblSize6", "BetLow", "BetMedium", "BetHigh"}, kAll, 2},
        {{"tblSize6", "BetMedium", "select_reset_btn"}, kAll, 2},  // all on
        {{"select_reset_btn", "select_reset_btn"}, kAll, 1},       // all on, then all off
        {{"select_reset_btn", "select_reset_btn", "tblSize6"}, {false, true, true, true, true}, 1},
    };
    // Each case has its own rig, since choices outlive the pop-up and would leak into the next
    // case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taps.empty() ? "none" : c.taps.back());
        LobbyRig rig;
        rig.start();
        rig.tap("Filters");
        for (const char* t : c.taps)
            rig.tap(t);
        // Has to be read before Apply, which closes the pop-up.
        EXPECT_EQ(rig.display.find("select_reset_btn").state(), c.selectReset);
        rig.tap("btnApply");
        EXPECT_FALSE(rig.display.find("FilterPopUp"));
        EXPECT_TRUE(keysOf(rig.lobby->objTable()) == c.keys);
        const QJsonObject sent = rig.lastBody("GetRummyDataWithFilters");
        EXPECT_EQ(sent["IsTwoPlayer"].toBool(), c.keys.two);
        EXPECT_EQ(sent["IsMediumStk"].toBool(), c.keys.medium);
    }
}

// A toggle changes the choice at once; Apply only adds the request. Closing therefore sends
// nothing, yet the next periodic refresh carries IsSixPlayer = false.
TEST(TableFilters, ClosingWithoutApplyKeepsTheChoiceForTheNextLoad) {
    LobbyRig rig;
    rig.start();
    rig.tap("Filters");
    rig.tap("tblSize2");
    const int asked = rig.sentTo("GetRummyDataWithFilters");
    rig.tap("btnCloseFilter");
    EXPECT_EQ(rig.sentTo("GetRummyDataWithFilters"), asked);
    rig.frames(lobby::kRefreshFrames);
    EXPECT_FALSE(rig.lastBody("GetRummyDataWithFilters")["IsSixPlayer"].toBool());
    // The pop-up covers the tabs; on the Tournaments tab it opens on its tournament page.
    rig.tap("Filters");
    rig.tap("Tournaments");
    // The tap on the covered tab must not have switched the list, so the same tap is repeated once
    // the pop-up is closed.
    EXPECT_FALSE(rig.lobby->objTable().GameID == lobby::Tournaments);
    rig.tap("btnCloseFilter");
    rig.tap("Tournaments");
    rig.tap("Filters");
    EXPECT_EQ(rig.display.find("FilterPopUp").state(), 3);
}

// Five tournaments of every status group, one of status SeatFull.
const QByteArray kMixed = tourneyList({tourney(1, "Complete"), tourney(2, "Run"), tourney(3, "RegStart"),
                                       tourney(4, "SeatFull"), tourney(5, "Scheduled"),
                                       tourney(6, "NotStart"), tourney(7, "Cancel"), tourney(8, "RegEnd")});

// Type and status treat "all" differently. With TT_ALL still on, TT_FREE alone narrows the type to
// F, while free and cash together, or nothing, give A. With TS_ALL still on, TS_RUN narrows
// nothing and no tournament is listed twice. Chosen status groups come in a fixed order whatever
// the order of taps: cancelled, registering, finished, announced gives Cup 3, 6, 1, 7. Cup 4,
// SeatFull, appears only under "all".
TEST(TourneyFilters, TypeAndStatusChoices) {
    struct Case {
        const char* what;
        std::vector<const char*> taps;
        bool apply;
        const char* type;
        std::vector<QString> shown;  // names in the list after the next reply
    } cases[] = {
        {"defaults", {}, true, "A", {"Cup 1", "Cup 2", "Cup 3", "Cup 4", "Cup 5", "Cup 6", "Cup 7", "Cup 8"}},
        {"free and cash", {"TT_FREE", "TT_CASH"}, true, "A", {}},
        {"all and free", {"TT_FREE"}, true, "F", {}},
        {"all and cash", {"TT_CASH"}, true, "C", {}},
        {"none", {"TT_ALL"}, true, "A", {}},
        {"running alone, in the order received",
         {"TS_ALL", "TS_RUN"},
         true,
         "A",
         {"Cup 2", "Cup 5", "Cup 8"}},
        {"groups in their own order",
         {"TS_ALL", "TS_CNL", "TS_REG", "TS_FIN", "TS_ANN"},
         true,
         "A",
         {"Cup 3", "Cup 6", "Cup 1", "Cup 7"}},
        {"all with running: each once",
         {"TS_RUN"},
         true,
         "A",
         {"Cup 1", "Cup 2", "Cup 3", "Cup 4", "Cup 5", "Cup 6", "Cup 7", "Cup 8"}},
        {"every status off, applied: all",
         {"TS_ALL"},
         true,
         "A",
         {"Cup 1", "Cup 2", "Cup 3", "Cup 4", "Cup 5", "Cup 6", "Cup 7", "Cup 8"}},
        {"every status off, closed: none", {"TS_ALL"}, false, "A", {"No Tournament Found"}},
        {"reset",
         {"TT_CASH", "TS_ALL", "TS_RUN", "btnTourFiltrReset"},
         true,
         "A",
         {"Cup 1", "Cup 2", "Cup 3", "Cup 4", "Cup 5", "Cup 6", "Cup 7", "Cup 8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LobbyRig rig;
        rig.start();
        rig.tap("Tournaments");
        rig.tap("Filters");
        for (const char* t : c.taps)
            rig.tap(t);
        rig.tap(c.apply ? "btnTourFiltrApply" : "btnCloseFilter");
        // The refresh is asked for by hand, so the case does not depend on whether closing sends a
        // request.
        if (!c.apply) rig.lobby->RefreshLobby();
        EXPECT_EQ(rig.lastBody("GetTourneyLobbyData")["TourneyType"].toString(), c.type);
        // Every case gets the same reply, so differences in the rows come from the lobby's own
        // status filter.
        rig.answer("GetTourneyLobbyData", kMixed);
        // An empty list here means that only the type is checked, not that no rows are expected;
        // an empty result is written as its notice text.
        if (c.shown.empty()) continue;
        std::vector<QString> names;
        for (int i = 0; i < rig.lobby->list()->rowCount(); ++i) {
            const QString row = QStringLiteral("row%1/").arg(i);
            // A list without tournaments still has one row, which carries the notice instead of a
            // name.
            names.push_back(rig.shows(row + "name") ? rig.text(row + "name") : rig.text(row + "emptyText"));
        }
        EXPECT_EQ(names, c.shown);
    }
}

// State 1 is off and 2 is on. Applying with no status chosen turns "all" back on, whereas closing
// in that state leaves the list empty.
TEST(TourneyFilters, AnApplyWithNoStatusShowsTheAllToggleOnAtTheNextOpening) {
    LobbyRig rig;
    rig.start();
    rig.tap("Tournaments");
    rig.tap("Filters");
    rig.tap("TS_ALL");
    EXPECT_EQ(rig.display.find("TStatus_All").state(), 1);
    rig.tap("btnTourFiltrApply");
    rig.tap("Filters");
    EXPECT_EQ(rig.display.find("TStatus_All").state(), 2);
}

}  // namespace
