#pragma once
// A seeded source of chance that gives the same draws for the same seed on every machine: the shuffle,
// the bots' thinking times and their occasional drops all come from it, so a run can be replayed.

#include <cstdint>
#include <random>
#include <vector>

namespace standin::game {

class Random {
  public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}
    // A whole number from 0 to n - 1 (0 when n is not above 0).
    int below(int n) {
        if (n <= 0) return 0;
        return static_cast<int>(engine_() % static_cast<std::uint64_t>(n));
    }
    // A whole number from lo to hi, both included.
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    // True once in `n` draws on average.
    bool oneIn(int n) { return below(n) == 0; }
    // Fisher-Yates, written out because the standard shuffle may differ between libraries.
    template <typename T>
    void shuffle(std::vector<T>& items) {
        for (int i = static_cast<int>(items.size()) - 1; i > 0; --i)
            std::swap(items[i], items[below(i + 1)]);
    }
    std::uint64_t next() { return engine_(); }

  private:
    std::mt19937_64 engine_;
};

}  // namespace standin::game
