#pragma once
// The notifications that a server connection raises: a type string and an optional payload. Strings are
// unique only per raiser, so listeners always subscribe on one connection.

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "platform/failure.h"
#include "platform/signal.h"

namespace wire {

// One named entry of a payload record: a whole command, a number, or a text that may be absent.
using RecordValue = std::variant<QStringList, double, std::optional<QString>>;

// The one record that a command event carries, its entries in the order they were set.
class Record {
  public:
    Record& set(const QString& name, RecordValue value) {
        entries_.emplace_back(name, std::move(value));
        return *this;
    }
    bool has(const QString& name) const { return find(name) != nullptr; }
    // The entry as a command; empty when it is missing or of another kind.
    QStringList list(const QString& name) const;
    // The entry as a number; NaN when it is missing or of another kind.
    double number(const QString& name) const;
    // The entry as text; none when it is missing, absent or of another kind.
    std::optional<QString> text(const QString& name) const;
    const std::vector<std::pair<QString, RecordValue>>& entries() const { return entries_; }

  private:
    const RecordValue* find(const QString& name) const;
    std::vector<std::pair<QString, RecordValue>> entries_;
};

// None, one record, a whole field list, a status number, or a text.
using Payload = std::variant<std::monostate, Record, QStringList, int, QString>;

struct SocketEvent {
    QString type;
    Payload payload;
    bool hasPayload() const { return !std::holds_alternative<std::monostate>(payload); }
};

// Raises events to listeners registered by type string. Delivery is synchronous and in order of
// subscription; a listener that fails is caught, so the raiser always goes on.
class EventSource {
  public:
    using Listener = std::function<void(const SocketEvent&)>;
    [[nodiscard]] platform::Subscription on(const QString& type, Listener listener);
    void raise(const SocketEvent& event) const;
    void raise(const QString& type, Payload payload = {}) const {
        raise(SocketEvent{type, std::move(payload)});
    }

  private:
    std::map<QString, std::unique_ptr<platform::Signal<const SocketEvent&>>> signals_;
};

}  // namespace wire
