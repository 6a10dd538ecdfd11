// The end of a hand: the player's own show and its verdict, another player's accepted or wrong show and
// the player's declaration after it, the times to declare running out, and the server's demand for the
// hand, in every variant, with the wire as the server sees it.
#include <gtest/gtest.h>

#include "played_hand.h"

namespace table::view {
namespace {

using testing::PlayedHand;
using V = wire::Variant;

class Show : public ::testing::TestWithParam<V> {};
INSTANTIATE_TEST_SUITE_P(View, Show, ::testing::Values(V::Point, V::Deal, V::Pool, V::Tournament),
                         [](const auto& p) { return std::string(wire::linkOf(p.param).name); });

const QString kThirteen = QStringLiteral("0,1,2,3,4,5,6,7,8|13|26|52|14");
const QString kDealt = QStringLiteral("0,1,2,3,4,5,6,7,8|13|26|39,52");

// The player finishes with the two of spades and the server asks for the show.
void finishAndDeclare(PlayedHand& t) {
    t.pickToFourteen();
    t.tapCard(39);
    ASSERT_TRUE(t.tap(QStringLiteral("btnFinish")));
    ASSERT_TRUE(t.tap(QStringLiteral("btnFinishYes")));
    t.server("DECLARE|2|30!");
}

QString points(PlayedHand& t) {
    return t.find(QStringLiteral("points_txt")).text();
}

TEST_P(Show, TheOwnShowIsAskedRefusedThenDeclaredOnceAndTheTableFreezes) {
    for (const char* verdict : {"ARRANGECARDS|30|39|asha!", "DROP|2|80|asha!"}) {
        SCOPED_TRACE(verdict);
        PlayedHand t(GetParam());
        finishAndDeclare(t);
        EXPECT_EQ(t.view->panels().message(), MsgState::DeclareNow);
        EXPECT_TRUE(t.shown("scorepanel/btnDeclare"));
        EXPECT_FALSE(t.shown("scorepanel/btnDropGame"));
        const platform::NodeRef showCard = t.view->board().named(QStringLiteral("LastCard"));
        ASSERT_TRUE(showCard.valid());
        EXPECT_EQ(showCard.state(), rules::kCardBackState);
        EXPECT_EQ(showCard.position(), t.find("FinishSlot").position());
        EXPECT_EQ(t.find("Circular_mc").position(), t.seat(2).position() + t.variant.ringOffsetTurn);
        const int before = t.sentSinceJoin().size();
        // No, then the button again: the question opens with its answers armed once.
        ASSERT_TRUE(t.tap(QStringLiteral("btnDeclare")));
        EXPECT_EQ(t.view->panels().decision(), DecisionState::Declare);
        EXPECT_FALSE(t.shown("scorepanel/btnDeclare"));
        ASSERT_TRUE(t.tap(QStringLiteral("DeclareNo")));
        EXPECT_EQ(t.view->panels().decision(), DecisionState::None);
        EXPECT_EQ(t.view->panels().message(), MsgState::DeclareNow);
        EXPECT_TRUE(t.shown("scorepanel/btnDeclare"));
        EXPECT_TRUE(t.sentFrom(before).isEmpty());
        ASSERT_TRUE(t.tap(QStringLiteral("btnDeclare")));
        ASSERT_TRUE(t.tap(QStringLiteral("DeclareYes")));
        EXPECT_EQ(t.sentFrom(before), QStringList{"DECLARE|2|" + points(t) + "|" + kThirteen + "!"});
        EXPECT_TRUE(t.hand().youDeclared);
        EXPECT_EQ(t.view->panels().message(), t.variant.declaredMessage);
        EXPECT_FALSE(t.view->turnClock().running());
        EXPECT_FALSE(t.shown("blinktimer"));
        EXPECT_FALSE(t.shown("Circular_mc"));
        EXPECT_EQ(t.find("playertime_txt").text(), "0");
        EXPECT_EQ(t.find("extratime_txt").text(), "0");
        // No card reacts to touch any more.
        t.display.press(t.grip(0));
        EXPECT_FALSE(t.view->gestures().holding());
        t.display.release(t.grip(0));
        t.server(verdict);
        if (QString::fromLatin1(verdict).startsWith("ARRANGE")) {
            EXPECT_EQ(t.view->panels().message(), MsgState::ResultReady);
            // The accepted show's card lies face down again: Point lays a second back over it.
            EXPECT_EQ(t.view->board().named(QStringLiteral("LastCard")).state(),
                      t.variant.arrangeLaysSecondBack ? 41 : rules::kCardBackState);
        } else {
            EXPECT_EQ(t.view->panels().message(), MsgState::OwnWrongShow);
            t.settle(7000);
            EXPECT_EQ(t.view->panels().message(), MsgState::None);
        }
        EXPECT_EQ(t.sentFrom(before).filter("DECLARE").size(), 1);
    }
}

TEST_P(Show, AfterAnotherPlayersAcceptedShowThePlayerArrangesAgainstTheClockAndDeclaresToAll) {
    PlayedHand t(GetParam());
    int notice = 0;
    const auto sub = t.view->TurnDispatch.connect([&](int n) { notice = n; });
    t.server("TURN|1|30|15!DECLARE|1|30!");
    EXPECT_EQ(notice, 1);  // the shell lights this table: the player must act soon
    EXPECT_FALSE(t.shown("scorepanel/btnDeclare"));
    EXPECT_EQ(t.view->panels().message(), MsgState::None);
    t.server("ARRANGECARDS|30|39|bob!");
    EXPECT_EQ(t.view->panels().message(), MsgState::OtherDeclared);
    EXPECT_EQ(t.find("name_txt").text(), "bob");
    EXPECT_TRUE(t.shown("scorepanel/btnDeclare"));
    EXPECT_FALSE(t.shown("scorepanel/btnDropGame"));
    EXPECT_TRUE(t.view->turnClock().showCountdownRunning());
    EXPECT_EQ(t.find("Circular_mc").position(), t.seat(2).position() + t.variant.ringOffsetTurn);
    EXPECT_EQ(t.find("playertime_txt").text(), "30");
    // The last seconds: Point's marker blinks on the countdown at odd seconds; no other table blinks.
    t.settle(11'000);
    EXPECT_EQ(t.find("playertime_txt").text(), "19");
    EXPECT_EQ(t.shown("timerBlink"), t.variant.showCountdownBlinks);
    t.settle(1000);
    EXPECT_FALSE(t.shown("timerBlink"));
    const int before = t.sentSinceJoin().size();
    ASSERT_TRUE(t.tap(QStringLiteral("btnDeclare")));
    ASSERT_TRUE(t.tap(QStringLiteral("DeclareYes")));
    EXPECT_EQ(t.sentFrom(before), QStringList{"DECLAREALL|2|" + points(t) + "|" + kDealt + "!"});
    EXPECT_FALSE(t.view->turnClock().showCountdownRunning());
    EXPECT_FALSE(t.hand().youDeclared);
    EXPECT_EQ(t.view->panels().message(), t.variant.declaredMessage);
}

TEST_P(Show, AWrongShowPutsTheDropBackAtABigTableAndLeavesTheLastPlayerToDeclareToAll) {
    {
        PlayedHand t(GetParam(), 6);
        t.server("TURN|3|30|15!DECLARE|3|30!DROP|3|80|cy!");
        EXPECT_EQ(t.view->panels().message(), MsgState::WrongShow);
        EXPECT_EQ(t.find("name_txt").text(), "cy");
        EXPECT_FALSE(t.view->board().named(QStringLiteral("LastCard")).valid());
        EXPECT_TRUE(t.shown("scorepanel/btnDropGame"));
        EXPECT_FALSE(t.view->state().round.DeclareFlag);
        t.settle(3000);
        EXPECT_EQ(t.view->panels().message(), MsgState::None);
        // Eighty points from a seat that did not declare is an ordinary drop.
        t.server("DECLARE|4|30!DROP|1|80|bob!");
        EXPECT_EQ(t.view->panels().message(), MsgState::None);
        EXPECT_TRUE(t.view->state().round.DeclareFlag);
    }
    PlayedHand t(GetParam());
    t.server("TURN|1|30|15!DECLARE|1|30!DROP|1|80|bob!");
    EXPECT_EQ(t.view->panels().message(), MsgState::None);
    EXPECT_TRUE(t.hand().FoolishlyDroped);
    const int before = t.sentSinceJoin().size();
    t.view->declaration().FinalDeclare();
    EXPECT_EQ(t.sentFrom(before), QStringList{"DECLAREALL|2|" + points(t) + "|" + kDealt + "!"});
}

// A command of the server that resets the table under the player: a seat lost to a weak link at Point
// tables, to an invalid balance at the others.
QString resetCommand(V v) {
    return v == V::Point ? QStringLiteral("ERROR|3014!") : QStringLiteral("ERROR|3007!");
}

// A notice that goes by itself goes at its time, whatever the table does meanwhile: a reset, or another
// notice shown over it.
TEST_P(Show, ATimedNoticeGoesAtItsTimeThroughAReset) {
    {
        PlayedHand t(GetParam(), 6);
        t.server("TURN|3|30|15!DECLARE|3|30!DROP|3|80|cy!");
        ASSERT_EQ(t.view->panels().message(), MsgState::WrongShow);
        t.settle(1000);
        t.server(resetCommand(GetParam()));
        ASSERT_EQ(t.view->panels().message(), MsgState::WrongShow);
        t.settle(1999);
        EXPECT_EQ(t.view->panels().message(), MsgState::WrongShow);
        t.settle(1);
        EXPECT_EQ(t.view->panels().message(), MsgState::None);
    }
    PlayedHand t(GetParam(), 6);
    t.pickToFourteen();
    ASSERT_TRUE(t.tap(QStringLiteral("55")));
    ASSERT_EQ(t.view->panels().message(), MsgState::PickRefused);
    t.server(resetCommand(GetParam()));
    t.settle(2000);
    EXPECT_EQ(t.view->panels().message(), MsgState::None);
}

// While another player's accepted show is on screen, the show goes on for the player left alone at the
// table: once the time to declare has run out, the server's eighty points are told as a wrong show.
TEST_P(Show, AloneUnderAnotherPlayersShowTheShowGoesOn) {
    PlayedHand t(GetParam());
    t.server("TURN|1|30|15!DECLARE|1|30!ARRANGECARDS|30|39|bob!");
    ASSERT_EQ(t.view->panels().message(), MsgState::OtherDeclared);
    t.server("TBLINFO|2:asha:500:1:1:true!");
    EXPECT_TRUE(t.view->state().round.DeclareFlag);
    // Deal tables tell a player alone so after every table information.
    EXPECT_EQ(t.view->panels().message(), GetParam() == V::Deal ? MsgState::Alone : MsgState::OtherDeclared);
    t.server("DECLARATIONTIMEOUT!DROP|2|80|asha!");
    EXPECT_EQ(t.view->panels().message(), MsgState::OwnWrongShow);
    // Without a show on screen, the player alone has none to answer.
    PlayedHand u(GetParam());
    u.server("TURN|2|30|15!DECLARE|2|30!");
    ASSERT_EQ(u.view->panels().message(), MsgState::DeclareNow);
    ASSERT_TRUE(u.view->state().round.DeclareFlag);
    u.server("TBLINFO|2:asha:500:1:1:true!");
    EXPECT_FALSE(u.view->state().round.DeclareFlag);
}

TEST_P(Show, LeavingAfterAnotherPlayersAcceptedShowDeclaresFirst) {
    PlayedHand t(GetParam());
    t.server("TURN|1|30|15!DECLARE|1|30!ARRANGECARDS|30|39|bob!");
    const int before = t.sentSinceJoin().size();
    t.view->closeTheGame();
    const QStringList sent = t.sentFrom(before);
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_EQ(sent.first(), "DECLAREALL|2|" + points(t) + "|" + kDealt + "!");
    EXPECT_EQ(sent.filter("DECLARE").size(), 1);
}

// The results take the hand away with the cards on the table: a report still waiting, and a leave after
// the hand, find no hand to send.
TEST_P(Show, AHandClearedWithTheResultsIsSentNoMore) {
    PlayedHand t(GetParam());
    t.server("TURN|1|30|15!DECLARE|1|30!ARRANGECARDS|30|39|bob!");
    const int before = t.sentSinceJoin().size();
    t.server("RUMMY|bob|0|100|0,1,2!RUMMY|asha|40|-40|" + kDealt + "!WINNERPOINT|100|1!");
    EXPECT_EQ(t.hand().cards.count(), 0);
    t.settle(1000);
    t.view->closeTheGame();
    const QStringList sent = t.sentFrom(before);
    EXPECT_TRUE(sent.filter("GROUP|").isEmpty()) << sent.join(' ').toStdString();
    EXPECT_TRUE(sent.filter("DECLARE").isEmpty()) << sent.join(' ').toStdString();
}

struct TimeOut {
    const char* command;
    bool questionOpen;
};

TEST_P(Show, ATimeOutClosesAnOpenQuestionAndLeavesAShownButtonArmed) {
    for (const TimeOut c : {TimeOut{"DECLARATIONTIMEOUT!", true}, TimeOut{"DECLARATIONTIMEOUT!", false},
                            TimeOut{"ARRANGECARDTIMEOUT!", true}, TimeOut{"ARRANGECARDTIMEOUT!", false}}) {
        SCOPED_TRACE(std::string(c.command) + (c.questionOpen ? " over the question" : " over the button"));
        PlayedHand t(GetParam());
        t.server("TURN|1|30|15!DECLARE|1|30!ARRANGECARDS|30|39|bob!");
        if (c.questionOpen) {
            ASSERT_TRUE(t.tap(QStringLiteral("btnDeclare")));
        }
        const int before = t.sentSinceJoin().size();
        t.server(c.command);
        EXPECT_EQ(t.view->panels().decision(), DecisionState::None);
        EXPECT_EQ(t.hand().youDeclared, QString::fromLatin1(c.command).startsWith("DECLARATION"));
        if (QString::fromLatin1(c.command).startsWith("ARRANGE")) {
            EXPECT_FALSE(t.view->turnClock().showCountdownRunning());
        }
        EXPECT_EQ(t.shown("scorepanel/btnDeclare"), !c.questionOpen);
        t.tap(QStringLiteral("DeclareYes"));  // answers of a closed question are heard no more
        EXPECT_TRUE(t.sentFrom(before).isEmpty());
        if (!c.questionOpen) {
            ASSERT_TRUE(t.tap(QStringLiteral("btnDeclare")));
            ASSERT_TRUE(t.tap(QStringLiteral("DeclareYes")));
            EXPECT_EQ(t.sentFrom(before).filter("DECLAREALL|2|").size(), 1);
        }
    }
}

TEST_P(Show, TheServersDemandForTheHandIsAnsweredAsADropUntilThePlayerIsOut) {
    PlayedHand t(GetParam());
    const int before = t.sentSinceJoin().size();
    t.server("TURN|1|30|15!FORCEDECLARE!");
    EXPECT_EQ(t.sentFrom(before), QStringList{"DROP|2|" + kDealt + "!"});
    EXPECT_TRUE(t.hand().youDeclared);
    EXPECT_FALSE(t.hand().DropFlag);
    t.server("DROP|2|20|asha!FORCEDECLARE!");
    EXPECT_EQ(t.sentFrom(before).size(), 1);
    // A forced drop is no show: nothing says it was wrong.
    EXPECT_EQ(t.view->panels().message(), MsgState::None);
}

TEST_P(Show, AHandedInHandsResultRowTakesTheCountdownAndTheRingAway) {
    PlayedHand t(GetParam());
    t.server("TURN|2|30|15!");
    ASSERT_TRUE(t.shown("blinktimer"));
    t.server("DECLARATIONTIMEOUT!RUMMY|bob|0|80|1,2,3!");
    t.settle(1000);
    EXPECT_FALSE(t.shown("blinktimer"));
    EXPECT_FALSE(t.shown("Circular_mc"));
}

TEST_P(Show, AWatcherSeesTheShowWithoutBeingAskedToDeclare) {
    testing::TableFixture t(GetParam());
    t.server(testing::details(GetParam(), 2) + "TBLINFO|1:bob:500:1:1:true|2:cy:500:1:1:true!");
    ASSERT_EQ(t.view->state().seating.MySeatId, 0);
    t.server("TURN|1|30|15!DECLARE|1|30!ARRANGECARDS|30|39|bob!");
    EXPECT_FALSE(t.find("btnDeclare").visible());
    EXPECT_FALSE(t.view->turnClock().showCountdownRunning());
    EXPECT_TRUE(t.sentSinceJoin().filter("ERRORLOG").isEmpty());
}

// Only the players who must still declare count the show's time; for the others the turn's ring and
// seconds go rather than stand still where the turn left them.
TEST_P(Show, APlayerOutOfTheShowSeesNoTimeStandStill) {
    // The seats laid out again in the show bring none of it back.
    const auto showWithoutThePlayer = [](testing::TableFixture& t, const QString& seats) {
        t.view->state().round.actualGameStart = true;
        t.server("TURN|1|30|15!EXTRATIME|1|10!");
        t.settle(3000);
        ASSERT_TRUE(t.find("Circular_mc").x() != kOffScreen);
        t.server("DECLARE|1|30!");
        t.settle(3000);
        t.server("ARRANGECARDS|30|39|bob!");
        EXPECT_FALSE(t.view->turnClock().showCountdownRunning());
        const auto nothingCounts = [&t] {
            for (const char* mark : {"Circular_mc", "blinktimer", "SeatGlowMC"})
                EXPECT_EQ(t.find(QString::fromLatin1(mark)).x(), kOffScreen) << mark;
        };
        nothingCounts();
        t.server(seats);
        t.settle(1000);
        nothingCounts();
    };
    {
        SCOPED_TRACE("watching");
        testing::TableFixture t(GetParam());
        const QString seats = QStringLiteral("TBLINFO|1:bob:500:1:1:true|3:cy:500:1:1:true!");
        t.server(testing::details(GetParam(), 6) + seats);
        ASSERT_EQ(t.view->state().seating.MySeatId, 0);
        showWithoutThePlayer(t, seats);
    }
    {
        SCOPED_TRACE("dropped");
        PlayedHand t(GetParam(), 4);
        t.server("DROP|2|20|asha!");
        showWithoutThePlayer(t,
                             "TBLINFO|1:bob:500:1:1:true|2:asha:500:1:0:true|3:cy:500:1:1:true|"
                             "4:dev:500:1:1:true!");
    }
}

TEST_P(Show, AFailingCaseIsReportedUnderItsOwnWord) {
    PlayedHand t(GetParam());
    const int before = t.sentSinceJoin().size();
    t.server("DECLARE|9|30!");
    ASSERT_EQ(t.sentFrom(before).size(), 1);
    EXPECT_TRUE(t.sentFrom(before).first().startsWith("ERRORLOG :declaredetails |"));
}

// Pictures of the end of a hand as the player sees it, for the eye: saved when RUMMY_SHOTS names a folder.
void save(PlayedHand& t, const QString& name) {
    testing_support::shoot(t.display, name);
}

TEST_P(Show, Pictures) {
    const QString v = QString::fromLatin1(wire::linkOf(GetParam()).name);
    {
        PlayedHand t(GetParam(), 6);
        t.pickToFourteen();
        t.drag(t.grip(39), t.centreOf("FinishSlot"));
        t.settle(300);
        save(t, "finish-question-" + v);
        ASSERT_TRUE(t.tap(QStringLiteral("btnFinishYes")));
        t.server("DECLARE|2|30!");
        t.settle(1000);
        save(t, "declare-prompt-" + v);
        ASSERT_TRUE(t.tap(QStringLiteral("btnDeclare")));
        save(t, "declare-question-" + v);
        ASSERT_TRUE(t.tap(QStringLiteral("DeclareYes")));
        save(t, "declared-" + v);
    }
    {
        PlayedHand t(GetParam(), 6);
        t.server("TURN|1|30|15!");
        ASSERT_TRUE(t.tap(QStringLiteral("btnDropGame")));
        save(t, "drop-question-" + v);
        ASSERT_TRUE(t.tap(QStringLiteral("dropYes")));
        save(t, "drop-armed-" + v);
    }
    {
        PlayedHand t(GetParam(), 6);
        t.server("TURN|1|30|15!DECLARE|1|30!ARRANGECARDS|30|39|bob!");
        t.settle(11'000);
        save(t, "arrange-countdown-" + v);
    }
    {
        PlayedHand t(GetParam(), 6);
        t.server("TURN|3|30|15!DECLARE|3|30!DROP|3|80|cy!");
        save(t, "wrong-show-" + v);
    }
}

}  // namespace
}  // namespace table::view
