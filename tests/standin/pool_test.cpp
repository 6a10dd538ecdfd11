// Pool's ways out of a game: buying back in after going over the limit, and splitting the prize when few
// are left.
#include <gtest/gtest.h>

#include "standin/games_rig.h"

namespace standin::test {
namespace {

constexpr platform::Millis kHour = 60 * 60 * 1000;

// The TBLINFO record of `nick` in the last TBLINFO heard: seat, name, score, on table, in hand, connected.
QStringList lastRecordOf(const WirePlayer& p, const QString& nick) {
    const auto infos = p.heard(QStringLiteral("TBLINFO"));
    for (const QString& record : infos.back().fields.mid(1))
        if (record.split(QChar(':')).value(1) == nick) return record.split(QChar(':'));
    return {};
}

class PoolTest : public GamesTest {
  protected:
    void sitAtSixSeats(WirePlayer& p) {
        join(p, wire::Variant::Pool, QStringLiteral("1601"));
        p.send(QStringLiteral("SEATRESERVEDREQ"), {p.nick(), QStringLiteral("6"), QStringLiteral("1601")});
        settle();
        ASSERT_EQ(p.seat(), 6);
    }
};

TEST_F(PoolTest, APlayerOverTheLimitMayBuyBackInAtTheHighestScore) {
    WirePlayer me(QStringLiteral("gopal"), clock);
    sitAtSixSeats(me);
    // Two wrong shows of 80 points each put the player over 101 early, while the bots are still low.
    me.onHeard = [&](const Heard& h) {
        const QString seat = QString::number(me.seat());
        if (h.word() == QLatin1String("TURN") && h.fields.value(1) == seat)
            me.send(QStringLiteral("REQCARD"), {seat, QStringLiteral("C")});
        if (h.word() == QLatin1String("RESPCARD") && h.fields.value(1) == seat)
            me.send(QStringLiteral("FINISHED"), {seat, h.fields.value(3)});
        if (h.word() == QLatin1String("DECLARE") && h.fields.value(1) == seat)
            me.send(QStringLiteral("DECLARE"),
                    {seat, QStringLiteral("80"), game::joinCodes(me.hand(), QChar(','))});
    };
    ASSERT_TRUE(runUntil([&] { return me.count(QStringLiteral("REJOIN")) == 1; }, kHour));
    EXPECT_EQ(lastRecordOf(me, me.nick()).value(3), QStringLiteral("0"));
    const QStringList offer = me.heard(QStringLiteral("REJOIN")).front().fields;
    EXPECT_EQ(offer.value(2), QStringLiteral("100"));
    EXPECT_EQ(offer.value(3), QStringLiteral("9900"));

    me.send(QStringLiteral("SEATREJOINREQ"), {me.nick(), QStringLiteral("6"), QStringLiteral("1601")});
    settle();
    const QStringList record = lastRecordOf(me, me.nick());
    EXPECT_EQ(record.value(2), offer.value(1));
    EXPECT_EQ(record.value(3), QStringLiteral("1"));
    EXPECT_EQ(accounts.balance(me.nick(), false), 9800);
    // The next hand deals the player in again.
    const int dealt = me.count(QStringLiteral("CARDS"));
    ASSERT_TRUE(runUntil([&] { return me.count(QStringLiteral("CARDS")) == dealt + 1; }, 60 * 1000));
}

TEST_F(PoolTest, TheFewLeftMaySplitThePrize) {
    WirePlayer me(QStringLiteral("hema"), clock), watcher(QStringLiteral("indira"), clock);
    sitAtSixSeats(me);
    join(watcher, wire::Variant::Pool, QStringLiteral("1601"));
    // The player drops every hand at once, so that the bots go over the limit first.
    me.onHeard = [&](const Heard& h) {
        const QString seat = QString::number(me.seat());
        if (h.word() == QLatin1String("TURN") && h.fields.value(1) == seat)
            me.send(QStringLiteral("DROP"), {seat, game::joinCodes(me.hand(), QChar(','))});
        if (h.word() == QLatin1String("ASKFORDEAL"))
            me.send(QStringLiteral("DEALING"), {QStringLiteral("Y")});
    };
    ASSERT_TRUE(runUntil([&] { return me.count(QStringLiteral("SHOWWINNER")) == 1; }, kHour));
    ASSERT_EQ(me.count(QStringLiteral("ASKFORDEAL")), 1);
    const QStringList words = me.words();
    EXPECT_TRUE(inOrder(words, {"WINNERPOINT", "ASKFORDEAL", "SHOWWINNER"}));
    // The split ends the game: no further hand is dealt, and the player's share is paid.
    EXPECT_EQ(indexOf(words, QStringLiteral("CARDS"), indexOf(words, QStringLiteral("ASKFORDEAL"))), -1);
    EXPECT_GT(accounts.balance(me.nick(), false), 10000 - 100);
    // A watcher is told which seat to ask for in the next game: the first free one after the bots'.
    settle();
    ASSERT_EQ(watcher.count(QStringLiteral("WATCHERSEAT")), 1);
    EXPECT_EQ(watcher.heard(QStringLiteral("WATCHERSEAT")).front().fields.value(1), QStringLiteral("4"));
    EXPECT_EQ(me.count(QStringLiteral("WATCHERSEAT")), 0);
}

}  // namespace
}  // namespace standin::test
