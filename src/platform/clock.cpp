/*
 * Runs callbacks at set times, either on real monotonic time or on a time moved by hand.
 * Scheduling stores an entry and returns a Pending that can cancel it. In real mode one
 * single-shot QTimer is set for the earliest entry; when it fires, runDue runs what is due and
 * rearm sets it again. In manual mode advance calls runDue directly. Timer and Scope are built on
 * the same entries, and a shared alive flag lets handles outlast the clock.
 */
#include "platform/clock.h"

#include <QTimer>
#include <algorithm>
#include <cassert>
#include <chrono>

#include "platform/failure.h"

namespace platform {
namespace {

// A steady clock, so changing the system's date or time does not shift anything scheduled.
std::int64_t monotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Frame k is shown at k * 1000 / 30 ms, rounded down, so frames never drift from the second.
Millis frameTime(std::int64_t k) {
    // Integer division gives 33, 66 and 100 ms for frames 1, 2 and 3.
    return k * 1000 / kFramesPerSecond;
}

}  // namespace

// The source is emptied so that one handle owns the entry; otherwise cancelling the old handle
// would remove the new one's work.
Pending::Pending(Pending&& other) noexcept
    : clock_(other.clock_), id_(other.id_), clockAlive_(std::move(other.clockAlive_)) {
    other.clock_ = nullptr;
    other.id_ = 0;
}

// Work already held is cancelled, so assigning a new Pending replaces the old callback. Without
// the self-test, assigning a handle to itself would cancel its own work.
Pending& Pending::operator=(Pending&& other) noexcept {
    if (this != &other) {
        cancel();
        clock_ = other.clock_;
        id_ = other.id_;
        clockAlive_ = std::move(other.clockAlive_);
        other.clock_ = nullptr;
        other.id_ = 0;
    }
    return *this;
}

// The flag is tested before clock_ is touched, because the pointer dangles once the clock is
// destroyed. Repeated calls are harmless.
void Pending::cancel() {
    if (clock_ && clockAlive_ && *clockAlive_) clock_->cancel(id_);
    clock_ = nullptr;
    id_ = 0;
    clockAlive_.reset();
}

// A one-shot is inactive as soon as its callback begins, since runDue erases it first; an
// everyFrame entry stays active until cancelled.
bool Pending::active() const {
    return clock_ && clockAlive_ && *clockAlive_ && clock_->isActive(id_);
}

Clock::Clock(Mode mode) : mode_(mode), startNs_(monotonicNs()) {
    if (mode_ == Mode::Real) {
        wake_ = std::make_unique<QTimer>();
        wake_->setSingleShot(true);
        wake_->setTimerType(Qt::PreciseTimer);
        QObject::connect(wake_.get(), &QTimer::timeout, [this] {
            runDue(now());
            rearm();
        });
    }
}

Clock::~Clock() {
    *alive_ = false;
}

Millis Clock::now() const {
    if (mode_ == Mode::Manual) return manualNow_;
    return (monotonicNs() - startNs_) / 1'000'000;
}

std::int64_t Clock::frameNumber() const {
    const Millis t = now();
    std::int64_t k = t * kFramesPerSecond / 1000;
    // The division can land one frame low: at 33 ms it gives 0, though frame 1 is shown at 33.
    while (frameTime(k + 1) <= t)
        ++k;
    while (k > 0 && frameTime(k) > t)
        --k;
    return k;
}

// The result is strictly later than `after`: from 33 it returns 66. runDue depends on this, as a
// frame entry due again at the same time would keep its loop from ending.
Millis Clock::nextFrameTime(Millis after) const {
    std::int64_t k = after * kFramesPerSecond / 1000 + 1;
    while (frameTime(k) <= after)
        ++k;
    return frameTime(k);
}

Pending Clock::after(Millis delay, std::function<void()> fn) {
    Entry e;
    e.due = now() + std::max<Millis>(delay, 0);
    e.fn = std::move(fn);
    return Pending(this, add(std::move(e)), alive_);
}

// A time already past is accepted and runs in the next pass.
Pending Clock::at(Millis when, std::function<void()> fn) {
    Entry e;
    e.due = when;
    e.fn = std::move(fn);
    return Pending(this, add(std::move(e)), alive_);
}

Pending Clock::everyFrame(std::function<void()> fn) {
    Entry e;
    e.due = nextFrameTime(now());
    e.fn = std::move(fn);
    e.everyFrame = true;
    e.frameBound = true;
    return Pending(this, add(std::move(e)), alive_);
}

Pending Clock::nextFrame(std::function<void()> fn) {
    Entry e;
    e.due = nextFrameTime(now());
    e.fn = std::move(fn);
    e.frameBound = true;
    return Pending(this, add(std::move(e)), alive_);
}

// The id doubles as the sequence number, which gives entries due at the same time their order of
// creation.
std::uint64_t Clock::add(Entry entry) {
    const std::uint64_t id = nextId_++;
    entry.seq = id;
    entries_.emplace(id, std::move(entry));
    rearm();
    return id;
}

void Clock::cancel(std::uint64_t id) {
    entries_.erase(id);
    rearm();
}

bool Clock::isActive(std::uint64_t id) const {
    return entries_.count(id) != 0;
}

int Clock::frameSubscribers() const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& kv) { return kv.second.frameBound; }));
}

