// Many turns of play at random: taps, drags, drags whose touch the system takes away, the Group button,
// picks from either deck, discards by button and by drag, and the server's time-outs arriving at any
// moment, also while a pick flies or a card is held. A scripted server keeps what it believes the player
// holds; at no step may the hand hold a card the server did not give, and after every turn the hand on
// screen, the hand the server believes and the last grouping sent must all be one.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "hand_play_rig.h"

namespace table::view {
namespace {

using testing::HandRig;

class SeededPlay : public ::testing::TestWithParam<wire::Variant> {};
INSTANTIATE_TEST_SUITE_P(View, SeededPlay,
                         ::testing::Values(wire::Variant::Point, wire::Variant::Deal, wire::Variant::Pool,
                                           wire::Variant::Tournament),
                         [](const auto& p) { return std::string(wire::linkOf(p.param).name); });

// The server's side: the stock, the open pile, and the player's cards as it believes them.
struct ScriptedServer {
    explicit ScriptedServer(HandRig& rig, unsigned seed) : r(rig), rng(seed) {
        for (int deck = 0; deck < 2; ++deck)
            for (int code = 0; code <= 52; ++code)
                stock.push_back(code);
        for (int code : {0, 13, 26, 39, 52, 1, 2, 3, 4, 5, 6, 7, 8}) {
            stock.erase(std::find(stock.begin(), stock.end(), code));
            held.insert(code);
        }
        std::shuffle(stock.begin(), stock.end(), rng);
        pile.push_back(draw());
        r.server(openDeck());
        read = r.mark();
    }
    int draw() {
        const int c = stock.back();
        stock.pop_back();
        return c;
    }
    int chance(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }
    QString openDeck() const {
        QStringList codes;
        for (int c : pile)
            codes << QString::number(c);
        return pile.empty() ? QStringLiteral("OPENDECK!") : "OPENDECK|" + codes.join(':') + "!";
    }
    // Answers what the client sent since the last look; the answers wait in `replies`.
    void readClient() {
        const QStringList sent = r.sentFrom(read);
        read += sent.size();
        for (const QString& cmd : sent) {
            const QStringList f = cmd.chopped(1).split('|');
            if (f[0] == "REQCARD" && f[2] == "C") {
                const int c = draw();
                held.insert(c);
                replies << QStringLiteral("RESPCARD|2|C|%1!").arg(c);
            } else if (f[0] == "REQCARD" && f[2] == "O") {
                const int c = pile.back();
                pile.pop_back();
                held.insert(c);
                replies << QStringLiteral("RESPCARD|2|O|%1!").arg(c) + openDeck();
            } else if (f[0] == "THROWNCARD") {
                const int c = f[2].toInt();
                ASSERT_TRUE(held.count(c)) << "discarded a card it was never given: " << c;
                held.erase(held.find(c));
                pile.push_back(c);
                discarded = true;
                replies << QStringLiteral("THROWNCARD|2|%1!").arg(c) + openDeck();
            } else if (f[0] == "GROUP") {
                lastGroup = f.mid(3).join('|');
            } else {
                ADD_FAILURE() << "unexpected " << cmd.toStdString();
            }
        }
    }
    void answer() {
        readClient();
        const QStringList now = replies;
        replies.clear();
        for (const QString& reply : now)
            r.server(reply);
    }
    // The server discards a card of the player whose time ran out.
    void timeOut() {
        auto it = held.begin();
        std::advance(it, chance(static_cast<int>(held.size())));
        const int c = *it;
        held.erase(it);
        pile.push_back(c);
        discarded = true;
        r.server(QStringLiteral("TIMEOUTCARD|%1!").arg(c) + openDeck());
    }
    std::multiset<int> onScreen() const {
        std::multiset<int> codes;
        for (const auto& g : r.hand().codes())
            codes.insert(g.begin(), g.end());
        return codes;
    }
    // No card doubled, none the server did not give, and each card of the hand drawn once on the row.
    void check(const char* when) {
        const std::multiset<int> mine = onScreen();
        EXPECT_TRUE(std::includes(held.begin(), held.end(), mine.begin(), mine.end())) << when;
        std::set<CardKey> keys;
        std::set<QObject*> faces;
        for (const Group& g : r.hand().groups)
            for (const HandCard& c : g) {
                EXPECT_TRUE(keys.insert(c.key).second) << when;
                const platform::NodeRef face = r.view->handView().face(c.key);
                EXPECT_TRUE(face.valid() && face.visible()) << when;
            }
        EXPECT_LE(mine.size(), 14u) << when;
    }

