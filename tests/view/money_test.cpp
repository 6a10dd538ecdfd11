// Seats and chips as the wire carries them: a seat asked for and reserved, the buy-in and every reload
// through the credit dialog, the reload before a hand and its seat-out, auto-reload, the waiting list,
// the seat news and the balance notices.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>
#include <limits>

#include "platform/decimal.h"
#include "platform/input_field.h"
#include "support/field_taps.h"
#include "support/keyboard_focus.h"
#include "table/view/sideflows/credit_amount.h"
#include "view_fixture.h"

namespace table::view {
namespace {

using testing::TableFixture;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// What the view sent since the join, each command without its closing "!".
QStringList commands(const TableFixture& t) {
    QStringList out = t.sentSinceJoin();
    for (QString& c : out)
        c.chop(1);
    return out;
}

TEST(CreditAmount, TheTableTakesAnAmountWithinItsLimitsAndTheBalance) {
    using C = AmountChoice;
    struct Case {
        C choice;
        const char* typed;
        CreditLimits limits;
        const char* taken;  // null: refused
    } cases[] = {
        {C::Typed, "100", {100, 1000, 0, 5000}, "100"},          // the minimum itself
        {C::Typed, "99.99", {100, 1000, 0, 5000}, nullptr},      // under it
        {C::Typed, "1000", {100, 1000, 0, 5000}, "1000"},        // the maximum itself
        {C::Typed, "1000.01", {100, 1000, 0, 5000}, nullptr},    // over it
        {C::Typed, "250.50", {100, 1000, 0, 5000}, "250.5"},     // printed shortest
        {C::Typed, " 300 ", {100, 1000, 0, 5000}, "300"},        // blanks around are no part of it
        {C::Typed, "600", {100, 1000, 400.5, 5000}, nullptr},    // the chips on the table count
        {C::Typed, "599.5", {100, 1000, 400.5, 5000}, "599.5"},  // up to the maximum exactly
        {C::Typed, "0.1", {0.1, 0.3, 0.2, 5}, "0.1"},            // 0.1 + 0.2 is 0.3, not a hair more
        {C::Typed, "", {100, 1000, 500, 5000}, "0"},             // an empty field is 0
        {C::Typed, "", {100, 1000, 0, 5000}, nullptr},
        {C::Typed, "1..2", {1, 1000, 0, 5000}, nullptr},  // two points
        {C::Typed, "1 2", {1, 1000, 0, 5000}, nullptr},   // a blank between digits
        {C::Typed, "600", {100, 1000, 0, 500}, nullptr},  // more than the main balance
        {C::Typed, "500", {100, 1000, 0, 500}, "500"},
        {C::Typed, "500", {100, 1000, 0, kNaN}, nullptr},  // no balance known
        {C::Maximum, "5", {100, 1000, 0, 5000}, "1000"},   // a limit chosen: the field is not read
        {C::Maximum, "", {100, 1000, 50, 5000}, nullptr},  // the maximum on top of chips is too much
        {C::Minimum, "junk", {100, 1000, 0, 5000}, "100"},
        {C::Minimum, "", {100, 1000, 0, 99}, nullptr},
    };
    for (const Case& c : cases) {
        const auto taken = acceptedAmount(c.choice, c.typed, c.limits);
        const std::string what = std::string(c.typed) + " on " + std::to_string(c.limits.onTable);
        if (!c.taken) {
            EXPECT_FALSE(taken) << what;
            continue;
        }
        ASSERT_TRUE(taken) << what;
        EXPECT_EQ(taken->print(), c.taken) << what;
    }
}

// A six-seat Point table of minimum 100 and maximum 1000 where asha watches bob and cy.
struct PointTable : TableFixture {
    PointTable() : TableFixture(wire::Variant::Point) {
        server("TABLEDETAILS|6|Emerald|100|1000|1|5|50!TBLINFO|2:bob:500:1:1:true|4:cy:500:1:1:true!");
    }
    platform::NodeRef dialog() const { return view->layout().child(QStringLiteral("CreditLMT_MC")); }
    platform::NodeRef part(const char* name) const { return dialog().child(QString::fromLatin1(name)); }
    void type(const char* amount) { part("my_lmt").setText(QString::fromLatin1(amount)); }
    // From a tap on seat n to a bought-in seat with `amount` chips, the table listing the player.
    void buyIn(int n, const char* amount) {
        tap(QStringLiteral("SeatNo_%1").arg(n));
        server(QStringLiteral("BANK|asha|5000!SEATRESERVEDRES|%1|30!").arg(n));
        type(amount);
        tap("creditOK");
        server(QStringLiteral("TBLINFO|2:bob:500:1:1:true|4:cy:500:1:1:true|%1:asha:%2:1:1:true!")
                   .arg(n)
                   .arg(amount));
    }
    DecisionState decision() const { return view->panels().decision(); }
};

TEST(PointMoney, FromAnEmptySeatToTakeCreditAndThroughAReload) {
    PointTable t;
    t.tap("SeatNo_1");
    EXPECT_EQ(commands(t), (QStringList{"CREDITINFO", "SEATRESERVEDREQ|asha|1"}));
    t.server("BANK|asha|5000!SEATRESERVEDRES|1|30!");
    ASSERT_TRUE(t.dialog());
    EXPECT_EQ(t.part("min_lmt").text(), "100");
    EXPECT_EQ(t.part("max_ald").text(), "1000");
    EXPECT_EQ(t.part("my_amt").text(), "5000");
    EXPECT_TRUE(t.part("credit_sec").visible());
    EXPECT_EQ(t.view->seats().stateOf(1), SeatState::Reserved);
    EXPECT_EQ(t.seat(1).child("pl1_txt").text(), "asha");
    t.settle(1000);
    EXPECT_EQ(t.part("credit_sec").text(), "29");
    t.tap("SeatNo_3");  // the dialog covers the table
    t.type("250.50");
    t.tap("creditOK");
    EXPECT_EQ(commands(t).mid(2), QStringList{"TAKECREDIT|101|1|250.5|0"});
    EXPECT_FALSE(t.dialog());
    EXPECT_EQ(t.view->state().seating.MySeatId, 1);
    EXPECT_TRUE(t.view->state().seating.isSeatReserved);
    EXPECT_EQ(t.view->seats().stateOf(1), SeatState::Seated);
    EXPECT_TRUE(t.find("addCashMC").visible());
    const int before = commands(t).size();
    t.tap("SeatNo_5");  // the seats take no taps once bought in
    EXPECT_EQ(commands(t).size(), before);

    t.tap("addCashBtn");
    t.server("BANK|asha|4749.5!");
    ASSERT_TRUE(t.dialog());
    EXPECT_FALSE(t.part("credit_sec").visible());  // adding chips by choice has no deadline
    EXPECT_EQ(t.part("my_amt").text(), "4749.5");
    t.tap("otherAmount");
    t.type("749.5");  // up to the maximum exactly, with the chips there are
    t.tap("creditOK");
    EXPECT_EQ(commands(t).mid(before), (QStringList{"CREDITINFO", "RELOADCREDIT|749.5"}));
    EXPECT_EQ(t.view->state().seating.OldAmountOnTable, 1000);
    EXPECT_FALSE(t.dialog());
    EXPECT_TRUE(commands(t).filter("ERRORLOG").isEmpty());
}

TEST(PointMoney, ARefusedAmountShowsTheLimitsSendsNothingAndTheCountGoesOn) {
    PointTable t;
    t.tap("SeatNo_1");
    t.server("BANK|asha|500!SEATRESERVEDRES|1|5!");
    for (const char* bad : {"600", "99", "1..2", "1 2", ""}) {
        const int before = commands(t).size();
        t.type(bad);
        t.tap("creditOK");
        EXPECT_EQ(commands(t).size(), before) << bad;
        EXPECT_EQ(t.part("credit_msg").text(),
                  "Amount Should be between Min and Max limit of the table and Less than your Main Balance");
        t.tap("otherAmount");  // a choice clears the message
        EXPECT_EQ(t.part("credit_msg").text(), "");
    }
    t.tap("maxAllowed");  // more than the balance
    t.tap("creditOK");
    EXPECT_TRUE(commands(t).filter("TAKECREDIT").isEmpty());
    t.settle(4000);
    EXPECT_EQ(t.part("credit_sec").text(), "1");
    // A second reservation while this dialog is open is ignored, also after a refused amount.
    t.server("SEATRESERVEDRES|3|30!");
    t.settle(2000);
    EXPECT_EQ(t.part("credit_sec").text(), "0");  // the count stops at 0 and the dialog stays
    EXPECT_EQ(t.view->seats().stateOf(3), SeatState::Open);
    ASSERT_TRUE(t.dialog());
    // The server ends the reservation: the dialog goes and the free seats open again.
    t.server("SEATUNRESERVED|1!");
    EXPECT_FALSE(t.dialog());
    EXPECT_EQ(t.view->buyIn()->reservedSeat(), 0);
    for (int n : {1, 3, 5, 6})
        EXPECT_EQ(t.view->seats().stateOf(n), SeatState::Open) << n;
    EXPECT_EQ(t.view->seats().stateOf(2), SeatState::Seated);
    t.tap("SeatNo_1");
    EXPECT_EQ(commands(t).last(), "SEATRESERVEDREQ|asha|1");
}

TEST(PointMoney, TheAmountFieldTakesOnlyDigitsBlanksAndPointsAndEnterConfirms) {
    PointTable t;
    t.display.show();
    t.tap("SeatNo_1");
    t.server("BANK|asha|5000!SEATRESERVEDRES|1|30!");
    t.tap("my_lmt");  // a press on the field chooses the typed amount
    EXPECT_EQ(t.part("otherAmount").state(), 2);
    SKIP_WITHOUT_KEYBOARD();
    auto key = [](Qt::Key k, const QString& text) {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier, text);
        QCoreApplication::sendEvent(QGuiApplication::focusWindow(), &e);
    };
    for (const QChar c : QStringLiteral("2a-5e0.5"))
        key(Qt::Key_unknown, QString(c));
    EXPECT_EQ(t.part("my_lmt").text(), "250.5");
    key(Qt::Key_Return, QStringLiteral("\r"));
    t.settle();
    EXPECT_EQ(commands(t).last(), "TAKECREDIT|101|1|250.5|0");
    EXPECT_FALSE(t.dialog());
}

// Through the window, a finger or the mouse put down anywhere on the amount field's drawn box, held a
// moment and lifted, chooses the typed amount and gives the field the typing: beside the amount, at the
// box's ends and corners.
TEST(PointMoney, ATapAnywhereOnTheAmountFieldsDrawnBoxTakesTheTyping) {
    PointTable t;
    t.display.show();
    t.tap("SeatNo_1");
    t.server("BANK|asha|5000!SEATRESERVEDRES|1|30!");
    const platform::NodeRef field = t.part("my_lmt");
    platform::TextField typing(field);
    for (const platform::PointerSource source : testing_support::kBothSources) {
        for (const testing_support::FieldSpot& spot : testing_support::spotsAcross(field)) {
            SCOPED_TRACE(std::string(spot.where) + testing_support::sourceName(source));
            t.tap("minAllowed");  // which takes the focus from the field
            ASSERT_FALSE(typing.hasFocus());
            typing.setText({});
            testing_support::holdAndLift(t, spot.at, source);
            EXPECT_EQ(t.part("otherAmount").state(), 2);
            testing_support::typeKey(field, '5');
            EXPECT_EQ(typing.text(), QStringLiteral("5"));
        }
    }
}

// The widest amount the field takes shows whole between the field's margins.
TEST(PointMoney, TheWidestAmountStaysInsideTheFieldsMargins) {
    PointTable t;
    t.tap("SeatNo_1");
    t.server("BANK|asha|5000!SEATRESERVEDRES|1|30!");
    t.tap("otherAmount");
    t.type("888888888888888");
    testing_support::expectTextWithinMargins(t.display, t.part("my_lmt"));
    t.shoot("credit-widest-amount");
}

TEST(PointMoney, KeysTypedInTheChatStayInTheChatWhileTheDialogIsOpen) {
    PointTable t;
    t.display.show();
    t.server("CHATSETTINGS|N|Y|False!");
    t.tap("open_chat");
    t.tap("SeatNo_1");
    t.server("BANK|asha|5000!SEATRESERVEDRES|1|30!");
    ASSERT_TRUE(t.dialog());
    t.tap("chat_mc/chat_txt");
    SKIP_WITHOUT_KEYBOARD();
    for (const QChar c : QStringLiteral("I bring 500\r")) {
        QKeyEvent e(QEvent::KeyPress, c == '\r' ? Qt::Key_Return : Qt::Key_unknown, Qt::NoModifier,
                    QString(c));
        QCoreApplication::sendEvent(QGuiApplication::focusWindow(), &e);
    }
    // A line of chat is no amount: it goes out as a line, and the dialog waits untouched.
    EXPECT_EQ(t.sentSinceJoin().filter("MSG|"), QStringList{"MSG|101|I bring 500!"});
    EXPECT_TRUE(t.sentSinceJoin().filter("TAKECREDIT").isEmpty());
    EXPECT_EQ(t.part("my_lmt").text(), "");
    EXPECT_TRUE(t.dialog());
}

TEST(PointMoney, TheMinimumThePresetAndCancelGiveTheSeatBack) {
    PointTable t;
    t.server("RELOADWITH|MAX!");
    t.tap("SeatNo_5");
    t.server("BANK|asha|5000!SEATRESERVEDRES|5|30!");
    EXPECT_EQ(t.part("maxAllowed").state(), 2);
    EXPECT_EQ(t.part("minAllowed").state(), 1);
    t.tap("creditCancel");
    EXPECT_EQ(commands(t).last(), "SEATUNRESERVED|5");
    EXPECT_FALSE(t.dialog());
    t.server("SEATUNRESERVED|5!");
    EXPECT_EQ(t.view->seats().stateOf(5), SeatState::Open);

    t.tap("SeatNo_5");
    t.server("BANK|asha|5000!SEATRESERVEDRES|5|30!");
    EXPECT_EQ(t.part("maxAllowed").state(), 2);  // the preset stays for every later dialog
    t.tap("minAllowed");
    EXPECT_EQ(t.part("maxAllowed").state(), 1);
    t.type("777");  // ignored: the minimum is chosen
    t.tap("creditOK");
    EXPECT_EQ(commands(t).last(), "TAKECREDIT|101|5|100|0");
}

TEST(PointMoney, AReservationThatCannotBePaidIsGivenBackAtOnce) {
    for (const char* bank : {"", "BANK|asha|99.5!"}) {  // no balance yet, or too little of it
        PointTable t;
        if (*bank) t.server(bank);
        t.server("SEATRESERVEDRES|3|30!");
        EXPECT_EQ(commands(t), QStringList{"SEATUNRESERVED|3"}) << bank;
        EXPECT_FALSE(t.dialog());
        EXPECT_EQ(t.view->seats().stateOf(3), SeatState::Open);
        EXPECT_EQ(t.decision(), DecisionState::MainBalanceLow);
        t.tap("mainbal_Ok");
        EXPECT_EQ(t.decision(), DecisionState::None);
    }
}

TEST(PointMoney, AddingChipsOnALowBalanceWaitsForABalanceThatIsEnough) {
    PointTable t;
    t.buyIn(3, "100");
    t.tap("addCashBtn");
    t.server("BANK|asha|50!");
    EXPECT_FALSE(t.dialog());
    EXPECT_EQ(t.decision(), DecisionState::MainBalanceLow);
    t.tap("mainbal_Ok");
    t.server("BANK|asha|900!");  // the request is still open
    ASSERT_TRUE(t.dialog());
    t.server("BANK|asha|800!");  // a dialog already open is left as it is
    EXPECT_EQ(t.part("my_amt").text(), "900");
    t.tap("creditCancel");  // adding chips by choice: Cancel only closes
    EXPECT_FALSE(t.dialog());
    EXPECT_EQ(commands(t).filter("SEAT").size(), 1);  // only the request for the seat
}

TEST(PointMoney, TheReloadBeforeAHandGivesTenSecondsThenSeatsOutOnCancel) {
    PointTable t;
    t.buyIn(3, "100");
    t.server("TBLINFO|2:bob:500:1:1:true|4:cy:500:1:1:true|3:asha:40:1:1:true!");
    const int before = commands(t).size();
    t.server("RELOADFORNEWROUND|10!");
    EXPECT_EQ(commands(t).mid(before), QStringList{"CREDITINFO"});
    t.server("BANK|asha|5000!");
    ASSERT_TRUE(t.dialog());
    EXPECT_TRUE(t.part("credit_sec").visible());
    t.settle(1000);
    EXPECT_EQ(t.part("credit_sec").text(), "9");
    t.server("RELOADFORNEWROUND|10!");  // a second call while one runs
    EXPECT_EQ(t.view->panels().message(), MsgState::NotReloaded);
    t.settle(1000);
    EXPECT_EQ(t.part("credit_sec").text(), "8");  // not restarted
    // The table's set-up for the next hand leaves the dialog and its countdown running.
    t.view->disposeView();
    t.view->init();
    EXPECT_TRUE(t.dialog());
    EXPECT_TRUE(t.view->buyIn()->reloadCountdownRunning());
    t.tap("creditCancel");
    EXPECT_EQ(commands(t).mid(before), (QStringList{"CREDITINFO", "SEATOUT|3"}));
    EXPECT_EQ(t.view->seats().stateOf(3), SeatState::LowChips);
    EXPECT_EQ(t.seat(3).child("pl3_txt").text(), "asha");  // the seat keeps what it showed
    EXPECT_TRUE(t.find("btnIMBack").visible());
    EXPECT_FALSE(t.view->buyIn()->reloadCountdownRunning());
    EXPECT_EQ(t.view->state().seating.OldAmountOnTable, 0);
}

TEST(PointMoney, TheReloadsEndOrItsOkSeatsNobodyOut) {
    for (const bool answer : {false, true}) {
        PointTable t;
        t.buyIn(3, "100");
        t.server("TBLINFO|2:bob:500:1:1:true|4:cy:500:1:1:true|3:asha:40:1:1:true!");
        const int before = commands(t).size();
        t.server("RELOADFORNEWROUND|30!BANK|asha|5000!");
        if (answer) {
            t.type("60");
            t.tap("creditOK");
            EXPECT_EQ(commands(t).last(), "RELOADCREDIT|60");
            EXPECT_FALSE(t.find("btnIMBack").visible());
        }
        t.settle(10'000);  // ten seconds, whatever the server said
        EXPECT_FALSE(t.dialog()) << answer;
        EXPECT_TRUE(commands(t).mid(before).filter("SEATOUT").isEmpty()) << answer;
        EXPECT_FALSE(t.view->buyIn()->reloadCountdownRunning()) << answer;
        // The offer of this hand stands after a reload, until the next hand's countdown.
        EXPECT_EQ(t.view->buyIn()->reloadOffered(), answer);
        t.server("ROUNDSTART|8000!");
        EXPECT_FALSE(t.view->buyIn()->reloadOffered()) << answer;
    }
}

TEST(PointMoney, NoReloadIsOfferedWithAutoReloadOnOrEnoughChips) {
    PointTable t;
    t.buyIn(3, "100");  // exactly the minimum is enough
    int before = commands(t).size();
    t.server("RELOADFORNEWROUND|10!");
    EXPECT_EQ(t.view->panels().message(), MsgState::NotReloaded);
    EXPECT_EQ(commands(t).size(), before);

    t.server("TBLINFO|2:bob:500:1:1:true|4:cy:500:1:1:true|3:asha:40:1:1:true!");
    t.tap("btn_settings");
    t.tap("AutoReloadOnOff");
    EXPECT_EQ(commands(t).last(), "AUTORELOAD|Y|asha|101");
    EXPECT_FALSE(t.find("addCashMC").visible());
    t.view->panels().show(MsgState::None);
    before = commands(t).size();
    t.server("RELOADFORNEWROUND|10!");  // the server reloads by itself
    EXPECT_EQ(commands(t).size(), before);
    EXPECT_EQ(t.view->panels().message(), MsgState::None);
    EXPECT_FALSE(t.view->buyIn()->reloadOffered());
    // A hand's countdown, then the hand number, leave the add-chips control as auto-reload wants it.
    t.server("ROUNDSTART|5000!HANDID|77!");
    EXPECT_FALSE(t.find("addCashMC").visible());
}

TEST(PointMoney, APlayerBackInARunningHandMayAddChipsAgain) {
    PointTable t;
    t.server("TBLINFO|2:bob:500:1:1:true|4:cy:500:1:1:true|3:asha:300:1:1:true!");
    t.find("addCashMC").setVisible(false);
    t.server("GROUP|4,5,6,7|13,26,39|0,1,2|40,41,42!");
    EXPECT_TRUE(t.view->state().seating.isSeatReserved);
    EXPECT_TRUE(t.find("addCashMC").visible());
    t.tap("addCashBtn");
    EXPECT_EQ(commands(t).filter("CREDITINFO").size(), 1);
}

// A table opened again at login lists the player in a seat bought into before: chips added there are a
// reload of that seat, and a cancel gives nothing back.
TEST(PointMoney, ChipsForASeatTheTableListsAreAReload) {
    PointTable t;
    t.server("TBLINFO|2:bob:500:1:1:true|4:cy:500:1:1:true|3:asha:300:1:0:true!HANDID|78!");
    ASSERT_TRUE(t.find("addCashMC").visible());
    t.tap("addCashBtn");
    t.server("BANK|asha|5000!");
    ASSERT_TRUE(t.dialog());
    EXPECT_FALSE(t.part("credit_sec").visible());  // no deadline for chips added by choice
    t.tap("creditCancel");
    EXPECT_FALSE(t.dialog());
    t.tap("addCashBtn");
    t.server("BANK|asha|5000!");
    t.type("800");  // with the 300 there, more than the table's most
    t.tap("creditOK");
    t.type("700");
    t.tap("creditOK");
    EXPECT_EQ(commands(t), (QStringList{"CREDITINFO", "CREDITINFO", "RELOADCREDIT|700"}));
    EXPECT_EQ(t.view->state().seating.MySeatId, 3);
    EXPECT_FALSE(t.dialog());
}

TEST(PointMoney, TheWaitingListOfAFullTable) {
    TableFixture t(wire::Variant::Point);
    t.server(
        "TABLEDETAILS|6|Emerald|100|1000|1|5|50!TBLINFO|1:a1:500:1:1:true|2:a2:500:1:1:true|"
        "3:a3:500:1:1:true|4:a4:500:1:1:true|5:a5:500:1:1:true|6:a6:500:1:1:true!");
    EXPECT_TRUE(t.find("btnjoinwtngList").visible());
    EXPECT_FALSE(t.find("btnUNjoinwtngList").visible());
    t.tap("btnjoinwtngList");
    EXPECT_EQ(commands(t), QStringList{"JOINWAIT|101"});
    EXPECT_TRUE(t.find("btnjoinwtngList").visible());  // until the server tells the place
    t.server("WAITRANK|3!");
    EXPECT_EQ(t.view->panels().message(), MsgState::WaitRank);
    EXPECT_EQ(t.find("Msg_mc/waitingno_txt").text(), "3");
    EXPECT_FALSE(t.find("btnjoinwtngList").visible());
    EXPECT_TRUE(t.find("btnUNjoinwtngList").visible());
    t.tap("btnUNjoinwtngList");
    EXPECT_EQ(commands(t).last(), "UNJOINWAIT|101");
    EXPECT_EQ(t.view->panels().message(), MsgState::None);
    EXPECT_TRUE(t.find("btnjoinwtngList").visible());
    EXPECT_FALSE(t.find("btnUNjoinwtngList").visible());
    EXPECT_EQ(t.view->state().round.waitRank, 0);

    t.server("WAITRANK|2!");
    t.server("WAITRANK|0!");  // off the list: the join button, and the leave button as it was
    EXPECT_TRUE(t.find("btnjoinwtngList").visible());
    EXPECT_TRUE(t.find("btnUNjoinwtngList").visible());
    EXPECT_EQ(t.view->state().round.waitRank, 0);
}

TEST(PointMoney, SeatNewsFromTheServer) {
    PointTable t;
    t.server("SEATRESERVED|5|dev!");
    EXPECT_EQ(t.view->seats().stateOf(5), SeatState::Reserved);
    EXPECT_EQ(t.seat(5).child("pl5_txt").text(), "dev");
    t.tap("SeatNo_5");
    EXPECT_TRUE(commands(t).isEmpty());
    t.server("SEATUNRESERVED|5!");
    EXPECT_EQ(t.view->seats().stateOf(5), SeatState::Open);
    t.tap("SeatNo_5");
    EXPECT_EQ(commands(t).last(), "SEATRESERVEDREQ|asha|5");

    t.server("SEATOUT|2|bob|40!");
    EXPECT_EQ(t.view->seats().stateOf(2), SeatState::LowChips);
    EXPECT_EQ(t.seat(2).child("pl2_amt").text(), "40");
    t.server("SEATRESERVED|9|x!SEATUNRESERVED|0!SEATOUT|7|x|1!");  // no such seats
    EXPECT_EQ(commands(t).filter("ERRORLOG").size(), 1);
    EXPECT_TRUE(commands(t).last().startsWith("ERRORLOG :seatoutnumber|"));
}

TEST(PointMoney, LosingTheOwnSeatOrTheActingSeat) {
    PointTable t;
    t.buyIn(3, "300");
    ASSERT_TRUE(t.find("addCashMC").visible());
    t.server("TURN|2|30|15!");
    ASSERT_NE(t.find("Circular_mc").x(), kOffScreen);
    t.server("SEATUNRESERVED|2!");  // the seat whose turn runs
    for (const char* mark : {"blinktimer", "SeatGlowMC", "Circular_mc"})
        EXPECT_EQ(t.find(mark).x(), kOffScreen) << mark;
    t.server("SEATUNRESERVED|3!");
    EXPECT_EQ(t.view->state().seating.MySeatId, 0);
    EXPECT_FALSE(t.view->state().seating.isSeatReserved);
    EXPECT_FALSE(t.find("addCashMC").visible());
    t.tap("addCashBtn");
    EXPECT_TRUE(commands(t).filter("CREDITINFO").size() == 1);  // only the seat's own
}

// The server frees the player's seat while the reload before the hand counts down: the countdown's end
// has no reservation to give back and sends nothing.
TEST(PointMoney, AReloadWhoseSeatTheServerFreedEndsInSilence) {
    PointTable t;
    t.buyIn(3, "100");
    t.server("TBLINFO|2:bob:500:1:1:true|4:cy:500:1:1:true|3:asha:40:1:1:true!");
    t.server("RELOADFORNEWROUND|10!BANK|asha|5000!");
    ASSERT_TRUE(t.dialog());
    const int before = commands(t).size();
    t.server("SEATUNRESERVED|3!");
    EXPECT_FALSE(t.dialog());
    t.settle(10000);
    EXPECT_EQ(commands(t).mid(before), QStringList{});
}

TEST(PointMoney, ALostLinkTakesTheDialogAndGivesTheReservedSeatBack) {
    PointTable t;
    t.tap("SeatNo_6");
    t.server("BANK|asha|5000!SEATRESERVEDRES|6|30!");
    t.view->buyIn()->linkLost();
    EXPECT_FALSE(t.dialog());
    EXPECT_EQ(t.view->seats().stateOf(6), SeatState::Open);
    t.settle(3000);  // the buy-in count has stopped with it
    t.tap("SeatNo_6");
    t.server("BANK|asha|5000!SEATRESERVEDRES|6|30!");  // a new reservation is taken
    EXPECT_TRUE(t.dialog());
}

// The reload offered before a hand, with its dialog open or still waiting for the balance, when the
// link goes: the count stops with it, so its end neither closes anything nor hides the loss.
TEST(PointMoney, ALostLinkStopsTheReloadCountAndTheLossStaysInSight) {
    for (const bool dialogOpen : {false, true}) {
        SCOPED_TRACE(dialogOpen ? "dialog open" : "waiting for the balance");
        PointTable t;
        t.buyIn(3, "100");
        t.server("TBLINFO|2:bob:500:1:1:true|4:cy:500:1:1:true|3:asha:40:1:1:true!RELOADFORNEWROUND|10!");
        if (dialogOpen) t.server("BANK|asha|5000!");
        ASSERT_EQ(t.dialog().valid(), dialogOpen);
        t.line().peerClose();
        t.settle();
        EXPECT_FALSE(t.dialog());
        EXPECT_FALSE(t.view->buyIn()->reloadCountdownRunning());
        t.settle(11000);
        EXPECT_EQ(t.view->panels().message(), MsgState::LinkLost);
        EXPECT_TRUE(commands(t).filter("SEATOUT").isEmpty());
    }
}

class SeatRequest : public ::testing::TestWithParam<wire::Variant> {};
INSTANTIATE_TEST_SUITE_P(View, SeatRequest, ::testing::Values(wire::Variant::Deal, wire::Variant::Pool),
                         [](const auto& p) { return std::string(wire::linkOf(p.param).name); });

TEST_P(SeatRequest, DealAndPoolAskWithTheTableIdExceptWhileAHandGoesOnWithoutThePlayer) {
    TableFixture t(GetParam());
    t.server("TABLEDETAILS|6|Ruby|50|2|5|10|900!TBLINFO|2:bob:500:1:1:true|4:cy:500:1:1:true!");
    t.tap("SeatNo_1");
    EXPECT_EQ(commands(t), QStringList{"SEATRESERVEDREQ|asha|1|101"});
    t.view->state().round.tieRound = true;
    t.tap("SeatNo_1");
    t.view->state().round.tieRound = false;
    t.view->state().round.isGmStart = true;  // only Pool marks a hand under way
    t.tap("SeatNo_1");
    EXPECT_EQ(commands(t).size(), 1);
    t.server("SEATUNRESERVED|2!");
    EXPECT_EQ(t.view->seats().stateOf(2), SeatState::Open);
    // No reservation is held at these tables: a freed seat 0 opens every free seat, not a taken one.
    t.view->seats().setState(5, SeatState::Hidden);
    t.server("SEATUNRESERVED|0!");
    EXPECT_EQ(t.view->seats().stateOf(5), SeatState::Open);
    EXPECT_EQ(t.view->seats().stateOf(4), SeatState::Seated);
    EXPECT_TRUE(commands(t).filter("ERRORLOG").isEmpty());
}

TEST(SeatNews, ATournamentTableIgnoresAFreedSeat) {
    TableFixture t(wire::Variant::Tournament);
    t.server(
        "TABLEDETAILS|6|Final|10|3|Diwali Cup|5000|730|101!TBLINFO|2:bob:500:1:1:true|"
        "4:asha:500:1:1:true!");
    const int before = t.view->seats().seat(2).state();
    t.server("SEATUNRESERVED|2!");
    EXPECT_EQ(t.view->seats().seat(2).state(), before);
    EXPECT_TRUE(commands(t).isEmpty());
}

class BalanceErrors : public ::testing::TestWithParam<wire::Variant> {};
INSTANTIATE_TEST_SUITE_P(View, BalanceErrors,
                         ::testing::Values(wire::Variant::Point, wire::Variant::Deal, wire::Variant::Pool,
                                           wire::Variant::Tournament),
                         [](const auto& p) { return std::string(wire::linkOf(p.param).name); });

TEST_P(BalanceErrors, ALowBalanceIsToldUntilItsOkAndTheNextSetUpWatches) {
    const bool point = GetParam() == wire::Variant::Point;
    struct Case {
        const char* error;
        bool seated;
        DecisionState shown;  // None: nothing shown
        const char* ok;
    } cases[] = {{"ERROR|3012|x|0!", false, DecisionState::LowTableBalance, "lowBalance_ok"},
                 {"ERROR|3012|x|3!", true, point ? DecisionState::None : DecisionState::LowTableBalance,
                  "lowBalance_ok"},
                 {"ERROR|3013|x|0!", true, DecisionState::MainBalanceLow, "mainbal_Ok"},
                 {"ERROR|3099|x|0!", true, DecisionState::None, nullptr}};
    for (const Case& c : cases) {
        TableFixture t(GetParam());
        if (c.seated) t.view->state().seating.MySeatId = 3;
        t.server(c.error);
        EXPECT_EQ(t.view->panels().decision(), c.shown) << c.error;
        EXPECT_EQ(t.view->state().round.tableBalanceLow, c.shown != DecisionState::None) << c.error;
        if (c.shown == DecisionState::None) continue;
        t.tap(c.ok);
        EXPECT_EQ(t.view->panels().decision(), DecisionState::None) << c.error;
        EXPECT_TRUE(commands(t).isEmpty()) << c.error;
    }
}

// The credit dialog in each of its looks, checked as a player meets it; pictured with RUMMY_SHOTS set.
TEST(PointMoney, Pictures) {
    PointTable t;
    auto shoot = [&](const char* file) {
        t.settle();
        testing_support::look(t.display, file);
    };
    t.tap("SeatNo_1");
    t.server("BANK|asha|98765432.25!SEATRESERVEDRES|1|30!");
    t.settle(1000);
    shoot("credit-buyin");
    t.type("12..5");
    t.tap("creditOK");
    shoot("credit-refused");
    t.tap("maxAllowed");
    t.tap("creditOK");
    t.server("TBLINFO|2:bob:500:1:1:true|4:cy:500:1:1:true|1:asha:40:1:1:true!");
    t.server("RELOADFORNEWROUND|10!BANK|asha|98764432.25!");
    t.settle(3000);
    shoot("credit-reload");
    t.tap("creditCancel");
    shoot("credit-seated-out");
    t.tap("addCashBtn");
    t.server("BANK|asha|20!");
    shoot("credit-mainbalancelow");
    t.tap("mainbal_Ok");
    t.server("ERROR|3012|x|0!");
    t.view->state().seating.MySeatId = 0;
    t.server("ERROR|3012|x|0!");
    shoot("credit-lowtablebalance");
    t.tap("lowBalance_ok");
    t.view->state().seating.MySeatId = 1;
    t.server("BANK|asha|5000!");
    shoot("credit-addchips");
    t.tap("creditCancel");
    t.server("TBLINFO|2:bob:500:1:1:true|4:cy:500:1:1:true|1:asha:500:1:1:true!RELOADFORNEWROUND|10!");
    shoot("credit-notreloaded");

    TableFixture full(wire::Variant::Point);
    full.server(
        "TABLEDETAILS|6|Emerald|100|1000|1|5|50!TBLINFO|1:Arjun:500:1:1:true|"
        "2:Meera_Krishnamurthy_2001:98765432.5:1:1:true|3:Kabir:310:1:1:true|4:Zoya:45:1:1:true|"
        "5:Rohan:500:1:1:true|6:Ishaan:120:1:1:true!");
    full.settle();
    testing_support::shoot(full.display, "waiting-join");
    full.tap("btnjoinwtngList");
    full.server("WAITRANK|3!");
    testing_support::shoot(full.display, "waiting-rank");
}

}  // namespace
}  // namespace table::view
