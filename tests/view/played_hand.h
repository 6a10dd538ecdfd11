#pragma once
// A dealt hand at a running table, for the tests of how a hand ends: asha plays at seat 2 with the
// sorted hand {2..10 of clubs} {2 of diamonds} {2 of hearts} {2 of spades, joker}; bob sits at seat 1,
// and at a six-seat table cy at 3 and dev at 4.

#include <ostream>

#include "view_fixture.h"

// Texts of the wire print as text when a test fails.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace table::view::testing {

struct PlayedHand : TableFixture {
    explicit PlayedHand(wire::Variant v, int seats = 2) : TableFixture(v) {
        server(details(v, seats) + (seats == 2
                                        ? QStringLiteral("TBLINFO|1:bob:500:1:1:true|2:asha:500:1:1:true!")
                                        : QStringLiteral("TBLINFO|1:bob:500:1:1:true|2:asha:500:1:1:true|"
                                                         "3:cy:500:1:1:true|4:dev:500:1:1:true!")));
        server("TOSS|1:7|2:40@2!JOKER|31!CARDS|0:13:26:39:52:1:2:3:4:5:6:7:8!");
        settle(variant.deal.startDelay + 3000);
        view->state().round.actualGameStart = true;
    }
    // The player's turn and a pick from the closed deck: the three of diamonds, 14, forms a fifth group.
    // The reports it sets off have gone out.
    void pickToFourteen() {
        server("TURN|2|30|15!RESPCARD|2|C|14!");
        settle(1000);
    }
    HandFlags& hand() { return view->state().hand; }
    // Where the card of `code` can be taken.
    QPointF grip(int code) {
        for (const Group& g : hand().cards.groups)
            for (const HandCard& c : g)
                if (c.card.code() == code) return TableFixture::grip(c.key);
        ADD_FAILURE() << "no card " << code << " in the hand";
        return {};
    }
    void tapCard(int code, platform::PointerSource by = platform::PointerSource::Mouse) {
        const QPointF at = grip(code);
        display.press(at, by);
        display.release(at, by);
        settle();
    }
    void drag(QPointF from, QPointF to, platform::PointerSource by = platform::PointerSource::Mouse) {
        display.press(from, by);
        display.move((from + to) / 2, by);
        display.move(to, by);
        display.release(to, by);
        settle();
    }
    // What the view sent after the first `from` commands since the join.
    QStringList sentFrom(int from) { return sentSinceJoin().mid(from); }
    bool shown(const char* part) {
        const platform::NodeRef n = view->layout().child(QString::fromLatin1(part));
        return n.visible() && n.x() != kOffScreen;
    }
};

}  // namespace table::view::testing
