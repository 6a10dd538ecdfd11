/*
 * Drives table models by button names and direct calls, then checks what comes out: the
 * notifications heard, the texts sent and the sounds played. The Actions tests run once per entry
 * of kVariants, so a bit mask or a flag of the variant decides what is expected where. After
 * start() the join text has been sent and heard is empty, so heard lists just what the tested step
 * raised. The TableSounds tests check which asset names get played, first with a bare sound object
 * and then through a model.
 */
#include <gtest/gtest.h>

#include "table/core/controller.h"
#include "table_fixture.h"

namespace table::testing {
namespace {

using wire::Variant;

// Masks to be or-ed into a row and tested against variant().bit(): a row with D | L acts at Deal
// and Pool tables and must be inert at the others.
constexpr unsigned P = kPointBit, D = kDealBit, L = kPoolBit, All = kAllTables;

class Actions : public ::testing::TestWithParam<Variant> {};
INSTANTIATE_TEST_SUITE_P(Table, Actions, kVariants, [](const auto& p) { return variantName(p.param); });

struct Tap {
    QString name;
    unsigned variants;  // the tables where the tap has its effect; elsewhere it does nothing
    QStringList events;
    int seat = 0;  // the requested seat afterwards
};

TEST_P(Actions, TappedButtonsBecomeNotificationsForTheirTables) {
    // In the seat rows only the first digit after the underscore counts, so SeatNo_35 asks for
    // seat 3 just as SeatNo_3 does. A seat out of range, a missing digit, a BET suffix or
    // different letter case makes the name inert at every table, which the mask 0 expresses.
    const Tap cases[] = {
        {"btnDropCard", All, {event::THROWNCARD}},
        {"btnDropGame", All, {event::DROPGAME}},
        {"btnFinishYes", All, {event::RUMMYFINISHED}},
        {"Close_btn", All, {event::HIDEHISTORYGRID}},
        {"btnjoinwtngList", P, {event::JOINWAITING}},
        {"btnUNjoinwtngList", P, {event::UNJOINWAITING}},
        {"LastHand_btn", D | L, {event::OPENLASTHANDHISTORY}},
        {"addcash_btn", D | L, {event::OPENCASHIER}},
        {"Scoreboard_btn", D, {event::SHOWSCOREBOARD}},
        {"SeatNo_3", P | D | L, {event::REQUESTEDSEATNO}, 3},
        {"SeatNo_35", P | D | L, {event::REQUESTEDSEATNO}, 3},
        {"SeatNo_7", 0, {}},
        {"SeatNo_", 0, {}},
        {"btnDropCardBET", 0, {}},
        {"SeatNo_2BET", 0, {}},
        {"btndropcard", 0, {}},
        {"ChatOnOff", 0, {}},
    };
    for (const Tap& c : cases) {
        // A new fixture for each row keeps one tap's notification and requested seat from leaking
        // into the next check.
        TableFixture t(GetParam());
        t.start();
        Rummy_Controller controller(*t.model);
        controller.clickHandler(c.name);
        const bool acts = (c.variants & t.model->variant().bit()) != 0;
        EXPECT_EQ(t.heard, acts ? c.events : QStringList()) << c.name.toStdString();
        EXPECT_EQ(t.model->getReqSeatNo(), acts ? c.seat : 0) << c.name.toStdString();
        // The join from start() stays the only text: these taps inform listeners inside the
        // program and send nothing to the server.
        EXPECT_EQ(t.sent(), QStringList{t.join()}) << c.name.toStdString();
    }
}

TEST_P(Actions, ClosingWithoutATapLeavesTheTable) {
    TableFixture t(GetParam());
    t.start();
    Rummy_Controller controller(*t.model);
    // No name at all means the table was closed without a button, and it takes the full leaving
    // path: notification, logout text, then a close from our side.
    controller.clickHandler(std::nullopt);
    EXPECT_EQ(t.heard, QStringList{event::DISPOSEALL});
    EXPECT_EQ(t.sent().last(), "LOGGEDOUTPLAYER|asha!");
    EXPECT_TRUE(t.net.last().closedByClient);
}

TEST_P(Actions, LeavingWhileDownStillDisposes) {
    TableFixture t(GetParam());
    // This runs the first connection attempt, so net.last() exists, but nobody accepts it. The
    // logout text then has no open link and must not be written.
    t.clock.advance(Rummy_Model::kStartDelay);
    t.model->setButton("leavetableYes");
    EXPECT_EQ(t.heard, QStringList{event::DISPOSEALL});
    EXPECT_TRUE(t.net.last().written.isEmpty());
}

TEST_P(Actions, CommandTextsGoOutAsTheyAreAndAreAnnounced) {
    TableFixture t(GetParam());
    EXPECT_EQ(t.model->getAllCommand(), std::nullopt);
    t.start();
    std::optional<QString> atEvent;
    // The command is read inside the handler because the model has to store it before it raises
    // the event; a read after the call would not notice the wrong order.
    auto sub = t.model->on(event::DISPATCHlOG, [&] { atEvent = t.model->getAllCommand(); });
    t.model->SetSendCMD("CREDITINFO!");
    EXPECT_EQ(atEvent, "CREDITINFO!");
    EXPECT_EQ(t.sent(), (QStringList{t.join(), "CREDITINFO!"}));
}

// Sending off after a game and the own-turn notice belong to games of several hands.
TEST_P(Actions, KickOutAndTurnNoticeOnlyWhereAGameSpansHands) {
    TableFixture t(GetParam());
    t.start();
    const bool games = t.model->variant().hasGameEnd;
    t.model->DispatchTurn();
    // The kick-out comes second because it disposes the table wherever it has an effect. Elsewhere
    // both calls leave no trace and the join stays the last text.
    t.model->KickoutPlayer();
    EXPECT_EQ(t.heard, games ? (QStringList{event::DISPATCHTURN, event::DISPOSEALL}) : QStringList());
    EXPECT_EQ(t.sent().last(), games ? "LOGGEDOUTPLAYER|asha!" : t.join());
}

// Turning sound off stops everything playing; turning it on again resumes nothing.
TEST_P(Actions, TheSoundSwitchSilencesThisTableAndStopsAllSounds) {
    TableFixture t(GetParam());
    bool shownOn = true;
    auto sub = t.model->on(event::UPDATESOUND, [&] { shownOn = t.model->getSNDStatus(); });
    t.model->setButton("sound_btn");
    EXPECT_FALSE(shownOn);
    EXPECT_EQ(t.sounds.stops, 1);
    // A sound asked for while the switch is off is dropped, not queued: the two plays at the end
    // give a count of 2, not 3.
    t.model->PlaySND().newWinSound();
    EXPECT_TRUE(t.sounds.played.empty());
    t.model->setButton("sound_btn");
    EXPECT_TRUE(shownOn);
    EXPECT_EQ(t.sounds.stops, 1);
    EXPECT_EQ(t.heard, (QStringList{event::UPDATESOUND, event::UPDATESOUND}));
    t.model->PlaySND().newWinSound();
    t.model->PlaySND().newWinSound();
    EXPECT_EQ(t.sounds.played.size(), 2u);
}

struct SoundNames {
    Variant variant;
    int gameId;
    QString win, thrown, take, declare;
};

TEST(TableSounds, EachVariantPlaysItsOwnAssets) {
    // The game id matters for Point here: 13 selects the 113 assets, while 12 and 0 both give the
    // 112 ones.
    const SoundNames cases[] = {
        {Variant::Point, 12, "NewWin112", "CardThrown112", "takeCardSnd112", "declareSnd112"},
        {Variant::Point, 0, "NewWin112", "CardThrown112", "takeCardSnd112", "declareSnd112"},
        {Variant::Point, 13, "NewWin113", "CardThrown113", "takeCardSnd113", "declareSnd113"},
        {Variant::Deal, 15, "NewWin152", "CardThrown152", "takeCardSnd152", "declareSnd152"},
        {Variant::Pool, 16, "NewWin16", "CardThrown16", "takeCardSnd16", "declareSnd16"},
        {Variant::Tournament, 0, "NewWin15", "CardThrown15", "takeCardSnd15", "declareSnd15"},
    };
    for (const SoundNames& c : cases) {
        SoundLog log;
        // The sound object owns its recorder, so the log lives outside it and can still be read
        // here.
        Rummy_PlaySound sound(tableOf(c.variant), std::make_unique<RecordingSounds>(log));
        sound.InitSound(c.gameId);
        sound.newWinSound();
        sound.newCardThrownSound();
        sound.newtakeCardSound();
        sound.newdeclareSound();
        EXPECT_EQ(log.played, (std::vector<QString>{c.win, c.thrown, c.take, c.declare})) << c.gameId;
    }
}

// Loading stops at the first asset missing: it and those after it stay silent.
TEST(TableSounds, AMissingAssetSilencesTheSoundsLoadedAfterIt) {
    // The second argument names the missing asset. Loading runs win, thrown, take, declare, so
    // declareSnd16 stays silent although it is not missing itself.
    TableFixture t(Variant::Pool, {"takeCardSnd16"});
    auto& sound = t.model->PlaySND();
    sound.newWinSound();
    sound.newCardThrownSound();
    sound.newtakeCardSound();
    sound.newdeclareSound();
    EXPECT_EQ(t.sounds.played, (std::vector<QString>{"NewWin16", "CardThrown16"}));
}

}  // namespace
}  // namespace table::testing
