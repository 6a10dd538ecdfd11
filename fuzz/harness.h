#pragma once
// What the fuzz harnesses share: the Qt application they run in, and the input lines that every one of
// them understands.

#include <QByteArray>
#include <QGuiApplication>
#include <algorithm>

#include "platform/web_fake.h"

namespace fuzzing {

// The longest wait one input line may ask for.
inline constexpr int kMaxWaitMs = 60000;
// How long the clock runs on after the last line: whatever is still pending must find nothing broken.
inline constexpr int kAfterMs = 5000;

// Off screen, with the software renderer; kept to the end of the process, so that Qt is not torn down
// under the last input's statics.
inline void startQt(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    static auto* app = new QGuiApplication(*argc, *argv);
    (void)app;
}

// Items the input took off the screen are deleted from the event loop, which a harness never enters:
// without this every input would leave its whole screen behind.
inline void deleteLeftovers() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// "~N": the milliseconds to let pass, within bounds.
inline int waitOf(const QByteArray& line) {
    return std::clamp(line.mid(1).toInt(), 0, kMaxWaitMs);
}

// "?STATUS BODY": the oldest waiting web call is answered so.
inline void answerWeb(platform::FakeWebService& web, const QByteArray& line) {
    const int space = line.indexOf(' ');
    const int status = line.mid(1, space < 0 ? -1 : space - 1).toInt();
    web.answer(status, space < 0 ? QByteArray{} : line.mid(space + 1));
}

}  // namespace fuzzing
