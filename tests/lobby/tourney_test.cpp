// The Tournaments tab: its rows, the details pop-up and its tabs, the register button, the password,
// registration and withdrawal pop-ups.
#include <gtest/gtest.h>

#include "lobby_fixture.h"
#include "platform/input_field.h"
#include "support/field_taps.h"

namespace {

using lobby_test::LobbyRig;
using lobby_test::tourney;
using lobby_test::tourneyList;
using lobby_test::tourneyRow;

// A lobby on the Tournaments tab showing `list`.
struct OnTourneys {
    // Holds the whole lobby of one test. A test that makes an OnTourneys inside a loop therefore
    // starts each case from a fresh lobby, with no pop-up or request left over from the case
    // before.
    LobbyRig rig;
    explicit OnTourneys(const QByteArray& list) {
        // The order matters: the lobby first asks for its cash tables, and that request is
        // answered with an empty list before the Tournaments tab is tapped. The tap sends the
        // request that `list` then answers.
        rig.start();
        rig.answer("GetRummyDataWithFilters", "[]");
        rig.tap("Tournaments");
        rig.answer("GetTourneyLobbyData", list);
    }
    // Taps row `index` and answers its Details tab.
    void openDetails(int index = 0) {
        // The tap sends the request answered on the next line. This holds only for a row without a
        // password; a row with one opens the password pop-up and asks for nothing yet, so those
        // tests tap the row themselves.
        rig.tapRow(index);
        rig.answer("GetRummyTourneyStats", R"([{"ColumnName":"Entry","ColumnData":"Free"}])");
    }
    // Reads the label inside the details pop-up, so the details must be open first.
    QString label() const { return rig.text("Tourney_Details/registerBtnName"); }
};

TEST(TourneyList, RowsShowTheirFieldsWhateverTheNamesHold) {
    // Each row overrides only the fields under test. What is expected below without being set
    // here, such as the 12/50 players, the prize of 5000 and the 6:30 PM start, comes from the
    // fixture's tourney().
    OnTourneys on(tourneyList({
        tourney(1, "RegStart", {{"TournamentName", "Star*Cup"}, {"Joined", 1}, {"ColorCode", "#FFD700"}}),
        tourney(2, "RegEnd",
                {{"EntryFee", 0}, {"Password", "s3cret"}, {"StartDateTime", "2026-12-27T12:05:09"}}),
        tourney(3, "Odd", {{"EntryFee", "25.50"}, {"ColorCode", "red"}}),
    }));
    EXPECT_EQ(on.rig.text("row0/name"), "Star*Cup");
    EXPECT_EQ(on.rig.text("row0/entry"), "FREE | Players 12/50");
    EXPECT_EQ(on.rig.text("row0/prize"), "Prize : 5000");
    EXPECT_EQ(on.rig.text("row0/start"), "27-12-2026 6:30:00 PM");
    EXPECT_EQ(on.rig.text("row0/status"), "Registering");
    EXPECT_TRUE(on.rig.shows("row0/joinedMark"));
    EXPECT_FALSE(on.rig.shows("row0/lockMark"));
    // Row 0 keeps the fixture's own fee, which shows as FREE, while this row's fee is replaced by
    // a JSON number and is printed as it stands.
    EXPECT_EQ(on.rig.text("row1/entry"), "0 | Players 12/50");  // a number 0 is not the free mark
    EXPECT_EQ(on.rig.text("row1/start"), "27-12-2026 12:05:09 PM");
    EXPECT_EQ(on.rig.text("row1/status"), "Starting soon");
    EXPECT_TRUE(on.rig.shows("row1/lockMark"));
    EXPECT_FALSE(on.rig.shows("row1/joinedMark"));
    // The password itself never reaches the row.
    for (const char* part : {"name", "entry", "prize", "start", "status"})
        EXPECT_FALSE(on.rig.text(QStringLiteral("row1/") + part).contains("s3cret"));
    // A status word the lobby has no wording for is shown unchanged, where RegStart and RegEnd
    // become phrases.
    EXPECT_EQ(on.rig.text("row2/status"), "Odd");
    EXPECT_EQ(on.rig.text("row2/entry"), "25.50 | Players 12/50");
    const auto tint = [&](const char* name) { return on.rig.display.find(name).tint(); };
    EXPECT_NEAR(tint("row0/name").blueMul, 0, 1e-9);  // gold: no blue
    EXPECT_NEAR(tint("row1/name").blueMul, 0xEA / 255.0, 1e-6);
    // Red is the channel that tells the two outcomes apart: had "red" been taken as a colour name,
    // the multiplier would be 1, not 0xEA / 255, about 0.918.
    EXPECT_NEAR(tint("row2/name").redMul, 0xEA / 255.0, 1e-6);  // a bad code: the ordinary colour
}

// A refresh's list that arrives while a finger is on a row waits until the finger lifts, so the tap
// still opens the tournament it pressed; the new rows show when it has.
TEST(TourneyList, AListArrivingUnderAFingerWaitsForItToLift) {
    OnTourneys on(tourneyList({tourney(1, "RegStart", {}), tourney(2, "RegStart", {})}));
    on.rig.waitForBarToFade();
    // The point is worked out once, before the press, so that press and release fall on the same
    // spot and count as a tap on row 0.
    const QPointF at = on.rig.display.find("row0").stageBounds().center();
    on.rig.display.press(at);
    on.rig.frames(2);
    on.rig.lobby->RefreshLobby();
    // The request is answered while the finger is still down; the answer is accepted here, yet the
    // two old rows must stay in place until the release below.
    ASSERT_TRUE(on.rig.answer("GetTourneyLobbyData", tourneyRow(9, "RegStart", {})));
    on.rig.frames(1);
    EXPECT_EQ(on.rig.lobby->list()->rowCount(), 2);
    on.rig.display.release(at);
    on.rig.settle();
    // Row 0 held tournament 1 at the press and holds tournament 9 after the lift. Asking for 1
    // proves that the tap was handled before the new rows were put in.
    EXPECT_EQ(on.rig.lastBody("GetRummyTourneyStats")["TourId"].toInt(), 1);
    EXPECT_EQ(on.rig.lobby->list()->rowCount(), 1);
}

TEST(TourneyList, StartTimesOnATwelveHourClock) {
    struct Case {
        const char* hour;
        // Only hours past 12 are reduced, and they lose their leading zero: 13 becomes 1 and 23
        // becomes 11. The hours 00 and 09 keep both digits, so half past midnight reads 00:30:00
        // AM, not 12:30:00 AM.
        const char* shown;
    } cases[] = {{"00", "00:30:00 AM"},
                 {"09", "09:30:00 AM"},
                 {"12", "12:30:00 PM"},
                 {"13", "1:30:00 PM"},
                 {"23", "11:30:00 PM"}};
    // The date is turned round as well, from year-month-day to day-month-year: 2026-01-02 shows as
    // 02-01-2026.
    for (const Case& c : cases)
        EXPECT_EQ(lobby::startText(QStringLiteral("2026-01-02T%1:30:00").arg(c.hour)),
                  QStringLiteral("02-01-2026 ") + c.shown);
}

TEST(TourneyList, AnEmptyListShowsOneRowThatOpensNothing) {
    OnTourneys on("[]");
    // The message takes a row of its own, so a row count of 1 does not by itself mean that there
    // is one tournament.
    ASSERT_EQ(on.rig.lobby->list()->rowCount(), 1);
    EXPECT_EQ(on.rig.text("row0/emptyText"), "No Tournament Found");
    on.rig.tapRow(0);
    EXPECT_FALSE(on.rig.lobby->loadingShown());
    EXPECT_FALSE(on.rig.display.find("Tourney_Details"));
    EXPECT_EQ(on.rig.sentTo("GetRummyTourneyStats"), 0);
}

TEST(TourneyDetails, RegisterLabelsFollowStatusAndRegistration) {
    // `free` is the label for a player who is not registered, `joined` for one who is. Complete
    // and Cancel read the same for both. An unknown status gives a blank label to the first but
    // still offers Unregister to the second.
    struct Case {
        const char* status;
        const char* free;
        const char* joined;
    } cases[] = {
        {"NotStart", "Registration Not Open", "Unregister"},
        {"RegStart", "Register", "Unregister"},
        {"SeatFull", "Seat Full", "Unregister"},
        {"RegEnd", "Regn.Closed", "Take Seat"},
        {"Scheduled", "Regn.Closed", "Take Seat"},
        {"Run", "Running", "Take Seat"},
        {"Complete", "Completed", "Completed"},
        {"Cancel", "Cancelled", "Cancelled"},
        {"Paused", "", "Unregister"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        EXPECT_EQ(lobby::registerLabel(c.status, false), c.free);
        EXPECT_EQ(lobby::registerLabel(c.status, true), c.joined);
    }
    // An unknown word after a known one: a blank button that does nothing.
    OnTourneys on(tourneyList({tourney(1, "RegStart"), tourney(2, "Paused")}));
    on.openDetails(0);
    EXPECT_EQ(on.label(), "Register");
    on.rig.tap("BackToLobbyBtn");
    // Opening the second tournament after the first shows that the label is written anew: a blank
    // that was merely skipped would leave "Register" standing from the details just closed.
    on.openDetails(1);
    EXPECT_EQ(on.label(), "");
    on.rig.tap("TourneyRegisterBtn");
    EXPECT_FALSE(on.rig.display.find("TourneyRegisterPopUp"));
    EXPECT_FALSE(on.rig.display.find("UnregisterTourneyPopUp"));
}

TEST(TourneyDetails, TabsAskEveryTimeAndDrawTheirLines) {
    OnTourneys on(tourneyRow(730, "RegStart"));
    on.openDetails();
    EXPECT_EQ(on.rig.text("tourneyTitle"), "Cup 730");
    EXPECT_EQ(on.rig.text("line0/f1"), "Entry");
    EXPECT_EQ(on.rig.text("line0/f2"), "Free");
    EXPECT_FALSE(on.rig.shows("TStructureHeading"));
    on.rig.tap("TStructure");
    EXPECT_TRUE(on.rig.shows("TStructureHeading"));
    // The indicator's state follows the tab: 1 is Details, as checked at the end of this test, and
    // 2 is Structure.
    EXPECT_EQ(on.rig.display.find("tabIndicator").state(), 2);
    on.rig.answer("GetRummyTourneyStructure",
                  R"([{"Round":1,"Duration":"20 Minutes","Players":"6 table","Qualifier":"2 per table"},
                      {"Round":2,"Duration":"30 Minutes","Players":6,"Qualifier":"1 per table"},
                      {"Round":3,"Duration":"40 Minutes","Players":"6 table","Qualifier":"1 per table"}])");
    // A line whose field is not text ends the tab there.
    ASSERT_EQ(on.rig.lobby->tabList()->rowCount(), 1);
    // The unit words are cut off but the space before them stays: "20 Minutes" becomes "20 ", "6
    // table" becomes "6 " and "2 per table" becomes "2 ".
    EXPECT_EQ(on.rig.text("line0/f2"), "20 ");
    EXPECT_EQ(on.rig.text("line0/f3"), "6 ");
    EXPECT_EQ(on.rig.text("line0/f4"), "2 ");
    on.rig.tap("TPrizes");
    on.rig.answer("GetTourneyPrizeList", R"([{"Rank":1,"PrizeValue":3000,"InRound":3,"NickName":null},
                                              {"Rank":2,"PrizeValue":2000,"InRound":3,"NickName":"ravi"}])");
    EXPECT_EQ(on.rig.text("line1/f4"), "ravi");
    // A null nickname, a prize with no winner named, is drawn as a dash and does not end the list
    // the way the numeric Players field did above.
    EXPECT_EQ(on.rig.text("line0/f4"), "-");
    // A refresh asks again for the tab shown and renews the label, not the registration.
    on.rig.lobby->RefreshLobby();
    // The details were opened while the player was not registered, and this row now says Joined.
    // Were the registration renewed too, registerLabel("Run", true) would give "Take Seat"; the
    // label expected is that of an unregistered player.
    on.rig.answer("GetTourneyLobbyData", tourneyRow(730, "Run", {{"Joined", 1}}));
    EXPECT_EQ(on.rig.web.waiting().back(), lobby::kWebApiPath + "GetTourneyPrizeList");
    EXPECT_EQ(on.label(), "Running");
    // Closing puts the indicator back on Details, and the next opening shows the last list until its
    // Details answer comes.
    on.rig.tap("BackToLobbyBtn");
    // The row is tapped directly, not through openDetails(), so that the Details request stays
    // unanswered and the old prize lines can still be seen.
    on.rig.tapRow(0);
    EXPECT_EQ(on.rig.text("line1/f4"), "ravi");
    EXPECT_EQ(on.rig.display.find("tabIndicator").state(), 1);
}

