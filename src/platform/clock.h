#pragma once
// One clock drives display frames, timers, delays and tweens. Tests turn a manual clock, so a whole game
// takes a moment and nothing sleeps; the application runs a real one on Qt's event loop.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QTimer;

namespace platform {

using Millis = std::int64_t;

// Display frames come 30 times a second, and only while somebody asks for them.
inline constexpr int kFramesPerSecond = 30;

class Clock;

// A cancellable handle to something the clock will run: it cancels on destruction, so whoever holds the
// handle owns the pending work. Moving a handle moves the ownership.
class Pending {
  public:
    Pending() = default;
    Pending(Pending&& other) noexcept;
    Pending& operator=(Pending&& other) noexcept;
    Pending(const Pending&) = delete;
    Pending& operator=(const Pending&) = delete;
    ~Pending() { cancel(); }

    void cancel();
    // True while the work is still to run (a repeating frame subscription stays active until cancelled).
    bool active() const;

  private:
    friend class Clock;
    Pending(Clock* clock, std::uint64_t id, std::shared_ptr<bool> clockAlive)
        : clock_(clock), id_(id), clockAlive_(std::move(clockAlive)) {}
    Clock* clock_ = nullptr;
    std::uint64_t id_ = 0;
    std::shared_ptr<bool> clockAlive_;
};

class Clock {
  public:
    enum class Mode { Real, Manual };
    explicit Clock(Mode mode = Mode::Real);
    ~Clock();
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    Mode mode() const { return mode_; }
    // Milliseconds since the clock was made.
    Millis now() const;
    // Number of the display frame now showing; frames are numbered from 0 at the clock's start.
    std::int64_t frameNumber() const;

    // Runs `fn` once, `delay` milliseconds from now (0 means on the next pass, never inside this call).
    [[nodiscard]] Pending after(Millis delay, std::function<void()> fn);
    // Runs `fn` once at clock time `when` (at once on the next pass if that has gone by).
    [[nodiscard]] Pending at(Millis when, std::function<void()> fn);
    // Runs `fn` on every display frame until the handle is cancelled. The first call comes on the next
    // frame, never inside this call.
    [[nodiscard]] Pending everyFrame(std::function<void()> fn);
    // Runs `fn` once on the next display frame.
    [[nodiscard]] Pending nextFrame(std::function<void()> fn);

    // Manual clock only: moves time on by `ms`, running everything that falls due, in time order.
    void advance(Millis ms);
    // Manual clock only: advances to the next display frame.
    void advanceFrame();
    // Number of frame subscriptions alive: a screen at rest has none.
    int frameSubscribers() const;

  private:
    friend class Pending;
    struct Entry {
        Millis due = 0;
        std::uint64_t seq = 0;
        std::function<void()> fn;
        bool everyFrame = false;
        bool frameBound = false;
    };
    std::uint64_t add(Entry entry);
    void cancel(std::uint64_t id);
    bool isActive(std::uint64_t id) const;
    Millis nextFrameTime(Millis after) const;
    void runDue(Millis until);
    void rearm();

    Mode mode_;
    Millis manualNow_ = 0;
    std::int64_t startNs_ = 0;
    std::uint64_t nextId_ = 1;
    std::map<std::uint64_t, Entry> entries_;
    bool running_ = false;
    std::unique_ptr<QTimer> wake_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A repeating timer in the manner the tables expect: `start` has no effect while it runs (it keeps its
// phase), `stop` halts it, `reset` halts it and zeroes its count. Ticks every `period` ms from the start.
class Timer {
  public:
    Timer(Clock& clock, Millis period, std::function<void()> tick);
    void start();
    void stop();
    void reset();
    bool running() const { return pending_.active(); }
    int currentCount() const { return count_; }
    Millis period() const { return period_; }

  private:
    void schedule();
    Clock& clock_;
    Millis period_;
    std::function<void()> tick_;
    Pending pending_;
    Millis nextDue_ = 0;
    int count_ = 0;
};

// Owns pending work of one lifetime (a table, a hand, a deal): clearing or destroying the scope cancels
// everything it holds.
class Scope {
  public:
    explicit Scope(Clock& clock) : clock_(clock) {}
    Clock& clock() const { return clock_; }
    void after(Millis delay, std::function<void()> fn);
    void nextFrame(std::function<void()> fn);
    void hold(Pending pending);
    void clear();
    int size() const;

  private:
    Clock& clock_;
    std::vector<Pending> held_;
};

}  // namespace platform
