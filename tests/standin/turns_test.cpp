// A player's own turns against a bot at a two-seat Point table: shows that are wrong, turns left to run
// out, a reserved seat never paid for, and the waiting list.
#include <gtest/gtest.h>

#include <algorithm>

#include "standin/games_rig.h"

namespace standin::test {
namespace {

constexpr platform::Millis kMinute = 60 * 1000;

class TurnsTest : public GamesTest {
  protected:
    // Joins table 1201, which a bot holds at seat 1, and buys into seat 2 (with 400 chips unless told).
    void sitDown(WirePlayer& p, const QString& chips = QStringLiteral("400")) {
        join(p, wire::Variant::Point, QStringLiteral("1201"));
        p.send(QStringLiteral("CREDITINFO"));
        p.send(QStringLiteral("SEATRESERVEDREQ"), {p.nick(), QStringLiteral("2")});
        settle();
        p.send(QStringLiteral("TAKECREDIT"),
               {QStringLiteral("1201"), QStringLiteral("2"), chips, QStringLiteral("0")});
        settle();
        ASSERT_EQ(p.seat(), 2);
    }
    static bool ownTurn(const WirePlayer& p, const Heard& h) {
        return h.word() == QLatin1String("TURN") && h.fields.value(1).toInt() == p.seat();
    }
};

TEST_F(TurnsTest, AWrongShowCostsEightyAndTheFinishCardGoesToThePile) {
    for (const bool declares : {true, false}) {
        SCOPED_TRACE(declares ? "declared" : "left to time out");
        WirePlayer me(declares ? QStringLiteral("asha") : QStringLiteral("bina"), clock);
        sitDown(me);
        int finishCard = -1;
        me.onHeard = [&](const Heard& h) {
            const QString seat = QString::number(me.seat());
            if (ownTurn(me, h) && finishCard < 0)
                me.send(QStringLiteral("REQCARD"), {seat, QStringLiteral("C")});
            if (h.word() == QLatin1String("RESPCARD") && h.fields.value(1) == seat && finishCard < 0) {
                finishCard = h.fields.value(3).toInt();
                me.send(QStringLiteral("FINISHED"), {seat, h.fields.value(3)});
            }
            // All thirteen cards in one group: no meld at all.
            if (h.word() == QLatin1String("DECLARE") && h.fields.value(1) == seat && declares)
                me.send(QStringLiteral("DECLARE"),
                        {seat, QStringLiteral("80"), game::joinCodes(me.hand(), QChar(','))});
        };
        ASSERT_TRUE(runUntil([&] { return me.count(QStringLiteral("WINNERPOINT")) == 1; }, 10 * kMinute));
        const QStringList words = me.words();
        const int declare = indexOf(words, QStringLiteral("DECLARE"));
        EXPECT_EQ(indexOf(words, QStringLiteral("DECLARATIONTIMEOUT"), declare) >= 0, !declares);
        const auto drops = me.heard(QStringLiteral("DROP"));
        ASSERT_EQ(drops.size(), 1u);
        EXPECT_EQ(drops.front().fields, (QStringList{QStringLiteral("DROP"), QStringLiteral("2"),
                                                     QStringLiteral("80"), me.nick()}));
        const int drop = indexOf(words, QStringLiteral("DROP"));
        EXPECT_TRUE(inOrder(
            words, {"TBLINFO", "OPENDECK", "DECLARE", "RUMMY", "RUMMY", "WINNERPOINT", "TBLINFO"}, drop));
        const auto heardAt = [&](const char* word) {
            return me.heard()[static_cast<std::size_t>(indexOf(words, QString::fromLatin1(word), drop))];
        };
        EXPECT_TRUE(heardAt("OPENDECK").fields.value(1).endsWith(QStringLiteral(":%1").arg(finishCard)));
        // The bot at seat 1, the one left in the hand, has won it, and declares before the results.
        EXPECT_EQ(heardAt("DECLARE").fields.value(1), QStringLiteral("1"));
        EXPECT_EQ(me.heard(QStringLiteral("WINNERPOINT")).front().fields.value(2), QStringLiteral("1"));
        // The wrong show's row shows the thirteen cards it was judged on, at 80 points.
        for (const Heard& r : me.heard(QStringLiteral("RUMMY")))
            if (r.fields.value(1) == me.nick()) {
                EXPECT_EQ(r.fields.value(2), QStringLiteral("80"));
                const QStringList codes = r.fields.mid(4).join(QChar(',')).split(QChar(','));
                EXPECT_EQ(codes.size(), 13);
                EXPECT_FALSE(codes.contains(QString::number(finishCard)));
            }
        me.send(QStringLiteral("LOGGEDOUTPLAYER"), {me.nick()});
        settle();
    }
}

TEST_F(TurnsTest, TurnsLeftToRunOutUseTheExtraTimeThenPutThePlayerOut) {
    WirePlayer me(QStringLiteral("chand"), clock);
    sitDown(me);
    bool picked = false;
    me.onHeard = [&](const Heard& h) {
        if (ownTurn(me, h) && !picked) {
            picked = true;
            me.send(QStringLiteral("REQCARD"), {QString::number(me.seat()), QStringLiteral("C")});
        }
    };
    ASSERT_TRUE(runUntil([&] { return me.count(QStringLiteral("WINNERPOINT")) == 1; }, 20 * kMinute));
    const QStringList words = me.words();
    const auto picks = me.heard(QStringLiteral("RESPCARD"));
    const auto own = std::find_if(picks.begin(), picks.end(),
                                  [](const Heard& h) { return h.fields.value(1) == QLatin1String("2"); });
    ASSERT_NE(own, picks.end());
    const Heard& mine = *own;
    // The picked card goes back for the player once the turn and its extra time are over.
    const auto extra = me.heard(QStringLiteral("EXTRATIME"));
    ASSERT_FALSE(extra.empty());
    EXPECT_EQ(extra.front().fields,
              (QStringList{QStringLiteral("EXTRATIME"), QStringLiteral("2"), QStringLiteral("30")}));
    const auto timedOut = me.heard(QStringLiteral("TIMEOUTCARD"));
    ASSERT_EQ(timedOut.size(), 1u);
    EXPECT_EQ(timedOut.front().fields.value(1), mine.fields.value(3));
    EXPECT_GE(timedOut.front().at - extra.front().at, 30 * 1000);
    EXPECT_TRUE(inOrder(words, {"TIMEOUTCARD", "THROWNCARD", "OPENDECK"}));
    // Three turns missed: the player is told, loses the seat and the bot takes the hand.
    const int error = indexOf(words, QStringLiteral("ERROR"));
    ASSERT_GE(error, 0);
    EXPECT_EQ(me.heard()[static_cast<std::size_t>(error)].fields.value(1), QStringLiteral("3009"));
    EXPECT_TRUE(inOrder(words, {"DROP", "TBLINFO", "RUMMY", "RUMMY", "WINNERPOINT"}, error));
    EXPECT_EQ(me.seat(), 0);
    // The chips left after the drop's 40 points go back to the account.
    EXPECT_EQ(accounts.balance(me.nick(), false), 10000 - 40);
}

TEST_F(TurnsTest, AHandNotDeclaredInTimeIsForcedAndCountedAsItStands) {
    WirePlayer me(QStringLiteral("hari"), clock);
    sitDown(me);
    me.autoPlay = true;
    me.declaresAtOnce = false;
    ASSERT_TRUE(runUntil(
        [&] {
            return me.count(QStringLiteral("FORCEDECLARE")) == 1 &&
                   me.count(QStringLiteral("WINNERPOINT")) == 1;
        },
        30 * kMinute));
    const QStringList words = me.words();
    const int arrange = indexOf(words, QStringLiteral("ARRANGECARDS"));
    ASSERT_GE(arrange, 0);
    EXPECT_TRUE(
        inOrder(words, {"FORCEDECLARE", "ARRANGECARDTIMEOUT", "RUMMY", "RUMMY", "WINNERPOINT"}, arrange));
    const platform::Millis asked = me.heard(QStringLiteral("ARRANGECARDS")).front().at;
    EXPECT_GE(me.heard(QStringLiteral("FORCEDECLARE")).front().at - asked, 30 * 1000);
    // The cards handed in are the player's declaration, not a drop: the row shows them.
    for (const Heard& r : me.heard(QStringLiteral("RUMMY")))
        if (r.fields.value(1) == me.nick()) {
            EXPECT_GT(r.fields.size(), 4);
            EXPECT_GT(r.fields.value(2).toInt(), 0);
        }
}

TEST_F(TurnsTest, CommandsThatAreNotThePlayersToGiveChangeNothing) {
    // Someone who calls himself by the bot's name is only a watcher, and its seat is not his.
    WirePlayer impostor(QStringLiteral("Asha_bot"), clock);
    join(impostor, wire::Variant::Point, QStringLiteral("1201"));
    impostor.send(QStringLiteral("SEATOUT"), {QStringLiteral("1")});
    impostor.send(QStringLiteral("LOGGEDOUTPLAYER"), {impostor.nick()});
    settle();
    WirePlayer me(QStringLiteral("isha"), clock);
    join(me, wire::Variant::Point, QStringLiteral("1201"));
    EXPECT_TRUE(
        me.heard(QStringLiteral("TBLINFO")).back().fields.value(1).startsWith(QStringLiteral("1:Asha_bot:")));
    // Seat numbers that name no seat are not reserved.
    for (const char* seat : {"0", "3", "7", "-1", "1.5", "1e9", "two", ""}) {
        SCOPED_TRACE(seat);
        me.send(QStringLiteral("SEATRESERVEDREQ"), {me.nick(), QString::fromLatin1(seat)});
        settle();
        EXPECT_EQ(me.count(QStringLiteral("SEATRESERVEDRES")), 0);
    }
}

TEST_F(TurnsTest, APlayerLeftWithTooFewChipsIsAskedToReloadAndSitsOutOrLosesTheSeat) {
    WirePlayer me(QStringLiteral("jaya"), clock), other(QStringLiteral("kamal"), clock);
    sitDown(me, QStringLiteral("80"));
    join(other, wire::Variant::Point, QStringLiteral("1201"));
    me.autoPlay = true;
    ASSERT_TRUE(runUntil([&] { return me.count(QStringLiteral("WINNERPOINT")) == 1; }, 30 * kMinute));
    ASSERT_NE(me.heard(QStringLiteral("WINNERPOINT")).front().fields.value(2), QStringLiteral("2"));
    settle();
    // The dialog is set to the least that plays, then the reload is asked for.
    ASSERT_EQ(me.count(QStringLiteral("RELOADFORNEWROUND")), 1);
    const int info = static_cast<int>(me.words().lastIndexOf(QStringLiteral("TBLINFO")));
    EXPECT_EQ(me.words().mid(info + 1, 2), (QStringList{"RELOADWITH", "RELOADFORNEWROUND"}));
    EXPECT_EQ(me.heard(QStringLiteral("RELOADWITH")).front().fields.value(1), QStringLiteral("MIN"));

    // Sitting out keeps the seat past the countdown; the others see it, and no hand starts without the
    // chips.
    me.send(QStringLiteral("SEATOUT"), {QStringLiteral("2")});
    settle();
    ASSERT_EQ(other.count(QStringLiteral("SEATOUT")), 1);
    EXPECT_EQ(other.heard(QStringLiteral("SEATOUT")).front().fields.value(2), me.nick());
    runUntil([] { return false; }, kMinute);
    EXPECT_EQ(me.seat(), 2);
    EXPECT_EQ(me.count(QStringLiteral("ROUNDSTART")), 1);
    EXPECT_EQ(me.count(QStringLiteral("ERROR")), 0);
    // Chips added later bring the player back into the next hand.
    me.send(QStringLiteral("RELOADCREDIT"), {QStringLiteral("200")});
    ASSERT_TRUE(runUntil([&] { return me.count(QStringLiteral("CARDS")) == 2; }, kMinute));
    me.send(QStringLiteral("LOGGEDOUTPLAYER"), {me.nick()});
    ASSERT_TRUE(
        runUntil([&] { return me.seat() == 0 && other.heard().back().word() == "TBLINFO"; }, kMinute));

    // Neither chips nor a seat out by the end of the countdown: the seat goes, then the player is told
    // the table balance is too low, and the chips left go back to the account.
    WirePlayer late(QStringLiteral("lila"), clock);
    sitDown(late, QStringLiteral("80"));
    late.autoPlay = true;
    ASSERT_TRUE(runUntil([&] { return late.count(QStringLiteral("RELOADFORNEWROUND")) == 1; }, 60 * kMinute));
    const platform::Millis asked = late.heard(QStringLiteral("RELOADFORNEWROUND")).front().at;
    const double left =
        late.heard(QStringLiteral("TBLINFO")).back().fields.value(2).split(':').value(2).toDouble();
    ASSERT_TRUE(runUntil([&] { return late.count(QStringLiteral("ERROR")) == 1; }, kMinute));
    EXPECT_GE(late.heard(QStringLiteral("ERROR")).front().at - asked, 10 * 1000);
    EXPECT_EQ(late.heard(QStringLiteral("ERROR")).front().fields.value(1), QStringLiteral("3012"));
    EXPECT_EQ(late.words().mid(late.words().size() - 2), (QStringList{"TBLINFO", "ERROR"}));
    EXPECT_EQ(late.seat(), 0);
    EXPECT_EQ(accounts.balance(late.nick(), false), 10000 - 80 + left);
}

TEST_F(TurnsTest, ABuyInTheTableDoesNotTakeIsAnInvalidBalanceAndFreesTheSeat) {
    WirePlayer me(QStringLiteral("mala"), clock);
    join(me, wire::Variant::Point, QStringLiteral("1201"));
    for (const char* amount : {"79", "800.5", "0", "-100", "junk", ""}) {
        SCOPED_TRACE(amount);
        const int errors = me.count(QStringLiteral("ERROR"));
        me.send(QStringLiteral("SEATRESERVEDREQ"), {me.nick(), QStringLiteral("2")});
        settle();
        me.send(QStringLiteral("TAKECREDIT"), {QStringLiteral("1201"), QStringLiteral("2"),
                                               QString::fromLatin1(amount), QStringLiteral("0")});
        settle();
        ASSERT_EQ(me.count(QStringLiteral("ERROR")), errors + 1);
        EXPECT_EQ(me.heard(QStringLiteral("ERROR")).back().fields.value(1), QStringLiteral("3007"));
        EXPECT_EQ(me.heard().back().fields,
                  (QStringList{QStringLiteral("SEATUNRESERVED"), QStringLiteral("2")}));
        EXPECT_EQ(me.seat(), 0);
    }
    EXPECT_EQ(accounts.balance(me.nick(), false), 10000);
}

TEST_F(TurnsTest, ASeatLostWhileTheLinkIsDownIsToldAsAPoorNetworkOnReturn) {
    WirePlayer me(QStringLiteral("neha"), clock);
    sitDown(me);
    ASSERT_TRUE(runUntil([&] { return me.count(QStringLiteral("CARDS")) == 1; }, kMinute));
    me.disconnect();
    // Three turns and their extra time run out with nobody there.
    runUntil([] { return false; }, 10 * kMinute);
    WirePlayer back(QStringLiteral("neha"), clock);
    join(back, wire::Variant::Point, QStringLiteral("1201"));
    EXPECT_EQ(back.seat(), 0);
    const auto errors = back.heard(QStringLiteral("ERROR"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.front().fields.value(1), QStringLiteral("3014"));
    EXPECT_LT(back.words().lastIndexOf(QStringLiteral("TBLINFO")),
              back.words().indexOf(QStringLiteral("ERROR")));
    // Told once: the next return is a plain one.
    back.disconnect();
    settle();
    WirePlayer again(QStringLiteral("neha"), clock);
    join(again, wire::Variant::Point, QStringLiteral("1201"));
    EXPECT_EQ(again.count(QStringLiteral("ERROR")), 0);
}

TEST_F(TurnsTest, JoiningAgainFromElsewhereLogsTheFirstConnectionOutOfTheTable) {
    WirePlayer first(QStringLiteral("omkar"), clock), second(QStringLiteral("omkar"), clock);
    sitDown(first);
    join(second, wire::Variant::Point, QStringLiteral("1201"));
    ASSERT_EQ(first.count(QStringLiteral("LOGGEDOUT")), 1);
    EXPECT_EQ(first.heard(QStringLiteral("LOGGEDOUT")).front().fields.value(1), first.nick());
    EXPECT_EQ(second.count(QStringLiteral("LOGGEDOUT")), 0);
    // The seat follows the newer connection, and the older one hears nothing more.
    EXPECT_EQ(second.seat(), 2);
    const int heard = static_cast<int>(first.heard().size());
    second.send(QStringLiteral("MSG"), {QStringLiteral("1201"), QStringLiteral("here now")});
    settle();
    EXPECT_EQ(static_cast<int>(first.heard().size()), heard);
}

TEST_F(TurnsTest, AReloadAddsChipsUpToTheTableMost) {
    WirePlayer me(QStringLiteral("gauri"), clock);
    sitDown(me);
    const struct {
        const char* asked;
        const char* chips;
        double balance;
    } reloads[] = {{"300", "700", 10000 - 700}, {"500", "800", 10000 - 800}, {"junk", "800", 10000 - 800}};
    for (const auto& r : reloads) {
        SCOPED_TRACE(r.asked);
        me.send(QStringLiteral("RELOADCREDIT"), {QString::fromLatin1(r.asked)});
        settle();
        const QStringList mine = me.heard(QStringLiteral("TBLINFO")).back().fields.value(2).split(QChar(':'));
        EXPECT_EQ(mine.value(2), QString::fromLatin1(r.chips));
        EXPECT_EQ(accounts.balance(me.nick(), false), r.balance);
    }
}

// A player who leaves in the middle of a hand and joins again before it is settled is listed in the
// seat, so the client takes it for the player's own: the seat stays the player's after the settling, and
// the player is dealt the next hand, rather than the seat going at the settling behind the client's back.
TEST_F(TurnsTest, APlayerWhoLeftInAHandAndCameBackBeforeItsEndKeepsTheSeat) {
    WirePlayer me(QStringLiteral("nira"), clock);
    join(me, wire::Variant::Point, QStringLiteral("1202"));
    me.send(QStringLiteral("SEATRESERVEDREQ"), {me.nick(), QStringLiteral("4")});
    settle();
    me.send(QStringLiteral("TAKECREDIT"),
            {QStringLiteral("1202"), QStringLiteral("4"), QStringLiteral("400"), QStringLiteral("0")});
    ASSERT_TRUE(runUntil([&] { return me.count(QStringLiteral("CARDS")) == 1; }, 2 * kMinute));
    ASSERT_EQ(me.seat(), 4);
    me.send(QStringLiteral("LOGGEDOUTPLAYER"), {me.nick()});
    settle();
    me.disconnect();

    WirePlayer back(me.nick(), clock);
    join(back, wire::Variant::Point, QStringLiteral("1202"));
    ASSERT_EQ(back.count(QStringLiteral("WINNERPOINT")), 0) << "the hand was over before the return";
    EXPECT_EQ(back.seat(), 4);
    ASSERT_TRUE(runUntil([&] { return back.count(QStringLiteral("WINNERPOINT")) == 1; }, 10 * kMinute));
    settle();
    EXPECT_EQ(back.seat(), 4);
    back.autoPlay = true;
    EXPECT_TRUE(runUntil([&] { return back.count(QStringLiteral("CARDS")) == 1; }, 2 * kMinute));
}

TEST_F(TurnsTest, AnUnpaidReservationEndsAndAFullTableHasAWaitingList) {
    WirePlayer late(QStringLiteral("dev"), clock), waiting(QStringLiteral("esha"), clock);
    join(late, wire::Variant::Point, QStringLiteral("1201"));
    late.send(QStringLiteral("SEATRESERVEDREQ"), {late.nick(), QStringLiteral("2")});
    settle();
    ASSERT_EQ(late.count(QStringLiteral("SEATRESERVEDRES")), 1);
    ASSERT_TRUE(runUntil([&] { return late.count(QStringLiteral("SEATUNRESERVED")) == 1; }, kMinute));
    EXPECT_EQ(late.heard(QStringLiteral("SEATUNRESERVED")).front().fields.value(1), QStringLiteral("2"));

    WirePlayer me(QStringLiteral("farah"), clock);
    sitDown(me);
    join(waiting, wire::Variant::Point, QStringLiteral("1201"));
    waiting.send(QStringLiteral("JOINWAIT"), {QStringLiteral("1201")});
    settle();
    waiting.send(QStringLiteral("UNJOINWAIT"), {QStringLiteral("1201")});
    settle();
    const auto ranks = waiting.heard(QStringLiteral("WAITRANK"));
    ASSERT_EQ(ranks.size(), 2u);
    EXPECT_EQ(ranks[0].fields.value(1), QStringLiteral("1"));
    EXPECT_EQ(ranks[1].fields.value(1), QStringLiteral("0"));
}

}  // namespace
}  // namespace standin::test