TEST(TourneyDetails, TakeSeatOpensOnlyARunningTournamentWithATable) {
    OnTourneys on(tourneyRow(730, "RegEnd", {{"Joined", 1}}));
    on.openDetails();
    EXPECT_EQ(on.label(), "Take Seat");
    on.rig.tap("TourneyRegisterBtn");
    // The label alone does not decide: RegEnd already reads "Take Seat" for a registered player,
    // but no table opens until the status is Run.
    EXPECT_TRUE(on.rig.host.starts.empty());
    // Running, but the table is not yet known.
    on.rig.lobby->RefreshLobby();
    on.rig.answer("GetTourneyLobbyData", tourneyRow(730, "Run", {{"Joined", 1}}));
    on.rig.tap("TourneyRegisterBtn");
    EXPECT_TRUE(on.rig.host.starts.empty());
    // Nor is a table whose id no int holds.
    on.rig.lobby->RefreshLobby();
    // 1e12 is far beyond the largest 32-bit int, 2147483647. An id cut down to fit would name some
    // other table, so nothing may be opened.
    on.rig.answer("GetTourneyLobbyData", tourneyRow(730, "Run", {{"Joined", 1}, {"TableId", 1e12}}));
    on.rig.tap("TourneyRegisterBtn");
    EXPECT_TRUE(on.rig.host.starts.empty());
    // The refresh that brings the table lets the same button open it.
    on.rig.lobby->RefreshLobby();
    on.rig.answer("GetTourneyLobbyData", tourneyRow(730, "Run", {{"Joined", 1}, {"TableId", 55}}));
    on.rig.tap("TourneyRegisterBtn");
    ASSERT_EQ(on.rig.host.starts.size(), 1u);
    EXPECT_EQ(on.rig.host.starts[0].user, "asha");
    EXPECT_EQ(on.rig.host.starts[0].tableId, 55);
    EXPECT_EQ(on.rig.host.starts[0].tourneyId, 730);
    // From here the host reports this tournament's table as open, so a further tap must give a
    // message and leave the number of starts at 1.
    on.rig.host.running = {730};
    on.rig.tap("TourneyRegisterBtn");
    EXPECT_EQ(on.rig.host.starts.size(), 1u);
    // The comparison is with the whole list of messages, so it also proves that the earlier taps,
    // which opened nothing, told the player nothing.
    EXPECT_EQ(on.rig.host.messages, std::vector<QString>{"Tournament table is already open"});
}

