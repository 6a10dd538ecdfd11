/*
 * Feeds server frames to a Rummy_Model and checks which notifications it raises, in what order,
 * and what its getters return afterwards. Most of the checks are rows of a table: each row is
 * played to a fresh fixture, and the result is compared with the row's events and stored record.
 * The remaining tests look at lists copied during a notification, at discards sorted by seat, and
 * at discards put in directly without the server. Every test runs once for each table variant in
 * kVariants.
 */
#include <gtest/gtest.h>

#include <functional>

#include "table_fixture.h"

namespace table::testing {
namespace {

using wire::Variant;
using Read = std::function<Rummy_Model::Record(const Rummy_Model&)>;

// Bits that combine with |, so one mask names several tables and an & tells whether a table is
// among them: D | L | T covers three tables, and & with P's bit gives 0.
constexpr unsigned P = kPointBit, D = kDealBit, L = kPoolBit, T = kTournamentBit, All = kAllTables;

// A single value as a one-item list, none while it has no value.
template <typename V>
Rummy_Model::Record one(const std::optional<V>& v) {
    // No value has to stay apart from an empty list, since rows expect both: "CARDS!" leaves the
    // store at std::nullopt, while "CARDS|!" fills it with QStringList().
    if (!v) return std::nullopt;
    // The branch must be chosen at compile time, because QString::number takes no QString and
    // would not compile for a text store. Numbers are compared as decimal text, 52 as "52".
    if constexpr (std::is_same_v<V, QString>)
        return QStringList{*v};
    else
        return QStringList{QString::number(*v)};
}

// Packs two numbers into one record so that a row can check both in a single comparison, the users
// on the table first and the players in the game second.
Read counts() {
    return [](const Rummy_Model& m) {
        return QStringList{QString::number(m.getUser_on_table()),
                           QString::number(m.getActual_Player_ingame())};
    };
}

// A table outside `only` skips the row, so the row says nothing about it. A table inside `only`
// but outside `variants` does run it, and must stay silent with its store unchanged. The two JOKER
// rows that read the round use `only` to expect "Round 2" on D, L and T but no value on P.
struct Case {
    // May hold several commands, each ended by its own "!", which are delivered together.
    QString commands;   // one frame
    unsigned variants;  // the tables that hear it; the others raise nothing and keep the store
    // One entry for each notification, in order and with repeats: two TOSS commands give TOSSCARD
    // twice. An empty list still demands silence, as for "GROUP|5!", which fills its store without
    // raising anything.
    QStringList events;
    Read read;
    // The store after the whole frame, so of two TOSS commands just the second is seen here;
    // std::nullopt means the store holds no value.
    Rummy_Model::Record expected;
    // Comes last and has a default, so most rows can leave it out.
    unsigned only = All;  // the tables this row is about
};

// The table is built on the first call, when a test is already running, so it does not depend on
// the order in which globals of different files are initialised. Rows that look alike mark where
// behaviour changes: one group of three cards in GROUP raises PLAYINGCARDS and fills the cards,
// two groups raise GROUPDETAILSINFO and leave the cards unset, and a single card raises nothing.
const std::vector<Case>& cases() {
    static const std::vector<Case> all{
        {"TURN|3|30|15!",
         All,
         {event::TURNNO},
         &Rummy_Model::getturnsINFOArray,
         QStringList{"TURN", "3", "30", "15"}},
        {"DEALER|3!", All, {event::DEALERDETAILS}, &Rummy_Model::getdealerArray, QStringList{"DEALER", "3"}},
        {"TOSS|1:5|2:9@2!TOSS|3:1@3!",
         All,
         {event::TOSSCARD, event::TOSSCARD},
         &Rummy_Model::getTossArray,
         QStringList{"TOSS", "3:1@3"}},
        // Sub-fields split at ":" or ","; a short record and a seat off the table count nowhere.
        {"TBLINFO|1:asha:500:1:1:true|2,bob,300,1,0,true|3:cy:100|4:dee:0:0:1|9:eve:0:1:1!",
         All,
         {event::TABLEINFORMATION},
         counts(),
         QStringList{"2", "2"}},
        {"TBLINFO|1:a:5:1:1!TBLINFO!",
         All,
         {event::TABLEINFORMATION, event::TABLEINFORMATION},
         counts(),
         QStringList{"0", "0"}},
        {"CARDS|1:2:3!", All, {event::PLAYINGCARDS}, &Rummy_Model::getcardsArray, QStringList{"1", "2", "3"}},
        {"CARDS!", All, {}, &Rummy_Model::getcardsArray, std::nullopt},
        {"CARDS|!", All, {event::PLAYINGCARDS}, &Rummy_Model::getcardsArray, QStringList()},
        {"GROUP|5,17,30,44|8,9,10!",
         All,
         {event::GROUPDETAILSINFO},
         &Rummy_Model::getcardsArray,
         std::nullopt},
        {"GROUP|5,17,30!",
         All,
         {event::PLAYINGCARDS},
         &Rummy_Model::getcardsArray,
         QStringList{"5", "17", "30"}},
        {"GROUP|5:17:30!",
         All,
         {event::PLAYINGCARDS},
         &Rummy_Model::getcardsArray,
         QStringList{"5", "17", "30"}},
        {"GROUP|5!", All, {}, &Rummy_Model::getgroupArray, QStringList{"GROUP", "5"}},
        {"OPENDECK|4:9!",
         All,
         {event::OPENCARDNO},
         &Rummy_Model::getopencardINFOArray,
         QStringList{"4", "9"}},
        {"OPENDECK!", All, {event::OPENCARDNO}, &Rummy_Model::getopencardINFOArray, QStringList()},
        {"OPENDECK|!", All, {event::OPENCARDNO}, &Rummy_Model::getopencardINFOArray, QStringList()},
        {"JOKER|52|Round 2!",
         All,
         {event::JOKERCARD},
         [](const Rummy_Model& m) { return one(m.getjokerNo()); },
         QStringList{"52"}},
        {"JOKER|77!",
         All,
         {event::JOKERCARD},
         [](const Rummy_Model& m) { return one(m.getjokerNo()); },
         std::nullopt},
        {"JOKER|52|Round 2!",
         All,
         {event::JOKERCARD},
         [](const Rummy_Model& m) { return one(m.getCurrRound()); },
         QStringList{"Round 2"},
         D | L | T},
        {"JOKER|52|Round 2!",
         All,
         {event::JOKERCARD},
         [](const Rummy_Model& m) { return one(m.getCurrRound()); },
         std::nullopt,
         P},
        {"RUMMY|a|20|5!RUMMY|b|0|0|1,2,3!WINNERPOINT|500|2!",
         All,
         {event::RUMMYDETAILS, event::RUMMYDETAILS, event::WINNERPOINTDETAILS},
         &Rummy_Model::getrummyINFOArray,
         QStringList{"RUMMY", "b", "0", "0", "1,2,3"}},
        {"FORCEDECLARE!TANGO!",
         All,
         {event::FORCEDECLAREDETAILS, event::TANGOINFODETAILS},
         &Rummy_Model::getdeclareINFOArray,
         std::nullopt},
        {"WAITRANK|2!",
         P,
         {event::WAITINGDETAILS},
         &Rummy_Model::getwaitrankINFOArray,
         QStringList{"WAITRANK", "2"}},
        {"SEATRESERVED|2|bob!",
         P,
         {event::SEATRESERVEDDETAILS},
         &Rummy_Model::getseatreservedINFOArray,
         QStringList{"SEATRESERVED", "2", "bob"}},
        {"SEATOUT|2|bob|100!SEATOUT|4|cy|50!",
         P,
         {event::SEATOUTNUMBER, event::SEATOUTNUMBER},
         &Rummy_Model::seatOutNum,
         QStringList{"4", "cy", "50"}},
        {"RELOADWITH|MAX!",
         P,
         {event::RELOADCREDITWITHMONEY},
         [](const Rummy_Model& m) { return one(m.creditreloadArray()); },
         QStringList{"MAX"}},
        {"LOGGEDOUT!",
         P,
         {event::LOGGEDOUTPLAYER},
         &Rummy_Model::getloggedoutINFOArray,
         QStringList{"LOGGEDOUT"},
         P},
        {"MSG|x|bob|hi!",
         P | D | L,
         {event::CHATINFODETAILS},
         &Rummy_Model::getchatmessageINFOArray,
         QStringList{"MSG", "x", "bob", "hi"}},
        {"DISCONNECTPLAYER|3!",
         D | L | T,
         {event::DISCONNECTPLAYER},
         &Rummy_Model::getDisconnectPlyrINFO,
         QStringList{"DISCONNECTPLAYER", "3"}},
        {"SHOWWINNER|bob|0|Y!",
         D | L | T,
         {event::SHOWWINNERDETAILS},
         &Rummy_Model::getshowwinnerINFOArray,
         QStringList{"SHOWWINNER", "bob", "0", "Y"}},
        {"WATCHERSEAT|4!",
         L,
         {event::SETWATCHERSEAT},
         [](const Rummy_Model& m) { return one(m.getWatcherSeatINFO()); },
         QStringList{"4"}},
        {"WATCHERSEAT|x!",
         L,
         {event::SETWATCHERSEAT},
         [](const Rummy_Model& m) { return one(m.getWatcherSeatINFO()); },
         std::nullopt},
        {"WATCHERSEAT|9!",
         L,
         {event::SETWATCHERSEAT},
         [](const Rummy_Model& m) { return one(m.getWatcherSeatINFO()); },
         std::nullopt},
        {"REJOIN|10|5|100!",
         L,
         {event::REJOINDETAILS},
         &Rummy_Model::getrejoinINFOArray,
         QStringList{"REJOIN", "10", "5", "100"}},
        {"ASKFORDEAL!CONFIRMDEAL!",
         L,
         {event::ASKFORDEAL, event::DEALING},
         &Rummy_Model::getrummyINFOArray,
         std::nullopt},
        {"SCOREBOARD|2|1000|a|50|-20!",
         D | T,
         {event::SHOWSCOREBOARD},
         &Rummy_Model::getScoreboardINFO,
         QStringList{"SCOREBOARD", "2", "1000", "a", "50", "-20"}},
        {"AWAY!", T, {event::PLAYERAWAYFROMGAME}, &Rummy_Model::getplyrAwayINFO, QStringList{"AWAY"}},
    };
    return all;
}

// Carries the variant and no state; the tests build their own TableFixture because some need a new
// one for every row.
class Stores : public ::testing::TestWithParam<Variant> {};
// The returned name becomes the suffix of the test's name, so it has to be unique and made of
// characters that gtest accepts there.
INSTANTIATE_TEST_SUITE_P(Table, Stores, kVariants, [](const auto& p) { return variantName(p.param); });

TEST_P(Stores, EachCommandFillsItsStoreAndRaisesItsNotification) {
    for (const Case& c : cases()) {
        if ((c.only & tableOf(GetParam()).bit()) == 0) continue;
        // A new model for each row, so that a store filled by an earlier row cannot make a later
        // one pass.
        TableFixture t(GetParam());
        t.start();
        // Read after the start, so that a table that does not hear the command is held to what its
        // store really contained and not to an assumed empty value.
        const auto before = c.read(*t.model);
        t.serverSays(c.commands);
        // For "WAITRANK|2!" the mask is P, so a Deal table gets D & P == 0 and has to keep
        // `before`.
        const bool hears = (c.variants & t.model->variant().bit()) != 0;
        // Compares order and number too, so an extra, missing or swapped notification fails. The
        // command text in the message tells which row it was, as the loop goes on after a failure.
        EXPECT_EQ(t.heard, hears ? c.events : QStringList()) << c.commands.toStdString();
        EXPECT_EQ(c.read(*t.model), hears ? c.expected : before) << c.commands.toStdString();
    }
}

TEST_P(Stores, AListHandedOutKeepsItsContentWhenTheNextCommandReplacesIt) {
    TableFixture t(GetParam());
    t.start();
    std::vector<QStringList> rows;
    // Copies the list while the notification is being raised. The dereference relies on the store
    // being filled before the notification goes out.
    auto sub = t.model->on(event::RUMMYDETAILS, [&] { rows.push_back(*t.model->getrummyINFOArray()); });
    t.serverSays("RUMMY|a|20|5!RUMMY|b|0|0|1,2,3!");
    // Stops the test here if a notification is missing, since rows[0] below would then read past
    // the end.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (QStringList{"RUMMY", "a", "20", "5"}));
}

struct Discard {
    QString command;
    // Not always the seat in the command: a seat without a list of its own is checked through a
    // neighbour, as 0 through seat 1 and 7 through seat 6.
    int seat;          // the seat whose list is looked at
    QList<int> cards;  // what it holds after
};

// Discards land on their seat's list before the notification; seats off the table and fields that name
// no card change nothing, but the discard is still announced.
TEST_P(Stores, ThrownCardsGoToTheirSeatOnlyWhenSeatAndCardAreReal) {
    // The rows for 0, 7 and 2.5 look at the seat that clamping or cutting off the fraction would
    // have picked, so such a conversion would show. A blank before the card number is accepted, as
    // " 7" is read as 7.
    const Discard cases[] = {
        {"THROWNCARD|3|41", 3, {41}}, {"THROWNCARD|3| 7", 3, {7}}, {"THROWNCARD|0|41", 1, {}},
        {"THROWNCARD|7|41", 6, {}},   {"THROWNCARD|x|41", 1, {}},  {"THROWNCARD||41", 1, {}},
        {"THROWNCARD|3|", 3, {}},     {"THROWNCARD|3", 3, {}},     {"THROWNCARD|3|53", 3, {}},
        {"THROWNCARD|3|-1", 3, {}},   {"THROWNCARD|3|x", 3, {}},   {"THROWNCARD|2.5|4", 2, {}},
    };
    for (const Discard& c : cases) {
        TableFixture t(GetParam());
        t.start();
        // Starts with a value no row expects. Many rows expect an empty list, and starting from an
        // empty one would let them pass even if no notification came.
        QList<int> atEvent{-1};
        auto sub =
            t.model->on(event::THROWNCARDNO, [&] { atEvent = t.model->getthrowncardINFOArray(c.seat); });
        t.serverSays(c.command + "!");
        EXPECT_EQ(atEvent, c.cards) << c.command.toStdString();
        // Adds up all seats, so a card that landed on a seat other than the one looked at is found
        // as well.
        int total = 0;
        for (int seat = 1; seat <= Rummy_Model::kSeats; ++seat)
            total += t.model->getthrowncardINFOArray(seat).size();
        EXPECT_EQ(total, c.cards.size()) << c.command.toStdString();
    }
}

TEST_P(Stores, TheViewsOwnDiscardsAreCheckedAndClearedByIt) {
    TableFixture t(GetParam());
    // Runs without start(), since these calls need no connection. Card 0 is taken here along with
    // 52, in the order given, while seat 7 and card 53 are dropped.
    t.model->showDiscardedCards(2, 52);
    t.model->showDiscardedCards(2, 0);
    t.model->showDiscardedCards(7, 5);
    t.model->showDiscardedCards(2, 53);
    EXPECT_EQ(t.model->getthrowncardINFOArray(2), (QList<int>{52, 0}));
    // Asking for a seat off the table gives an empty list.
    EXPECT_EQ(t.model->getthrowncardINFOArray(7), QList<int>{});
    t.model->clearDiscards();
    EXPECT_EQ(t.model->getthrowncardINFOArray(2), QList<int>{});
}

}  // namespace
}  // namespace table::testing
