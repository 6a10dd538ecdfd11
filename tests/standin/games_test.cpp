// Whole games at each kind of table, played by a scripted player over a real loopback socket against the
// bots, on a manual clock: the order of the commands the client relies on, and no card lost or doubled.
#include <gtest/gtest.h>

#include <QHostAddress>

#include "standin/games_rig.h"

namespace standin::test {
namespace {

// The words of a hand's start come in the client's order, each after the one before.
void expectHandStart(const QStringList& words, int from) {
    // Other commands may stand between these words, since inOrder asks just that each is found
    // after the one before; a second TBLINFO between two of them does no harm.
    EXPECT_TRUE(inOrder(
        words, {"ROUNDSTART", "TBLINFO", "TOSS", "DEALER", "HANDID", "JOKER", "CARDS", "OPENDECK", "TURN"},
        from));
}

// Every hand's results: one RUMMY per player dealt, all before WINNERPOINT, and TBLINFO right after it;
// a row without points, the winner's, shows the thirteen cards of the hand, whoever won it and how.
void expectResults(const WirePlayer& p) {
    // Field 2 of a RUMMY row holds the points, field 3 the amount, and the fields from 4 on one
    // group of cards each, its codes parted by commas.
    for (const Heard& r : p.heard(QStringLiteral("RUMMY")))
        if (r.fields.value(2) == QLatin1String("0")) {
            // Joining the groups with commas and splitting again counts cards across groups:
            // "0,1,2" and "13,14,15,16" make seven. Empty parts are skipped, so an empty group
            // adds nothing to the count.
            EXPECT_EQ(r.fields.mid(4).join(QChar(',')).split(QChar(','), Qt::SkipEmptyParts).size(), 13)
                << r.fields.join(QChar('|')).toStdString();
        }
    // The words run parallel to heard(), so an index found here also picks out the whole command
    // there.
    const QStringList words = p.words();
    // With no WINNERPOINT the loop checks nothing and passes, so callers first wait until a game
    // or some hands have ended.
    for (int w = indexOf(words, QStringLiteral("WINNERPOINT")); w >= 0;
         w = indexOf(words, QStringLiteral("WINNERPOINT"), w + 1)) {
        // A WINNERPOINT that is the last word yields an empty string here, which fails the check
        // instead of reading past the end.
        EXPECT_EQ(words.value(w + 1), QStringLiteral("TBLINFO"));
        // Searching backwards from WINNERPOINT finds the TOSS of the same hand and not that of an
        // earlier one.
        const int cards = static_cast<int>(words.lastIndexOf(QStringLiteral("TOSS"), w));
        const int toss = cards;
        ASSERT_GE(toss, 0);
        // TOSS carries one field per player dealt after its own word, so three fields mean two
        // players and two RUMMY rows are due before WINNERPOINT.
        const int dealt = static_cast<int>(p.heard()[static_cast<std::size_t>(toss)].fields.size()) - 1;
        EXPECT_EQ(words.mid(toss, w - toss).count(QStringLiteral("RUMMY")), dealt);
    }
}

// Each own pick is answered by RESPCARD for the own seat with a card, then OPENDECK.
void expectPicksAnswered(const WirePlayer& p) {
    const auto& heard = p.heard();
    int own = 0;
    // The last command heard is left out, because the OPENDECK that should follow it may not have
    // arrived yet.
    for (std::size_t i = 0; i + 1 < heard.size(); ++i) {
        // Other seats' picks are announced with RESPCARD too; field 1 tells whose pick it is.
        if (heard[i].word() != QLatin1String("RESPCARD") || heard[i].fields.value(1).toInt() != p.seat())
            continue;
        ++own;
        EXPECT_GE(heard[i].fields.value(3).toInt(), 0);
        EXPECT_EQ(heard[i + 1].word(), QStringLiteral("OPENDECK"));
    }
    // Without this a player who never picked a card would pass with nothing checked.
    EXPECT_GT(own, 0);
}

// Follows one player through joining, reserving a seat, buying in and two hands. The manual clock
// lets half an hour of table time pass without waiting, and the results are read afterwards from
// the recorded commands.
TEST_F(GamesTest, PointHandFromBuyInToResults) {
    WirePlayer me(QStringLiteral("meera"), clock);
    join(me, wire::Variant::Point, QStringLiteral("1201"));
    ASSERT_GE(me.heard().size(), 2u);
    EXPECT_EQ(me.words().mid(0, 2), (QStringList{QStringLiteral("TABLEDETAILS"), QStringLiteral("TBLINFO")}));

    // Both requests go out before the sockets are settled, so the answers must keep the order of
    // the requests: BANK first, then the seat.
    me.send(QStringLiteral("CREDITINFO"));
    me.send(QStringLiteral("SEATRESERVEDREQ"), {me.nick(), QStringLiteral("2")});
    settle();
    const QStringList words = me.words();
    ASSERT_GE(indexOf(words, QStringLiteral("SEATRESERVEDRES")), 0);
    EXPECT_LT(indexOf(words, QStringLiteral("BANK")), indexOf(words, QStringLiteral("SEATRESERVEDRES")));
    EXPECT_EQ(me.heard(QStringLiteral("BANK")).front().fields.value(2), QStringLiteral("10000"));

    me.send(QStringLiteral("TAKECREDIT"),
            {QStringLiteral("1201"), QStringLiteral("2"), QStringLiteral("400"), QStringLiteral("0")});
    me.autoPlay = true;
    // Two hands are awaited so that the checks below also cover the passage from one hand to the
    // next.
    ASSERT_TRUE(runUntil([&] { return me.count(QStringLiteral("WINNERPOINT")) >= 2; }, 30 * 60 * 1000))
        << me.words().join(' ').toStdString();
    EXPECT_EQ(me.seat(), 2);
    // Winning and losing hands leaves the account alone: the 400 bought in stay at the table, and
    // just that sum is gone from the 10000.
    EXPECT_EQ(accounts.balance(me.nick(), false), 10000 - 400);

    const QStringList all = me.words();
    expectHandStart(all, indexOf(all, QStringLiteral("ROUNDSTART")));
    expectResults(me);
    expectPicksAnswered(me);
    // Each hand's losers pay their points at the table's point value; the winner takes it less the rake
    // of 10 percent, and WINNERPOINT says the same.
    const auto rows = me.heard(QStringLiteral("RUMMY"));
    const auto winners = me.heard(QStringLiteral("WINNERPOINT"));
    for (std::size_t hand = 0; hand < winners.size(); ++hand) {
        double pot = 0, won = 0;
        // Two players are dealt into each hand here, so hand 0 owns rows 0 and 1, hand 1 rows 2
        // and 3. With a third player at the table this indexing would mix up the hands.
        for (std::size_t r = 2 * hand; r < 2 * hand + 2; ++r) {
            const double points = rows[r].fields.value(2).toDouble(),
                         amount = rows[r].fields.value(3).toDouble();
            if (points > 0) {
                // The amount equals the points because a point is worth 1 at this table; another
                // table would need its own factor.
                EXPECT_EQ(amount, -points);
                pot += points;
            } else {
                won = amount;
            }
        }
        // A loser with 60 points makes a pot of 60, the rake is 6 and the winner gets 54. From a
        // pot of 500 on the rake stays at 50.
        EXPECT_DOUBLE_EQ(won, pot - std::min(pot / 10, 50.0));
        EXPECT_DOUBLE_EQ(winners[hand].fields.value(1).toDouble(), won);
    }
    // The hand starts a good second after the countdown, and the first turn waits for the deal.
    const auto rounds = me.heard(QStringLiteral("ROUNDSTART"));
    const auto tosses = me.heard(QStringLiteral("TOSS"));
    const auto turns = me.heard(QStringLiteral("TURN"));
    // The countdown in field 1 is on the same millisecond scale as the arrival times: a countdown
    // of 5000 puts the earliest TOSS 6000 after ROUNDSTART.
    EXPECT_GE(tosses.front().at - rounds.front().at, rounds.front().fields.value(1).toInt() + 1000);
    EXPECT_GE(turns.front().at - tosses.front().at, 1200);
}

// Two players share one table, one of them just watching, so that what is sent to the whole table
// can be told from answers to the sender.
TEST_F(GamesTest, ChatIsRelayedToEveryoneAndAReturnSeesTheRunningHand) {
    WirePlayer me(QStringLiteral("ravi"), clock), friendly(QStringLiteral("sunil"), clock);
    join(me, wire::Variant::Point, QStringLiteral("1202"));
    join(friendly, wire::Variant::Point, QStringLiteral("1202"));
    me.send(QStringLiteral("MSG"), {QStringLiteral("1202"), QStringLiteral("hello all")});
    settle();
    // The speaker hears the line back as well, once, and the server puts the speaker's name
    // between the table and the text.
    for (const WirePlayer* p : {&me, &friendly}) {
        ASSERT_EQ(p->count(QStringLiteral("MSG")), 1);
        EXPECT_EQ(p->heard(QStringLiteral("MSG")).front().fields,
                  (QStringList{QStringLiteral("MSG"), QStringLiteral("1202"), QStringLiteral("ravi"),
                               QStringLiteral("hello all")}));
    }

    me.send(QStringLiteral("CREDITINFO"));
    me.send(QStringLiteral("SEATRESERVEDREQ"), {me.nick(), QStringLiteral("5")});
    settle();
    EXPECT_EQ(friendly.heard(QStringLiteral("SEATRESERVED")).front().fields.value(2), QStringLiteral("ravi"));
    me.send(QStringLiteral("TAKECREDIT"),
            {QStringLiteral("1202"), QStringLiteral("5"), QStringLiteral("200"), QStringLiteral("0")});
    // One CARDS and at least two TURNs mean that the hand is dealt and under way, which is the
    // state the return must rebuild.
    ASSERT_TRUE(runUntil(
        [&] { return me.count(QStringLiteral("CARDS")) == 1 && me.count(QStringLiteral("TURN")) >= 2; },
        60000));

    // The link drops and comes back in the middle of the hand.
    me.disconnect();
    // The server has to notice the closed link before the same name joins again, or the return
    // would meet a link still held as open.
    settle();
    WirePlayer back(QStringLiteral("ravi"), clock);
    join(back, wire::Variant::Point, QStringLiteral("1202"));
    const QStringList words = back.words();
    ASSERT_GE(words.size(), 6);
    EXPECT_EQ(words.mid(0, 2), (QStringList{QStringLiteral("TABLEDETAILS"), QStringLiteral("TBLINFO")}));
    // A returning player gets no new deal: the joker comes first, then the held cards as GROUP,
    // then the open card.
    const int joker = indexOf(words, QStringLiteral("JOKER"));
    const int group = indexOf(words, QStringLiteral("GROUP"));
    ASSERT_GE(joker, 0);
    EXPECT_LT(joker, group);
    EXPECT_LT(group, indexOf(words, QStringLiteral("OPENDECK")));
    const QStringList groups = back.heard(QStringLiteral("GROUP")).front().fields.mid(1);
    EXPECT_GE(groups.size(), 2);
    // The player never turned on autoPlay and so holds no picked card above the thirteen. Empty
    // parts are kept in this split, so an empty group would spoil the count.
    EXPECT_EQ(groups.join(QChar(',')).split(QChar(',')).size(), 13);
}

TEST_F(GamesTest, DealGameOfTwoHandsEndsWithItsWinner) {
    WirePlayer me(QStringLiteral("anil"), clock);
    join(me, wire::Variant::Deal, QStringLiteral("1501"));
    me.autoPlay = true;
    // At a Deal table the seat request alone brings the player into the game; no TAKECREDIT
    // follows as it does at the Point table.
    me.send(QStringLiteral("SEATRESERVEDREQ"), {me.nick(), QStringLiteral("2"), QStringLiteral("1501")});
    ASSERT_TRUE(runUntil([&] { return me.count(QStringLiteral("SHOWWINNER")) == 1; }, 60 * 60 * 1000));
    EXPECT_EQ(accounts.balance(me.nick(), false) < 10000, true);
    EXPECT_EQ(me.count(QStringLiteral("WINNERPOINT")), 2);
    const QStringList words = me.words();
    EXPECT_GT(indexOf(words, QStringLiteral("SHOWWINNER")), words.lastIndexOf(QStringLiteral("WINNERPOINT")));
    EXPECT_EQ(me.heard(QStringLiteral("SHOWWINNER")).front().fields.value(3), QStringLiteral("Y"));
    expectHandStart(words, 0);
    expectResults(me);
    // Chips only change hands: after each hand the two players still hold 2 x 160 between them.
    for (int w = indexOf(words, QStringLiteral("WINNERPOINT")); w >= 0;
         w = indexOf(words, QStringLiteral("WINNERPOINT"), w + 1)) {
        // The TBLINFO right after WINNERPOINT holds one record per field after its word, with
        // parts divided by colons; part 2 is the player's chips. A record without that part adds
        // 0.
        double chips = 0;
        for (const QString& record : me.heard()[static_cast<std::size_t>(w + 1)].fields.mid(1))
            chips += record.split(QChar(':')).value(2).toDouble();
        EXPECT_EQ(chips, 320);
    }
    // The deal animation is longer here: the first turn waits for it.
    EXPECT_GE(me.heard(QStringLiteral("TURN")).front().at - me.heard(QStringLiteral("TOSS")).front().at,
              3800);
    // Taking up the offer seats the player for a new game, which waits until the offer has run out.
    const platform::Millis shown = me.heard(QStringLiteral("SHOWWINNER")).front().at;
    me.send(QStringLiteral("SEATRESERVEDREQ"), {me.nick(), QStringLiteral("2"), QStringLiteral("1501")});
    // The first game used up two ROUNDSTARTs, one per hand, so the third belongs to the new game.
    ASSERT_TRUE(runUntil([&] { return me.count(QStringLiteral("ROUNDSTART")) == 3; }, 60 * 1000));
    EXPECT_EQ(me.seat(), 2);
    EXPECT_GE(me.heard(QStringLiteral("ROUNDSTART")).back().at - shown, 10000);
    ASSERT_TRUE(runUntil([&] { return me.count(QStringLiteral("JOKER")) == 3; }, 60 * 1000));
    // This is the third JOKER the player hears but the first of the new game, so the field reads 1
    // and not 3.
    EXPECT_EQ(me.heard(QStringLiteral("JOKER")).back().fields.value(2), QStringLiteral("1"));
}

TEST_F(GamesTest, PoolPlayerOverTheLimitIsOutAndTheGameHasAWinner) {
    WirePlayer me(QStringLiteral("priya"), clock);
    join(me, wire::Variant::Pool, QStringLiteral("1603"));
    me.autoPlay = true;
    me.send(QStringLiteral("SEATRESERVEDREQ"), {me.nick(), QStringLiteral("2"), QStringLiteral("1603")});
    // Three hours of table time are at most 43200 steps of 250 ms; the length of a Pool game
    // depends on the cards, hence the wide limit.
    ASSERT_TRUE(runUntil([&] { return me.count(QStringLiteral("SHOWWINNER")) == 1; }, 3 * 60 * 60 * 1000));
    expectResults(me);
    expectPicksAnswered(me);
    // Whoever lost went over 101 points: the last TBLINFO before the winner shows a player off the table.
    const QStringList words = me.words();
    const int shown = indexOf(words, QStringLiteral("SHOWWINNER"));
    const int info = static_cast<int>(words.lastIndexOf(QStringLiteral("TBLINFO"), shown));
    bool someoneOut = false;
    // Both signs must stand in the same record: part 3 is "0" for a player off the table, and part
    // 2, the score, is at least 101.
    for (const QString& record : me.heard()[static_cast<std::size_t>(info)].fields.mid(1))
        someoneOut = someoneOut || (record.split(QChar(':')).value(3) == QLatin1String("0") &&
                                    record.split(QChar(':')).value(2).toInt() >= 101);
    EXPECT_TRUE(someoneOut);
}

TEST_F(GamesTest, TournamentFromRegistrationToItsWinPanel) {
    const QString tid = games.tournaments().front().tournamentId;
    QString message;
    ASSERT_TRUE(games.registerPlayer(tid, QStringLiteral("kiran"), &message)) << message.toStdString();
    // Registering the same name twice for a tournament is refused.
    EXPECT_FALSE(games.registerPlayer(tid, QStringLiteral("kiran"), &message));
    QString table;
    QStringList seated;
    // Set before the clock moves, so that the start cannot pass unheard; the player needs the
    // table's id from it to join.
    games.onTournamentStart = [&](const QString& t, const QString& tableId, const QStringList& players) {
        EXPECT_EQ(t, tid);
        table = tableId;
        seated = players;
    };
    ASSERT_TRUE(runUntil([&] { return !table.isEmpty(); }, 2 * 60 * 1000));
    // The list names the registered player and leaves out the bots that fill the table.
    EXPECT_EQ(seated, QStringList{QStringLiteral("kiran")});

    WirePlayer me(QStringLiteral("kiran"), clock);
    me.autoPlay = true;
    // A tournament join carries the tournament's id in the last field, where the other tables get
    // "null".
    join(me, wire::Variant::Tournament, table, tid);
    EXPECT_EQ(me.heard(QStringLiteral("TABLEDETAILS")).front().fields.value(8), table);
    ASSERT_TRUE(runUntil([&] { return me.count(QStringLiteral("SHOWWINNER")) == 1; }, 60 * 60 * 1000));
    const QStringList win = me.heard(QStringLiteral("SHOWWINNER")).front().fields;
    EXPECT_EQ(win.size(), 6);
    EXPECT_EQ(me.count(QStringLiteral("SCOREBOARD")), 2);
    expectResults(me);
    EXPECT_EQ(games.tournaments().front().status, QStringLiteral("Complete"));
    // Once the win panel has had its time, the stay at the table ends.
    ASSERT_TRUE(runUntil([&] { return me.count(QStringLiteral("LOGGEDOUT")) == 1; }, 60 * 1000));
    EXPECT_GE(
        me.heard(QStringLiteral("LOGGEDOUT")).front().at - me.heard(QStringLiteral("SHOWWINNER")).front().at,
        20 * 1000);
    EXPECT_EQ(me.heard().back().fields, (QStringList{QStringLiteral("LOGGEDOUT"), me.nick()}));
}

}  // namespace
}  // namespace standin::test