TEST(TourneyRegistration, TheRegisterButtonWeighsTheFeeAgainstTheCredit) {
    // What a tap on the register button leads to: the registration pop-up, the add-cash pop-up, or
    // neither.
    enum Opens { Register, AddCash, Nothing };
    struct Case {
        const char* fee;
        const char* cash;
        const char* ticket;
        // The two credits are weighed separately and never added: 40 cash and 60 tickets do not
        // pay a fee of 100. A credit equal to the fee is enough, 99 is not, and 500 tickets do not
        // help where only cash is accepted. If both kinds suffice, both are offered and cash is
        // marked.
        double cashCredit, ticketCredit;
        Opens opens;
        bool cashShown, ticketShown;
        const char* markedOn;  // the payment mark that is on
    } cases[] = {
        {"0.00", "N", "N", 0, 0, Register, false, false, nullptr},
        {"100.00", "Y", "Y", 150, 150, Register, true, true, "TCash"},
        {"100.00", "Y", "Y", 40, 120, Register, false, true, "TTicket"},
        {"100.00", "Y", "Y", 40, 60, AddCash, false, false, nullptr},
        {"100.00", "Y", "N", 100, 0, Register, true, false, "TCash"},
        {"100.00", "Y", "N", 99, 500, AddCash, false, false, nullptr},
        {"100.00", "N", "Y", 0, 100, Register, false, true, "TTicket"},
        {"100.00", "N", "N", 500, 500, Nothing, false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fee) + c.cash + c.ticket + " " + std::to_string(c.cashCredit) + "/" +
                     std::to_string(c.ticketCredit));
        OnTourneys on(tourneyRow(9, "RegStart",
                                 {{"EntryFee", c.fee}, {"WithRealMoney", c.cash}, {"WithTicket", c.ticket}}));
        on.rig.host.cash = c.cashCredit;  // read at the tap, not at the row
        on.rig.host.tickets = c.ticketCredit;
        on.openDetails();
        on.rig.tap("TourneyRegisterBtn");
        EXPECT_EQ(bool(on.rig.display.find("TourneyRegisterPopUp")), c.opens == Register);
        EXPECT_EQ(bool(on.rig.display.find("AddCashPopUp")), c.opens == AddCash);
        // The payment choices belong to the registration pop-up, so there is nothing more to check
        // when it did not open.
        if (c.opens != Register) continue;
        EXPECT_EQ(on.rig.shows("TRealCash"), c.cashShown);
        EXPECT_EQ(on.rig.shows("TTicketPoints"), c.ticketShown);
        // State 2 is a mark that is on, state 1 one that is off. Both marks are checked in each
        // case, so a second mark left on would be caught.
        for (const char* mark : {"TCash", "TTicket"})
            EXPECT_EQ(on.rig.display.find(mark).state(),
                      c.markedOn && QLatin1String(mark) == c.markedOn ? 2 : 1)
                << mark;
    }
}

