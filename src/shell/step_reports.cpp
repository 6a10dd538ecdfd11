// A step of the shell that fails ends there and is reported to the lobby server, never to the player.
#include "shell/shell.h"

namespace shell {

void Main::reportShellError(const QString& text) {
    if (dbSocket_) dbSocket_->sendErrorReport(text);
}

void Main::reporting(const std::function<void()>& step, ReportText text) {
    try {
        step();
    } catch (const std::exception& e) {
        reportShellError(text == ReportText::Error ? QString::fromUtf8(e.what()) : QString());
    } catch (...) {
        reportShellError(QString());
    }
}

}  // namespace shell
