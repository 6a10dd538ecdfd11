#pragma once
// The client's sockets with a stopwatch on each delivery: from the moment data is read off a game
// server's socket to the moment the table's items stand updated, since a command is handled whole
// inside its delivery.

#include <functional>
#include <memory>
#include <vector>

#include "platform/tcp.h"

namespace bench {

// One timed delivery: how long it took, and what the bench's `sort` said it carried.
struct Delivery {
    double ms = 0;
    int kind = 0;
};

class TimedNetwork final : public platform::Network {
  public:
    // `timed` says which ports' deliveries are timed.
    TimedNetwork(std::unique_ptr<platform::Network> inner, std::function<bool(int port)> timed);
    std::unique_ptr<platform::TcpSocket> openSocket() override;

    // Each timed delivery, oldest first; the bench clears it between figures.
    std::vector<Delivery>& deliveries() { return state_->deliveries; }
    // Asked right after each timed delivery what it carried; the answer is kept with it.
    void sortBy(std::function<int()> sort) { state_->sort = std::move(sort); }

    struct State {
        std::vector<Delivery> deliveries;
        std::function<int()> sort;
    };

  private:
    std::unique_ptr<platform::Network> inner_;
    std::function<bool(int)> timed_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace bench