TEST(TourneyRegistration, YesSendsThePaymentChosenAndTheAnswerClosesEverything) {
    OnTourneys on(
        tourneyRow(9, "RegStart", {{"EntryFee", "100.00"}, {"WithRealMoney", "Y"}, {"WithTicket", "Y"}}));
    // Either credit covers the fee, so the pop-up opens with cash marked and the tap on the ticket
    // choice below has something to change.
    on.rig.host.cash = on.rig.host.tickets = 500;
    on.openDetails();
    on.rig.tap("TourneyRegisterBtn");
    EXPECT_EQ(on.rig.text("TourneyRegisterPopUp/tourneyName"), "Cup 9");
    EXPECT_EQ(on.rig.text("TourneyRegisterPopUp/tourneyEntryFee"), "Entry Fee : 100/-");
    EXPECT_EQ(on.rig.text("AvailableCash"), "[Available : 500]");
    on.rig.tap("TTicketPoints");
    on.rig.tap("TRegisterYes");
    on.rig.tap("TRegisterYes");  // each Yes sends again
    // The fee travels without its decimals, "100.00" as "100", and the fourth entry is the payment
    // kind chosen in the pop-up.
    const QStringList sent{"Register", "9", "asha", "Ticket", "100", "Join"};
    EXPECT_EQ(on.rig.host.registrations, (std::vector<QStringList>{sent, sent}));
    // The server's answer shows for 23 frames, then the pop-up and the details close and the lobby
    // refreshes.
    const int credits = on.rig.host.creditAsks;
    on.rig.lobby->registerMsg("Player Registered Succesfully...");
    EXPECT_EQ(on.rig.text("tourneyRegMsg"), "Player Registered Succesfully...");
    on.rig.frames(22);
    EXPECT_TRUE(on.rig.display.find("TourneyRegisterPopUp"));
    on.rig.frames(1);
    EXPECT_FALSE(on.rig.display.find("TourneyRegisterPopUp"));
    EXPECT_FALSE(on.rig.display.find("Tourney_Details"));
    EXPECT_EQ(on.rig.host.creditAsks, credits + 1);
    EXPECT_EQ(on.rig.web.waiting().back(), lobby::kWebApiPath + "GetTourneyLobbyData");
    // An answer with no register pop-up open changes nothing.
    on.rig.lobby->registerMsg("Player Registered Succesfully...");
    EXPECT_FALSE(on.rig.display.find("TourneyRegisterPopUp"));
}

