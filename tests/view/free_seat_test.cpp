// A seat let go reads as free: whichever way the table frees it, the window draws it as a seat nobody
// held, whatever name, chips, status and marks its last player left in it. A tournament frees no seat
// (its seats go at the game's end, and it ignores a seat let go), so the ways are those of the others.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>

#include "table/view/sideflows/results_look.h"
#include "view_fixture.h"

namespace table::view {
namespace {

using testing::details;
using testing::TableFixture;
using V = wire::Variant;

constexpr QSize kFullSize{1920, 1080};
// How far apart two pictures of the same drawing may be in a channel: a GPU does not always smooth an
// edge alike twice. A text or mark drawn on the plate is far further from the plate's colours.
constexpr int kSameColour = 24;

int distance(const QColor& a, const QColor& b) {
    return std::max(
        {std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

// Bob and cy in the hand, dev out of it, with a dropped mark and the mark of a lost line.
const char* const kThree = "TBLINFO|1:bob:500:1:1:true|2:cy:500:1:1:true|3:dev:500:1:0:true!";
const char* const kTwo = "TBLINFO|1:bob:500:1:1:true|2:cy:500:1:1:true!";

// Asha at seat 2 beside bob and cy, in a running hand the server gave her.
void inHand(TableFixture& t) {
    t.server(details(t.variant.variant(), 6) +
             "TBLINFO|1:bob:500:1:1:true|2:asha:500:1:1:true|3:cy:500:1:1:true!");
    t.server("JOKER|31!OPENDECK|20!GROUP|4,5,6,7|13,26,39|0,1,2|40,41,42!TURN|1|30|15!");
}

// A press and release on the middle of a seat, as a finger taps it.
void tapSeat(TableFixture& t, int n) {
    const QPointF at = t.seat(n).stageBounds().center();
    t.display.press(at);
    t.display.release(at);
    t.settle();
}

// A watcher sees dev's seat given up: the server frees it and lists the table without dev.
void letGoWhileWatched(TableFixture& t) {
    t.server(details(t.variant.variant(), 6));
    t.view->state().round.actualGameStart = true;  // a hand under way, so dev shows as dropped
    t.server(kThree);
    t.server("DISCONNECTPLAYER|3!");
    t.server("SEATUNRESERVED|3!");
    t.server(kTwo);
}

// The player asks for seat 3 and lets the buy-in run out: the server frees the seat.
void buyInRunsOut(TableFixture& t) {
    t.server(details(V::Point, 6) + "TBLINFO|1:bob:500:1:1:true!");
    tapSeat(t, 3);
    t.server("BANK|asha|5000!SEATRESERVEDRES|3|30!");
    t.settle(30000);
    t.server("SEATUNRESERVED|3!");
}

// The player asks for seat 3, and the line goes while the buy-in box is open.
void lineGoesInTheBuyIn(TableFixture& t) {
    t.server(details(V::Point, 6) + "TBLINFO|1:bob:500:1:1:true!");
    tapSeat(t, 3);
    t.server("BANK|asha|5000!SEATRESERVEDRES|3|30!");
    t.line().peerClose();
    t.settle();
}

// The line goes in the middle of a hand, and by the time it is back the player's seat has gone.
void lineGoesInAHand(TableFixture& t) {
    inHand(t);
    t.line().peerClose();
    t.settle();
    t.line().accept();
    t.settle();
    t.server(details(t.variant.variant(), 6) + "TBLINFO|1:bob:500:1:1:true|3:cy:500:1:1:true!");
}

// The player misses three turns at a table of two and is put out of the seat, which Point lays out
// afresh (Deal and Pool keep it as it was until the server frees it).
void turnsMissed(TableFixture& t) {
    t.server(details(t.variant.variant(), 2) + "TBLINFO|1:bob:500:1:1:true|2:asha:500:1:1:true!");
    t.server("JOKER|31!OPENDECK|20!GROUP|4,5,6,7|13,26,39|0,1,2|40,41,42!TURN|2|30|15!");
    t.server("ERROR|3009!TBLINFO|1:bob:500:1:1:true!");
}

// The game at a table of two is over: the table lays its two seats out afresh for the next game, and
// the results and the offer to play again go unanswered.
void gameEnds(TableFixture& t) {
    t.server(details(t.variant.variant(), 2) + "TBLINFO|1:bob:500:1:1:true|2:asha:500:1:1:true!");
    t.server("JOKER|31!OPENDECK|20!GROUP|4,5,6,7|13,26,39|0,1,2|40,41,42!TURN|1|30|15!");
    t.server("RUMMY|bob|0|160|1,2,3|14,15,16!RUMMY|asha|80|-80!WINNERPOINT|160|1!SHOWWINNER|bob|80|Y!");
    t.settle(resultsLookOf(t.variant.variant()).gameEndDelay);
}

struct Freeing {
    const char* name;
    std::vector<V> variants;
    std::function<void(TableFixture&)> free;
    int seat;
};
void PrintTo(const Freeing& f, std::ostream* os) {
    *os << f.name;
}

// The seat's own texts and marks, as its last player left them, or emptied.
struct SeatMarks {
    QString name, chips, status, away;
    bool dropped = false;
    int line = 1;
    int waiting = 1;

    static SeatMarks of(const platform::NodeRef& s, int n) {
        return {s.child(QStringLiteral("pl%1_txt").arg(n)).text(),
                s.child(QStringLiteral("pl%1_amt").arg(n)).text(),
                s.child(QStringLiteral("pl%1_status").arg(n)).text(),
                s.child(QStringLiteral("away_txt")).text(),
                s.child(QStringLiteral("statusMc")).visible(),
                s.child(QStringLiteral("Disconnected_mc")).state(),
                s.child(QStringLiteral("waitingAnim")).state()};
    }
    void put(const platform::NodeRef& s, int n) const {
        s.child(QStringLiteral("pl%1_txt").arg(n)).setText(name);
        s.child(QStringLiteral("pl%1_amt").arg(n)).setText(chips);
        s.child(QStringLiteral("pl%1_status").arg(n)).setText(status);
        s.child(QStringLiteral("away_txt")).setText(away);
        s.child(QStringLiteral("statusMc")).setVisible(dropped);
        s.child(QStringLiteral("Disconnected_mc")).gotoAndStop(line);
        s.child(QStringLiteral("waitingAnim")).gotoAndStop(waiting);
    }
};

// Whether the window draws seat n as it draws it with its texts and marks emptied.
bool drawnAsEmptied(TableFixture& t, int n) {
    testing_support::resizeNow(t.display, kFullSize);
    const platform::NodeRef s = t.seat(n);
    const QImage shot = t.display.grab();
    const SeatMarks kept = SeatMarks::of(s, n);
    SeatMarks{}.put(s, n);
    t.settle();
    const QImage emptied = t.display.grab();
    kept.put(s, n);
    t.settle();
    EXPECT_EQ(shot.size(), emptied.size());
    const qreal dpr = shot.devicePixelRatio();
    const QRectF box = s.stageBounds();
    const QRect area =
        QRectF(t.display.stageToWindow(box.topLeft()) * dpr, t.display.stageToWindow(box.bottomRight()) * dpr)
            .toAlignedRect()
            .intersected(shot.rect());
    EXPECT_FALSE(area.isEmpty());
    int most = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            most = std::max(most, distance(shot.pixelColor(x, y), emptied.pixelColor(x, y)));
    return most <= kSameColour;
}

class FreeSeat : public ::testing::TestWithParam<Freeing> {};

TEST_P(FreeSeat, ShowsNoNameChipsStatusOrMarkOfItsLastPlayer) {
    const Freeing& f = GetParam();
    for (const V v : f.variants) {
        SCOPED_TRACE(wire::linkOf(v).name);
        TableFixture t(v);
        f.free(t);
        ASSERT_EQ(t.view->seats().stateOf(f.seat), SeatState::Open);
        // The seat keeps what its player left in it until it is written again; it is only not shown.
        EXPECT_FALSE(t.seat(f.seat).child(QStringLiteral("pl%1_txt").arg(f.seat)).text().isEmpty());
        EXPECT_TRUE(drawnAsEmptied(t, f.seat));
        t.shoot(QStringLiteral("free-seat-%1-%2").arg(QLatin1String(f.name), wire::linkOf(v).name));
    }
}

const std::vector<V> kSeatsFree = {V::Point, V::Deal, V::Pool};

INSTANTIATE_TEST_SUITE_P(View, FreeSeat,
                         ::testing::Values(Freeing{"let-go-while-watched", kSeatsFree, letGoWhileWatched, 3},
                                           Freeing{"buy-in-runs-out", {V::Point}, buyInRunsOut, 3},
                                           Freeing{
                                               "line-goes-in-the-buy-in", {V::Point}, lineGoesInTheBuyIn, 3},
                                           Freeing{"line-goes-in-a-hand", kSeatsFree, lineGoesInAHand, 2},
                                           Freeing{"turns-missed", {V::Point}, turnsMissed, 2},
                                           Freeing{"game-ends", {V::Deal, V::Pool}, gameEnds, 2}),
                         [](const auto& p) {
                             std::string name = p.param.name;
                             std::erase(name, '-');
                             return name;
                         });

// A player whose record left the seat open for a lost line is still shown there, by name.
TEST(FreeSeat, AnOpenSeatOfAPlayerWhoseLineWentShowsThePlayer) {
    for (const V v : {V::Deal, V::Pool}) {
        SCOPED_TRACE(wire::linkOf(v).name);
        TableFixture t(v);
        t.server(details(v, 6));
        t.view->state().round.actualGameStart = true;
        t.server("TBLINFO|1:bob:500:1:1:true|2:cy:500:1:1:true|5:eve:500:0:1:false!");
        ASSERT_EQ(t.view->seats().stateOf(5), SeatState::Open);
        EXPECT_FALSE(drawnAsEmptied(t, 5));
        t.shoot(QStringLiteral("free-seat-line-gone-%1").arg(wire::linkOf(v).name));
    }
}

}  // namespace
}  // namespace table::view
