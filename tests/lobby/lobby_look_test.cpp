// The lobby as a player sees it, with short and long lists; pictures are written where RUMMY_SHOTS
// names a folder.
#include <gtest/gtest.h>

#include <QImage>
#include <tuple>

#include "lobby_fixture.h"
#include "support/shots.h"

namespace {

using lobby_test::LobbyRig;
using lobby_test::tourney;
using lobby_test::tourneyList;

// Row i gets table id 100 + i, so a count of 0 gives just "[]". The marker %3 stands twice and one
// arg fills both, which keeps PlayerCount and the Players text in step. It runs from 0 to 6, so
// row 6 is a full table, "6/6". Maxlimit grows by 1000 a row, and the long list ends on a
// five-digit limit of 40000.
QByteArray pointRows(int count) {
    QByteArray rows = "[";
    for (int i = 0; i < count; ++i) {
        if (i) rows += ',';
        rows += QStringLiteral(
                    R"({"Tableid":%1,"PointValue":%2,"MaxPlayers":6,"PlayerCount":%3,"Players":"%3/6",)"
                    R"("Minlimit":100,"Maxlimit":%4,"Prize":0,"ColorCode":""})")
                    .arg(100 + i)
                    .arg(i % 3 == 0 ? 5 : 25)
                    .arg(i % 7)
                    .arg(1000 * (i + 1))
                    .toUtf8();
    }
    return rows + "]";
}

// Lets the screen settle for `frames` (a new list's bar fades), then writes what it shows.
void shoot(LobbyRig& rig, const char* name, int frames = 30) {
    rig.frames(frames);
    // This check runs whether or not a picture is written, so a screen that yields no image fails
    // the test on every run.
    EXPECT_FALSE(rig.display.grab().isNull());
    testing_support::shoot(rig.display, QStringLiteral("lobby-%1").arg(QLatin1String(name)));
}

TEST(LobbyLook, EmptyShortAndLongLists) {
    // A fresh rig for each count keeps the scroll position and the rows of one list out of the
    // next picture.
    for (int count : {0, 2, 40}) {
        LobbyRig rig;
        rig.display.resize({540, 960});
        rig.start("a_rather_long_player_name");
        ASSERT_TRUE(rig.answer("GetRummyDataWithFilters", pointRows(count)));
        EXPECT_EQ(rig.lobby->list()->rowCount(), count);
        shoot(rig, count == 0 ? "empty" : count == 2 ? "short" : "long");
    }
}

// The fields turn over at different steps (2 to 7), so a long list mixes status, price, name,
// password and colour. Index 1, for example, is RegStart with the long name, a fee of 250.00, a
// prize of 125000, not joined and no password. The details part of the big test taps that row, so
// changing these steps changes what it opens.
QByteArray tourneys(int count) {
    static const char* statuses[] = {"Run",    "RegStart", "NotStart", "SeatFull",
                                     "RegEnd", "Complete", "Cancel"};
    std::vector<QJsonObject> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back(tourney(
            700 + i, statuses[i % 7],
            {{"TournamentName", i % 4 == 1
                                    ? QStringLiteral("Grand Diwali Mega Freeroll Championship %1").arg(i)
                                    : QStringLiteral("Sunday Cup %1").arg(i)},
             {"EntryFee", i % 3 == 0 ? QJsonValue("0.00") : QJsonValue("250.00")},
             {"PrizeValue", i % 2 ? 125000 : 5000},
             {"Joined", i % 5 == 0 ? 1 : 0},
             {"Password", i % 6 == 2 ? QJsonValue("pw") : QJsonValue(QJsonValue::Null)},
             {"ColorCode", i % 4 == 3 ? "#FFD700" : "#000000"}}));
    return tourneyList(rows);
}

// Makes the reply for one tab of the details screen, where kind chooses the keys of each row. Any
// kind other than the three tested for, such as "Prizes", gets prize rows. Rows are numbered from
// 1, and with i = 2 a Details row reads "Entry 3" and "Rs. 300", while a prize row has rank 3 and,
// by whole division, 3333. Prize ranks 1, 4, 7 and so on have a null name.
QByteArray detailRows(const char* kind, int count) {
    QJsonArray a;
    for (int i = 0; i < count; ++i) {
        const QString n = QString::number(i + 1);
        // Wrapping kind compares the characters; a bare == on two char pointers would compare
        // addresses.
        if (QLatin1String(kind) == QLatin1String("Details"))
            a.append(QJsonObject{{"ColumnName", i == 0 ? "Tournament" : "Entry " + n},
                                 {"ColumnData", i == 0 ? "Sunday Cup with a long name" : "Rs. " + n + "00"}});
        else if (QLatin1String(kind) == QLatin1String("Structure"))
            a.append(QJsonObject{{"Round", i + 1},
                                 {"Duration", n + "0 Minutes"},
                                 {"Players", "6 table"},
                                 {"Qualifier", "2 per table"}});
        else if (QLatin1String(kind) == QLatin1String("Players"))
            a.append(QJsonObject{{"Position", i + 1},
                                 {"PlayerName", i == 1 ? "an_extremely_long_player_nickname" : "player" + n},
                                 {"Status", "Registered"}});
        else
            a.append(
                QJsonObject{{"Rank", i + 1},
                            {"PrizeValue", 10000 / (i + 1)},
                            {"InRound", 3},
                            {"NickName", i % 3 ? QJsonValue("winner" + n) : QJsonValue(QJsonValue::Null)}});
    }
    return QJsonDocument(a).toJson();
}

// Every screen and pop-up of the lobby, with empty, short and long lists.
TEST(LobbyLook, EveryScreenAndPopUp) {
    // One rig serves the whole walk, so each block starts on the screen, and with the host values,
    // that the block before left behind. Moving a block means restoring both.
    LobbyRig rig;
    rig.display.resize({540, 960});
    // The paid tournament further down costs 250.00. Cash of 180 does not cover it and 400 in
    // tickets does, which sets up the first of the paid pop-ups.
    rig.host.cash = 180;
    rig.host.tickets = 400;
    rig.start("asha");
    rig.lobby->setUserCredit("12,450.50");
    // Taken while the first list request is still unanswered, so the loading mark is in the
    // picture.
    shoot(rig, "loading");
    rig.answer("GetRummyDataWithFilters", pointRows(2));
    rig.tap("DealRummy");
    rig.tap("PracticeGames");
    // Two tabs were tapped but one reply is enough, because the request of the second tap replaces
    // that of the first.
    rig.answer("GetRummyDataWithFilters", pointRows(12));
    shoot(rig, "deal-practice");
    rig.tap("Filters");
    rig.tap("tblSize2");
    rig.tap("BetHigh");
    shoot(rig, "filter-tables");
    rig.tap("btnApply");
    rig.answer("GetRummyDataWithFilters", pointRows(3));

    rig.tap("Tournaments");
    rig.answer("GetTourneyLobbyData", "[]");
    shoot(rig, "tourneys-empty");
    // A refresh sends a new list request, which gives the next scripted reply something to answer.
    rig.lobby->RefreshLobby();
    rig.answer("GetTourneyLobbyData", tourneys(3));
    shoot(rig, "tourneys-short");
    rig.lobby->RefreshLobby();
    rig.answer("GetTourneyLobbyData", tourneys(30));
    shoot(rig, "tourneys-long");
    rig.tap("Filters");
    rig.tap("TT_FREE");
    rig.tap("TS_RUN");
    shoot(rig, "filter-tourneys");
    // The filter is closed, not applied, and no new list is answered, so the row tapped next is
    // still index 1 of the 30 tournaments.
    rig.tap("btnCloseFilter");

    rig.tapRow(1);  // registering, paid
    shoot(rig, "details-waiting");
    rig.answer("GetRummyTourneyStats", detailRows("Details", 9));
    shoot(rig, "details-details");
    // Only the first entry spells out std::tuple; the element type is deduced from it and the
    // brace-only entries convert to it.
    for (const auto& [tab, method, kind] : {std::tuple{"TStructure", "GetRummyTourneyStructure", "Structure"},
                                            {"TPlayers", "GetRummyTourneyJoinPlayerList", "Players"},
                                            {"TPrizes", "GetTourneyPrizeList", "Prizes"}}) {
        rig.tap(tab);
        rig.answer(method, detailRows(kind, 3));
        // The byte array made by toLatin1 lives until the call ends, so the char pointer that
        // shoot receives stays valid throughout.
        shoot(rig, (QStringLiteral("details-") + kind + "-short").toLatin1());
        rig.tap(tab);
        rig.answer(method, detailRows(kind, 25));
        shoot(rig, (QStringLiteral("details-") + kind + "-long").toLatin1());
    }
    rig.tap("TPlayers");
    rig.answer("GetRummyTourneyJoinPlayerList", "[]");
    shoot(rig, "details-players-empty");

    // Each pop-up from a list of the one tournament it serves.
    const auto open = [&rig](const QJsonObject& changes) {
        // The row to tap is in the lobby's list, so a details screen left by the previous call has
        // to be closed first.
        if (rig.display.find("Tourney_Details")) rig.tap("BackToLobbyBtn");
        rig.lobby->RefreshLobby();
        rig.answer("GetTourneyLobbyData", lobby_test::tourneyRow(900, "RegStart", changes));
        rig.tapRow(0);
        rig.answer("GetRummyTourneyStats", detailRows("Details", 4));
    };
    // With both payment ways set to "Y", what the player holds decides the pop-up: 180 cash and
    // 400 tickets, then 500 and 400, then 10 and 0, against a fee of 250.00.
    const QJsonObject paid{{"TournamentName", "Grand Diwali Mega Freeroll Championship"},
                           {"EntryFee", "250.00"},
                           {"WithRealMoney", "Y"},
                           {"WithTicket", "Y"}};
    open(paid);
    rig.tap("TourneyRegisterBtn");
    shoot(rig, "register-paid");
    rig.tap("TRegisterYes");
    rig.lobby->registerMsg("Player Registered Succesfully...");
    shoot(rig, "register-answer", 5);
    rig.frames(30);
    open({});
    rig.tap("TourneyRegisterBtn");
    shoot(rig, "register-free");
    rig.tap("btnCloseTRegister");
    rig.host.cash = 500;
    open(paid);
    rig.tap("TourneyRegisterBtn");
    shoot(rig, "register-both");
    rig.tap("TRegisterNo");
    // Neither amount covers the fee now, so the register button leads to the add-cash pop-up.
    rig.host.cash = 10;
    rig.host.tickets = 0;
    open(paid);
    rig.tap("TourneyRegisterBtn");
    shoot(rig, "add-cash");
    rig.tap("btnCloseAddCash");
    // The Status given here stands in place of the RegStart that open passes. A joined player in a
    // running tournament is offered the seat.
    open({{"Status", "Run"}, {"Joined", 1}, {"TableId", 55}});
    shoot(rig, "details-take-seat");
    open({{"Joined", 1}});
    rig.tap("TourneyRegisterBtn");
    shoot(rig, "unregister");
    rig.tap("btnUnregYes");
    rig.lobby->registerMsg("Player Unegistered Succesfully...");
    shoot(rig, "cash-back");
    rig.tap("btnCashBackOK");
    rig.lobby->RefreshLobby();
    // This does not go through open, which answers the details request right after the row tap;
    // here the password prompt comes first.
    rig.answer("GetTourneyLobbyData", lobby_test::tourneyRow(901, "RegStart", {{"Password", "pw"}}));
    rig.tapRow(0);
    rig.tap("tOK_btn");
    shoot(rig, "password");
    rig.tap("tCancel_Btn");

    rig.tap("GameMenu");
    shoot(rig, "menu");
    rig.tap("AboutApp");
    shoot(rig, "menu-about");
    // The lobby reads this as one table open, so logging out asks first.
    rig.host.loadNumber = 2;
    rig.tap("logOut");
    shoot(rig, "leave-confirm");
    rig.tap("LeaveLobbyNo_btn");
    rig.tap("GameMenu");
    rig.tap("myAvtar");
    rig.tap("Avtr12");
    rig.answer("GetPlayerAvatar", '"' + QByteArray::fromHex("") + '"');
    shoot(rig, "avatar");
    rig.tap("btnCloseAvtr");
    rig.tap("CashGames");
    rig.answer("GetRummyDataWithFilters", pointRows(5));
    rig.host.loadNumber = 4;
    // The same row is tapped twice with different host values: at 4 the table limit refuses it
    // with a notice, and at 1 the request for a free table goes out.
    rig.tapRow(0);
    shoot(rig, "notice");
    rig.tap("btnCloseMaxTables");
    rig.host.loadNumber = 1;
    rig.tapRow(0);
    shoot(rig, "free-table-waiting");
    rig.answer("getfreetable", "[]");
    shoot(rig, "free-table-none");
}

}  // namespace