TEST(TourneyRegistration, AFreeTournamentRegistersByCashAndNoClosesTheDetails) {
    OnTourneys on(tourneyRow(4, "RegStart"));
    on.openDetails();
    on.rig.tap("TourneyRegisterBtn");
    EXPECT_EQ(on.rig.display.find("TourneyRegisterPopUp").state(), 2);
    EXPECT_EQ(on.rig.text("TourneyRegisterPopUp/tourneyEntryFee"), "FREE");
    EXPECT_FALSE(on.rig.shows("TRealCash"));
    on.rig.tap("TRegisterYes");
    // With no payment choice shown, the kind still goes out as "Cash", and the free entry as a fee
    // of "0".
    EXPECT_EQ(on.rig.host.registrations.back(), (QStringList{"Register", "4", "asha", "Cash", "0", "Join"}));
    const int credits = on.rig.host.creditAsks;
    // Yes has only sent the registration; the pop-up stays open until an answer comes, so No can
    // still be tapped. No closes the details as well and asks for the credit once more.
    on.rig.tap("TRegisterNo");
    EXPECT_FALSE(on.rig.display.find("TourneyRegisterPopUp"));
    EXPECT_FALSE(on.rig.display.find("Tourney_Details"));
    EXPECT_EQ(on.rig.host.creditAsks, credits + 1);
}

