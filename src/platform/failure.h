#pragma once
// A handler that fails is caught here and reported in one place; no exception crosses Qt's event loop.

#include <functional>
#include <string>

namespace platform {

using FailureSink = std::function<void(const std::string& label, const std::string& what)>;

// Installs the one place that hears of failures; returns the one it replaces. With none installed a
// failure is written to the diagnostic log.
FailureSink setFailureSink(FailureSink sink);

// Runs `fn`; a thrown exception is caught and handed to the sink with `label`. Returns false on failure.
bool guarded(const char* label, const std::function<void()>& fn);

}  // namespace platform
