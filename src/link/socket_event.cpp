/*
 * Reads payload entries by name and kind, and delivers events by type string. on creates the
 * signal for a type at its first subscription; raise looks it up and does nothing when nobody has
 * ever subscribed.
 */
#include "link/socket_event.h"

#include <limits>

namespace wire {

// The first match wins: set appends without replacing, so a name set twice keeps its earlier
// value. The pointer may dangle after the next set.
const RecordValue* Record::find(const QString& name) const {
    for (const auto& [key, value] : entries_)
        if (key == name) return &value;
    return nullptr;
}

QStringList Record::list(const QString& name) const {
    const RecordValue* v = find(name);
    if (v && std::holds_alternative<QStringList>(*v)) return std::get<QStringList>(*v);
    return {};
}

double Record::number(const QString& name) const {
    const RecordValue* v = find(name);
    if (v && std::holds_alternative<double>(*v)) return std::get<double>(*v);
    return std::numeric_limits<double>::quiet_NaN();
}

std::optional<QString> Record::text(const QString& name) const {
    const RecordValue* v = find(name);
    if (v && std::holds_alternative<std::optional<QString>>(*v)) return std::get<std::optional<QString>>(*v);
    return std::nullopt;
}

platform::Subscription EventSource::on(const QString& type, Listener listener) {
    auto& signal = signals_[type];
    // operator[] leaves a null pointer for a new type, which is filled once and shared by later
    // subscribers.
    if (!signal) signal = std::make_unique<platform::Signal<const SocketEvent&>>();
    return signal->connect([listener = std::move(listener)](const SocketEvent& event) {
        platform::guarded("socket event listener", [&] { listener(event); });
    });
}

void EventSource::raise(const SocketEvent& event) const {
    const auto it = signals_.find(event.type);
    if (it == signals_.end()) return;
    it->second->raise(event);
}

}  // namespace wire