TEST(TourneyRegistration, AWithdrawalIsShownDoneOnlyWhenTheServerSaysSo) {
    OnTourneys on(tourneyRow(6, "RegStart", {{"Joined", 1}}));
    on.openDetails();
    EXPECT_EQ(on.label(), "Unregister");
    on.rig.tap("TourneyRegisterBtn");
    EXPECT_EQ(on.rig.text("UnregisterTourneyPopUp/tourneyName"), "Cup 6");
    on.rig.tap("btnUnregYes");
    // Before any registration since the start, the payment kind is empty.
    EXPECT_EQ(on.rig.host.registrations.back(),
              (QStringList{"Unregister", "6", "asha", "", "0", "Withdraw"}));
    // Yes closes its own pop-up at once, but the confirmation must not appear yet: only the
    // server's message, passed to registerMsg() below, brings it up.
    EXPECT_FALSE(on.rig.display.find("UnregisterTourneyPopUp"));
    EXPECT_FALSE(on.rig.display.find("CashBackPopUp"));
    on.rig.lobby->registerMsg("Player Unegistered Succesfully...");
    EXPECT_EQ(on.rig.text("CashBackPopUp/tourneyName"), "Cup 6");
    const int credits = on.rig.host.creditAsks;
    on.rig.tap("btnCashBackOK");
    EXPECT_FALSE(on.rig.display.find("CashBackPopUp"));
    EXPECT_FALSE(on.rig.display.find("Tourney_Details"));
    EXPECT_EQ(on.rig.host.creditAsks, credits + 1);
}

