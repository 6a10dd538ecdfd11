// The loading sign over the list, through the window: what it draws takes its own taps, and it goes as
// soon as what it waits for is over, telling the player when a tap came to nothing.
#include <gtest/gtest.h>

#include <functional>

#include "lobby_fixture.h"

namespace {

using lobby_test::LobbyRig;
using lobby_test::tourney;
using lobby_test::tourneyList;

// The middle of the box the sign draws, over the fourth row of a table list.
constexpr QPointF kSignCentre{540, 1080};
constexpr int kRows = 8;

const QString kNoFreeTable =
    "No table like this one is free just now. Please try again, or choose another table.";
const QString kTableNotOpened = "The table could not be opened. Please try again in a moment.";
const QString kListNotLoaded = "The list could not be loaded. Please try again in a moment.";

// Point tables 100, 101, ... in list order.
QByteArray tableRows() {
    QJsonArray a;
    for (int i = 0; i < kRows; ++i)
        a.append(
            QJsonObject{{"Tableid", 100 + i}, {"PointValue", i + 1}, {"MaxPlayers", 6}, {"PlayerCount", 1}});
    return QJsonDocument(a).toJson();
}
// Tournaments 1, 2, ... in list order.
QByteArray tourneyRows() {
    std::vector<QJsonObject> rows;
    for (int i = 0; i < kRows; ++i)
        rows.push_back(tourney(i + 1, "RegStart"));
    return tourneyList(rows);
}

// The row of the shown list that lies under `at`.
int rowUnder(const LobbyRig& rig, QPointF at) {
    for (int i = 0; i < kRows; ++i)
        if (rig.display.find(QStringLiteral("row%1").arg(i)).stageBounds().contains(at)) return i;
    return -1;
}

bool noticeSays(const LobbyRig& rig, const QString& text) {
    return rig.shows("MaxTablesOpenPopUp") && rig.text("MaxTablesOpenPopUp/msg_txt") == text;
}

// While the sign waits, a press, a wait and a release on it reach nothing; once the wait is over the
// same tap opens the row beneath, the fourth.
TEST(LoadingSign, TakesItsOwnTapsWhileItWaits) {
    struct Case {
        const char* what;
        bool tourneys;
        std::function<void(LobbyRig&)> wait, end;
    } cases[] = {
        {"a free table", false, [](LobbyRig& rig) { rig.tapRow(0); },
         [](LobbyRig& rig) {
             rig.answer("getfreetable", "[]");
             ASSERT_TRUE(noticeSays(rig, kNoFreeTable));
             ASSERT_TRUE(rig.tap("btnCloseMaxTables"));
         }},
        {"the list of a tab", false, [](LobbyRig& rig) { rig.tap("PointRummy"); },
         [](LobbyRig& rig) { rig.answer("GetRummyDataWithFilters", tableRows()); }},
        {"the tournament list", true, [](LobbyRig& rig) { rig.tap("Tournaments"); },
         [](LobbyRig& rig) { rig.answer("GetTourneyLobbyData", tourneyRows()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LobbyRig rig;
        rig.start();
        rig.answer("GetRummyDataWithFilters", tableRows());
        if (c.tourneys) {
            rig.tap("Tournaments");
            rig.answer("GetTourneyLobbyData", tourneyRows());
        }
        const int beneath = rowUnder(rig, kSignCentre);
        ASSERT_GE(beneath, 0);
        if (!c.tourneys) {
            ASSERT_EQ(beneath, 3);
        }
        c.wait(rig);
        const int asked = rig.sentTo("getfreetable");
        ASSERT_TRUE(rig.shows("LoadingAnim"));
        EXPECT_EQ(rig.display.hitAt(kSignCentre).name(), "LoadingAnim");
        rig.tapAt(kSignCentre);
        EXPECT_EQ(rig.sentTo("getfreetable"), asked);
        EXPECT_EQ(rig.sentTo("GetRummyTourneyStats"), 0);
        EXPECT_FALSE(rig.shows("MaxTablesOpenPopUp"));
        c.end(rig);
        EXPECT_FALSE(rig.shows("LoadingAnim"));
        rig.tapAt(kSignCentre);
        if (c.tourneys) {
            EXPECT_TRUE(rig.shows("Tourney_Details"));
            EXPECT_EQ(rig.lastBody("GetRummyTourneyStats")["TourId"].toInt(), beneath + 1);
        } else {
            EXPECT_EQ(rig.lastBody("getfreetable")["TableID"].toString(), QString::number(100 + beneath));
        }
    }
}

// Every way a wait that shows the sign can end takes it down at once; where a tap opened nothing, or a
// list asked for did not come, the player is told.
TEST(LoadingSign, GoesAsSoonAsItsWaitEndsAndSaysWhatCameOfIt) {
    struct Case {
        const char* wait;  // the tab tapped, or a row
        const char* method;
        int status;
        QByteArray body;
        QString told;  // empty: no notice
    } cases[] = {
        {"row", "getfreetable", 200, R"([{"Tableid":777,"MoneyType":"R"}])", {}},
        {"row", "getfreetable", 200, "[]", kNoFreeTable},
        {"row", "getfreetable", 200, "[{}]", kTableNotOpened},
        {"row", "getfreetable", 200, "{}", kTableNotOpened},
        {"row", "getfreetable", 500, "[]", kTableNotOpened},
        {"row", "getfreetable", 0, {}, kTableNotOpened},
        {"DealRummy", "GetRummyDataWithFilters", 200, "[]", {}},
        {"DealRummy", "GetRummyDataWithFilters", 200, "\"x\"", kListNotLoaded},
        {"DealRummy", "GetRummyDataWithFilters", 0, {}, kListNotLoaded},
        {"Tournaments", "GetTourneyLobbyData", 200, "[]", {}},
        {"Tournaments", "GetTourneyLobbyData", 500, "[]", kListNotLoaded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.wait) + " " + c.body.toStdString() + " " + std::to_string(c.status));
        LobbyRig rig;
        rig.start();
        rig.answer("GetRummyDataWithFilters", tableRows());
        if (QLatin1String(c.wait) == QLatin1String("row"))
            rig.tapRow(0);
        else
            ASSERT_TRUE(rig.tap(c.wait));
        ASSERT_TRUE(rig.shows("LoadingAnim"));
        ASSERT_TRUE(rig.answer(c.method, c.body, c.status));
        EXPECT_FALSE(rig.shows("LoadingAnim"));
        if (c.told.isEmpty())
            EXPECT_FALSE(rig.shows("MaxTablesOpenPopUp"));
        else
            EXPECT_TRUE(noticeSays(rig, c.told));
        EXPECT_EQ(rig.games.size(), c.status == 200 && c.body.contains("777") ? 1u : 0u);
    }
}

// The sign stands for every wait that put it up: a free table asked for while a tab's list is out, and
// a refresh that takes the place of that list's request, keep it until the last of them is over.
TEST(LoadingSign, StaysUntilTheLastOfItsWaitsIsOver) {
    LobbyRig rig;
    rig.start();
    rig.answer("GetRummyDataWithFilters", tableRows());
    ASSERT_TRUE(rig.tap("DealRummy"));
    rig.tapRow(1);
    rig.answer("getfreetable", R"([{"Tableid":101,"MoneyType":"R"}])");
    EXPECT_EQ(rig.games.size(), 1u);
    EXPECT_TRUE(rig.shows("LoadingAnim"));
    rig.frames(lobby::kRefreshFrames);
    EXPECT_EQ(rig.web.waiting(), std::vector<QString>{lobby::kWebApiPath + "GetRummyDataWithFilters"});
    EXPECT_TRUE(rig.shows("LoadingAnim"));
    rig.answer("GetRummyDataWithFilters", tableRows());
    EXPECT_FALSE(rig.shows("LoadingAnim"));
    // A refresh the sign does not stand for fails without a word.
    rig.lobby->RefreshLobby();
    rig.answer("GetRummyDataWithFilters", {}, 0);
    EXPECT_FALSE(rig.shows("MaxTablesOpenPopUp"));
}

// A tournament's details open at once, with no wait for the sign to stand for: back on the list,
// nothing stands over it, and a tap where the sign would be opens the tournament there.
TEST(LoadingSign, StandsForNothingAroundATournamentsDetails) {
    LobbyRig rig;
    rig.start();
    rig.answer("GetRummyDataWithFilters", "[]");
    rig.tap("Tournaments");
    rig.answer("GetTourneyLobbyData", tourneyRows());
    rig.tapRow(0);
    ASSERT_TRUE(rig.shows("Tourney_Details"));
    EXPECT_FALSE(rig.shows("LoadingAnim"));
    rig.answer("GetRummyTourneyStats", R"([{"ColumnName":"Entry","ColumnData":"Free"}])");
    ASSERT_TRUE(rig.tap("BackToLobbyBtn"));
    EXPECT_FALSE(rig.shows("LoadingAnim"));
    const int beneath = rowUnder(rig, kSignCentre);
    rig.tapAt(kSignCentre);
    EXPECT_TRUE(rig.shows("Tourney_Details"));
    EXPECT_EQ(rig.lastBody("GetRummyTourneyStats")["TourId"].toInt(), beneath + 1);
}

}  // namespace
