#pragma once
// A two-seat table of any variant at which asha (seat 2) holds the sorted hand 2-10 of clubs, the two
// of diamonds, the two of hearts, the two of spades and the printed joker; sevens are wild. The rig
// touches the hand and the decks as a finger would and reads what went out.

#include <algorithm>
#include <vector>

#include "view_fixture.h"

namespace table::view::testing {

inline QString tableDetails(wire::Variant v) {
    switch (v) {
        case wire::Variant::Point:
            return QStringLiteral("TABLEDETAILS|2|Emerald|100|1000|1|5|50!");
        case wire::Variant::Tournament:
            return QStringLiteral("TABLEDETAILS|2|Final|10|3|Diwali Cup|5000|730|101!");
        default:
            return QStringLiteral("TABLEDETAILS|2|Ruby|50|2|5|10|900!");
    }
}

// Cuts the hand, in its order, into groups of these sizes and lays it out again.
inline void cutHand(Rummy_View& view, const std::vector<int>& groupSizes) {
    Hand& hand = view.state().hand.cards;
    std::vector<HandCard> all;
    for (const Group& g : hand.groups)
        all.insert(all.end(), g.begin(), g.end());
    hand.groups = {};
    auto next = all.begin();
    for (std::size_t g = 0; g < groupSizes.size(); ++g)
        for (int i = 0; i < groupSizes[g]; ++i)
            hand.groups[g].push_back(*next++);
    view.arrangement().CheckEmptyGroups();
}

struct HandRig : TableFixture {
    explicit HandRig(wire::Variant v, platform::PointerSource source = platform::PointerSource::Mouse)
        : TableFixture(v), pointer(source) {
        server(tableDetails(v) + "TBLINFO|1:bob:500:1:1:true|2:asha:500:1:1:true!");
        server("TOSS|1:7|2:40@2!JOKER|31!");
        server("CARDS|0:13:26:39:52:1:2:3:4:5:6:7:8!");
        settle(variant.deal.startDelay + 3000);
        view->state().round.actualGameStart = true;
    }
    Hand& hand() { return view->state().hand.cards; }
    CardKey key(int group, int index) { return hand().groups[group].at(index).key; }
    void tapAt(QPointF at) {
        display.press(at, pointer);
        display.release(at, pointer);
        settle();
    }
    void tapCard(CardKey k) { tapAt(grip(k)); }
    void drag(QPointF from, QPointF to) {
        display.press(from, pointer);
        settle();
        display.move((from + to) / 2, pointer);
        display.move(to, pointer);
        settle();
        display.release(to, pointer);
        settle(200);
    }
    void tapOpenCard() { tapAt(view->openCard().stageBounds().center()); }
    void tapClosedDeck() { tapAt(find(QStringLiteral("55")).stageBounds().center()); }
    bool shown(const char* button) { return view->layout().child(QString::fromLatin1(button)).x() > -1000; }
    // The codes of the hand, group by group, as the wire writes them.
    QString groupsOnScreen() {
        QStringList fields;
        for (const auto& g : hand().codes()) {
            if (g.empty()) continue;
            QStringList codes;
            for (int c : g)
                codes << QString::number(c);
            fields << codes.join(',');
        }
        return fields.join('|');
    }
    // What was sent from mark `from` on, without the error reports of nothing.
    QStringList sentFrom(int from) { return sentSinceJoin().mid(from); }
    int mark() { return sentSinceJoin().size(); }

    platform::PointerSource pointer;
};

}  // namespace table::view::testing
