// Feeds the lobby screen whatever the web service could answer, mixed with taps and the clock running
// on. Input lines, each one of
//   ~N            let N milliseconds pass (at most a minute)
//   #name         tap the named control, if the lobby shows one
//   =N            hold a finger on list row N and lift it
//   ?STATUS BODY  the oldest waiting web call is answered with that status and body
//   $             the shell asks the lobby for the cashier's address, as it does after a login
// A lobby is built fresh for every input.
#include <cstdint>

#include "harness.h"

#include "lobby/lobby_fixture.h"

namespace {

void play(lobby_test::LobbyRig& rig, const QByteArray& line) {
    if (line.startsWith('~')) {
        rig.settle(fuzzing::waitOf(line));
    } else if (line.startsWith('#')) {
        rig.tap(QString::fromUtf8(line.mid(1)));
    } else if (line.startsWith('=')) {
        if (rig.display.find(QStringLiteral("row%1").arg(line.mid(1).toInt())).valid())
            rig.tapRow(line.mid(1).toInt());
    } else if (line == "$") {
        rig.lobby->getCashierURL();
        rig.settle();
    } else if (line.startsWith('?')) {
        fuzzing::answerWeb(rig.web, line);
        rig.settle();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        lobby_test::LobbyRig rig;
        rig.start();
        const QByteArray text(reinterpret_cast<const char*>(data), static_cast<int>(size));
        for (const QByteArray& line : text.split('\n'))
            play(rig, line);
        rig.settle(fuzzing::kAfterMs);
    }
    fuzzing::deleteLeftovers();
    return 0;
}
