#pragma once
// The client's sockets with a stopwatch on each delivery: from the moment data is read off a game
// server's socket to the moment the table's items stand updated, since a command is handled whole
// inside its delivery.

#include <functional>
#include <memory>
#include <vector>

#include "platform/tcp.h"

namespace bench {

class TimedNetwork final : public platform::Network {
  public:
    // `timed` says which ports' deliveries are timed.
    TimedNetwork(std::unique_ptr<platform::Network> inner, std::function<bool(int port)> timed);
    std::unique_ptr<platform::TcpSocket> openSocket() override;

    // Milliseconds each timed delivery took, oldest first; the bench clears it between figures.
    std::vector<double>& deliveries() { return *deliveries_; }

  private:
    std::unique_ptr<platform::Network> inner_;
    std::function<bool(int)> timed_;
    std::shared_ptr<std::vector<double>> deliveries_ = std::make_shared<std::vector<double>>();
};

}  // namespace bench