TEST(TourneyPassword, TheRightEntryOpensTheDetailsAndAWrongOneAsksAgain) {
    OnTourneys on(tourneyRow(8, "RegStart", {{"Password", "Open Sesame"}}));
    on.rig.tapRow(0);
    ASSERT_TRUE(on.rig.display.find("TourneyPasswordPopUp"));
    // The details must not be asked for before the password is accepted. The count at the end of
    // the test is 1, so neither the wrong entry nor the cancelled pop-up asked for them.
    EXPECT_EQ(on.rig.sentTo("GetRummyTourneyStats"), 0);
    platform::TextField entry(on.rig.display.find("tPassTxt"));
    EXPECT_TRUE(entry.hasFocus());
    entry.setText("open sesame");  // letter case counts
    on.rig.tap("tOK_btn");
    EXPECT_EQ(on.rig.text("tPassMsgTxt"), "Invalid password");
    EXPECT_EQ(entry.text(), "");
    on.rig.tap("tCancel_Btn");
    EXPECT_FALSE(on.rig.display.find("TourneyPasswordPopUp"));
    on.rig.tapRow(0);
    // Reopening starts clean: the "Invalid password" left by the first try is gone.
    EXPECT_EQ(on.rig.text("tPassMsgTxt"), "");
    entry.setText("Open Sesame");
    on.rig.tap("tOK_btn");
    EXPECT_FALSE(on.rig.display.find("TourneyPasswordPopUp"));
    EXPECT_TRUE(on.rig.display.find("Tourney_Details"));
    EXPECT_EQ(on.rig.sentTo("GetRummyTourneyStats"), 1);
}

// Through the window, a finger or the mouse put down anywhere on the password entry's drawn box, held a
// moment and lifted, gives the entry the typing: beside its text, at the box's ends and corners.
TEST(TourneyPassword, ATapAnywhereOnTheEntrysDrawnBoxTakesTheTyping) {
    OnTourneys on(tourneyRow(8, "RegStart", {{"Password", "Open Sesame"}}));
    on.rig.tapRow(0);
    testing_support::expectEverySpotTakesTheTyping(on.rig, on.rig.display.find("tPassTxt"));
}

// A password longer than the entry, scrolled to its end as it is typed, is cut at the entry's margins: the
// well's edges stay clear.
TEST(TourneyPassword, ALongPasswordStaysInsideTheEntrysMargins) {
    OnTourneys on(tourneyRow(8, "RegStart", {{"Password", "Open Sesame"}}));
    on.rig.tapRow(0);
    // Sixty wide letters overflow the entry, so its text has to scroll and be clipped.
    platform::TextField(on.rig.display.find("tPassTxt")).setText(QString(60, QLatin1Char('w')));
    testing_support::expectTextWithinMargins(on.rig.display, on.rig.display.find("tPassTxt"));
    testing_support::shoot(on.rig.display, "tourney-password-long");
}

TEST(TourneyAddCash, AddCashOpensTheCashierAndBothClosesClose) {
    OnTourneys on(tourneyRow(9, "RegStart", {{"EntryFee", "100.00"}, {"WithRealMoney", "Y"}}));
    on.openDetails();
    // The details are opened once, before the loop. The second pass can tap the register button
    // again only because closing the add-cash pop-up leaves the details open beneath it.
    for (const char* close : {"btnCloseAddCash", "btnAddCashClose"}) {
        on.rig.tap("TourneyRegisterBtn");
        ASSERT_TRUE(on.rig.display.find("AddCashPopUp"));
        on.rig.tap(close);
        EXPECT_FALSE(on.rig.display.find("AddCashPopUp")) << close;
    }
}

}  // namespace