// Runs every entry due at or before `until`, earliest first and, at one time, in order of creation. Work
// added while running is considered too, so a delay of 0 set inside a handler still runs in this pass.
void Clock::runDue(Millis until) {
    // While set, rearm does nothing, so callbacks can add and cancel freely; the timer's handler
    // rearms once afterwards.
    running_ = true;
    for (;;) {
        auto best = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->second.due > until) continue;
            if (best == entries_.end() || it->second.due < best->second.due ||
                (it->second.due == best->second.due && it->second.seq < best->second.seq))
                best = it;
        }
        if (best == entries_.end()) break;
        // Manual time steps to each entry's due time, so a callback sees its own moment in now().
        // The max keeps an overdue entry from turning time back.
        if (mode_ == Mode::Manual) manualNow_ = std::max(manualNow_, best->second.due);
        std::function<void()> fn;
        if (best->second.everyFrame) {
            // Keep the subscription; it may cancel itself while it runs.
            best->second.due = nextFrameTime(best->second.due);
            // The next frame is counted from the due time, not from now, so missed frames are made
            // up: an entry due at 33 in a pass up to 100 runs at 33, 66 and 100. The new number
            // places it behind entries already waiting for the same time.
            best->second.seq = nextId_++;
            // Copied, since the callback may cancel its own entry and so destroy the stored
            // function while it runs.
            fn = best->second.fn;
        } else {
            fn = std::move(best->second.fn);
            entries_.erase(best);
        }
        // A callback may destroy the clock; this local copy of the flag can still be read, and the
        // loop then leaves without touching a member.
        std::shared_ptr<bool> alive = alive_;
        guarded("clock", fn);
        if (!*alive) return;
    }
    running_ = false;
}

void Clock::rearm() {
    if (mode_ != Mode::Real || running_ || !wake_) return;
    if (entries_.empty()) {
        wake_->stop();
        return;
    }
    Millis due = entries_.begin()->second.due;
    for (const auto& kv : entries_)
        due = std::min(due, kv.second.due);
    // An overdue entry gives a wait of 0. The cap of one day keeps the value within int; a wake-up
    // that comes early runs nothing and arms again.
    wake_->start(static_cast<int>(std::clamp<Millis>(due - now(), 0, Millis{24} * 3600 * 1000)));
}

void Clock::advance(Millis ms) {
    assert(mode_ == Mode::Manual);
    const Millis target = manualNow_ + std::max<Millis>(ms, 0);
    runDue(target);
    // runDue leaves time at the last entry run, so the remainder is added here.
    manualNow_ = target;
}

void Clock::advanceFrame() {
    advance(nextFrameTime(manualNow_) - manualNow_);
}

// The period is at least 1, because with 0 a tick would fall due again at once and runDue would
// never finish.
Timer::Timer(Clock& clock, Millis period, std::function<void()> tick)
    : clock_(clock), period_(std::max<Millis>(period, 1)), tick_(std::move(tick)) {}

void Timer::start() {
    if (running()) return;
    nextDue_ = clock_.now() + period_;
    schedule();
}

// Each tick is due one period after the one before, not after the moment it ran, so a late tick does not
// shift the ones that follow.
void Timer::schedule() {
    // The next tick is scheduled before tick_ runs, so a stop() inside the callback cancels it and
    // holds.
    pending_ = clock_.at(nextDue_, [this] {
        ++count_;
        nextDue_ += period_;
        schedule();
        tick_();
    });
}

void Timer::stop() {
    pending_.cancel();
}

// Also sets the count to zero, which stop() keeps.
void Timer::reset() {
    pending_.cancel();
    count_ = 0;
}

void Scope::after(Millis delay, std::function<void()> fn) {
    hold(clock_.after(delay, std::move(fn)));
}

void Scope::nextFrame(std::function<void()> fn) {
    hold(clock_.nextFrame(std::move(fn)));
}

void Scope::hold(Pending pending) {
    // Drop what has already run, so a long-lived scope does not grow.
    held_.erase(std::remove_if(held_.begin(), held_.end(), [](const Pending& p) { return !p.active(); }),
                held_.end());
    held_.push_back(std::move(pending));
}

// held_ is emptied before anything is cancelled, so whatever a destroyed callback's captures do to
// this scope cannot disturb the loop.
void Scope::clear() {
    std::vector<Pending> old;
    old.swap(held_);
    for (auto& p : old)
        p.cancel();
}

// Counts active handles, since those that have run stay in held_ until the next hold().
int Scope::size() const {
    return static_cast<int>(
        std::count_if(held_.begin(), held_.end(), [](const Pending& p) { return p.active(); }));
}

}  // namespace platform