    HandRig& r;
    std::mt19937 rng;
    std::vector<int> stock, pile;
    std::multiset<int> held;
    QStringList replies;
    QString lastGroup;
    int read = 0;
    bool discarded = false;
};

struct Player {
    HandRig& r;
    ScriptedServer& s;
    CardKey anyCard() {
        std::vector<CardKey> keys;
        for (const Group& g : r.hand().groups)
            for (const HandCard& c : g)
                keys.push_back(c.key);
        return keys.at(static_cast<std::size_t>(s.chance(static_cast<int>(keys.size()))));
    }
    // Where an x of the table's layout lies on the stage, from two places of the deck row.
    double stageX(double layoutX) {
        const QRectF closed = r.find("closeDeck").stageBounds(), finish = r.find("FinishSlot").stageBounds();
        const double perUnit = (finish.left() - closed.left()) / (1312 - 825);
        return closed.left() + (layoutX - 825) * perUnit;
    }
    CardKey lastCard() { return r.hand().groups[r.hand().lastUsedGroup()].back().key; }
    // A finger on the way somewhere whose touch the system takes away: the card goes back and nothing
    // is sent.
    void cancelledDrag(QPointF to) {
        const auto touch = platform::PointerSource::Touch;
        const QPointF from = r.grip(anyCard());
        r.display.press(from, touch);
        r.display.move((from + to) / 2, touch);
        r.display.move(to, touch);
        r.settle();
        const int before = r.mark();
        r.display.cancelTouch();
        r.settle();
        EXPECT_FALSE(r.view->gestures().holding());
        EXPECT_TRUE(r.sentFrom(before).isEmpty());
    }
    // A tap on a card, a drag along the hand row, a drag cut short by the system, or the Group button.
    void arrange() {
        if (r.hand().count() == 0) return;
        switch (s.chance(5)) {
            case 0:
            case 1:
                r.tapCard(anyCard());
                break;
            case 2: {
                // Along the hand row, and not off its ends, where the table's edge icons stand.
                QPointF to = r.grip(anyCard()) + QPointF(s.chance(300) - 60, s.chance(30) - 15);
                to.setX(std::clamp(to.x(), r.grip(r.hand().groups[0].front().key).x(),
                                   std::min(r.grip(lastCard()).x() + 100, stageX(1750))));
                r.drag(r.grip(anyCard()), to);
                break;
            }
            case 3:
                cancelledDrag(r.grip(anyCard()) + QPointF(s.chance(300) - 150, -s.chance(300)));
                break;
            default:
                if (r.shown("btnGroup")) r.tap(QStringLiteral("btnGroup"));
                break;
        }
        r.settle(s.chance(3) * 40);
        s.check("arranging");
    }
    void selectOnly(CardKey k) {
        for (CardKey selected : std::vector<CardKey>(r.hand().selection))
            r.tapCard(selected);
        r.tapCard(k);
    }
    // The turn's discard, as the player makes it or the clock does; or a discard by drag that the system
    // cuts short, which leaves it to the clock.
    void discard() {
        switch (s.chance(5)) {
            case 0: {
                selectOnly(anyCard());
                r.tap(QStringLiteral("btnDropCard"));
                break;
            }
            case 1:
                r.drag(r.grip(anyCard()), r.centreOf("openDeck"));
                break;
            case 2: {
                // The time runs out while a card is held.
                const QPointF from = r.grip(anyCard());
                r.display.press(from);
                r.display.move(from + QPointF(40, -30));
                r.settle();
                s.timeOut();
                r.display.release(from + QPointF(40, -30));
                r.settle();
                break;
            }
            case 3:
                cancelledDrag(r.centreOf("openDeck"));
                break;
            default:
                s.timeOut();
                break;
        }
    }
};

TEST_P(SeededPlay, NoCardIsEverLostOrDoubledAndTheServerHearsTheHandOnScreen) {
    HandRig r(GetParam());
    ScriptedServer s(r, 20261229u + static_cast<unsigned>(GetParam()));
    Player p{r, s};
    for (int turn = 0; turn < 30; ++turn) {
        SCOPED_TRACE(turn);
        s.discarded = false;
        r.server("TURN|2|30|15!");
        r.settle(100 + s.chance(2) * 100);
        for (int i = s.chance(3); i > 0; --i)
            p.arrange();
        const bool open = !s.pile.empty() && s.chance(2) == 0;
        open ? r.tapOpenCard() : r.tapClosedDeck();
        s.readClient();
        if (s.replies.isEmpty()) {  // a joker on the pile: the closed deck then, once the hint over it goes
            r.settle(2000);
            r.tapClosedDeck();
            s.readClient();
        }
        ASSERT_FALSE(s.replies.isEmpty()) << r.sentSinceJoin().join(' ').toStdString();
        // The answer comes at once, or after the player went on touching the hand.
        for (int i = s.chance(3); i > 0; --i)
            p.arrange();
        s.answer();
        s.check("picked");
        // Sometimes the time runs out while the pick still flies.
        if (s.chance(5) == 0)
            s.timeOut();
        else {
            r.settle(s.chance(5) * 100);
            for (int i = s.chance(3); i > 0; --i)
                p.arrange();
            p.discard();
        }
        s.answer();
        r.settle(500);
        s.answer();
        if (!s.discarded) s.timeOut();  // the discard came too early, or was refused: the clock ends the turn
        s.answer();
        s.check("discarded");
        // Another player's turn, while the player arranges.
        r.server("TURN|1|30|15!");
        for (int i = s.chance(3); i > 0; --i)
            p.arrange();
        const int theirs = s.draw();
        s.pile.push_back(theirs);
        r.server(QStringLiteral("RESPCARD|1|C|%1!THROWNCARD|1|%1!").arg(theirs) + s.openDeck());
        r.settle(800);
        s.answer();
        ASSERT_EQ(r.hand().count(), 13);
        EXPECT_EQ(s.onScreen(), s.held);
        EXPECT_EQ(s.lastGroup, r.groupsOnScreen());
        EXPECT_TRUE(r.sentSinceJoin().filter("ERRORLOG").isEmpty())
            << r.sentSinceJoin().filter("ERRORLOG").join(' ').toStdString();
    }
}

}  // namespace
}  // namespace table::view
