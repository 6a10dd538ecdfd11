// Feeds a live table what a game server could send, mixed with the clock running on, taps on its
// controls and a dropped link. Input: the first byte picks the variant; then lines, each one of
//   ~N        let N milliseconds pass (at most a minute)
//   #name     tap the named control, if the table shows one
//   ^         the server closes the connection; the next "+" accepts the reconnection
//   +         the server accepts the newest connection
//   %BYTES    these bytes arrive as they stand, unframed and unciphered
//   anything else: commands from the server, ended by "!"
// A table is built fresh for every input, so whatever an input finds it finds again. Besides crashes
// and hangs, the harness stops on a hand that holds one card twice, and on a table still connected at
// the end that does not take the server's grouping as its whole hand: whatever came before, the next
// good command must work.
#include <cstdint>

#include <cstdlib>
#include <set>
#include "harness.h"

#include "view/view_fixture.h"

namespace {

using table::view::testing::TableFixture;

void checkHand(TableFixture& t) {
    std::set<table::view::CardKey> keys;
    const auto& hand = t.view->state().hand.cards;
    for (const auto& group : hand.groups)
        for (const auto& card : group)
            if (!keys.insert(card.key).second) std::abort();
}

void play(TableFixture& t, const QByteArray& line) {
    if (line.startsWith('~')) {
        t.settle(fuzzing::waitOf(line));
    } else if (line.startsWith('#')) {
        t.tap(QString::fromUtf8(line.mid(1)));
    } else if (line == "^") {
        if (t.line().connected) t.line().peerClose();
        t.settle();
    } else if (line == "+") {
        if (!t.line().connected && !t.line().released()) t.line().accept();
        t.settle();
    } else if (line.startsWith('%')) {
        if (t.line().connected) t.line().deliver(line.mid(1));
        t.settle();
    } else if (!line.isEmpty() && t.line().connected) {
        t.server(QString::fromUtf8(line.endsWith('!') ? line : line + '!'));
    }
    checkHand(t);
}

void checkNextGoodCommand(TableFixture& t) {
    if (!t.line().connected) return;
    // The end mark closes whatever partial frame the input left.
    t.line().deliver("#");
    t.settle();
    if (!t.line().connected) return;
    t.server(QStringLiteral("GROUP|4,5,6,7|13,26,39|0,1,2|40,41,42!"));
    std::multiset<int> codes;
    for (const auto& group : t.view->state().hand.cards.groups)
        for (const auto& card : group)
            codes.insert(card.card.code());
    if (codes != std::multiset<int>{4, 5, 6, 7, 13, 26, 39, 0, 1, 2, 40, 41, 42}) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    {
        const auto variant = static_cast<wire::Variant>(data[0] % 4);
        const QByteArray text(reinterpret_cast<const char*>(data + 1), static_cast<int>(size - 1));
        TableFixture t(variant);
        for (const QByteArray& line : text.split('\n'))
            play(t, line);
        checkNextGoodCommand(t);
        t.view.reset();
        t.settle(fuzzing::kAfterMs);
    }
    fuzzing::deleteLeftovers();
    return 0;
}
