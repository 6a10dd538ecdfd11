#pragma once
// Synchronous, ordered notification. Listeners run in the order they subscribed; one that subscribes
// while an event is delivered hears from the next event on, and one that unsubscribes (or is destroyed)
// during delivery is not called again, not even later in the same delivery.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// Unsubscribes on destruction; holding it keeps the subscription.
class Subscription {
  public:
    Subscription() = default;
    explicit Subscription(std::function<void()> undo) : undo_(std::move(undo)) {}
    Subscription(Subscription&& o) noexcept : undo_(std::exchange(o.undo_, nullptr)) {}
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            reset();
            undo_ = std::exchange(o.undo_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }
    void reset() {
        if (auto undo = std::exchange(undo_, nullptr)) undo();
    }
    explicit operator bool() const { return static_cast<bool>(undo_); }

  private:
    std::function<void()> undo_;
};

// A group of subscriptions of one lifetime.
class Subscriptions {
  public:
    void add(Subscription s) { held_.push_back(std::move(s)); }
    Subscriptions& operator+=(Subscription s) {
        add(std::move(s));
        return *this;
    }
    void clear() {
        std::vector<Subscription> old;
        old.swap(held_);
    }
    std::size_t size() const { return held_.size(); }

  private:
    std::vector<Subscription> held_;
};

template <typename... Args>
class Signal {
  public:
    using Slot = std::function<void(Args...)>;
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { *alive_ = false; }

    [[nodiscard]] Subscription connect(Slot slot) {
        const std::uint64_t id = nextId_++;
        slots_->emplace(id, std::move(slot));
        std::weak_ptr<Slots> weak = slots_;
        return Subscription([weak, id] {
            if (auto s = weak.lock()) s->erase(id);
        });
    }

    // Delivers to every listener subscribed before this call, in order. Safe when a listener destroys
    // the signal's owner: delivery then stops.
    void raise(Args... args) const {
        if (slots_->empty()) return;
        const std::uint64_t last = nextId_;
        std::shared_ptr<Slots> list = slots_;
        std::shared_ptr<bool> alive = alive_;
        std::uint64_t after = 0;
        for (;;) {
            auto it = list->upper_bound(after);
            if (it == list->end() || it->first >= last) break;
            after = it->first;
            Slot copy = it->second;  // the listener may unsubscribe itself while it runs
            copy(args...);
            if (!*alive) return;
        }
    }

    std::size_t size() const { return slots_->size(); }
    // Drops every listener; one that a delivery under way has not reached yet is not called.
    void clear() { slots_->clear(); }

  private:
    using Slots = std::map<std::uint64_t, Slot>;
    std::shared_ptr<Slots> slots_ = std::make_shared<Slots>();
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::uint64_t nextId_ = 1;
};

}  // namespace platform
