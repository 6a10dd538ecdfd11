/*
 * Keeps one signal per notification name, created by the first subscription to it, so raising a
 * name that was never subscribed to does nothing.
 */
#include "table/core/notices.h"

#include "platform/failure.h"

namespace table {

platform::Subscription Notices::on(const QString& type, std::function<void()> listener) {
    auto& signal = signals_[type];
    if (!signal) signal = std::make_unique<platform::Signal<>>();
    return signal->connect(
        [listener = std::move(listener)] { platform::guarded("table listener", listener); });
}

void Notices::raise(const QString& type) const {
    const auto it = signals_.find(type);
    if (it != signals_.end()) it->second->raise();
}

}  // namespace table