namespace standin::test {
namespace {

// Everything a player hears in a Deal game against the bots, from games shuffled from `seed`.
std::vector<QStringList> dealGameHeard(quint64 seed) {
    // Clock, accounts and games are made anew for each call, so a second game cannot inherit
    // balances or time from the first and the seed is the one thing that differs.
    platform::Clock clock(platform::Clock::Mode::Manual);
    Accounts accounts;
    Games games(accounts, seed, clock);
    EXPECT_TRUE(games.listen(QHostAddress::LocalHost, {0, 0, 0, 0}));
    WirePlayer me(QStringLiteral("nila"), clock);
    EXPECT_TRUE(me.connectTo(games.port(wire::Variant::Deal)));
    me.send(QStringLiteral("JOINTBL"), {me.nick(), QStringLiteral("1501"), QStringLiteral("15"),
                                        QStringLiteral("P"), QStringLiteral("null")});
    me.send(QStringLiteral("SEATRESERVEDREQ"), {me.nick(), QStringLiteral("2"), QStringLiteral("1501")});
    me.autoPlay = true;
    // At most 14400 steps of 250 ms, one hour of table time; a game that never ends stops there
    // instead of hanging the test.
    for (int step = 0; step < 4 * 60 * 60 && me.count(QStringLiteral("SHOWWINNER")) == 0; ++step) {
        settle();
        clock.advance(kStep);
    }
    std::vector<QStringList> heard;
    // The arrival times are left out, so two games are compared by what was said and in which
    // order.
    for (const Heard& h : me.heard())
        heard.push_back(h.fields);
    return heard;
}

TEST(SeedTest, TheSameSeedPlaysTheSameGame) {
    const auto first = dealGameHeard(11);
    // Two games in which nothing was heard would also be equal, so an empty record must fail
    // first.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(dealGameHeard(11), first);
    EXPECT_NE(dealGameHeard(12), first);
}

TEST_F(GamesTest, ATournamentPlayerWhoStopsPlayingIsAwayUntilBack) {
    const QString tid = games.tournaments().front().tournamentId;
    const QString table = startTournamentFor(QStringLiteral("lata"));
    ASSERT_FALSE(table.isEmpty());
    // This player never turns on autoPlay, so the turns run out unanswered until the server
    // reports AWAY.
    WirePlayer me(QStringLiteral("lata"), clock);
    join(me, wire::Variant::Tournament, table, tid);
    ASSERT_TRUE(runUntil([&] { return me.count(QStringLiteral("AWAY")) == 1; }, 10 * 60 * 1000));
    const QString seat = QString::number(me.seat());
    EXPECT_EQ(me.heard(QStringLiteral("AWAY")).front().fields, (QStringList{QStringLiteral("AWAY"), seat}));

    // While away, the player's turns pass in a moment.
    const auto ownTurns = [&] {
        int n = 0;
        for (const Heard& h : me.heard(QStringLiteral("TURN")))
            n += h.fields.value(1) == seat ? 1 : 0;
        return n;
    };
    const int before = ownTurns();
    ASSERT_TRUE(runUntil([&] { return ownTurns() == before + 1; }, 5 * 60 * 1000));
    const platform::Millis started = clock.now();
    ASSERT_TRUE(runUntil(
        [&] {
            // The wait ends when the newest command is a TURN for another seat, which shows that
            // the player's own turn is over.
            return me.heard().back().word() == QLatin1String("TURN") &&
                   me.heard().back().fields.value(1) != seat;
        },
        60 * 1000));
    // Both moments are seen at steps of 250 ms, so the measured time is coarse by about a step;
    // the bound of 3000 leaves room for that.
    EXPECT_LE(clock.now() - started, 3000);

    me.send(QStringLiteral("IAMBACK"), {me.nick()});
    settle();
    ASSERT_EQ(me.count(QStringLiteral("IAMBACK")), 1);
    EXPECT_EQ(me.heard(QStringLiteral("IAMBACK")).front().fields.value(1), seat);
}

// The operator's chat controls end a stay: "/suspend" the speaker's own, "/disable" everyone's at the
// table; taking the games down disables every table.
TEST_F(GamesTest, TheOperatorSuspendsAPlayerOrDisablesATable) {
    WirePlayer me(QStringLiteral("pooja"), clock), friendly(QStringLiteral("rekha"), clock);
    for (WirePlayer* p : {&me, &friendly}) {
        join(*p, wire::Variant::Deal, QStringLiteral("1502"));
        p->send(QStringLiteral("SEATRESERVEDREQ"), {p->nick(), QString::number(p == &me ? 5 : 6), "1502"});
    }
    settle();
    ASSERT_EQ(me.seat(), 5);
    me.send(QStringLiteral("MSG"), {QStringLiteral("1502"), QStringLiteral("/suspend")});
    settle();
    for (const WirePlayer* p : {&me, &friendly}) {
        // The command is carried out and not relayed: nobody at the table sees it as chat.
        EXPECT_EQ(p->count(QStringLiteral("MSG")), 0);
        ASSERT_EQ(p->count(QStringLiteral("SUSPEND")), 1);
        EXPECT_EQ(p->heard(QStringLiteral("SUSPEND")).front().fields.value(1), me.nick());
    }
    EXPECT_EQ(me.heard().back().word(), QStringLiteral("SUSPEND"));
    // The suspended player's hand is gone while the neighbour's remains, so the command touched
    // one stay and not the table.
    EXPECT_FALSE(games.handOf(QStringLiteral("1502"), me.nick()));
    EXPECT_TRUE(games.handOf(QStringLiteral("1502"), friendly.nick()));

    WirePlayer watcher(QStringLiteral("sita"), clock);
    join(watcher, wire::Variant::Deal, QStringLiteral("1502"));
    // The blanks around the word show that the command is trimmed before it is compared.
    friendly.send(QStringLiteral("MSG"), {QStringLiteral("1502"), QStringLiteral(" /disable ")});
    settle();
    // The watcher holds no seat and is still told, since disabling reaches every link at the
    // table.
    for (const WirePlayer* p : {&friendly, &watcher}) {
        EXPECT_EQ(p->heard().back().word(), QStringLiteral("GAMEDISABLE"));
    }
    EXPECT_FALSE(games.handOf(QStringLiteral("1502"), friendly.nick()));

    WirePlayer pointPlayer(QStringLiteral("tara"), clock);
    join(pointPlayer, wire::Variant::Point, QStringLiteral("1202"));
    games.disableAll();
    settle();
    EXPECT_EQ(pointPlayer.heard().back().word(), QStringLiteral("GAMEDISABLE"));
}

// A tournament player whose link is down when the turn comes is reported away at once, and hears it on
// coming back.
TEST_F(GamesTest, ATournamentPlayerWithoutALinkIsAwayAndHearsItOnReturn) {
    const QString tid = games.tournaments().front().tournamentId;
    const QString table = startTournamentFor(QStringLiteral("usha"));
    ASSERT_FALSE(table.isEmpty());
    WirePlayer me(QStringLiteral("usha"), clock), watcher(QStringLiteral("vani"), clock);
    join(me, wire::Variant::Tournament, table, tid);
    join(watcher, wire::Variant::Tournament, table, tid);
    const QString seat = QString::number(me.seat());
    // The link is cut after the cards are dealt, so the player is in the hand when the turn comes
    // round.
    ASSERT_TRUE(runUntil([&] { return me.count(QStringLiteral("CARDS")) == 1; }, 60 * 1000));
    me.disconnect();
    // Other errors are passed over, and the first 3014 row decides by its seat in field 3.
    const auto away = [&] {
        for (const Heard& h : watcher.heard(QStringLiteral("ERROR")))
            if (h.fields.value(1) == QLatin1String("3014")) return h.fields.value(3) == seat;
        return false;
    };
    ASSERT_TRUE(runUntil(away, 10 * 60 * 1000));
    // With the link down the table hears the ERROR row in place of AWAY, which is what a player
    // who is linked but idle gets.
    EXPECT_EQ(watcher.count(QStringLiteral("AWAY")), 0);

    WirePlayer back(QStringLiteral("usha"), clock);
    join(back, wire::Variant::Tournament, table, tid);
    EXPECT_EQ(back.heard().back().fields,
              (QStringList{QStringLiteral("ERROR"), QStringLiteral("3014"), QString(), seat}));
    back.send(QStringLiteral("IAMBACK"), {back.nick()});
    settle();
    // The watcher hears the return too, so the news goes to the table and not just to the one who
    // came back.
    EXPECT_EQ(watcher.heard(QStringLiteral("IAMBACK")).back().fields.value(1), seat);
}

}  // namespace
}  // namespace standin::test
