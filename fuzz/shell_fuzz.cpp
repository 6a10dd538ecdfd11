// Feeds a logged-in shell whatever the lobby server could send, mixed with web replies, taps, the clock
// running on and a dropped link. Input lines, each one of
//   ~N            let N milliseconds pass (at most a minute)
//   #name         tap the named control, if the screen shows one
//   ^             the lobby server closes the connection
//   +             the lobby server accepts the newest connection
//   ?STATUS BODY  the oldest waiting web call is answered with that status and body
//   %BYTES        these bytes arrive on the lobby link as they stand, unframed and unciphered
//   anything else: one lobby command, its fields separated by tabs
// The shell is built fresh for every input.
#include <cstdint>

#include "harness.h"

#include "support/shell_rig.h"

namespace {

void play(testing_support::ShellRig& rig, const QByteArray& line) {
    if (line.startsWith('~')) {
        rig.settle(fuzzing::waitOf(line));
    } else if (line.startsWith('#')) {
        rig.tap(QString::fromUtf8(line.mid(1)));
    } else if (line == "^") {
        if (rig.lobbyIndex() >= 0 && rig.lobbyLine().connected) rig.lobbyLine().peerClose();
        rig.settle();
    } else if (line == "+") {
        if (rig.lobbyIndex() >= 0 && !rig.lobbyLine().connected && !rig.lobbyLine().released())
            rig.lobbyLine().accept();
        rig.settle();
    } else if (line.startsWith('?')) {
        fuzzing::answerWeb(rig.web, line);
        rig.settle();
    } else if (line.startsWith('%')) {
        if (rig.lobbyIndex() >= 0 && rig.lobbyLine().connected) rig.lobbyLine().deliver(line.mid(1));
        rig.settle();
    } else if (!line.isEmpty() && rig.lobbyIndex() >= 0 && rig.lobbyLine().connected) {
        rig.lobbySays(QString::fromUtf8(line));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        testing_support::ShellRig rig;
        rig.logIn();
        const QByteArray text(reinterpret_cast<const char*>(data), static_cast<int>(size));
        for (const QByteArray& line : text.split('\n'))
            play(rig, line);
        rig.settle(fuzzing::kAfterMs);
    }
    fuzzing::deleteLeftovers();
    return 0;
}
