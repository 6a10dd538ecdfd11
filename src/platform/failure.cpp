/*
 * Runs handlers behind a catch-all and passes what went wrong to one program-wide sink, or to Qt's
 * log while that sink is empty.
 */
#include "platform/failure.h"

#include <QtGlobal>
#include <exception>

namespace platform {
namespace {
FailureSink& sink() {
    // Built on first use, whatever the order of static initialisation.
    static FailureSink s;
    return s;
}
}  // namespace

FailureSink setFailureSink(FailureSink next) {
    FailureSink old = std::move(sink());
    sink() = std::move(next);
    return old;
}

bool guarded(const char* label, const std::function<void()>& fn) {
    std::string what;
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
        what = "unknown failure";
    }
    // Reported outside the catch blocks, once the handler's exception is done with.
    if (sink()) {
        try {
            sink()(label, what);
        } catch (...) {
            // The sink itself failing must not escape either.
        }
    } else {
        qWarning("%s: %s", label, what.c_str());
    }
    return false;
}

}  // namespace platform
